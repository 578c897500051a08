// The game's most valuable player: the winning side's player with the highest
// points score of his line of the game.
#pragma once

namespace halvar::season {

// Chooses the MVP the first time it runs for a game and keeps the choice:
// later calls (the posting's two passes, the game-over window) only set
// `WinningSide` from the score again, so the award, the box summary and the
// name shown name the same player. Sets the game state's `MvpPlayer`,
// `MvpPoints` and `MvpName`; two random draws for each candidate.
void ChooseGameMVP();

// The MVP of a game that is not posted (an exhibition), before its box is
// written or shown: chosen once, as above, from the game's own draws at its
// end, so a game watched and one played headless name the same man. A game
// with its MVP keeps him; true when he was chosen now.
bool ChooseUnpostedGameMVP();

// The points score of a candidate, before the choice (the two draws taken here).
double MvpScore(int side, int player);

}  // namespace halvar::season
