// Fixed repairs of historical clubs' stored daily lineups: the player at a
// roster place is made sure to stand in the lineup loaded for the date. The
// computer's daily lineup and the roster form's "Load Lineup For Date" use them.
#pragma once

#include <span>

namespace halvar::engine {

struct DailyLineupFix {
  enum class Kind {
    FirstEmptySlot,      // the first empty slot of 1..9, once slot 1 or 2 holds someone
    ThirdOrShort,        // the same, at third base, or shortstop when third is taken
    LeadOffWhenEmpty,    // slot 1 alone, whenever it is empty
    AlsoStoredStarter,   // the same as the first, and stored as game 1's pitcher on the league's date
  };
  // Keyed by the club's trimmed city and season year and, when `lastName` is
  // not empty, the trimmed last name at `place`.
  const char* city;
  int year;
  const char* lastName;
  int place, position;
  Kind kind;
};

// The built-in fixes: 1927 regulars the lineup import cannot name.
std::span<const DailyLineupFix> BuiltInDailyLineupFixes();

// Puts the fix's player into the lineup of team slot `side` (loaded with
// `club`) when the fix names the club and he stands in none of slots 1..9:
// batting order, slot position and fielder. Returns the slot he took, 0 when
// the fix does not apply. Storing a starter is the caller's.
int PlaceDailyLineupFix(int side, int club, const DailyLineupFix& fix);

}  // namespace halvar::engine
