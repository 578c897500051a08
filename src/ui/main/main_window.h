// The main window: the button bar, the menus whose windows exist, the
// opening page of the current league, and the windows it opens.
#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "opening/page_layout.h"
#include "platform/binding.h"
#include "ui/platform/qt_dialogs.h"
#include "reports/dispatcher.h"
#include "ui/setup/opening_page.h"
#include "ui/setup/preferences_window.h"

namespace halvar::opening {
struct NewsTables;
}

class QAction;
class QBoxLayout;
class QFrame;
class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QScrollBar;

namespace halvar::ui {

class OpeningPageView;
class SnapshotPageView;
class ReportWindow;
class GameScreenWindow;

// The dispatcher's report window, and the desktop's programs for the
// document and HTML styles: their file opens in the program the desktop sets
// for its kind, and in the report window where it sets none.
class WindowReportPresenter : public reports::ReportPresenter {
 public:
  explicit WindowReportPresenter(QWidget* owner) : owner_(owner) {}
  void ShowReportWindow() override;
  bool OpenDocument(const std::filesystem::path& path) override;
  // The report window, built at its first use and again after its close box
  // unloaded it; the other ways of closing only hide it.
  ReportWindow* Window();

 private:
  QWidget* owner_;
  QPointer<ReportWindow> window_;
};

inline constexpr int kBarButtons = 13;
// Where the bar's thirteen buttons stand in a window `windowWidth` wide.
std::vector<QRect> ButtonBarPlaces(int windowWidth, int buttonHeight, int top);

// The strip the button bar stands in, its buttons placed across its width.
class ButtonBarStrip : public QWidget {
 public:
  using QWidget::QWidget;
  std::vector<QPushButton*> buttons;
  // The first button's top: a fifth of the league name's height.
  int top = 3;
  int ButtonHeight() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

// Opens club `club` in the team roster window; a club clicked on the page comes here.
void OpenClubRoster(int club);
// The question a roster opened from the page asks during an internet game:
// false when the person keeps the link.
bool LeaveInternetGame();

class MainWindow : public QMainWindow, public OpeningPage {
 public:
  // `answers`, when given, answers the window's messages and questions in
  // its place from the first one on (a scripted run's, where nobody clicks).
  explicit MainWindow(QWidget* parent = nullptr, platform::Dialogs* answers = nullptr);
  ~MainWindow() override;

  // Every menu command by its path of captions, "League/Records/League Records/Team Records".
  QAction* Command(const QString& path) const;
  const std::vector<QPushButton*>& ButtonBar() const { return buttons_; }
  ReportWindow* Reports() { return presenter_.Window(); }
  OpeningPageView* OpeningPage() const { return page_; }
  QComboBox* GamesViewList() const { return gamesView_; }
  QComboBox* LeagueList() const { return leagueList_; }
  SnapshotPageView* SnapshotPage() const { return snapshot_; }
  QComboBox* SnapshotPageList() const { return snapshotList_; }
  // Shows the snapshot page of that chooser entry (the default one for a name it does not hold).
  void ShowSnapshotPage(const std::string& name);
  // The chooser's entry `index`: a fixed page, or a club's page by its place.
  void ShowSnapshotEntry(int index);

  // What every activation does: adapt the menus, repaint the opening page
  // unless held, take the splash away, reload the setup.
  void Activate();
  void RepaintOpeningPage() override;
  void PaintStandingsOnDate(std::span<const records::TeamRecord> clubs, int month, int day) override;
  void SetSplash(QWidget* splash) { splash_ = splash; }
  // Where the splash stands on the screen: over the news page of the window
  // as it will open, laid out though not yet shown.
  QRect SplashArea();

  // The commands of the button bar and the setup menu.
  void ShowSeasonWindow();
  // The window the setup's opening screen names (scheduled games, the league
  // hub, the encyclopedia or the season set-up), once a run: the end of the
  // first paint of the page that completes opens it.
  void OpenStartUpScreen();
  // Off until the program turns it on, so a window built for a test or a
  // picture opens no window of its own.
  void ArmStartUpScreen(bool on) { startUpArmed_ = on; }
  // Makes `folder` the current league unless its files are found damaged.
  bool OpenLeagueChecked(const std::string& folder);
  // The scheduled-games window on the current league; `readParks` (Play's
  // Scheduled League Game and the opening screen) reads the parks first.
  void ShowScheduledGames(bool readParks = false);
  // Play > "Resume Game": the saved games to choose from, the game on the game screen.
  void ResumeGameCommand();
  void ShowAbout();
  void ShowWebSiteWindow();
  // Leaves the program (the clean-up question now and then first).
  void ExitCommand();
  // The hidden "&League Stat Check  use ALT-L" button: the check's report in
  // the report window; false (and nothing shown) without the developer folder.
  bool LeagueStatCheckCommand();

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildSeasonWindow();
  void ModifyTeamsCommand();
  // The page rebuilt; `date` given, its standings are that date's.
  struct StandingsDate {
    std::span<const records::TeamRecord> clubs;
    int month = 0, day = 0;
  };
  void PaintOpeningPage(const StandingsDate* date);
  // The league upkeep, with the picture that tells of the park repair.
  void KeepUpLeague();
  // The start-up splash goes for good.
  void HideSplash();
  void BuildButtonBar(QWidget* bar);
  void RulesCommand();
  void BuildMenus();
  // Help: the manual in the program folder and the program's web pages.
  void BuildHelpMenu();
  // `CopyrightLabel`: the program's home page in the desktop's browser.
  void OpenHomePage();
  QPushButton* statCheck_ = nullptr;
  void ColourButtons(int highlighted);
  // An empty season chooser shows the current league's folder as the pointer passes.
  void FillEmptySeasonBox();
  int highlighted_ = -2;  // the lit button (-1 none; -2 the bar not coloured yet)
  QColor barColour_;
  void ButtonClicked(const QString& caption);
  void TeamCompareCommand();  // Teams > Team Compare
  void ReinstallStadiumPhotos();  // Install > Reinstall Stadiums Photos
  void ReinstallSoundFiles();     // Install > Reinstall Sound Files
  // The season window's data drive list: the drive file written and read
  // back, the data folders made on the drive.
  void ChangeDataDrive(const std::string& drive);
  QAction* Add(QMenu* menu, const QString& caption, std::function<void()> command);
  void GamesViewChosen(int index);
  void LabelClicked(const opening::PageLabel& label);
  // A stored game's box from the page; `holdPage` holds the page over the report.
  void ShowPageBoxScore(const std::string& boxName, bool holdPage = false);
  // A standings row: the club's roster, once an internet opponent is let go.
  void StandingsLabelClicked(const opening::PageLabel& label);
  // The choosers of leagues, clubs, players and seasons, the standings' page
  // scroll and the notices under the page (opening_lists_view.cpp).
  void BuildOpeningLists();
  // The header, the panels, their choosers, the folder line, the brand and
  // the notices placed for the window's present size.
  void PlaceOpeningPage();
  void FillOpeningLists();
  // The league's logo on both sides of the brand picture; hidden when it will not load.
  void DisplayLeagueLogo();
  void LeagueChosen(int index);
  // `RecentList`: another recent league made the current one.
  void RecentChosen(int index);
  // `LeagueCommand`: the leaders of both leagues, the first or the second, in turn; kept in the setup.
  void LeagueCommandClicked();
  void ClubChosen(int index);
  void PlayerChosen(int index);
  void SeasonChosen(const QString& folder);
  void LeadersLabelClicked();
  void CurrentLabelClicked();
  void HideRealStatsLabelClicked();
  bool OpeningLabelPressed(QObject* watched);

  QtDialogs dialogs_;
  // The narrator's voices for the preferences, listed once at start-up: the
  // set-up window shows that list for the whole run.
  struct ScreenVoices : VoiceList {
    std::vector<std::string> Names() override;
    std::vector<std::string> listed;
    bool filled = false;
  } voices_;
  platform::ScopedBinding<VoiceList> voicesBound_{VoiceListBinding(), voices_};
  // The window's dialogs answer before anything can ask, while it lives.
  platform::ScopedBinding<platform::Dialogs> dialogsBound_{platform::DialogsBinding(), dialogs_};
  WindowReportPresenter presenter_;
  platform::ScopedBinding<reports::ReportPresenter> presenterBound_{reports::ReportPresenterBinding(), presenter_};
  std::vector<QPushButton*> buttons_;
  std::vector<QMenu*> gameMenus_;
  QAction* about_ = nullptr;
  ButtonBarStrip* bar_ = nullptr;
  QLabel* title_ = nullptr;
  QFrame* titleFrame_ = nullptr;  // CurrentLabelShape
  QLabel* brand_ = nullptr;       // ZRQImage
  QFrame* brandFrame_ = nullptr;  // MainMenuShape 1
  OpeningPageView* page_ = nullptr;
  QComboBox* gamesView_ = nullptr;
  SnapshotPageView* snapshot_ = nullptr;
  QComboBox* snapshotList_ = nullptr;
  std::string snapshotName_ = "Snapshot";
  int snapshotClub_ = 0;  // the chosen club entry's club, 0 for a fixed page
  bool startUpShown_ = false;
  bool startUpArmed_ = false;
  std::shared_ptr<const opening::NewsTables> newsTables_;  // the page's, for its player clicks
  QLabel* folderLine_ = nullptr;
  QComboBox* leagueList_ = nullptr;   // OpeningLeagueList
  QPushButton* leagueCommand_ = nullptr;  // LeagueCommand
  QComboBox* teamList_ = nullptr;     // OpeningTeamList
  QComboBox* playerList_ = nullptr;   // OpeningPlayerList
  QComboBox* seasonList_ = nullptr;   // OpeningSeasonList
  QScrollBar* standingsScroll_ = nullptr;
  QLabel* leadersLabel_ = nullptr;    // RegularPlayoffLeaderLabel
  QLabel* hideRealLabel_ = nullptr;   // HideRealStatsLabel
  QLabel* copyright_ = nullptr;       // CopyrightLabel
  QLabel* userCreatedLabel_ = nullptr;  // UserCreatedLeagueLabel
  QLabel* alternateLabel_ = nullptr;    // AlternateRealityModeLabel
  QLabel* projectionLabel_ = nullptr;   // ProjectionLabel
  QLabel* noTeamsLabel_ = nullptr;      // NoTeamsLabel
  QLabel* updatingLabel_ = nullptr;     // UpdatingLeagueFilePicture: while the league file is repaired
  QComboBox* recentList_ = nullptr;     // RecentList
  std::array<QLabel*, 2> leagueLogos_{};  // LeagueLogoImage: right and left of the brand
  std::vector<std::string> recentFolders_;  // by the recent list's entry
  std::vector<int> teamNumbers_;      // by the club chooser's entry
  std::vector<int> playerNumbers_;    // by the player chooser's entry: the record number
  int standingsPage_ = 1;
  QWidget* splash_ = nullptr;
  std::unique_ptr<GameScreenWindow> gameScreen_;
  QDialog* playerSearch_ = nullptr;  // Organize > Player Search, kept for the run
  QPointer<QDialog> seasonWindow_;   // Setup > Active Season, kept for the run
  std::function<void()> seasonWindowActivate_;
};

// The pictures of the league's home parks (and the default one), drawn where
// the ballparks folder has none: the layout editor's pictures before any game.
void DrawLeagueParkPictures();

}  // namespace halvar::ui
