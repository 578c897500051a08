// The computer manager's pinch hitting: whether the batting side sends a
// pinch hitter for the batter due up, fills an empty batting slot or lets a
// pitcher bat; the bench hitter chosen for the slot; putting him in.
#pragma once

namespace halvar::engine {

void DecidePinchHitter();
// Ranks the bench for the batting side's current slot: BestBenchCandidate,
// BestBenchValue and BatterValue of `PitchingManager()`.
void ChooseBenchHitter();
// Puts BestBenchCandidate into the batting side's current slot.
void ApplyPinchHitter();
// Before a pitch with nobody in the batting slot: the best bench hitter goes
// in; when the bench has nobody who scores, the least-bad player left does.
void FillEmptyBattingSlot();

}  // namespace halvar::engine
