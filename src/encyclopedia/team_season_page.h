// One past season of a league club as the encyclopedia keeps it: the
// heading, its batters and pitchers with the club's totals under each. The
// page reads the player seasons only; its sort columns live in the setup.
#pragma once

#include <string>
#include <string_view>

#include "encyclopedia/search.h"
#include "records/team_record.h"

namespace halvar::encyclopedia {

struct TeamSeasonPage {
  std::string title;     // "1927 New York", also the window's caption
  std::string subtitle;  // "  Manager: ...    110-44   1st Place  "
  ResultGrid batters, pitchers;              // row 0 the headings
  ResultGrid batterTotals, pitcherTotals;    // one row each
};

struct TeamSeasonInput {
  int year = 0;
  std::string abbreviation;  // the league club's present abbreviation
  std::string city;          // the league club's city
  records::TeamRecord season;  // the club's team-season record
  int statSet = 2;
  int batterSort = 0, pitcherSort = 0;  // remembered columns; 0 the name
};

TeamSeasonPage BuildTeamSeasonPage(std::string_view playerBytes, const TeamSeasonInput& in);

// A heading click's sort: numbers as numbers, the rest as text; the name
// column (and the pitchers' ERA) ascending, every other column descending.
void SortTeamSeasonGrid(ResultGrid& grid, int column, bool pitchers);

// The sort columns kept in the setup record (0 when never chosen).
int TeamPageSortColumn(bool pitchers);
void SetTeamPageSortColumn(bool pitchers, int column);

// Innings of `outs` as the page writes them: 36 "12", 37 "12.1", 1 ".1", 0 "0".
std::string TeamPageInnings(int outs);

}  // namespace halvar::encyclopedia
