// The base-running and chance decisions in the continuation table, and the
// calls the other result subsystems make of them.
#include "engine/running/chance_decisions.h"
#include "engine/running/continuation.h"
#include "engine/running/decisions.h"

namespace halvar::engine {

// Ties each continuation code to the procedure that settles it. DecideSingleRunners, for one, puts
// SingleContinue into ActiveContinuation, the same code it is registered under here, so the two
// must stay in step.
void RegisterRunningDecisions() {
  RegisterContinuationProcedure(ResultCode::GroundBallContinue, &DecideGroundBallRunners);
  RegisterContinuationProcedure(ResultCode::FlyOutContinue, &DecideFlyOutRunners);
  RegisterContinuationProcedure(ResultCode::SingleContinue, &DecideSingleRunners);
  RegisterContinuationProcedure(ResultCode::DoubleContinue, &DecideDoubleRunners);
  RegisterContinuationProcedure(ResultCode::StretchSingle, &StretchSingle);
  RegisterContinuationProcedure(ResultCode::StretchDouble, &StretchDouble);
  RegisterContinuationProcedure(ResultCode::StretchTriple, &StretchTriple);
}

// Kept apart from the running decisions so that the chance procedures can be registered on their
// own. The wild pitch and the passed ball share one procedure, so a change to
// DecideWildPitchRunners touches both codes.
void RegisterChanceDecisions() {
  RegisterContinuationProcedure(ResultCode::OutfieldChanceContinue, &DecideOutfieldChance);
  RegisterContinuationProcedure(ResultCode::InfieldChanceContinue, &DecideInfieldChance);
  RegisterContinuationProcedure(ResultCode::ContinueBallWildPitch, &DecideWildPitchRunners);
  RegisterContinuationProcedure(ResultCode::ContinueBallPassedBall, &DecideWildPitchRunners);
  RegisterContinuationProcedure(ResultCode::FirstAndThirdSteal, &DecideFirstAndThirdSteal);
}

}  // namespace halvar::engine
