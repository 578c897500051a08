// The game's most valuable player: the winning side's player with the highest
// points score of his line of the game.
#pragma once

namespace halvar::engine {

// Chooses him afresh at every call, with two new random draws for each
// candidate, so two calls for one game can name different players; every
// reader takes the latest. Called when the game-over flag is set, by the
// posting on each of its passes and by the game-over window while `MvpName`
// is still empty. Sets the game state's `MvpPlayer`, `MvpPoints` and `MvpName`.
void ChooseGameMVP();

// The side whose players are considered: 2 when the home side has more runs, else 1.
int MvpSide();

// The points score of a candidate, before the choice (the two draws taken here).
double MvpScore(int side, int player);

}  // namespace halvar::engine
