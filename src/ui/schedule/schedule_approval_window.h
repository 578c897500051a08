// The schedule analysis of a generated plan: its weeks, its games against the
// games the season needs, and a club-by-opponent grid of games, before
// "Approve" lets the scheduler lay the plan out on the calendar.
#pragma once

#include <QDialog>

#include "season/schedule/season_plan.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace halvar::ui {

class ScheduleApprovalWindow : public QDialog {
 public:
  // The window reads the plan; `gamesPerClub` is the opener's season length.
  ScheduleApprovalWindow(const season::SeasonPlan& plan, double gamesPerClub, QWidget* parent = nullptr);
  // A later showing: another plan, counted afresh in the view chosen last.
  void ShowPlan(const season::SeasonPlan& plan, double gamesPerClub);

  void DisplayGrid();
  // 0 "Total vs Opponent", 1 "Road - Home".
  void ChooseView(int view);
  bool Approved() const { return approved_; }

  QTableWidget* Grid() const { return grid_; }
  QLabel* CountLabel() const { return countLabel_; }
  QLabel* WeeksLabel() const { return weeksLabel_; }
  // The grid row of a club, -1 when it has none.
  int RowOf(int team) const;

 private:
  season::SeasonPlan plan_;
  double gamesPerClub_;
  QComboBox* view_;
  QTableWidget* grid_;
  QLabel* weeksLabel_;
  QLabel* countLabel_;
  std::vector<int> rowTeams_;  // by grid row, 0 for a gap
  bool approved_ = false;
};

// Shows the analysis modally; true when the user approved the plan.
bool ApproveSchedulePlan(const season::SeasonPlan& plan, double gamesPerClub, QWidget* parent);

}  // namespace halvar::ui
