// Result-finder working values kept by the match-up values: walks, hits, extra-base hits, parks and the situational factors.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace halvar::engine {

struct FinderValuesState {
};

}  // namespace halvar::engine
