// The bounds, samples, momentum, alignment, usage penalties and outcome adjustments.
#include "engine/finder_stages.h"

namespace halvar::engine {

void ApplySplitLineBounds() { }  // stand-in until built
void ApplySmallSamplesAndRunning() { }  // stand-in until built
void ApplyMomentumAndHomeAdvantage() { }  // stand-in until built
void ApplyAlignmentAndRoute() { }  // stand-in until built
void ApplyUsagePenalties() { }  // stand-in until built
void BalanceMatchupValues() { }  // stand-in until built
void ApplyLeftyPitcherBoost() { }  // stand-in until built
void ApplyPitcherFatigue() { }  // stand-in until built
void ApplyHoldModeToSingles() { }  // stand-in until built
void ApplyRetaliationPitch() { }  // stand-in until built

}  // namespace halvar::engine
