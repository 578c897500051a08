// The card's home park dialog: a player's real-life league, home park and
// season year, each changed only after a warning. The park list is the
// park table sorted by name; unnamed or blank parks other than park 1 are left out.
#pragma once

#include <string>
#include <vector>

#include "records/park_record.h"
#include "records/player_record.h"

namespace halvar::rosters::editors {

struct ParkRow {
  std::string name;  // as stored, blanks on the right removed
  int park = 0;
};

// Parks 1..N of `parks` (element 0 unused), ascending by name in code order.
std::vector<ParkRow> HomeParkRows(const std::vector<records::ParkRecord>& parks);
// The same over the league's park table.
std::vector<ParkRow> LeagueHomeParkRows();
// The row of `park`, -1 when the list has none.
int HomeParkRow(const std::vector<ParkRow>& rows, int park);
// "1-National", "2-American", then the era table's names of leagues 3..20 of `year`.
std::vector<std::string> HomeParkLeagues(int year);

inline constexpr const char* kLeagueWarning = "Warning: Changing real life leagues can significantly impact results! Continue?";
inline constexpr const char* kParkWarning = "Warning: Changing real life home parks can significantly impact results! Continue?";
inline constexpr const char* kYearWarning = "Warning: Changing real life home park years can significantly impact results! Continue?";

}  // namespace halvar::rosters::editors
