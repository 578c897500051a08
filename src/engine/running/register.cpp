// The chance decisions in the continuation table and the calls others make of them.
#include "engine/results/common/cross_calls.h"
#include "engine/running/chance_decisions.h"
#include "engine/running/continuation.h"

namespace halvar::engine {

void RegisterChanceDecisions() {
  RegisterContinuationProcedure(ResultCode::OutfieldChanceContinue, &DecideOutfieldChance);
  RegisterContinuationProcedure(ResultCode::InfieldChanceContinue, &DecideInfieldChance);
  RegisterContinuationProcedure(ResultCode::ContinueBallWildPitch, &DecideWildPitchRunners);
  RegisterContinuationProcedure(ResultCode::ContinueBallPassedBall, &DecideWildPitchRunners);
  RegisterContinuationProcedure(ResultCode::FirstAndThirdSteal, &DecideFirstAndThirdSteal);
}

void SetChanceCrossCalls() {
  auto& calls = CrossCalls();
  calls.CreditStealOfHome = &CreditStealOfHome;
  calls.CreditStealOfSecond = &CreditStealOfSecond;
}

}  // namespace halvar::engine
