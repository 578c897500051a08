// The ground-ball results as the dispatch finds them, and the calls the base-
// running decisions and the odd plays make of them.
#include "engine/pitch/result_dispatch.h"
#include "engine/results/common/cross_calls.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/grounders/play_state.h"

namespace halvar::engine {

void RegisterGroundBallResults() {
  using enum ResultCode;
  RegisterResultProcedure(GroundBall, &ResolveGroundBall);
  RegisterResultProcedure(GroundBallError, &ResolveGroundBallError);
  RegisterResultProcedure(BangBang, &ResolveBangBang);
  RegisterResultProcedure(HitRunner, &ResolveHitRunner);
  RegisterResultProcedure(RundownGroundBall, &ResolveRundown);
  RegisterResultProcedure(ExtraProcedure::TriplePlay, &ResolveTriplePlay);
  RegisterResultProcedure(ExtraProcedure::PoppedBuntSingle, &ResolvePoppedBuntSingle);
}

void SetGroundBallCrossCalls() {
  auto& calls = CrossCalls();
  calls.ClearGroundBallFlags = &BeginGroundBallPlay;
  calls.ComputeDoublePlayChance = &ComputeDoublePlayChance;
  calls.PhraseForceAtHome = &PhraseForceAtHome;
  calls.PhraseThrowHome = &PhraseThrowHome;
  calls.PhraseThrowOutAtFirst = &PhraseThrowOutAtFirst;
  calls.PhraseThrowToFirst = &PhraseThrowToFirst;
  calls.PlayGroundBallBySituation = &PlayGroundBallBySituation;
  calls.ResolveGroundBall = &ResolveGroundBall;
}

}  // namespace halvar::engine
