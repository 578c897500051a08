// The ball-in-play type, plays around the pitch, bunts, flight and errors.
#include "engine/finder_stages.h"

namespace halvar::engine {

void SetBallInPlayType() { }  // stand-in until built
void ResolvePlaysAroundPitch() { }  // stand-in until built
void ResolveBunt() { }  // stand-in until built
void ApplyWalkOffDowngrade() { }  // stand-in until built
void CheckMiscDelay() { }  // stand-in until built
void SetBattedBallFlight() { }  // stand-in until built
void DecideFieldingError() { }  // stand-in until built

}  // namespace halvar::engine
