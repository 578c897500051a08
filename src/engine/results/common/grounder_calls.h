// What the base-running decisions and the odd plays call of the ground-ball
// results (defined in engine/results/grounders), with the calls tests point
// at stand-ins (ScopedStandIn).
#pragma once

#include "engine/core/stand_in.h"

namespace halvar::engine {

void ResolveGroundBall();  // "GB", and the bunts the dispatch leaves fielded
// The grounder played for the runners on base; the runner decision resumes
// a grounder that stopped for it here.
void PlayGroundBallBySituation();

// The throw phrases the base-running decisions and the odd plays tell with.
void PhraseThrowToFirst();
void PhraseThrowOutAtFirst();
void PhraseThrowHome();
void PhraseForceAtHome();

namespace seam {
inline constinit SeamCall ResolveGroundBall = &engine::ResolveGroundBall;
inline constinit SeamCall PlayGroundBallBySituation = &engine::PlayGroundBallBySituation;
inline constinit SeamCall PhraseThrowToFirst = &engine::PhraseThrowToFirst;
inline constinit SeamCall PhraseThrowHome = &engine::PhraseThrowHome;
inline constinit SeamCall PhraseForceAtHome = &engine::PhraseForceAtHome;
inline constinit SeamCall PhraseThrowOutAtFirst = &engine::PhraseThrowOutAtFirst;
}  // namespace seam

}  // namespace halvar::engine
