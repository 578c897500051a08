// The pitch model's service beyond its stages: the pitch-count data a club
// load fills.
#pragma once

namespace halvar::engine {

// Fills `BatterPitchesPerPA`, `PitcherPitchesPerPA`, `BatterInPlayShare` and
// `PitcherInPlayShare` of players 1 to 100 of team slot `slot` (0 to 4) from
// their real lines against each hand (hand 3 both). A club load calls it.
void SetPitchCountData(int slot);

}  // namespace halvar::engine
