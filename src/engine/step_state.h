// Game-state members kept by the pitch step, its dispatch and the calls before the pitch.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/game_state_types.h"

namespace halvar::engine {

struct StepState {
};

}  // namespace halvar::engine
