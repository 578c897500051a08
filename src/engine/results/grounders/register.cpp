// The ground-ball results as the dispatch finds them, and the calls the base-
// running decisions and the odd plays make of them.
#include "engine/pitch/result_dispatch.h"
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

}  // namespace halvar::engine
