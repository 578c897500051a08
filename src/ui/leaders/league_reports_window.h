// "League Reports": the clubs' batting, pitching or fielding totals and rates
// in a grid, a row a club, with the league line under it; a heading click
// sorts the rows; "View/Print" writes the team comparison report, "CSV" the
// grid.
// "What If": each player's real line replayed in another park and season.
#pragma once

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

#include "records/playoff_stats_record.h"
#include "reports/csv_export.h"
#include "reports/leaders/leader_boards.h"
#include "reports/leaders/league_grid.h"
#include "reports/leaders/what_if.h"

class QCheckBox;
class QComboBox;
class QTableWidget;

namespace halvar::ui::leaders {

class LeagueReportsWindow : public QDialog {
 public:
  LeagueReportsWindow(QWidget* parent, reports::leaders::LeaderTable table);
  enum Report { kBatting, kPitching, kFielding };
  // A later showing of the kept window: the table read afresh, the four lists
  // on the choices last left (by "E&xit" or the quick report), the grid rebuilt.
  void Activate(reports::leaders::LeaderTable table);
  bool LeftByExit() const { return leftByExit_; }
  void ChooseReport(int report);
  // 1 "Real Stats", 2 "Replay Stats".
  void ChooseSet(int set);
  // 0 "Regular Season", 1 "Playoffs"; the club choice 0 all teams, 1 and 2
  // the leagues, 3 to 10 the divisions.
  void ChoosePlayoffs(bool playoffs);
  void ChooseTeams(int choice);
  // The grid as shown (its rows in the order of the last heading click).
  const reports::leaders::LeagueStatisticsGrid& Grid() const { return grid_; }
  // What "CSV" hands the CSV window: the headings and the club rows in the
  // grid's order; the league line stays out.
  reports::ExportGrid CsvGrid() const;
  // The team comparison report of the grid as shown.
  std::vector<std::string> Lines() const;
  std::vector<std::string> ViewReport();
  // "Refresh": the grid built again from the league's files as they are now.
  void RefreshFromFiles();
  // A heading click (or a click in the first club row) on `column`: the rows
  // sorted, the other way round from the last heading-click sort.
  void SortBy(int column);

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void Refresh();
  void ShowGrid();
  void FitColumns();
  void RestoreChoices();
  reports::leaders::LeaderTable table_;
  bool leftByExit_ = false;
  std::vector<records::PlayoffStatsRecord> playoff_;
  reports::leaders::LeagueStatisticsGrid grid_;
  QComboBox* report_;
  QComboBox* set_;
  QComboBox* season_;
  QComboBox* teams_;
  QTableWidget* cells_;
  QTableWidget* footer_;
};

// "Quick League Report": the chosen sections (standings, the previous day's
// scores, team rankings, league leaders, the box scores of a range of dates)
// for each ticked league, one after another into one report.
class QuickLeagueReportWindow : public QDialog {
 public:
  QuickLeagueReportWindow(QWidget* parent, reports::leaders::LeaderTable table);
  // Each showing: the league names, and the league's date and the box range
  // on the last day played; at a later opening the player table read afresh.
  void Activate(std::optional<reports::leaders::LeaderTable> table = std::nullopt);
  // 1 the first league, 2 the second, 3 both combined.
  void ChooseLeague(int league, bool ticked);
  void ChooseSections(bool standings, bool scores, bool rankings, bool leaders, bool boxScores);
  void ChooseRange(int firstMonth, int firstDay, int lastMonth, int lastDay);
  // "Build Report": the report written and shown; no lines (and the message) when no league is ticked.
  std::vector<std::string> BuildReport();

 private:
  reports::leaders::LeaderTable table_;
  QCheckBox* leagues_[4] = {};
  QCheckBox *standings_, *scores_, *rankings_, *leaders_, *boxScores_;
  QComboBox *startMonth_, *startDay_, *stopMonth_, *stopDay_;
};

class WhatIfWindow : public QDialog {
 public:
  WhatIfWindow(QWidget* parent, reports::leaders::LeaderTable table);
  // A later showing of the kept window: the table read afresh, the parks read
  // again, the park, filter and print lists on their defaults; the grid stays.
  void Activate(reports::leaders::LeaderTable table);
  bool LeftByExit() const { return leftByExit_; }
  void ChoosePark(int park);
  void ChooseKind(bool pitching);
  // The filters by their lists' item numbers (see WhatIfChoice).
  void ChooseFilters(int teams, int view, int position, int batMinimum);
  void Refresh();
  const reports::leaders::TeamReportGrid& Shown() const { return shown_; }
  // A click on heading `column`: the rows sorted, the other way round from the
  // last heading-click sort here or in the league reports' grid.
  void SortBy(int column);
  // "&View": the grid's first Print Max rows written and shown.
  std::vector<std::string> ViewReport();

 private:
  void ShowGrid();
  void FillParks();
  void FillTeams();
  // The park, filter and print lists on their first entries ("400 AB" for the batting minimum).
  void ResetLists();
  static constexpr int kDefaultBattingMinimum = 9;
  reports::leaders::LeaderTable table_;
  reports::leaders::TeamReportGrid shown_;
  bool leftByExit_ = false;
  QComboBox* printMax_;
  std::vector<int> parks_;
  QComboBox* kind_;
  QComboBox* park_;
  QCheckBox* otherSeason_;
  QComboBox* year_;
  QComboBox* league_;
  QComboBox* teams_;
  QComboBox *view_, *position_, *bats_, *throws_, *batMin_, *pitchMin_, *fieldingMin_;
  QTableWidget* grid_;
};

void OpenLeagueReports(QWidget* parent);
// The web site's charts page drove the window's lists: its next opening in
// this run shows the fielding report of the replay figures.
void KeepLeagueReportsAfterTeamCharts();
// The window's club list and playoffs choice as its next opening in this run
// shows them, which the charts page reads.
int LeagueReportsClubChoice();
bool LeagueReportsOnPlayoffs();
void OpenQuickLeagueReport(QWidget* parent);
// The standings report and the current injuries, written to the report file and shown.
void ShowStandingsReport(QWidget* parent);
void ShowCurrentInjuries(QWidget* parent);
void OpenWhatIf(QWidget* parent);

}  // namespace halvar::ui::leaders
