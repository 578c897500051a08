// The base-running decisions as the continuation table and the other result
// subsystems reach them.
#include "engine/results/common/cross_calls.h"
#include "engine/running/continuation.h"
#include "engine/running/decisions.h"

namespace halvar::engine {

void RegisterRunningDecisions() {
  RegisterContinuationProcedure(ResultCode::GroundBallContinue, &DecideGroundBallRunners);
  RegisterContinuationProcedure(ResultCode::FlyOutContinue, &DecideFlyOutRunners);
  RegisterContinuationProcedure(ResultCode::SingleContinue, &DecideSingleRunners);
  RegisterContinuationProcedure(ResultCode::DoubleContinue, &DecideDoubleRunners);
  RegisterContinuationProcedure(ResultCode::StretchSingle, &StretchSingle);
  RegisterContinuationProcedure(ResultCode::StretchDouble, &StretchDouble);
  RegisterContinuationProcedure(ResultCode::StretchTriple, &StretchTriple);
}

void SetRunningCrossCalls() {
  ResultCrossCalls& calls = CrossCalls();
  calls.AskBaseCoach = &AskBaseCoach;
  calls.CheckGameEndOnPlay = &CheckGameEndOnPlay;
  calls.SetRelayFielder = &SetRelayFielder;
}

}  // namespace halvar::engine
