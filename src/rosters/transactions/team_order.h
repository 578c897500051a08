// The clubs of the team lists of the team, manager, transactions and trade
// windows: active clubs 1 to 80 sorted by city.
#pragma once

#include <string>
#include <vector>

namespace halvar::rosters {

// Active clubs in number order, then the windows' exchange sort by the
// 15-character city (by character code): two clubs of one city keep their
// own numbers.
std::vector<int> ActiveTeamsByCity();

// The name a club is listed under: its city, trimmed, and its nickname too
// when another active club shares the city (two Chicago clubs are told apart).
std::string ListedClubName(int team);

}  // namespace halvar::rosters
