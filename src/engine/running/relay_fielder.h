// The relay man of a throw from the outfield, which the hits and the
// base-running decisions both name.
#pragma once

namespace halvar::engine {

// The relay man of a throw from the outfield, from BallFielder, BallLocation
// and the runners, into RelayFielder and CoveringFielder.
void SetRelayFielder();

}  // namespace halvar::engine
