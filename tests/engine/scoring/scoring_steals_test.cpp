// Steal chances of the runners on base.
#include <gtest/gtest.h>

#include "league/files/era.h"
#include "records/era_record.h"
#include "engine/scoring/scoring_test_fixture.h"

namespace halvar::engine::scoring_test {
namespace {

namespace be = records::batting_extras;
namespace bl = records::batting_line;
namespace pr = records::player;

// Steals are rated for visiting runners against the home pitcher and catcher. SetUp gives that
// battery fixed ratings, Runner writes a runner's record, and Rate draws the chances for one seed.
class StealChances : public ScoringTest {
 public:
  void SetUp() override {
    // This must come first: it resets all state and would wipe out the ratings and the batting
    // order set below.
    ScoringTest::SetUp();
    P(2, kHomeCatcher).Set(pr::CatcherArm, 5);
    P(2, kHomeCatcher).Fielding(2, 1).Set(records::fielding_line::Games, 100);
    P(2, kHomePitcher).Set(pr::HoldRating, 5);
    // The full order matters to the era test, where a steal by any man in the lineup, on base or
    // not, turns the estimate off.
    for (int i = 1; i <= 9; ++i) TheGame().BattingOrder[1][static_cast<std::size_t>(i)] = i;
  }
  // A runner with a real record of steals.
  static void Runner(int player, int year, int steals, int caught, int rating, int atBats = 500) {
    auto& p = P(1, player);
    p.Set(pr::Year, year);
    p.Set(pr::League, 1);
    p.Set(pr::BaseRunningRating, rating);
    p.BattingExtra(1).Set(be::StolenBases, steals);
    p.BattingExtra(1).Set(be::CaughtStealing, caught);
    p.RealBattingTotals().Set(bl::AtBats, atBats);
    p.Batting(1).Set(bl::AtBats, atBats / 4);
    p.Batting(4).Set(bl::AtBats, atBats - atBats / 4);
    p.Batting(1).Set(bl::Hits, atBats / 16);
    p.Batting(4).Set(bl::Hits, atBats / 5);
  }
  // Seeding before each call means two setups rated with the same seed start from the same draws,
  // so a difference comes from the setup. The attempts stay in the game state, where the tests
  // read them after the call.
  static std::array<std::int32_t, 4> Rate(std::uint64_t seed) {
    formulas::SeedRandom(seed);
    SetRunnerStealChances();
    return TheGame().StealSuccessChance;
  }
};

TEST_F(StealChances, HeadToHeadGamesKeepTheTables) {
  engine::TheGame().Today.headToHead = true;
  // Uneven marker values on both tables, so that any rewrite would show.
  TheGame().StealSuccessChance = {0, 44, 33, 22};
  TheGame().StealAttempt = {0, 1, 0, 1};
  Runner(1, 1990, 30, 10, 6);
  PutRunner(1, 1);
  SetRunnerStealChances();
  EXPECT_EQ(TheGame().StealSuccessChance, (std::array<std::int32_t, 4>{0, 44, 33, 22}));
  EXPECT_EQ(TheGame().StealAttempt, (std::array<std::int32_t, 4>{0, 1, 0, 1}));
}

TEST_F(StealChances, ChancesStayInRangeOnEveryBase) {
  Runner(1, 1985, 40, 12, 7);
  Runner(2, 1925, 12, 0, 4);
  // His rating of 2 sets the limit on third used below: 2 * 4 = 8, or 11 with the last variation
  // of up to 3.
  Runner(3, 2015, 3, 2, 2);
  PutRunner(1, 1);
  PutRunner(2, 2);
  PutRunner(3, 3);
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    const auto chance = Rate(seed);
    EXPECT_EQ(chance[0], 0);
    for (std::size_t b = 1; b <= 3; ++b) {
      EXPECT_GE(chance[b], 0) << seed;
      EXPECT_LE(chance[b], 98) << seed;
      EXPECT_TRUE(TheGame().StealAttempt[b] == 0 || TheGame().StealAttempt[b] == 1);
    }
    // With runners behind him, the steal of home is held to four times his
    // base-running rating before the last small variation.
    EXPECT_LE(chance[3], 2 * 4 + 3);
  }
}

TEST_F(StealChances, ARunnerWithoutStealsGetsTheFloorOfHisRating) {
  Runner(1, 1990, 0, 0, 6);
  PutRunner(1, 1);
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    const auto chance = Rate(seed);
    // Rating 6 gives a floor of 6 * 3 + 5 = 23, and the last variation can take off 3, which
    // leaves 20.
    EXPECT_GE(chance[1], 6 * 3 + 5 - 3) << seed;
    EXPECT_EQ(chance[2], 2);  // an empty base keeps the floor of rating 0, too small to vary
  }
}

TEST_F(StealChances, ADesignatedRunnerAlwaysRuns) {
  // The last argument cuts him to 5 at bats against 25 steals and 5 times caught.
  Runner(1, 1975, 25, 5, 8, 5);
  PutRunner(1, 1);
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    const auto chance = Rate(seed);
    EXPECT_EQ(TheGame().StealAttempt[1], 1) << seed;
    EXPECT_GE(chance[1], 40) << seed;
  }
}

// A runner from a season before steals were kept has them estimated from the
// era table, but only while nobody in his lineup has a real steal.
TEST_F(StealChances, EarlySeasonsEstimateStealsFromTheEra) {
  Runner(1, 1915, 0, 0, 9);
  PutRunner(1, 1);
  auto rateWithEra = [&](double steals) {
    auto& era = league::League().era.At(1915, 1);
    era.Set(records::era::StolenBases, steals);
    era.Set(records::era::Walks, 80.0);
    era.Set(records::era::Hits, 250.0);
    int sum = 0;
    // The sum runs over the same 40 seeds for each era value, which is what lets the second
    // comparison ask for exact equality.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) sum += Rate(seed)[1];
    return sum;
  };
  EXPECT_NE(rateWithEra(0.0), rateWithEra(150.0));
  // Player 5 is in the order but not on base; his one steal is enough to make the era figure
  // irrelevant.
  P(1, 5).BattingExtra(1).Set(be::StolenBases, 1);
  EXPECT_EQ(rateWithEra(0.0), rateWithEra(150.0));
}

TEST_F(StealChances, ACatcherWithoutAnArmRatingHelpsTheRunner) {
  Runner(1, 1990, 20, 10, 5);
  PutRunner(1, 1);
  int withArm = 0, withoutArm = 0;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) withArm += Rate(seed)[1];
  P(2, kHomeCatcher).Set(pr::CatcherArm, 0);
  for (std::uint64_t seed = 1; seed <= 100; ++seed) withoutArm += Rate(seed)[1];
  // Over 100 seeds the missing rating must be worth more than 10 points a try on average.
  EXPECT_GT(withoutArm, withArm + 100 * 10);
}

}  // namespace
}  // namespace halvar::engine::scoring_test
