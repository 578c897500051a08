// Who of a side's roster could still come into the game, counted by field
// position, as pinch hitters and as relievers.
#pragma once

namespace halvar::engine {

// For team slot `slot`. Writes the game state's `BenchAtPosition` (1..9,
// and 10 = the pinch hitters), `RelieversAvailable`, `NoRelieverAvailable`,
// `NoBenchAvailable` (no pinch hitter) and the manager's bench tallies.
void BuildAvailableBench(int slot);

// The one score-margin blowout test: 7 runs or more, 6 from two innings
// before the scheduled end, 5 from the last but one; never outside a game.
bool ScoreIsBlowout();

}  // namespace halvar::engine
