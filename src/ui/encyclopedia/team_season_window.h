// One past season of a league club from the current encyclopedia: heading,
// batters and pitchers with their totals, in the club's colours; a heading
// click sorts a grid and remembers the column.
#pragma once

#include <QDialog>

#include "encyclopedia/team_season_page.h"

class QLabel;
class QTableWidget;

namespace halvar::ui::encyclopedia {

class TeamSeasonWindow : public QDialog {
 public:
  // `foreground` and `background` are the league club's stored colours.
  TeamSeasonWindow(QWidget* parent, halvar::encyclopedia::TeamSeasonInput input, std::int32_t foreground,
                   std::int32_t background);
  // The club and season shown at the next activation, in the club's colours.
  void SetClub(halvar::encyclopedia::TeamSeasonInput input, std::int32_t foreground, std::int32_t background);
  // Reads the current encyclopedia again and fills the page.
  void Activate();
  // A heading click on the batters' (false) or pitchers' (true) grid.
  void SortOn(bool pitchers, int column);
  QTableWidget* Grid(bool pitchers) const { return pitchers ? pitchers_ : batters_; }
  QTableWidget* Totals(bool pitchers) const { return pitchers ? pitcherTotals_ : batterTotals_; }
  const halvar::encyclopedia::TeamSeasonPage& Page() const { return page_; }

 private:
  void Show();
  void FitRows();
  halvar::encyclopedia::TeamSeasonInput input_;
  halvar::encyclopedia::TeamSeasonPage page_;
  QString colours_;
  QLabel *title_, *subtitle_;
  QTableWidget *batters_, *pitchers_, *batterTotals_, *pitcherTotals_;
};

// Opens the page modally: the league club `team` (1 to 80) of the loaded
// league and its team-season record `season` of year `year`.
void OpenTeamSeasonPage(QWidget* parent, int team, int year, const records::TeamRecord& season);

}  // namespace halvar::ui::encyclopedia
