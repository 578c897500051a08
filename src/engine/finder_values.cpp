// The match-up values and the first situational adjustments.
#include "engine/finder_stages.h"

namespace halvar::engine {

void ApplyWalkValues() { }  // stand-in until built
void ApplyHitAndStrikeoutValues() { }  // stand-in until built
void ApplyExtraBaseValues() { }  // stand-in until built
void ApplyParkFactors() { }  // stand-in until built
void ApplyHitAndRunAndModeFactors() { }  // stand-in until built
void ApplyDefenceAdjustments() { }  // stand-in until built
void ApplySituationAdjustments() { }  // stand-in until built
void ApplyCapsAndClutch() { }  // stand-in until built

}  // namespace halvar::engine
