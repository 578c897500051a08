// The display's random source: a seed repeats its draws, queued draws come
// first and are kept inside the draw's range, and it never touches the game's.
#include "platform/display_random.h"

#include <gtest/gtest.h>

#include <vector>

#include "formulas/random.h"
#include "support/fresh_state.h"

namespace halvar::platform {
namespace {

class DisplayRandomTest : public halvar::testing::FreshStateTest {};

std::vector<int> Draws() {
  std::vector<int> draws;
  for (int k = 0; k < 50; ++k) draws.push_back(k % 2 == 0 ? DisplayRandomNumber(10) : DisplayRandomSpread());
  return draws;
}

TEST_F(DisplayRandomTest, ASeedRepeatsAndTheGameDrawsNothing) {
  formulas::ResetRandomDrawCount();
  SeedDisplayRandom(11);
  const auto first = Draws();
  SeedDisplayRandom(11);
  EXPECT_EQ(Draws(), first);
  for (int k = 0; k < 50; k += 2) {
    EXPECT_GE(first[static_cast<std::size_t>(k)], 1);
    EXPECT_LE(first[static_cast<std::size_t>(k)], 10);
  }
  EXPECT_EQ(formulas::RandomDrawCount(), 0u);
}

TEST_F(DisplayRandomTest, QueuedDrawsComeFirstWithinTheirRange) {
  QueueDisplayDraws({3, 40, 0});
  EXPECT_EQ(DisplayRandomNumber(10), 3);
  EXPECT_EQ(DisplayRandomNumber(10), 10);
  EXPECT_EQ(DisplayRandomNumber(10), 1);
  EXPECT_EQ(DisplayRandomNumber(0), 1);
}

}  // namespace
}  // namespace halvar::platform
