// A whole season in one league folder: the two one-league folders of a year
// joined, the National League as clubs 1 to 40 and the American League as
// clubs 41 to 80, with every game of the year's schedule between them.
#pragma once

#include <string>

#include "devtools/season_import.h"

namespace halvar::devtools {

// The league word of the whole season on the command line ("2019 BOTH").
inline constexpr std::string_view kBothLeaguesCode = "BOTH";
// "BB" + year + "MajorLeagues".
std::string WholeSeasonFolderName(int year);

// First club number of the second league in a whole-season folder.
inline constexpr int kSecondLeagueFirstClub = 41;

// Builds the whole season of `year` from its installed one-league folders
// (BB<year>NationalLeague and BB<year>AmericanLeague under the seasons
// folder, as the import makes them): players renumbered after the first
// league's, the second league's clubs, managers and lineups moved up by 40,
// the rules naming both leagues, and the schedule of both leagues read again
// from the historical schedule, interleague games included. The folder becomes
// the current league. A folder of that name is replaced whole only once every
// file was written.
SeasonImportResult MergeSeasonLeagues(int year);

}  // namespace halvar::devtools
