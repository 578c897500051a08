// Game-state members kept by the injury stage and the lines that mark the moment of a play.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/game_state_types.h"

namespace halvar::engine {

struct InjuryStageState {
};

}  // namespace halvar::engine
