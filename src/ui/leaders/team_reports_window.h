// "Team Reports": one club's batting, pitching and fielding grids with their
// footers, over src/reports/leaders/team_reports; the "CSV" button exports
// the grid shown, "View/Print" writes the three reports and shows them.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "reports/leaders/team_reports.h"

class QComboBox;
class QTabWidget;
class QTableWidget;
class QCheckBox;

namespace halvar::ui::leaders {

class TeamReportsWindow : public QDialog {
 public:
  TeamReportsWindow(QWidget* parent, reports::leaders::LeaderTable table);

  void ChooseTeam(int team);  // a club number
  void ChooseSet(int set);    // 1 real, 2 replay
  void ShowTab(int tab);      // 0 batting, 1 pitching, 2 fielding
  const reports::leaders::TeamReportGrid& Shown() const { return shown_; }
  std::vector<std::string> ViewReport();
  // The export grid the "CSV" button hands the CSV window.
  reports::ExportGrid CsvGrid() const { return reports::leaders::TeamReportExportGrid(shown_); }

 private:
  void Refresh();
  int Team() const;

  reports::leaders::LeaderTable table_;
  reports::leaders::TeamReportGrid shown_;
  std::vector<int> clubs_;
  QComboBox* teams_;
  QComboBox* set_;
  QCheckBox* pitchers_;
  QTabWidget* tabs_;
  QTableWidget* grids_[3];
};

void OpenTeamReports(QWidget* parent);

}  // namespace halvar::ui::leaders
