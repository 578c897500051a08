// The pitch model, the late adjustments and the outcome roll.
#include "engine/finder_stages.h"

namespace halvar::engine {

void SetDecidingPitchChance() { }  // stand-in until built
void SetCountFactorsAndStrikeChance() { }  // stand-in until built
bool DecidePitch() { return false; }  // stand-in until built
void ApplySharedLateAdjustments() { }  // stand-in until built
void ApplyRealPlayLateAdjustments() { }  // stand-in until built
void RollOutcome() { }  // stand-in until built

}  // namespace halvar::engine
