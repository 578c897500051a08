// The one random source: draw formulas, the phrase spread, seeding and the test seam.
#include "formulas/random.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <vector>
#include "platform/state_reset.h"
#include "support/fresh_state.h"

namespace halvar::formulas {
namespace {

constexpr double kJustBelowOne = 1.0 - 0x1.0p-53;

class RandomTest : public halvar::testing::FreshStateTest {
 protected:
};

TEST_F(RandomTest, RandomNumberIsFloorOfDrawTimesNPlusOne) {
  struct Case {
    double u;
    int n;
    int expected;
  };
  const Case cases[] = {
      {0.0, 1, 1},      {kJustBelowOne, 1, 1},         {0.5, 0, 1},    {kJustBelowOne, 0, 1},
      {0.0, -5, 1},     {kJustBelowOne, -5, -4},       {0.5, -5, -2},  {0.0, 32767, 1},
      {kJustBelowOne, 32767, 32767}, {0.25, 100, 26},  {0.99, 100, 100}, {0.1, 10, 2},
  };
  for (const Case& c : cases) {
    formulas::QueueRandomValues({c.u});
    EXPECT_EQ(formulas::RandomNumber(c.n), c.expected) << "u=" << c.u << " n=" << c.n;
  }
  EXPECT_EQ(formulas::RandomDrawCount(), std::size(cases));
}

TEST_F(RandomTest, SpreadMapsTheRollAndTakesOneOrTwoDraws) {
  struct Case {
    std::vector<double> draws;
    int expected;
    std::uint64_t used;
  };
  const Case cases[] = {
      {{0.0}, 1, 1},           {{0.30}, 1, 1},           // rolls 1 and 31
      {{0.31, 0.0}, 2, 2},     {{0.95, kJustBelowOne}, 6, 2},  // rolls 32 and 96
      {{0.96, 0.0}, 7, 2},     {{kJustBelowOne, kJustBelowOne}, 10, 2},  // rolls 97 and 100
  };
  for (const Case& c : cases) {
    formulas::ResetRandomDrawCount();
    formulas::QueueRandomValues(c.draws);
    EXPECT_EQ(formulas::RandomSpread(10), c.expected);
    EXPECT_EQ(formulas::RandomDrawCount(), c.used);
  }
}

TEST_F(RandomTest, SpreadArgumentHasNoEffect) {
  formulas::SeedRandom(42);
  std::vector<int> withTen;
  for (int i = 0; i < 200; ++i) withTen.push_back(formulas::RandomSpread(10));
  formulas::SeedRandom(42);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(formulas::RandomSpread(0), withTen[i]);
}

TEST_F(RandomTest, SpreadDistributionIsSkewedTowardsTheFirstVariant) {
  formulas::SeedRandom(7);
  std::array<int, 11> counts{};
  const int kDraws = 200000;
  for (int i = 0; i < kDraws; ++i) {
    int v = formulas::RandomSpread(10);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 10);
    ++counts[v];
  }
  EXPECT_NEAR(counts[1] / double(kDraws), 0.31, 0.01);
  for (int v = 2; v <= 6; ++v) EXPECT_NEAR(counts[v] / double(kDraws), 0.13, 0.01) << v;
  for (int v = 7; v <= 10; ++v) EXPECT_NEAR(counts[v] / double(kDraws), 0.01, 0.003) << v;
}

TEST_F(RandomTest, RandomNumberStaysInRangeAndCoversIt) {
  formulas::SeedRandom(1);
  std::array<int, 7> seen{};
  for (int i = 0; i < 5000; ++i) {
    int v = formulas::RandomNumber(6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    ++seen[v];
  }
  for (int v = 1; v <= 6; ++v) EXPECT_GT(seen[v], 700) << v;
}

TEST_F(RandomTest, SeededRunsRepeatAndShareOneSequence) {
  formulas::SeedRandom(12345);
  double first = formulas::RandomValue();
  int second = formulas::RandomNumber(1000);
  int third = formulas::RandomSpread();
  formulas::SeedRandom(12345);
  EXPECT_EQ(formulas::RandomValue(), first);
  EXPECT_EQ(formulas::RandomNumber(1000), second);
  EXPECT_EQ(formulas::RandomSpread(), third);
  formulas::SeedRandom(12346);
  EXPECT_NE(formulas::RandomValue(), first);
}

// Seeded seasons stored before must replay: the draws are those of the
// standard 64-bit twister, across several refills of its block and after a
// reseed in the middle of one.
TEST_F(RandomTest, DrawsFollowTheStandardTwisterSequence) {
  for (const std::uint64_t seed : {5489ull, 0ull, 1927ull, 0xFFFFFFFFFFFFFFFFull}) {
    std::mt19937_64 reference(seed);
    formulas::SeedRandom(seed);
    for (int i = 0; i < 1000; ++i)
      ASSERT_EQ(formulas::RandomValue(), static_cast<double>(reference() >> 11) * 0x1.0p-53) << seed << " " << i;
  }
  platform::ResetAllState();
  std::mt19937_64 unseeded;
  for (int i = 0; i < 400; ++i) ASSERT_EQ(formulas::RandomValue(), static_cast<double>(unseeded() >> 11) * 0x1.0p-53);
}

TEST_F(RandomTest, ResetStartsTheDefaultSequenceAgain) {
  const double first = formulas::RandomValue();
  formulas::SeedRandom(777);
  formulas::RandomValue();
  formulas::QueueRandomValues({0.5});
  platform::ResetAllState();
  EXPECT_EQ(formulas::RandomValue(), first) << "queued value or seed survived the reset";
  EXPECT_EQ(formulas::RandomDrawCount(), 1u);
}

TEST_F(RandomTest, QueuedValuesComeFirstThenTheGeneratorResumes) {
  formulas::SeedRandom(99);
  double expectedAfter = formulas::RandomValue();
  formulas::SeedRandom(99);
  formulas::ResetRandomDrawCount();
  formulas::QueueRandomValues({0.5, 0.75});
  EXPECT_EQ(formulas::RandomValue(), 0.5);
  EXPECT_EQ(formulas::RandomNumber(4), 4);
  EXPECT_EQ(formulas::RandomValue(), expectedAfter);
  EXPECT_EQ(formulas::RandomDrawCount(), 3u);
}


// A skip leaves the sequence where as many draws leave it: inside a block,
// across the end of one, through queued values and while the display draws.
TEST_F(RandomTest, SkippedDrawsMoveTheSequenceAsDrawsDo) {
  struct Case {
    int before, skip;
    std::vector<double> queued;
    bool display;
  };
  const Case cases[] = {
      {0, 0, {}, false},    {3, 10, {}, false},   {300, 30, {}, false},   {0, 700, {}, false},
      {0, 312, {}, false},  {12, 612, {}, false}, {5, 2, {0.5, 0.25, 0.75}, false},
      {5, 400, {0.5}, false}, {1, 6, {}, true},
  };
  for (const Case& c : cases) {
    std::vector<double> drawn[2];
    formulas::RandomStreamPosition where[2];
    for (int skipping = 0; skipping < 2; ++skipping) {
      formulas::SeedRandom(77);
      formulas::ResetRandomDrawCount();
      for (int k = 0; k < c.before; ++k) static_cast<void>(formulas::RandomValue());
      formulas::QueueRandomValues(c.queued);
      {
        std::optional<formulas::DisplayDraws> display;
        if (c.display) display.emplace(5);
        if (skipping) formulas::SkipRandomValues(c.skip);
        else
          for (int k = 0; k < c.skip; ++k) static_cast<void>(formulas::RandomValue());
      }
      where[skipping] = formulas::CurrentRandomStream();
      for (int k = 0; k < 400; ++k) drawn[skipping].push_back(formulas::RandomValue());
    }
    // The position a saved game keeps: words, place in the block and draws taken.
    EXPECT_EQ(where[1], where[0]) << c.before << "+" << c.skip;
    EXPECT_EQ(drawn[1], drawn[0]) << c.before << "+" << c.skip;
  }
}
TEST_F(RandomTest, QueueRefusesValuesOutsideTheUnitInterval) {
  EXPECT_THROW(formulas::QueueRandomValues({0.2, 1.0}), std::invalid_argument);
  EXPECT_THROW(formulas::QueueRandomValues({-0.1}), std::invalid_argument);
  formulas::SeedRandom(3);
  double fresh = formulas::RandomValue();
  formulas::SeedRandom(3);
  EXPECT_EQ(formulas::RandomValue(), fresh);  // nothing of the refused batch was queued
}

// What a window only shows draws from the display's source (or one of its
// own): the game's sequence goes on as if nothing had been drawn (the values
// queued for it too), and none of the display's draws is a value the game
// draws next.
TEST_F(RandomTest, DisplayDrawsTakeNothingOfTheGamesSequenceNorRepeatIt) {
  formulas::SeedRandom(41);
  std::vector<double> game(200);
  for (double& u : game) u = formulas::RandomValue();
  formulas::SeedRandom(41);
  formulas::ResetRandomDrawCount();
  formulas::QueueRandomValues({0.25});
  std::vector<double> shown;
  {
    const formulas::DisplayDraws display;
    for (int i = 0; i < 100; ++i) shown.push_back(formulas::RandomValue());
    for (int i = 0; i < 50; ++i) shown.push_back((formulas::RandomSpread() - 0.5) / 10.0);
    {
      const formulas::DisplayDraws nested;
      shown.push_back(formulas::RandomNumber(1000) / 1001.0);
    }
    shown.push_back(formulas::RandomValue());
  }
  // A source of its own from one seed gives the same draws at every look.
  std::vector<int> looks[2];
  for (auto& look : looks) {
    const formulas::DisplayDraws own(9);
    for (int i = 0; i < 20; ++i) look.push_back(formulas::RandomNumber(1000));
  }
  EXPECT_EQ(looks[0], looks[1]);
  EXPECT_EQ(formulas::RandomDrawCount(), 0u);
  EXPECT_EQ(formulas::RandomValue(), 0.25);
  for (double u : shown) {
    EXPECT_GE(u, 0.0);
    EXPECT_LT(u, 1.0);
  }
  for (std::size_t i = 0; i < 100; ++i) EXPECT_NE(shown[i], game[i]) << i;
  for (double u : game) EXPECT_EQ(formulas::RandomValue(), u);
}

TEST_F(RandomTest, ClockSeedGivesValuesInRange) {
  formulas::SeedRandomFromClock();
  for (int i = 0; i < 1000; ++i) {
    double u = formulas::RandomValue();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

}  // namespace
}  // namespace halvar::formulas
