// The odd plays' result procedures and the calls other subsystems make of them.
#include "engine/pitch/result_dispatch.h"
#include "engine/results/odd_plays/delays.h"
#include "engine/results/odd_plays/injuries.h"
#include "engine/results/odd_plays/odd_plays.h"
#include "engine/results/common/play_snapshot.h"
#include "engine/results/odd_plays/replay_review.h"

namespace halvar::engine {

// Binds the odd-play result codes to the procedures that answer them: the field delay, rain delay
// and rainout go to Describe functions, the other codes to Resolve functions. Only function
// addresses are handed over, so no play is resolved here. The using enum line lets the codes stand
// without their ResultCode prefix.
void RegisterOddPlayResults() {
  using enum ResultCode;
  RegisterResultProcedure(MiscDelay, &DescribeFieldDelay);
  RegisterResultProcedure(RainDelay, &DescribeRainDelay);
  RegisterResultProcedure(RainedOut, &DescribeRainOut);
  RegisterResultProcedure(OddEmptyHit, &ResolveOddInfieldHit);
  RegisterResultProcedure(OddEmptyOut, &ResolveOddGroundOut);
  RegisterResultProcedure(OddEmptyExtra, &ResolveOddExtraBaseHit);
  RegisterResultProcedure(WackyEmptySingleOrGrounder, &ResolveWackySingle);
  RegisterResultProcedure(OutfieldChance, &ResolveOutfieldChance);
  RegisterResultProcedure(InfieldChance, &ResolveInfieldChance);
  RegisterResultProcedure(Time, &ResolveTimeOut);
}

}  // namespace halvar::engine
