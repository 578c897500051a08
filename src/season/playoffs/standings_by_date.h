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

// A copy of the team table whose clubs 1 to 80 carry their standing of the
// last "BBWL" record on or before month/day (zero when none). Empty
// `refusal` unless the date is off the calendar.
struct DateStandings {
  TeamTableCopy teams{};
  std::string refusal;
};
DateStandings StandingsOnDate(int month, int day);

}  // namespace halvar::season
