// "Team Reports": one club's batting (roster, standard, left and right,
// value), pitching (standard, left and right) and fielding grids with their
// footers, for the real, replay or playoff figures, over
// src/reports/leaders/team_reports; "CSV" exports the batting grid of the
// club or of every club, "View/Print" writes the ticked report kinds of one
// club or of every club and shows them.
#pragma once

#include <QDialog>

#include <array>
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
  // 0 batting, 1 pitching, 2 fielding, 3 real against replay, 4 game scores, 5 daily starters
  void ShowTab(int tab);
  // A heading click on the batting or pitching grid: its column sorts the grid and is kept in the setup.
  void SortBy(int column);
  static constexpr int kRealVsReplay = 3, kGameScores = 4, kDailyStarters = 5;
  const reports::leaders::TeamReportGrid& Shown() const { return shown_; }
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
  void RefreshGames();
  int Team() const;
  reports::leaders::TeamReportChoice Choice(int team) const;
  reports::leaders::BoardContext Context() const;
  reports::leaders::BattingKind BattingKind() const;
  reports::leaders::PitchingKind PitchingKind() const;
  void KeepChoices();

  reports::leaders::LeaderTable table_;
  std::vector<records::PlayoffStatsRecord> playoff_;
  std::vector<records::PlayoffRecord> brackets_;
  reports::leaders::TeamReportGrid shown_;
  std::vector<int> clubs_;
  QComboBox* teams_;
  QComboBox* set_;
  QComboBox* include_;
  QComboBox* battingKind_;
  QComboBox* pitchingKind_;
  QCheckBox* pitchers_;
  QCheckBox* kinds_[reports::leaders::kTeamReportKinds];
  QTabWidget* tabs_;
  QTableWidget* grids_[3];
  reports::leaders::TeamGameList games_;
  QPlainTextEdit* realVsReplay_;
  QLabel* logo_;
  std::array<QLabel*, 5> headingLabels_{};  // nickname, manager, record, average, earned run average
  QLabel* gamesHeading_;
  QListWidget* gameList_;
  QTableWidget* starters_;
};

void OpenTeamReports(QWidget* parent);

}  // namespace halvar::ui::leaders
