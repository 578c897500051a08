// "Team Reports": one club's batting (roster, standard, left and right,
// value), pitching (standard, left and right) and fielding grids with their
// footers, for the real, replay or playoff figures, over
// src/reports/leaders/team_reports; "CSV" exports the batting grid of the
// club or of every club, "View/Print" writes the ticked report kinds of one
// club or of every club and shows them.
#pragma once

#include <QDialog>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "reports/leaders/team_games.h"
#include "reports/leaders/team_reports.h"

class QComboBox;
class QTabWidget;
class QTableWidget;
class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace halvar::ui::leaders {

class TeamReportsWindow : public QDialog {
 public:
  TeamReportsWindow(QWidget* parent, reports::leaders::LeaderTable table);

  void ChooseTeam(int team);  // a club number
  void ChooseSet(int set);    // 1 real, 2 replay, 3 playoffs
  // The kind lists' items: batting 0 "Roster", 1 "Standard", 2 "L/R", 3 "Value"; pitching 0 "Standard", 1 "L/R".
  void ChooseBattingKind(int item);
  void ChoosePitchingKind(int item);
  // "One Team" or "All Teams" for "View/Print" and "CSV".
  void ChooseAllTeams(bool all);
  // The "View/Print" boxes, in the order of reports::leaders::kTeamReportKindNames.
  void ChooseReportKinds(const std::array<bool, reports::leaders::kTeamReportKinds>& kinds);
  // The tabs beside the game list: the daily starters, fielding, real against replay.
  void ShowTab(int tab);
  static constexpr int kDailyStarters = 0, kFielding = 1, kRealVsReplay = 2;
  // A heading click on the batting or pitching grid: its column sorts the grid and is kept in the setup.
  void SortBy(bool pitching, int column);
  // The batting, pitching and fielding grids as shown, their footers apart.
  const reports::leaders::TeamReportGrid& Batting() const { return shown_[0]; }
  const reports::leaders::TeamReportGrid& Pitching() const { return shown_[1]; }
  const reports::leaders::TeamReportGrid& Fielding() const { return shown_[2]; }
  // A double click on row `row` of grid 0 (batting), 1 (pitching) or 2
  // (fielding): that player's card, read-only, over the club's listed players.
  bool OpenPlayer(int grid, int row);
  // The window's activation: at a later opening (`table`, the player table
  // read afresh) and on coming back from a window it opened. Its own report
  // leaves it as it was; a player, box score or game-score report keeps the
  // club shown; anything else restores the stored choices and shows the
  // first club of the list.
  void Activate(std::optional<reports::leaders::LeaderTable> table = std::nullopt);
  std::vector<std::string> ViewReport();
  // The export grid the "CSV" button hands the CSV window: the batting grid
  // of the club, or its headings and the rows of every club in number order.
  reports::ExportGrid CsvGrid();
  const reports::leaders::TeamGameList& Games() const { return games_; }
  QString RealVsReplayText() const;
  // A double click on a game row: a played game's box score; other rows do nothing.
  bool OpenGame(int row);
  // "View/Print Game Scores": the heading and every row of the game list.
  std::vector<std::string> ViewGameScores();

 private:
  void ShowHeading(int team);
  void Refresh();
  void FillGrid(int grid);
  // The batting or pitching grid's columns at their twips scaled to the
  // batting grid's width, each widened where its widest cell needs more.
  void SpreadGrid(int grid);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void ListClubs();
  void RefreshGames();
  int Team() const;
  static bool RealHidden();
  reports::leaders::TeamReportChoice Choice(int team) const;
  reports::leaders::BoardContext Context() const;
  reports::leaders::BattingKind BattingKind() const;
  reports::leaders::PitchingKind PitchingKind() const;
  void KeepChoices();

  reports::leaders::LeaderTable table_;
  std::vector<records::PlayoffStatsRecord> playoff_;
  std::vector<records::PlayoffRecord> brackets_;
  std::array<reports::leaders::TeamReportGrid, 3> shown_;
  std::vector<int> clubs_;
  QListWidget* teams_;
  QComboBox* set_;
  QComboBox* include_;
  QComboBox* battingKind_;
  QComboBox* pitchingKind_;
  QCheckBox* pitchers_;
  QCheckBox* kinds_[reports::leaders::kTeamReportKinds];
  QTabWidget* tabs_;
  QTableWidget* grids_[3];
  QTableWidget* footers_[3];
  bool childOpened_ = false;       // a player, box score or game-score report was opened
  bool skipNextActivate_ = false;  // the window's own report was shown
  std::string listedFolder_;       // the league whose clubs are listed
  reports::leaders::TeamGameList games_;
  QPlainTextEdit* realVsReplay_;
  // The report window's header of the report about to be shown: the club
  // label's caption, season and colours, and the club of "One Team".
  void KeepReportHeader() const;
  QLabel* logo_;
  QLabel* current_;  // the current league, as the main window's caption reads it at each activation
  void CopyCurrentLeague();
  std::array<QLabel*, 5> headingLabels_{};  // nickname, manager, record, average, earned run average
  QLabel* gamesHeading_;
  QListWidget* gameList_;
  QTableWidget* starters_;
};

// Opens the window kept for the run ("E&xit" and the close box hide it).
void OpenTeamReports(QWidget* parent);

}  // namespace halvar::ui::leaders
