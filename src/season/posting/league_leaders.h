// The league's top-ten lists in sixteen categories ("BbLeaders"), brought up
// to date with the players of one side after a game.
#pragma once

#include <cstdint>

namespace halvar::season {

// For side `side` (club `club`): reads the record,
// merges every player who took part in the game and writes it back. A record
// that cannot be read is left as it is.
void UpdateLeagueLeaders(int club, int side);

// Ranks 1 to 10 of a category, highest value first; equal values keep their order.
void SortLeaderCategory(int category);

}  // namespace halvar::season
