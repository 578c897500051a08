// "Baseball Leaders By Date": the batting and pitching leaders of a range of
// dates, summed from the games' box files, with the range's most valuable
// player and pitcher; "View/Print" writes both grids as a report.
#pragma once

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

#include "reports/leaders/leaders_by_date.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace halvar::ui::leaders {

class LeadersByDateWindow : public QDialog {
 public:
  LeadersByDateWindow(QWidget* parent, reports::leaders::LeaderTable table);
  // A later opening: the player table as the league now holds it and the
  // clubs listed afresh; filters, grids and labels stay as they were left.
  void Activate(reports::leaders::LeaderTable table);

  void ChooseRange(int firstMonth, int firstDay, int lastMonth, int lastDay);
  // "Refresh": false (after the message) for a range it refuses.
  bool Refresh();
  std::vector<std::string> ViewReport();
  QString MostValuablePlayer() const;
  QString MostValuablePitcher() const;
  int BattingRows() const;
  // A click on a grid's heading.
  void SortByHeading(bool pitchingGrid, int column);

 private:
  void Fill(QTableWidget* grid, const reports::leaders::TeamReportGrid& g);
  // The club entries after "Both Leagues" and the two leagues, the choice kept.
  void ListClubs();
  static constexpr int kFixedTeamEntries = 3;
  std::string Title() const;

  reports::leaders::LeaderTable table_;
  std::optional<reports::leaders::LeadersByDate> shown_;
  std::vector<int> clubs_;
  QComboBox *firstMonth_, *firstDay_, *lastMonth_, *lastDay_, *teams_, *batMin_, *pitchMin_, *viewMax_;
  QTableWidget *batting_, *pitching_;
  QLabel *mvp_, *mvpPitcher_;
  // The next pitching heading click's order: ascending until a refresh or a first click.
  bool pitchingDescending_ = false;
};

// Opens the window kept for the run (built at its first opening, hidden by Exit).
void OpenLeadersByDate(QWidget* parent);

}  // namespace halvar::ui::leaders
