// The pitch and plate-discipline results in the dispatch, and the walk for the steal's ball four.
#include "engine/pitch/result_dispatch.h"
#include "engine/results/count/count_results.h"

namespace halvar::engine {

// Ties each result code of the count to the procedure that plays it out, and has to run before the
// dispatch meets one of these codes. A new code needs its own entry here.
void RegisterCountResults() {
  using enum ResultCode;
  RegisterResultProcedure(Ball, &ResolveBall);
  RegisterResultProcedure(Strike, &ResolveStrike);
  RegisterResultProcedure(Strikeout, &ResolveStrikeout);
  RegisterResultProcedure(StrikeoutReached, &ResolveStrikeoutReach);
  RegisterResultProcedure(StrikeoutReachedSecond, &ResolveStrikeoutReachOnError);
  RegisterResultProcedure(Walk, &ResolveWalk);
  RegisterResultProcedure(IntentionalWalk, &ResolveIntentionalWalk);
  RegisterResultProcedure(HitByPitch, &ResolveHitByPitch);
  RegisterResultProcedure(CatcherInterference, &ResolveCatcherInterference);
  RegisterResultProcedure(CatcherDinged, &ResolveCatcherDinged);
  // These five codes share one procedure, which gets no argument telling it which code it was
  // called for.
  for (const ResultCode code : {WildPitch, PassedBall, Balk, BallWildPitch, BallPassedBall})
    RegisterResultProcedure(code, &ResolveWildPitchPassedBallOrBalk);
}

}  // namespace halvar::engine
