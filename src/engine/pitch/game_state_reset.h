// The reset before a game: the game state and every per-game value the engine
// keeps beside it back to their start values.
#pragma once

namespace halvar::engine {

// Brings every item of the game state to its start value before a game is
// played, resumed or rebuilt. Skipped whole when `NewsPageTeamsLoaded` is 1.
void ResetGameState();
// Whether a play has been shown since the last reset (which empties the game
// screen's play-by-play rows; a resume and an undo reset too), and its note.
bool PlayShownSinceReset();
void NotePlayShown();

// The game's start time and clock from its day or night and its schedule
// entry, for a set-up that learns them after the reset (the reset keeps the
// last game's day or night until then).
void StartGameClock();

// Whether a game of the two clubs uses the designated hitter, as its set-up
// decides it: across the leagues only with the inter-league rule, and the
// home club's own rule over both.
bool GameUsesDesignatedHitter(int visitor, int home);

}  // namespace halvar::engine
