// Game-state members kept by the play-by-play phrasing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/game_state_types.h"

namespace halvar::engine {

struct PhrasingState {
};

}  // namespace halvar::engine
