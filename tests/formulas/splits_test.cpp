// Right-handed real lines derived from the real totals less the left-handed lines.
#include "formulas/splits.h"

#include <gtest/gtest.h>

#include "formulas/state.h"
#include "formulas/stat_line_fixture.h"
#include "support/fresh_state.h"

namespace halvar::formulas {
namespace {

using testing::Put;
namespace bl = records::batting_line;

// GoogleTest builds a new fixture object for each test, so counts put into this player by one test
// do not carry over to the next.
class RealSplitsTest : public halvar::testing::FreshStateTest {
 protected:
  void Derive() {
    formulas::DeriveRealRightHandedLines(&player);
    EXPECT_EQ(formulas::Formulas().SideIndex, 2);
  }
  records::PlayerRecord player;
};

TEST_F(RealSplitsTest, BattingRightLineIsTotalsLessLeft) {
  Put(player.RealBattingTotals(), {.ab = 500, .h = 150, .d = 30, .t = 4, .hr = 20, .bb = 60, .k = 90, .rbi = 80,
                                   .ibb = 6, .hbp = 5, .sh = 3, .sf = 8});
  Put(player.Batting(1), {.ab = 120, .h = 40, .d = 12, .t = 1, .hr = 5, .bb = 10, .k = 20, .rbi = 15, .ibb = 1,
                          .hbp = 2, .sh = 2, .sf = 2});
  // Seeds the right line before the derivation, because sacrifice hits already there count towards
  // the total: 2 + 4 = 6 exceeds the 3 put above. Put also zeroes this line's other counts.
  Put(player.Batting(4), {.sh = 4});
  Derive();
  auto right = player.Batting(4);
  // A plain count is the total less the left line, here 500 - 120 = 380.
  EXPECT_EQ(right.Get(bl::AtBats), 380);
  EXPECT_EQ(right.Get(bl::Hits), 110);
  EXPECT_EQ(right.Get(bl::Doubles), 18);
  EXPECT_EQ(right.Get(bl::Triples), 3);
  EXPECT_EQ(right.Get(bl::HomeRuns), 15);
  EXPECT_EQ(right.Get(bl::Walks), 50);
  EXPECT_EQ(right.Get(bl::Strikeouts), 70);
  EXPECT_EQ(right.Get(bl::RunsBattedIn), 65);
  EXPECT_EQ(right.Get(bl::IntentionalWalks), 5);
  EXPECT_EQ(right.Get(bl::HitByPitch), 3);
  // Sacrifice hits: total 3 < 2 + 4, so the total becomes 6 and the right line stays 4.
  EXPECT_EQ(player.RealBattingTotals().Get(bl::SacrificeHits), 6);
  EXPECT_EQ(right.Get(bl::SacrificeHits), 4);
  // Sacrifice flies: total 8, left 2, right 0: the right line becomes 6.
  EXPECT_EQ(right.Get(bl::SacrificeFlies), 6);
  EXPECT_EQ(player.RealBattingTotals().Get(bl::SacrificeFlies), 8);
}

TEST_F(RealSplitsTest, CountsThatWouldGoNegativeKeepTheirValue) {
  Put(player.RealBattingTotals(), {.ab = 100, .h = 30, .d = 10});
  Put(player.Batting(1), {.ab = 150, .h = 20, .d = 12});
  // Non-zero seeds make a refusal visible: 10 - 12 = -2 must leave the 9 and 100 - 150 = -50 the
  // 7, where a clamp to zero would overwrite both.
  Put(player.Batting(4), {.ab = 7, .d = 9});
  Derive();
  EXPECT_EQ(player.Batting(4).Get(bl::Doubles), 9);  // a byte below 0 is refused
  EXPECT_EQ(player.Batting(4).Get(bl::AtBats), 7);   // so is a negative 16-bit count
  // Counts are decided one by one: 30 - 20 = 10 is still stored beside the two refused ones.
  EXPECT_EQ(player.Batting(4).Get(bl::Hits), 10);
}

TEST_F(RealSplitsTest, PitchingAgainstWithNoRealHomeRunsLeavesThemAlone) {
  Put(player.RealPitchingTotals(), {.ab = 800, .h = 200, .d = 40, .bb = 70, .sh = 5, .sf = 4});
  Put(player.PitchingAllowed(1), {.ab = 300, .h = 80, .d = 15, .bb = 30, .sh = 2, .sf = 6});
  // The totals and the left line hold no home runs, so a plain subtraction would turn this 3 into
  // 0.
  Put(player.PitchingAllowed(4), {.hr = 3});
  Derive();
  auto right = player.PitchingAllowed(4);
  EXPECT_EQ(right.Get(bl::AtBats), 500);
  EXPECT_EQ(right.Get(bl::Hits), 120);
  EXPECT_EQ(right.Get(bl::Doubles), 25);
  EXPECT_EQ(right.Get(bl::HomeRuns), 3);
  EXPECT_EQ(right.Get(bl::Walks), 40);
  EXPECT_EQ(right.Get(bl::SacrificeHits), 3);
  EXPECT_EQ(right.Get(bl::SacrificeFlies), 0);  // no raise of the total on this side: refused
  EXPECT_EQ(player.RealPitchingTotals().Get(bl::SacrificeFlies), 4);

  // Once the total is above zero the subtraction applies, and 10 - 4 = 6 replaces the 3.
  player.RealPitchingTotals().Set(bl::HomeRuns, 10);
  player.PitchingAllowed(1).Set(bl::HomeRuns, 4);
  Derive();
  // The view was taken before the second derivation, yet it reads the record's current counts.
  EXPECT_EQ(right.Get(bl::HomeRuns), 6);
}

TEST_F(RealSplitsTest, TotalsEqualToTheLeftLineGiveAnEmptyRightLine) {
  Put(player.RealBattingTotals(), {.ab = 50, .h = 10});
  Put(player.Batting(1), {.ab = 50, .h = 10});
  Derive();
  EXPECT_EQ(player.Batting(4).Get(bl::AtBats), 0);
  EXPECT_EQ(player.Batting(4).Get(bl::Hits), 0);
}

TEST_F(RealSplitsTest, NoPlayerChangesOnlyTheSide) {
  // Starting from a value other than 2 proves that the call itself sets the side, even with a null
  // player.
  formulas::Formulas().SideIndex = 9;
  formulas::DeriveRealRightHandedLines(nullptr);
  EXPECT_EQ(formulas::Formulas().SideIndex, 2);
}

}  // namespace
}  // namespace halvar::formulas
