// What the base-running decisions and the odd plays call of the ground-ball
// results (defined in engine/results/grounders), with the calls tests point
// at stand-ins (platform::ScopedSeam).
#pragma once

#include "platform/seam.h"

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
inline constinit platform::Seam<void()> ResolveGroundBall{&engine::ResolveGroundBall};
inline constinit platform::Seam<void()> PlayGroundBallBySituation{&engine::PlayGroundBallBySituation};
inline constinit platform::Seam<void()> PhraseThrowToFirst{&engine::PhraseThrowToFirst};
inline constinit platform::Seam<void()> PhraseThrowHome{&engine::PhraseThrowHome};
inline constinit platform::Seam<void()> PhraseForceAtHome{&engine::PhraseForceAtHome};
inline constinit platform::Seam<void()> PhraseThrowOutAtFirst{&engine::PhraseThrowOutAtFirst};
}  // namespace seam

}  // namespace halvar::engine
