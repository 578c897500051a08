// The computer's clock where a text names the moment it was written; a test
// holds it still with a ScopedSeam so that two runs write the same bytes.
#pragma once

#include <ctime>

#include "platform/seam.h"

namespace halvar::platform {

inline std::time_t SystemTime() { return std::time(nullptr); }

inline constinit Seam<std::time_t()> WallClock{&SystemTime};

}  // namespace halvar::platform
