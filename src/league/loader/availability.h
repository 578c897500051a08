// Whether a player may play on a date by his availability window, his injury
// and his inactive periods: one test for the team load (the league's date) and
// the roster form (its own date), each choosing which of the three apply.
#pragma once

#include "records/player_record.h"

namespace halvar::league {

struct AvailabilityTests {
  bool window = false;   // the availability window, both ends days of availability
  bool periods = false;  // the five inactive periods; a period with any value 0 is empty
  bool injury = false;   // the injury date; a month of 99 or more is a rest mark, not a date
};

// True when the player is not available on month/day by the chosen tests. A
// month outside 1 to 12 is no date: only the injury test applies to it.
bool UnavailableOnDate(const records::PlayerRecord& p, int month, int day, AvailabilityTests tests);

}  // namespace halvar::league
