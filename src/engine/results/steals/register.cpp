// The running game's procedures in the dispatch.
#include "engine/pitch/result_dispatch.h"
#include "engine/results/steals/steals.h"

namespace halvar::engine {

// ResolvePickoffError and DescribePickoffAttempt have no code of their own: ResolvePickoff calls
// them after setting the base, runner and receiver, and they would read stale values if dispatched
// directly.
void RegisterStealResults() {
  RegisterResultProcedure(ResultCode::Steal, &ResolveSteal);
  RegisterResultProcedure(ResultCode::Pickoff, &ResolvePickoff);
  RegisterResultProcedure(ResultCode::Pitchout, &DescribePitchoutNoRunner);
  RegisterResultProcedure(ResultCode::Hidden, &ResolveHiddenBall);
  RegisterResultProcedure(ResultCode::HiddenFailed, &ResolveHiddenBallFailed);
  RegisterResultProcedure(ResultCode::CatcherPickoff, &ResolveCatcherPickoff);
}

}  // namespace halvar::engine
