// Game-state members kept by the highlights, runners code, defensive changes, autosave and credits.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/game_state_types.h"

namespace halvar::engine {

struct GameServicesState {
};

}  // namespace halvar::engine
