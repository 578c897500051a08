// "Team Reports": one club's batting, pitching and fielding grids with their
// footers, over src/reports/leaders/team_reports; the "CSV" button exports
// the grid shown, "View/Print" writes the three reports and shows them.
#pragma once

#include <QDialog>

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
  void ChooseSet(int set);    // 1 real, 2 replay
  // 0 batting, 1 pitching, 2 fielding, 3 real against replay, 4 game scores, 5 daily starters
  void ShowTab(int tab);
  // A heading click on the batting or pitching grid: its column sorts the grid and is kept in the setup.
  void SortBy(int column);
  static constexpr int kRealVsReplay = 3, kGameScores = 4, kDailyStarters = 5;
  const reports::leaders::TeamReportGrid& Shown() const { return shown_; }
  std::vector<std::string> ViewReport();
  // The export grid the "CSV" button hands the CSV window.
  reports::ExportGrid CsvGrid() const { return reports::leaders::TeamReportExportGrid(shown_); }
  const reports::leaders::TeamGameList& Games() const { return games_; }
  QString RealVsReplayText() const;
  // A double click on a game row: a played game's box score; other rows do nothing.
  bool OpenGame(int row);
  // "View/Print Game Scores": the heading and every row of the game list.
  std::vector<std::string> ViewGameScores();

 private:
  void Refresh();
  void RefreshGames();
  int Team() const;

  reports::leaders::LeaderTable table_;
  reports::leaders::TeamReportGrid shown_;
  std::vector<int> clubs_;
  QComboBox* teams_;
  QComboBox* set_;
  QCheckBox* pitchers_;
  QTabWidget* tabs_;
  QTableWidget* grids_[3];
  reports::leaders::TeamGameList games_;
  QPlainTextEdit* realVsReplay_;
  QLabel* gamesHeading_;
  QListWidget* gameList_;
  QTableWidget* starters_;
};

void OpenTeamReports(QWidget* parent);

}  // namespace halvar::ui::leaders
