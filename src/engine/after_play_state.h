// Game-state members kept by the bookkeeping after a play: notes, game over, plate-appearance and half-inning ends.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/game_state_types.h"

namespace halvar::engine {

struct AfterPlayState {
};

}  // namespace halvar::engine
