// The team roster window ("Team Roster"): the team header and choice, the
// upper tabs of the roster grid with its filters and count line, the usage
// panel, the lower tabs of the depth charts, and the calendar of the display
// date. A thin class over the grid models of src/rosters.
#pragma once

#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QRectF>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "rosters/depth_displays.h"
#include "rosters/games_list.h"
#include "rosters/lineup_displays.h"
#include "rosters/manager_tab.h"
#include "rosters/roster_displays.h"
#include "rosters/editors/editor_kinds.h"
#include "rosters/roster_form_charts.h"
#include "rosters/roster_form_daily.h"
#include "game/roster_form_ingame.h"
#include "rosters/roster_form_reports.h"
#include "rosters/team_pictures.h"
#include "rosters/team_tab.h"
#include "records/team_record.h"

class QCalendarWidget;
class QSpacerItem;
class QMouseEvent;
class QShowEvent;
class QHideEvent;
class QPoint;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QAction;
class QListWidget;
class QMenu;
class QPushButton;
class QTabBar;
class QTabWidget;
class QTableWidget;
class QHBoxLayout;
class QVBoxLayout;

namespace halvar::ui {
class EpcDialog;
}
namespace halvar::rosters {
struct LoadedClub;
}

namespace halvar::ui::roster {

class RosterWindow : public QDialog {
 public:
  explicit RosterWindow(QWidget* parent = nullptr);

  // A kept window opened again: the team list, the stored switches and the
  // statistics set read afresh, as at its first opening.
  void Activate();
  // Loads league club `team` into team slot 1 and shows it; false when the
  // club cannot be loaded (the window then shows no club).
  bool ShowTeam(int team);
  // The shown club read again from its files, nothing drawn: the return to
  // the window draws it.
  bool ReloadShownClub();
  // At each opening the tenth line of the side's card, where the pitcher bats
  // behind a designated hitter, holds position 1 again.
  void HoldPitcherLine();
  // The return to the window after another of the program's windows opened
  // from it closes: the whole activation again, on the club as it stands in
  // its slot (nothing is read from the files).
  void ActivateOnReturn();
  // "Player Usage And Availability": the card of the grid's first player on
  // its usage page; refused unless a roster display is shown.
  bool OpenUsageOfFirstPlayer();
  // A command of the window's menus, its player menu or its buttons by its
  // control name ("DELETEPLAYER", "VIEWROSTERMENU", "UseLineupCommand", ...),
  // for choosing it as a person would; nullptr for none.
  QAction* Command(const QString& name) const;
  // The roster grid's pop-up player menu ("Player").
  QMenu* PlayerMenu() const { return playerMenu_; }
  // A right click on grid row `row`: its player picked and the player menu
  // shown there (`show` false leaves it for a test to choose from).
  void PopUpPlayerMenu(int row, bool show = true);
  // "&Ok": the roster limits asked about at a league game's start, the
  // roster date kept, during a game the lineup's own checks; then Exit.
  bool Ok();
  // "Exit Roster": during a game Exit's checks, outside one the club's
  // changes committed; true when the window hid.
  bool ExitRoster();
  // True once the close box closed the window: the next opening builds a new one.
  bool Unloaded() const { return unloaded_; }
  // The upper tab by caption; false for an unknown one.
  bool ShowTab(const std::string& caption);
  void ShowLowerTab(const std::string& caption);
  // A date click on the calendar.
  void ChooseDate(int month, int day);
  // A title click on the grid: sorts by it, the same column again turns the order.
  void SortByColumn(int column);
  // The picked player dropped on a chart cell (the model's row and column),
  // and a cell's choice emptied (a right click).
  bool DropOnChart(rosters::Chart chart, int row, int column);
  bool ClearChartCell(rosters::Chart chart, int row, int column);
  void ChartsShownAgain();
  // The roster form's moves on the player picked last in the grid; the
  // window is drawn again after each. False when nothing moved.
  enum class Move { ToggleActive, Release };
  void Pick(int place);
  bool MovePicked(Move move);
  int Picked() const { return picked_; }
  // Redraws the grid and the depth charts.
  void Redraw();
  // " Opponent Is Ready! " shown or hidden as the game stands.
  void ShowOpponentReady();
  // A double click on grid row `row`: the player's card, over the listed players.
  void OpenCard(int row);
  // During a game: the picked player into lineup card line `slot` (1..10),
  // "View Opponent" and "Cancel Changes".
  rosters::CardEntry EnterOnCard(int slot);
  // The drag within the lineup card: a press picks the line's player when
  // nobody is picked, a release on another of lines 1..9 exchanges the two.
  bool PressOnCard(int row);
  void FillOpponentLineup();
  bool ReleaseOnCard(int row);
  bool ViewOpponent();
  bool CancelChanges();
  QPushButton* OpponentCommand() const { return opponentCommand_; }
  QLabel* OpponentPitcher() const { return opponentPitcher_; }
  QListWidget* OpponentLineup() const { return opponentList_; }
  // During a game: fills and shows the opposing lineup's panel when it is hidden.
  bool DisplayOpponentLineup();
  QPushButton* ExitCommand() const { return exitCommand_; }

  // The daily-lineups page: a game chosen (row from 0), the picked player
  // entered in a slot (1..10), a slot's position, a saved lineup (1..10)
  // copied onto the game. False when the form refused.
  void ChooseDailyGame(int row);
  bool EnterInDailySlot(int slot);
  bool SetDailyPosition(int slot, int position);
  bool AssignSavedLineup(int n);
  // The lineup card's date buttons.
  bool LoadDateLineup();
  bool SaveDateLineup();
  // The starter grid: the picked player named for row `row` (from 1), a
  // row's starter removed, all of them cleared.
  bool AssignStarter(int row);
  bool RemoveStarter(int row);
  bool ClearStarters();
  // "View All Daily Lineups" (0), "View Starts By Position" (1), "Replay
  // Starts By Position" (2): written to the report file and shown.
  bool ShowDailyReport(int which);
  // The preferred relievers: the picked player on choice `row` (0..2) of
  // the chosen inning group and score.
  QComboBox* InningList() const { return inningList_; }
  QComboBox* ScoreList() const { return scoreList_; }
  QTableWidget* ReliefGrid() const { return reliefGrid_; }
  QLabel* StarterImage(int k) const { return starterImages_[k - 1]; }
  QCheckBox* PhotosCheck() const { return photosCheck_; }
  QWidget* PhotoBox() const { return photoBox_; }
  bool PlaceReliever(int row);
  // The saved-lineups page: the picked player put in row `row` (1..10).
  bool PutInSavedLineup(int row);
  QListWidget* SavedLineupList() const { return savedList_; }
  // "Usage Alerts" shown as a report; "Day Off" for every pitcher.
  bool ShowUsageAlerts();
  bool RestDay();
  // Player > "Edit Today's Epc" on the picked player: the refusal, or the
  // pitch-count editor; true when it opened.
  bool EditTodaysEpc();
  EpcDialog* EpcEditor() const { return epcEditor_; }
  // "Draft Players": the draft window with this club (in a manual draft, on the clock); the club shown again after.
  bool DraftPlayers();
  // Edit > an editor: the chooser, then the editor over the grid's players; true when saved.
  bool EditStatistics(const rosters::editors::EditorKind& kind);
  // "Edit Player Statistics" > "Real" (1) or "Replay" (2) for the picked player.
  bool EditPlayerStatistics(int statSet);
  // "Modify Player Information" for the picked player.
  bool ModifyPlayerInformation();
  // A click in the grid's column `column`: on the Notes tab's notes column the
  // notes frame opens for the player picked; false when it does not.
  bool OpenNotes(int column);
  // A click on photo k (0 to 19) of the strip: that player's card.
  bool OpenPhotoCard(int k);
  // Players > "Create Player": a new player, then the modify-player window on him.
  bool CreatePlayer();
  // Players > "Move Multiple Players", "Import Players"; Roster Tools > "Player Photos, Nicknames, Uniforms".
  bool MoveMultiplePlayers();
  bool ImportPlayers();
  bool PlayerPhotos();

  QTableWidget* Grid() const { return grid_; }
  QTableWidget* RotationGrid() const { return rotationGrid_; }
  QLabel* CountLabel() const { return countLabel_; }
  QCalendarWidget* Calendar() const { return calendar_; }
  QLabel* DragPicture() const { return dragPicture_; }
  const rosters::RosterGridResult& Shown() const { return shown_; }
  const rosters::DepthCharts& Charts() const { return charts_; }
  const rosters::TeamTab& TeamFigures() const { return teamTab_; }
  const rosters::ScheduledStarters& Starters() const { return starters_; }
  QListWidget* LineupList() const { return lineupList_; }
  QListWidget* BoxList() const { return boxList_; }
  // A double click on line `row` (from 0) of the games tab: outside a game,
  // that game's box score in the report window; false for any other line.
  bool OpenGameBox(int row);
  const rosters::GamesList& Games() const { return games_; }
  const rosters::ManagerTab& ManagerFigures() const { return managerTab_; }
  QWidget* TeamPanel() const { return teamPanel_; }
  // The "History" tab: the seasons grid and its all-time record.
  QWidget* HistoryPanel() const { return otherPanel_; }
  QTableWidget* HistoryGrid() const { return historyGrid_; }
  QLabel* AllTimeRecordLabel() const { return historyRecord_; }
  QTabBar* HistoryPages() const { return historyPages_; }
  // A click on history row `row` (from 0): that season's page of the
  // encyclopedia; a row without a readable season opens it on the season
  // read last. False when there is no such row.
  bool OpenHistorySeason(int row);
  QListWidget* DailyGameList() const { return dailyGameList_; }
  QListWidget* DailySlotList() const { return dailySlotList_; }
  QTableWidget* DailyStartGrid() const { return dailyStartGrid_; }
  const rosters::DailySlotList& DailySlots() const { return dailySlots_; }
  int Team() const { return view_.team; }
  // The first club of the team list, 0 when the league has none.
  int FirstTeam() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // The roster count reads whether the window is showing.
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // The close box (and Escape): during a game it only beeps; outside one
  // Exit Roster saves the club and the window closes.
  void reject() override;

 private:
  // The constructor's steps, in its order.
  void BuildHeader();
  void LayOutHeader(QVBoxLayout* page);
  void BuildUpperTabs(QVBoxLayout* page);
  void BuildPhotoStrip();
  void BuildTeamAndGamesPanels(QVBoxLayout* page);
  void BuildManagerPanel(QVBoxLayout* page);
  void BuildMoveCommands(QVBoxLayout* page);
  void BuildUsageFrame();
  void BuildLowerTabs(QVBoxLayout* page);
  void BuildDepthPage(QWidget* w, QHBoxLayout* lay);
  void BuildLineupPage(QWidget* w, QHBoxLayout* lay);
  void BuildDailyStartersPage(QWidget* w, QHBoxLayout* lay);
  void BuildBullpenPage(QWidget* w, QHBoxLayout* lay);
  void BuildRotationPage(QWidget* w, QHBoxLayout* lay);
  void ShowSetupChoices();
  void ConnectViewChoices();
  void DrawTeamHeader();
  // The title and the upper tab strip in a type small enough for their room.
  void FitHeader();
  void FillTeamList();
  void DrawGrid();
  void PickDate();
  void DrawDateCaptions();
  void DrawDepthCharts();
  void DrawTeamTab();
  void BuildHistoryPanel();
  void DrawHistory();
  void DrawLineupCard();
  void DrawGameCommands();
  void DrawGames();
  // The games list under its header, sized from the tab strip by hand.
  void PlaceGames();
  void RefreshStarters();
  void DrawManagerTab();
  void DrawDailyLineups();
  void DrawPhotoStrip();
  void FillGrid();
  // The tab strip (its tabs and their page) in twips, in the page's frame.
  QRectF TabStripTwips() const;
  // The grid and the photo box by the strip's numbers, then the usage frame.
  void PlaceGridFrame();
  void PlaceUsageFrame();
  void ShowCountLine(const rosters::CountLine& line);
  void DrawDailySlots();
  void BuildDailyPage(QWidget* page);
  void ConnectCharts();
  void BuildReliefFrame(QWidget* page);
  void DrawReliefGrid();
  void BuildSavedPage(QWidget* page);
  void DrawSavedChoices();
  void DrawSavedLineup();
  void BuildMenus(QVBoxLayout* page);
  void BuildPlayerMenu();
  void BuildLineupCommands(QWidget* page, QVBoxLayout* card);
  QAction* AddCommand(QMenu* menu, const char* name, const QString& caption, std::function<void()> handler);
  // The changes of the club shown outside a game committed before a window
  // that reads it from its files; false when they could not be written.
  bool CommitShownClub();
  // The manager window on the shown club, then the window redrawn. False when
  // a head-to-head game not begun still lacks a batting order place.
  bool ManagerMenuRoutine();
  // After a command that committed the club: what leaving it compares against.
  void KeepShownClub();
  void ShowReport(const std::vector<std::string>& lines, const char* kind);
  void ApplyModeStates();
  // The card, then the grid with the roster count line held as it stands.
  void DrawCardAndGridHoldingCount();
  void AfterLineupChange();
  // In a head-to-head game, the side shown is the other computer's.
  bool OthersSide() const;
  void DrawAfterMove(bool moved);
  // After a delete, release or release all: the grid and the depth charts
  // when a player went, the pick ended as the form left it.
  void DrawAfterRemoval(bool removed);
  // The slot and club the window shows, which its moves act on.
  rosters::LoadedClub ShownClub() const;
  std::vector<int> ListedOrder() const;
  rosters::GridCells GridCells() const;
  void ExportStarters();
  void StartRowDrag(int row);
  // The grid's current cell moved to `row`: its player is picked and his cue
  // built and shown where it stands; no player there hides it. False then.
  bool EnterRow(int row);

  rosters::RosterView view_;
  int picked_ = 0;  // the roster place picked last, 0 none
  bool teamChosen_ = false;  // a club is being shown from the team list
  bool returnPending_ = false;  // another of the program's windows took over
  QPointer<QWidget> returnFrom_;  // that window, watched for its closing
  // The return to this window after another took over: its activation, once.
  void ReturnToWindow();
  // The club's display set up as each activation does, the club already in its slot.
  void SetUpShownClub(int team, int slot, bool anotherClub);
  bool calendarTaken_ = false;  // the calendar's date is being taken
  QLabel* dateOnlyLabel_ = nullptr;  // the display date alone
  bool cardDoubleClicked_ = false;
  bool unloaded_ = false;  // closed by its close box, not hidden by a command  // the mouse-up ending a double click on the card does nothing
  std::vector<QWidget*> cueFollowers_;  // where the drag cue follows the pointer
  void FollowWithDragCue();
  void MoveDragCue(QWidget* over, QPoint at);
  // Where the cue stands for the pointer at `at` over `over` (a control or its viewport).
  QPoint DragCuePlace(QWidget* over, QPoint at) const;
  EpcDialog* epcEditor_ = nullptr;  // made on first use, hidden between uses
  rosters::RosterGridResult shown_;
  rosters::DepthCharts charts_;
  rosters::TeamTab teamTab_;
  rosters::ScheduledStarters starters_;
  rosters::GamesList games_;
  rosters::ManagerTab managerTab_;
  rosters::DailyLineupGames dailyGames_;
  rosters::DailySlotList dailySlots_;
  // Saved sorts by upper tab: column and order.
  int sortColumns_[16] = {};
  int sortOrders_[16] = {};

  QComboBox* teamList_;
  QLabel* teamImage_;
  QLabel* headerImages_[4] = {};  // road and home uniform, manager, park
  QLabel* teamLabel_;
  QFont titleFont_;
  QLabel* teamLabel2_;
  QLabel* dateLabel_;
  QGroupBox* dailyFrame_ = nullptr;  // the date's load and save commands, captioned with the date
  QPushButton* loadDateCommand_ = nullptr;
  QPushButton* saveDateCommand_ = nullptr;
  QLabel* opponentReady_ = nullptr;
  QLabel* coachLabel_ = nullptr;
  QLabel* streakLabel_ = nullptr;
  QFrame* accentShape_ = nullptr;
  QLabel* dailyTeamLabel_ = nullptr;   // "<nickname> Daily Lineups" on the daily and the saved lineups' pages
  QLabel* presetTeamLabel_ = nullptr;
  QLabel* presetLabel_ = nullptr;      // "Saved Lineup: " and the lineup viewed
  QGroupBox* noteFrame_ = nullptr;     // the picked player's notes on the Notes tab
  QLineEdit* noteText_ = nullptr;
  int notePlace_ = 0;
  std::array<int, 20> photoPlaces_{};  // the player of each photo of the strip
  QCalendarWidget* calendar_;
  QTabBar* upperTabs_;
  QTableWidget* grid_;
  QWidget* gridPage_ = nullptr;       // the tab strip's page: the grid and its photo strip stand on it
  QSpacerItem* usageRoom_ = nullptr;  // the room under the strip the usage rules' frame takes
  QLabel* countLabel_;
  std::array<QLabel*, 3> restLegends_{};  // RestDayLabel, CatcherRestLabel, ShortRestLabel
  QLabel* playoffUsageLabel_ = nullptr;
  QComboBox* statSetList_;
  QCheckBox* displayAllCheck_;
  QComboBox* positionList_;
  QGroupBox* usageFrame_;
  QLabel* usageLines_[3];
  QTabWidget* lowerTabs_;
  QTableWidget* miscGrid_;
  QTableWidget* closerGrid_;
  QTableWidget* setupGrid_;
  QTableWidget* pinchGrid_;
  QTableWidget* depthGrid_;
  QComboBox* depthList_;
  QCheckBox* onlyPositionCheck_;
  QTableWidget* rotationGrid_;
  QTableWidget* spotGrid_;
  QPushButton* moveCommands_[4];
  QLabel* dragPicture_;
  bool cancelShut_ = false;        // shut by View Opponent or a refused cancel, until the next opening
  bool plainLineupNames_ = false;  // the other side just viewed: the saved lineups listed by name alone
  int dragLabelLeft_ = 0;  // where the cue's text starts: a click there drops the pick
  bool fillingGrid_ = false;  // while the roster grid is filled: its cell moves pick no one
  QWidget* teamPanel_;
  QWidget* gamesPanel_;
  QWidget* managerPanel_;
  QCheckBox* managerChecks_[4];
  QComboBox* nextVsLists_[2];
  QTableWidget* managerGrids_[4];  // next lineups vs left and right, daily lineup, upcoming
  QLabel* managerMessage_;
  QLabel* managerDate_;
  QLabel* upcomingStarterLabel_ = nullptr;
  bool skipNextGamesDisplay_ = false;  // the list kept as it was when a box score was opened from it
  QLabel* gamesHeader_;
  QListWidget* boxList_;
  QListWidget* positionList2_ = nullptr;
  QListWidget* lineupList_;
  QLabel* lineupValueLabel_;
  QPushButton* opponentCommand_ = nullptr;
  QLabel* opponentPitcher_ = nullptr;
  QPushButton* cancelCommand_ = nullptr;
  QLabel* opponentLabel_ = nullptr;
  QListWidget* opponentList_ = nullptr;
  QFrame* opponentFrame_ = nullptr;
  std::vector<QObject*> lowerSurfaces_;  // the lower tab strip's bar and pages
  QPushButton* exitCommand_ = nullptr;
  QMenu* playerMenu_ = nullptr;
  QWidget* doubleSwitchPicture_ = nullptr;
  QComboBox* saveLineupList_ = nullptr;
  QComboBox* loadLineupList_ = nullptr;
  QCheckBox* onlyRelieversCheck_ = nullptr;
  QCheckBox* onlyStartersChecks_[2] = {};
  QLabel* noDailyLineupsLabel_ = nullptr;
  QTableWidget* dailyStartGrid_;
  QListWidget* dailyGameList_;
  QLabel* dailyLineupLabel_;
  QListWidget* dailySlotList_;
  QListWidget* dailyPositionList_ = nullptr;
  QLabel* assignLabel_;
  QComboBox* assignList_;
  QLabel* starterImages_[7];
  QCheckBox* photosCheck_;
  QWidget* photoBox_;
  QLabel* photoImages_[20];
  QLabel* photoLabels_[20];
  QLabel* depthImages_[2];
  QComboBox* inningList_;
  QComboBox* scoreList_;
  QTableWidget* reliefGrid_;
  QComboBox* savedChoice_;
  QListWidget* savedList_;
  QListWidget* savedPositions_ = nullptr;
  QTableWidget* teamGrids_[3];  // batting leaders, pitching leaders, team figures
  QWidget* otherPanel_;  // the "History" tab
  QComboBox* historySeasons_;
  QComboBox* historyEncyclopedias_;
  QTabBar* historyPages_;
  QTableWidget* historyGrid_;
  QLabel* historyRecord_;
  records::TeamRecord historySeason_{};  // the season read last: a row without one opens the page on it
};

}  // namespace halvar::ui::roster
