// A laid-out park picture for the result procedures' animation targets: the
// spots of first, second, third and home, taken away again when the test
// ends so that the next test lays out none.
#pragma once

#include <cstddef>
#include <utility>

#include "engine/phrasing/ball_marker.h"

namespace halvar::testing {

class LaidOutPark {
 public:
  static constexpr int kSpotX[5] = {0, 700, 500, 300, 510};
  static constexpr int kSpotY[5] = {0, 500, 300, 500, 700};

  LaidOutPark() {
    auto& m = engine::TheMarkerGeometry();
    for (std::size_t base = 1; base <= 4; ++base) {
      m.BaseSpotX[base] = kSpotX[base];
      m.BaseSpotY[base] = kSpotY[base];
    }
  }
  ~LaidOutPark() { engine::TheMarkerGeometry() = engine::MarkerGeometry{}; }
  LaidOutPark(const LaidOutPark&) = delete;
  LaidOutPark& operator=(const LaidOutPark&) = delete;

  // The spot of base 1..4 (4 home plate).
  static std::pair<int, int> Spot(int base) { return {kSpotX[base], kSpotY[base]}; }
};

}  // namespace halvar::testing
