// Result-finder working values kept by the pitch model, the late adjustments and the outcome roll.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace halvar::engine {

struct PitchModelState {
};

}  // namespace halvar::engine
