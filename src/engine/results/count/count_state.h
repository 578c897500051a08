// The per-pitch marks only the pitch and plate-discipline results read: what
// the ball and strike descriptions leave for the strikeout and the walk.
#pragma once

#include <cstdint>

namespace halvar::engine::count {

struct CountPlayState {
  std::int32_t CheckedSwing = 0;     // the batter checked his swing on this pitch
  std::int32_t PitchInDirt = 0;      // a low ball the catcher had to block
  std::int32_t PitchVeryHigh = 0;    // the ball was told as very high
  std::int32_t StrikeCountTold = 0;  // the called strike's location line named the strike number
};

CountPlayState& CountPlay();
// Before each play's result: every entry of this subsystem starts with it, so
// no pitch reads the marks of an earlier one.
void ResetCountPlay();

}  // namespace halvar::engine::count
