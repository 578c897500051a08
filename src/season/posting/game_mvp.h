// The posting's call of the game's MVP choice.
#pragma once

namespace halvar::season {

// The engine's choice afresh (two draws for each candidate), with the
// posting's `WinningSide` set from the score as the choice reads it.
void ChooseGameMVP();

// The choice of the posting pass of `side`: afresh on each pass, except that
// the home pass keeps the player the visitors' pass credited.
void ChooseGameMVPOfPass(int side);

// The MVP of a game whose end chose nobody, for the game-over window: chosen
// now when `MvpName` is still empty; true when he was chosen now.
bool ChooseUnpostedGameMVP();

}  // namespace halvar::season
