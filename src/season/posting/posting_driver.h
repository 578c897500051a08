// The posting of a finished league game: the order of its steps over the two
// club saves (visitors, then home), and its install in the club save.
#pragma once

#include <string>

namespace halvar::season {

// Whether the current save may post the game: a league or playoff game that is
// over, not yet shown as done and not yet posted. A game still in progress is
// never posted, and its saved game is left whole.
bool GameReadyToPost();

// The posting for the slot `TeamSlot` (1 visitors, 2 home). Throws
// std::runtime_error when a file step fails; the caller undoes the posting.
void PostGameResults();

// Empties the finished game's saved game, under the name the autosave gave it
// (a doubleheader's second game has its own), and keeps that name in `BoxFileName`.
void ClearSavedGame();

// Puts the posting in the club save's post-game chain; the program calls it once
// at start-up, before any game is saved.
void InstallPostGameChain();

}  // namespace halvar::season
