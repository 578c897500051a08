// Team moves: a club taken from its place to a free place of the league,
// with everything that names it by its place (schedule, scores, players,
// brackets, draft order, won-lost history, box files). The freed place is
// left unused, its names emptied; it keeps the rest of its record and its
// manager and lineup records.
#pragma once

#include <string>
#include <vector>

#include "maintenance/season_reset.h"

namespace halvar::maintenance {

// A list entry of place 1 to 80: the number in two characters, then the city
// of a club in use or " *** Available Location ***".
std::string MoveListEntry(int place);

// Why club `from` may not go to `to`, or "" when it may.
std::string MoveRefusal(int from, int to);
// Why no club may go to `to` (a place in use), or "" when one may.
std::string DestinationRefusal(int to);

// What a move would change, for a person to read.
std::vector<std::string> DescribeMove(int from, int to);

// Moves the club in one commit.
ResetOutcome MoveTeam(int from, int to);

}  // namespace halvar::maintenance
