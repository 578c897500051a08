// The ground-ball results: ground balls and fielded bunts, ground-ball errors,
// close plays at first, the batted ball that hits a runner, rundowns, the
// ground-ball triple play and the popped bunt that drops in; and what the
// base-running decisions and the odd plays call of them.
#pragma once

#include "platform/seam.h"

#include "engine/results/common/grounder_calls.h"

namespace halvar::engine {

// The result procedures (the plain ground ball in grounder_calls.h).
void ResolveGroundBallError();   // "GBE", and the bunt errors
void ResolveBangBang();          // "BANG", and the bunt singles
void ResolveHitRunner();         // "HITRUNNER"
void ResolveRundown();           // "RUNDOWN-GB"
void ResolveTriplePlay();        // the dispatch's one-in-30000 grounder with runners on first and second
void ResolvePoppedBuntSingle();  // the dispatch's popped bunt that drops in

// The per-cent chance that a grounder with a force on is played for two.
void ComputeDoublePlayChance();
// The per-cent chance that the infield chance's ball becomes an infield hit
// (InfieldHitChance), from how hard it was hit, the batter's speed, the
// alignment and the era.
void CheckInfieldHit();

// The calls tests point at stand-ins (platform::ScopedSeam); the real procedures by default.
namespace seam {
inline constinit platform::Seam<void()> CheckInfieldHit{&engine::CheckInfieldHit};
}  // namespace seam

}  // namespace halvar::engine
