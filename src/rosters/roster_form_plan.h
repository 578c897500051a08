// The club's game plan as a manager file (".MAN"): every roster place's
// usage settings, preferences and chart codes copied into tables of the
// club's two manager records, which then make the file's two records.
#pragma once

#include <optional>
#include <string>

#include "rosters/transactions/club_commit.h"

namespace halvar::rosters {

struct CalendarDate {
  int month = 0, day = 0, year = 0;
};

// Fills the game-plan tables of `ManagerTable`/`LineupTable` of the club
// shown from places 1..100 of its slot. The players keep
// their own targets: the tables carry them within their ranges.
void BuildExportCoach(LoadedClub shown);

// "City MM-DD-YYYY.MAN" for the club, or nothing when the trimmed city is
// empty or holds a letter a file name cannot (a path separator among them).
std::optional<std::string> ManagerFileName(int team, const CalendarDate& today);

// Builds the club's tables and writes the manager file in the league folder; its
// Windows path, or nothing after a message naming what is wrong.
std::optional<std::string> ExportManager(LoadedClub shown, const CalendarDate& today);

// Today's date of the machine.
CalendarDate Today();

}  // namespace halvar::rosters
