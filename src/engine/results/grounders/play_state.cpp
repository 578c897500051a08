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

namespace {
const platform::StateResetRegistrar kStateReset{"ground-ball play state", &BeginGroundBallPlay};
}  // namespace

}  // namespace halvar::engine
