// The standings as they stood at the end of a date, replayed from the
// won-lost file "BBWL" into a copy of the team table: the league's own table
// is never changed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/team_record.h"

namespace halvar::season {

using TeamTableCopy = std::array<records::TeamRecord, records::team::kTableTeams>;

// A club's won-lost against left- and right-handed starters, in one-run and
// in extra-inning games, summed from the boxes of its league games up to the
// date. `known` is false when one of those games has no box to read: the
// figures are then not the club's and are not shown.
struct DateSplits {
  bool known = true;
  int winsVsLeft = 0, lossesVsLeft = 0, winsVsRight = 0, lossesVsRight = 0;
  int oneRunWins = 0, oneRunLosses = 0, extraWins = 0, extraLosses = 0;
};

// A copy of the team table whose clubs 1 to 80 carry their standing of the
// last "BBWL" record on or before month/day (zero when none), with each
// club's splits to that date. Empty `refusal` unless the date is off the
// calendar.
struct DateStandings {
  TeamTableCopy teams{};
  std::array<DateSplits, 81> splits{};
  std::string refusal;
};
DateStandings StandingsOnDate(int month, int day);

}  // namespace halvar::season
