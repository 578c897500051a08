// Result-finder working values kept by the bounds, samples, momentum, alignment, usage penalties and outcome adjustments.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace halvar::engine {

struct FinderSituationState {
};

}  // namespace halvar::engine
