// The posting of a finished league game: the order of its steps over the two
// club saves (visitors, then home; see post_game.h).
#pragma once

#include <string>

#include "platform/seam.h"

namespace halvar::season {

// Whether the current save may post the game: a league or playoff game that is
// over, not yet shown as done and not yet posted. A game still in progress is
// never posted, and its saved game is left whole.
bool GameReadyToPost();

// The posting for the side `side` (1 visitors, 2 home), its club in that team
// slot. Throws std::runtime_error when a file step
// fails; the caller undoes the posting.
void PostGameResults(int side);

// Empties the finished game's saved game, under the name the autosave gave it
// (a doubleheader's second game has its own), and keeps that name in `BoxFileName`.
void ClearSavedGame();

// Writes the posted game's box file under `BoxFileName` ("BOX" and the game
// number), once a game after the news. Throws std::runtime_error when it
// cannot be written: a game posted without its box would be told as posted
// and lose the box for good.
void WriteBoxOfPostedGame();

namespace posting_seam {
// The box file write the posting makes; tests count it or make it fail with a
// `platform::ScopedSeam`.
extern platform::Seam<void()> WriteBoxOfPostedGame;
}  // namespace posting_seam

}  // namespace halvar::season
