// Where the random stream stands, kept and put back: the draws after a
// restore are those the kept run had, wherever in a block it was kept.
#include <gtest/gtest.h>

#include <vector>

#include "formulas/random.h"

namespace halvar::formulas {
namespace {

std::vector<int> Draws(int n) {
  std::vector<int> draws;
  for (int k = 0; k < n; ++k) draws.push_back(RandomNumber(1000));
  return draws;
}

TEST(RandomStream, ARestoredStreamDrawsOnAsTheKeptOne) {
  // Kept fresh from a seed, mid-block, at a block's end and past it.
  for (const int before : {0, 1, 100, 311, 312, 313, 1000}) {
    SCOPED_TRACE(before);
    SeedRandom(1927);
    Draws(before);
    const RandomStreamPosition kept = CurrentRandomStream();
    const std::uint64_t count = RandomDrawCount();
    const auto expected = Draws(700);
    SeedRandom(5);
    Draws(37);
    RestoreRandomStream(kept);
    EXPECT_EQ(RandomDrawCount(), count);
    EXPECT_EQ(Draws(700), expected);
  }
}

TEST(RandomStream, ARestoreDropsQueuedValues) {
  SeedRandom(3);
  const RandomStreamPosition kept = CurrentRandomStream();
  const auto expected = Draws(5);
  RestoreRandomStream(kept);
  QueueRandomValues({0.5, 0.5});
  RestoreRandomStream(kept);
  EXPECT_EQ(Draws(5), expected);
}

TEST(RandomStream, ASeededStretchDrawsFromItsSeedAndPutsTheRunBack) {
  SeedRandom(44);
  const auto fromSeed = Draws(400);
  SeedRandomFromClock();
  Draws(100);
  const RandomStreamPosition kept = CurrentRandomStream();
  const auto after = Draws(400);
  RestoreRandomStream(kept);
  QueueRandomValues({0.25});
  {
    const SeededRandomStretch stretch(44);
    EXPECT_TRUE(RandomSeeded());
    EXPECT_EQ(Draws(400), fromSeed);  // the queued value waits
  }
  EXPECT_FALSE(RandomSeeded());
  EXPECT_EQ(RandomNumber(4), 2);  // the queued 0.25
  EXPECT_EQ(Draws(400), after);
  SeedRandom(5489);  // seeded again for the tests after
}

TEST(RandomStream, ASeededStretchDrawsTheGameSourceUnderTheDisplayTurn) {
  SeedRandom(44);
  const auto fromSeed = Draws(10);
  SeedRandom(9);
  const RandomStreamPosition kept = CurrentRandomStream();
  const auto after = Draws(10);
  RestoreRandomStream(kept);
  const DisplayDraws display(3);
  Draws(10);
  {
    const SeededRandomStretch stretch(44);
    EXPECT_EQ(Draws(10), fromSeed);
  }
  EXPECT_NE(Draws(10), after);  // the display's again
  EXPECT_EQ(CurrentRandomStream(), kept);
}

}  // namespace
}  // namespace halvar::formulas
