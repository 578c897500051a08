// The scheduled-games window: the calendar and play commands, the day's game
// tiles, the leaders, highlights and live tabs, and the standings. Its runs
// drive the same autoplay queue as the headless program, one game per turn
// of the event loop, so the window is repainted between games.
#pragma once

#include <QDialog>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "season/autoplay/day_grid.h"
#include "season/autoplay/queue.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QLabel;
class QMenuBar;
class QPushButton;
class QFrame;
class QScrollArea;
class QScrollBar;
class QSpacerItem;
class QTabWidget;
class QTableWidget;
class QTimer;
class QWidget;
class QGridLayout;
class QAction;

namespace halvar::ui {

class GameTileWidget;
class GameScreenWindow;

class LivePanel;

class ScheduleWindow : public QDialog {
 public:
  explicit ScheduleWindow(QWidget* parent = nullptr);
  ~ScheduleWindow() override;

  // What every activation does: reload the league's options, rebuild the club
  // lists and move to the next day to play.
  void Activate();
  // The opening of a Play command: the day grid, standings and left panel
  // enabled, and the tiles drawn afresh, none kept from an earlier showing.
  void OpenAfresh();
  // The day grid, the showing tab and the standings, as the shown date is.
  void Refresh();

  // The commands, as their buttons and menus call them.
  void PlayDay(int range);  // 1 "Play Day" .. 4 "Play All Games"
  void Pause();
  void Cancel();
  void ChooseDate(int month, int day);
  bool RunGoing() const;
  // The speed menu's check mark from the setup.
  void ShowSpeed();
  // `SetSelectLists`: the select and deselect lists' entries for the shown date.
  void SetSelectLists();
  // "&Play!": the games marked in the lists, as a run.
  void PlayMarked();
  // A tile's Play: the game marked for the game screen. "Join": the followed game taken to it.
  void PlayTile(int tile);
  void Join();
  // The game screen of the game in hand, while there is one.
  GameScreenWindow* Screen() const { return screen_.get(); }

  // What the tests look at.
  QCalendarWidget* Calendar() const { return calendar_; }
  const std::vector<GameTileWidget*>& Tiles() const { return tiles_; }
  const season::DayGrid& ShownGrid() const { return shownGrid_; }
  QTableWidget* StandingsGrid(int division) const { return standings_[static_cast<std::size_t>(division)]; }
  QLabel* StatusLabel() const { return status_; }
  QTabWidget* LeaderTabs() const { return tabs_; }
  LivePanel* Live() const { return livePanel_; }
  int LiveTab() const { return liveTab_; }
  QMenuBar* Menus() const { return menus_; }
  // Tiles repainted by the last refresh.
  int TilesRepainted() const { return tilesRepainted_; }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void BuildLeftPanel(QWidget* panel);
  void BuildTabs();
  void BuildStandings(QWidget* panel);
  void BuildMenus();
  void BuildHiddenFrame();
  void ShowHiddenFrame();
  void InstallView();
  void PaintDayGrid();
  void PlaceTiles();
  double TileSpacingUnit() const;
  void ScrollTiles();
  void PlaceLeagueAndDate();
  void PlaceCalendarBlock();
  void OpenToThreeTiles();
  void PlaceStandings();
  void FitScrolledWidths();
  void PaintStandings();
  void PaintShowingTab();
  void PaintLeadersMain();
  void PaintBattingLeaders();
  void PaintPitchingLeaders();
  void PaintNews();
  void WrapNewsText(QPushButton* text);
  void PaintLive();
  void RebuildFavouriteList();
  void RebuildClubLists();
  void ShowLeaderTabChoice();
  void WriteCalendar(int month, int day);
  void TimerTick();
  void FollowLiveGame();
  void SyncTimer();
  void AfterRunStep(season::StepResult step);

  // Tile commands.
  void SwitchManager(int tile, int side);
  void SwitchDayNight(int tile);
  void QuickPlayTile(int tile);
  void ShowTileBox(int tile);
  void ShowNewsBox(int row);
  // Plays schedule game `game` on the game screen; true when it was finished there.
  bool PlayOnScreen(int game);
  bool RunScreen(int game);
  void JoinLiveGame();

  QMenuBar* menus_ = nullptr;
  QWidget* calendarBlock_ = nullptr;  // the league's name, the calendar and the date
  QLabel* leagueName_ = nullptr;
  QCalendarWidget* calendar_ = nullptr;
  QLabel* dateLabel_ = nullptr;
  std::array<QPushButton*, 5> playButtons_{};
  QPushButton* pauseButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  std::unique_ptr<GameScreenWindow> screen_;
  int handedGame_ = 0;
  QCheckBox* humanLast_ = nullptr;
  QComboBox* selectTeam_ = nullptr;
  QGroupBox* hiddenFrame_ = nullptr;   // "Save Hidden Frame", a developer's only
  QPushButton* altT_ = nullptr;
  QListWidget* selectList_ = nullptr;
  QListWidget* deselectList_ = nullptr;
  QComboBox* unselectTeam_ = nullptr;
  QComboBox* favouriteTeam_ = nullptr;
  QCheckBox* opening_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* seasonComplete_ = nullptr;
  QFrame* tileArea_ = nullptr;     // the outer picture of the day grid
  QScrollBar* tileScroll_ = nullptr;
  int wheelTurn_ = 0;              // the wheel's turn short of a notch
  int rowsHeight_ = 0;             // the inner panel's height the day's tile rows need
  int rowsWidth_ = 0;              // and its width, past the outer panel's where the row stands past it
  QScrollBar* tileAcross_ = nullptr;  // across the foot where the row stands past the panel
  QWidget* tilePanel_ = nullptr;
  QLabel* noGames_ = nullptr;
  QWidget* leagueAndDateBox_ = nullptr;  // the caption's picture box
  QLabel* leagueAndDate_ = nullptr;
  std::vector<GameTileWidget*> tiles_;
  QTabWidget* tabs_ = nullptr;
  std::array<QTableWidget*, 22> leaderGrids_{};
  std::array<QLabel*, 2> batterPictures_{}, pitcherPictures_{};
  std::vector<QWidget*> newsRows_;
  QWidget* newsFrame_ = nullptr;
  std::vector<int> newsItems_;
  QLabel* liveLabel_ = nullptr;
  QPushButton* livePauseSettings_ = nullptr;  // beside "No Games Selected"
  LivePanel* livePanel_ = nullptr;
  int liveTab_ = -1;
  std::array<QTableWidget*, 9> standings_{};
  bool standingsNarrow_ = false;  // seven or eight divisions shown
  bool standingsLarger_ = false;  // eight or fewer clubs a division
  bool standingsFaceSet_ = false;
  double standingsBaseSize_ = 9;  // the grids' point size as built
  QWidget* standingsPanel_ = nullptr;
  QTableWidget* upcoming_ = nullptr;
  QAction* tickerAction_ = nullptr;
  std::array<QAction*, 2> speedActions_{};  // "Instant", "Regular - View Plays"
  std::array<QAction*, 3> leagueDisplayActions_{};
  std::vector<int> favouriteTeams_, selectTeams_;
  QTimer* timer_ = nullptr;
  season::DayGrid shownGrid_;
  int tilesRepainted_ = 0;
  int lastPlayed_ = 0;
  int playing_ = 0;  // the game announced as playing now, 0 between games
  bool filling_ = false;
  bool calendarSetting_ = false;
  bool focusStandingsPending_ = false;  // a date was chosen in the calendar
  bool fittedOnce_ = false;
  QWidget* leftPanel_ = nullptr;
  QScrollArea* leftArea_ = nullptr;  // the left panel's scrolling area
  QWidget* standingsRow_ = nullptr;  // the page-wide row the standings panel stands in
  double standingsSpacing_ = 0;     // the grids' spacing of the last standings
  int standingsDrop_ = 0;           // the panel's room below the tiles past 30 twips
  int leftBaseWidth_ = 0, tabsBaseWidth_ = 0;  // their widths without a scroll bar
  bool skipNextActivation_ = false;   // set by a tile's box: the next activation does nothing
  bool skipActivateRefresh_ = false;  // set by a report opened here: activations keep the date and lists
};

// The scheduled-games window kept for the run: built at its first opening
// and only hidden by Cancel, Exit or its close box, so its date, tab, lists
// and size hold at the next opening, whose activation brings it up to date.
// A Play command's opening: the news, setup, scores and schedule read again,
// no game over or in progress, the spectator paused, no ticker, no game
// played without the screen, the clubs' daily status worked out on their
// loads; the clubs' in-game marks cleared once it closes. Shown modally;
// returns when it is hidden.
void ExecScheduleWindow(QWidget* parent);

// One game's tile; it repaints only when what it shows has changed.
class GameTileWidget : public QWidget {
 public:
  // The first tile (`first`) keeps its box button higher.
  GameTileWidget(QWidget* parent, bool first);
  // False when the tile already showed exactly this.
  bool Show(const season::DayTile& tile);
  const season::DayTile& Shown() const { return shown_; }
  void Forget() { shown_ = {}; }

  QPushButton* visitorManager = nullptr;
  QPushButton* homeManager = nullptr;
  QLabel* visitorName = nullptr;
  QLabel* homeName = nullptr;
  QLabel* visitorRecord = nullptr;
  QLabel* homeRecord = nullptr;
  QLabel* visitorLogo = nullptr;
  QLabel* homeLogo = nullptr;
  QWidget* visitorBar = nullptr;
  QWidget* homeBar = nullptr;
  QPushButton* play = nullptr;
  QPushButton* autoPlay = nullptr;
  QPushButton* box = nullptr;
  QLabel* status = nullptr;
  QPushButton* dayNight = nullptr;

 private:
  season::DayTile shown_;
};

}  // namespace halvar::ui
