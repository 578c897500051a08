// Whether every byte of a statistics line is 0 (a line never written, or cleared).
#pragma once

#include <algorithm>
#include <cstdint>

namespace halvar::testing {

template <class LineView>
bool LineIsZero(const LineView& line) {
  return std::ranges::all_of(line.Bytes(), [](std::uint8_t b) { return b == 0; });
}

}  // namespace halvar::testing
