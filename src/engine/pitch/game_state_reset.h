// The reset before a game: the game state and every per-game value the engine
// keeps beside it back to their start values.
#pragma once

namespace halvar::engine {

// Brings every item of the game state to its start value before a game is
// played, resumed or rebuilt. Skipped whole when `NewsPageTeamsLoaded` is 1.
void ResetGameState();

}  // namespace halvar::engine
