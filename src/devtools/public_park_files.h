// The public database's park files that the season import reads: the home
// games file (one row per club season and park) and the parks list.
#pragma once

namespace halvar::devtools {

inline constexpr const char* kHomeGamesFile = "HomeGames.csv";
inline constexpr const char* kParksListFile = "Parks.csv";
inline constexpr int kHomeGamesFields = 9;
inline constexpr int kParksListFields = 6;
// Home games file columns: one row per club season and park key.
namespace home_games {
inline constexpr int kYear = 1, kTeam = 3, kPark = 4, kGames = 7;
}

}  // namespace halvar::devtools
