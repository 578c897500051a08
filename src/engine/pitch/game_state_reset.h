// The reset before a game: the game state and every per-game value the engine
// keeps beside it back to their start values.
#pragma once

namespace halvar::engine {

// Brings every item of the game state to its start value before a game is
// played, resumed or rebuilt. Skipped whole when `NewsPageTeamsLoaded` is 1.
void ResetGameState();

// Whether a game of the two clubs uses the designated hitter, as its set-up
// decides it: across the leagues only with the inter-league rule, and the
// home club's own rule over both.
bool GameUsesDesignatedHitter(int visitor, int home);

}  // namespace halvar::engine
