// The ground-ball play state and its start.
#include "engine/results/grounders/play_state.h"

#include "engine/core/play_values.h"
#include "platform/state_reset.h"

namespace halvar::engine {

namespace {
GroundBallPlay gPlay;
}  // namespace

GroundBallPlay& GrounderPlay() { return gPlay; }

void BeginGroundBallPlay() {
  gPlay = GroundBallPlay{};
  // The great play is shared with the odd plays; each grounder starts without one.
  SharedPlay().GreatPlayMade = 0;
}

// Read between plays (the animation's error throw, the base coach's double-play
// chance), so a grounder's ruling does not carry over to the plays after it.
void ResetGroundBallPlayValues() {
  gPlay.ReceiverPosition = 0;
  gPlay.FieldedByPosition = 0;
  gPlay.NicePlayMade = 0;
  gPlay.ErrorRunnerBase = 0;
  gPlay.ReceiverErrorCharged = 0;
  gPlay.ThrowingError = ThrowRuling::Clean;
  gPlay.DroppedThrow = false;
  gPlay.DoublePlayTry = false;
  gPlay.DoublePlayRelay = false;
  gPlay.NoErrorOnRelay = false;
  gPlay.ThirdRunnerGoes = 0;
  gPlay.ErrorCharged = 0;
  gPlay.DoublePlayChance = -99;
  gPlay.NoThrowOnPlay = 0;
  gPlay.BuntLetRoll = 0;
  gPlay.BatterSpeedTold = 0;
  gPlay.SafeOnThrowToFirst = 0;
  gPlay.PoorPlayCharged = 0;
  gPlay.SafeCallLine = 0;
  gPlay.OutWordingTold = 0;
  gPlay.CoveringFielderNamed = 0;
}

namespace {
const platform::StateResetRegistrar kStateReset{"ground-ball play state", &BeginGroundBallPlay};
}  // namespace

}  // namespace halvar::engine
