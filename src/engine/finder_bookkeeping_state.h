// Result-finder working values kept by the pitch tally, runner track, rain, ticker, play log, forced results, saves and game bookkeeping.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace halvar::engine {

struct FinderBookkeepingState {
};

}  // namespace halvar::engine
