// The ground-ball play state and its start.
#include "engine/results/grounders/play_state.h"

#include "platform/state_reset.h"

namespace halvar::engine {

namespace {
GroundBallPlay gPlay;
}  // namespace

GroundBallPlay& GrounderPlay() { return gPlay; }

void BeginGroundBallPlay() { gPlay = GroundBallPlay{}; }

namespace {
const platform::StateResetRegistrar kStateReset{"ground-ball play state", &BeginGroundBallPlay};
}  // namespace

}  // namespace halvar::engine
