// The words of where a single went, told by the hit results and by the
// batter's stretch of it, kept once so both read alike.
#pragma once

#include <string>

namespace halvar::engine {

// The place of a single by its ball location ("up the middle", "to left center"); empty for others.
std::string SingleLocationWords(int location);

}  // namespace halvar::engine
