// "League Reports": the standings report, the clubs' batting, pitching and
// fielding totals and the all-star voting, shown as text; "CSV" exports the
// report cut into its columns, "View/Print" hands it to the report window.
// "What If": each player's real line replayed in another park and season.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "reports/leaders/leader_boards.h"
#include "reports/leaders/what_if.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QSpinBox;
class QTableWidget;

namespace halvar::ui::leaders {

class LeagueReportsWindow : public QDialog {
 public:
  LeagueReportsWindow(QWidget* parent, reports::leaders::LeaderTable table);
  enum Report { kStandings, kBatting, kPitching, kFielding, kAllStar, kInjuries, kQuick };
  void ChooseReport(int report);
  std::vector<std::string> Lines() const { return lines_; }
  std::vector<std::string> ViewReport();

 private:
  void Refresh();
  reports::leaders::LeaderTable table_;
  std::vector<std::string> lines_;
  QComboBox* report_;
  QComboBox* set_;
  QPlainTextEdit* text_;
};

class WhatIfWindow : public QDialog {
 public:
  WhatIfWindow(QWidget* parent, reports::leaders::LeaderTable table);
  void ChoosePark(int park);
  void ChooseKind(bool pitching);
  // The filters by their lists' item numbers (see WhatIfChoice).
  void ChooseFilters(int teams, int view, int position, int batMinimum);
  void Refresh();
  const reports::leaders::TeamReportGrid& Shown() const { return shown_; }

 private:
  reports::leaders::LeaderTable table_;
  reports::leaders::TeamReportGrid shown_;
  std::vector<int> parks_;
  QComboBox* kind_;
  QComboBox* park_;
  QCheckBox* otherSeason_;
  QSpinBox* year_;
  QComboBox* league_;
  QComboBox* teams_;
  QComboBox *view_, *position_, *bats_, *throws_, *batMin_, *pitchMin_, *fieldingMin_;
  QTableWidget* grid_;
};

void OpenLeagueReports(QWidget* parent);
void OpenWhatIf(QWidget* parent);

}  // namespace halvar::ui::leaders
