// The air-ball out results as the dispatch knows them.
#include "engine/pitch/result_dispatch.h"
#include "engine/results/air_outs/air_outs.h"

namespace halvar::engine {

// Ties each air-ball result code, fouls and misplayed balls included, to the function that
// resolves it, so it has to run before a play with one of these codes is dispatched.
void RegisterAirOutResults() {
  using enum ResultCode;
  RegisterResultProcedure(FlyOut, &ResolveFlyOut);
  RegisterResultProcedure(LineOut, &ResolveLineOut);
  RegisterResultProcedure(PopOut, &ResolvePopOut);
  RegisterResultProcedure(PopOutError, &ResolvePopOutError);
  RegisterResultProcedure(Foul, &ResolveFoulBall);
  RegisterResultProcedure(FoulError, &ResolveFoulError);
  RegisterResultProcedure(FlyOutError, &ResolveFlyBallError);
}

}  // namespace halvar::engine
