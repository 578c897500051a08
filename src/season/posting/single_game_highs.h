// Each player's best single game of the season in 23 categories, kept in his
// extra record with the game it was reached in.
#pragma once

namespace halvar::season {

// For the players of side `side` who batted or pitched; written to disk when the
// slot is saved.
void UpdatePlayerSingleGameHighs(int side);

}  // namespace halvar::season
