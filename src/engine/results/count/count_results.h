// The pitch and plate-discipline results: balls, strikes, strikeouts (also
// with the batter reaching base), walks, intentional walks, hit batters,
// catcher's interference, fouls off the mask, wild pitches, passed balls and
// balks. Each plays its result code out from the game state.
#pragma once

#include "platform/seam.h"

namespace halvar::engine {

void ResolveBall();                       // "BALL"
void ResolveStrike();                     // "STRIKE"
void ResolveStrikeout();                  // "K"
void ResolveStrikeoutReach();             // "KE"
void ResolveStrikeoutReachOnError();      // "KE2"
void ResolveCatcherInterference();        // "CATCHERINT"
void ResolveCatcherDinged();              // "CATCHER-DINGED"
void ResolveWalk();                       // "W", also ball four of a steal
void ResolveIntentionalWalk();            // "IBB"
void ResolveHitByPitch();                 // "HBP"
void ResolveWildPitchPassedBallOrBalk();  // "WP", "PB", "BK", "BALL-WP", "BALL-PB"


// The calls tests point at stand-ins (platform::ScopedSeam); the real procedures by default.
namespace seam {
inline constinit platform::Seam<void()> ResolveWalk{&engine::ResolveWalk};
}  // namespace seam

}  // namespace halvar::engine
