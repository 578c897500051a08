#include <gtest/gtest.h>

#include "platform/wall_clock.h"
#include "support/temp_drive.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // A box score stamps the moment it was written: held still, two runs of
  // one seed write the same boxes, as they do but for that stamp.
  constexpr std::time_t kFixedMoment = 1'700'000'000;
  const halvar::platform::ScopedSeam heldClock(halvar::platform::WallClock, [] { return kFixedMoment; });
  return RUN_ALL_TESTS();
}
