// Result-finder working values kept by the ball-in-play type, the plays around the pitch, bunts, batted-ball flight and errors.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace halvar::engine {

struct BallInPlayState {
};

}  // namespace halvar::engine
