// Game-state members kept by the runner moves, scoring, earned runs, counting, steal chances, balance factors and weather.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/game_state_types.h"

namespace halvar::engine {

struct ScoringState {
};

}  // namespace halvar::engine
