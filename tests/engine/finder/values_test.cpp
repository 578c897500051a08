// The match-up values: walks and hit batters, hits and strikeouts, extra-base
// hits with the wind, and the park factors, for fixed inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/finder/values_inputs.h"
#include "engine/finder/values_fixture.h"
#include "records/park_record.h"
#include "records/team_record.h"
#include "support/calls.h"

namespace halvar::engine {
namespace {

namespace bl = records::batting_line;
namespace lr = records::league_rules;
namespace pk = records::park;
namespace tm = records::team;
using testing::SetEra;

// These tests check the value stages one at a time against figures worked out by hand. The stages
// form a chain through the shared finder state: the walk stage leaves the at bats per 1000, the
// hit stage scales its baselines by them, the extra-base stage takes its shares from the resulting
// hits, and the park stage multiplies what it finds. A test that starts further down the chain
// therefore sets the earlier result itself. The inputs are mostly put exactly at the season's
// norm, so that each ratio is 1 and a baseline or a single factor shows through.
class MatchupValuesTest : public testing::FinderValuesFixture {
 protected:
  void SetUp() override {
    FinderValuesFixture::SetUp();
    // Era denominators of the 2000 row: 90 walks and 8 hit batters per 1000 at bats.
    F().BatterHbpRate = F().PitcherHbpRate = 0.008;
    // 1098 is 1000 at bats plus the 90 walks and 8 hit batters. Replacing the era row later does
    // not recompute it.
    F().BatterEraPlateAppearances = F().PitcherEraPlateAppearances = 1098;
    // Samples this large, with no pitcher use, stay clear of the small-sample and over-use rules
    // until a test asks for them.
    F().BatterSample = F().PitcherSample = 1000;
    F().PitcherUse = 0;
  }

  // Batter and pitcher walk exactly at their season's norm (0.92 x 90 per 1000).
  void WalksAtNorm() {
    // At bats and walks add up to 1000, so the walk rate is 0.0828, the same as the norm, and both
    // players scale the baseline by 1.
    F().BatterWorkingLine = {.AtBats = 917.2, .Walks = 82.8};
    F().PitcherWorkingLine = {.AtBats = 917.2, .Walks = 82.8};
  }
  // Batter and pitcher hit at the season's per-hit norms (250 hits: 45 doubles,
  // 5 triples, 25 home runs).
  void ExtraBasesAtNorm() {
    // Per hit these lines give 0.18 doubles, 0.02 triples and 0.1 home runs, the same as 45, 5 and
    // 25 in 250.
    F().BatterWorkingLine = {.AtBats = 400, .Hits = 100, .Doubles = 18, .Triples = 2, .HomeRuns = 10};
    F().PitcherWorkingLine = {.AtBats = 400, .Hits = 100, .Doubles = 18, .Triples = 2, .HomeRuns = 10};
    F().PitcherSample = 500;
    // At 30 at bats or more against this hand, the raise for a pitcher who has seldom faced it no
    // longer applies.
    PitcherRecord().PitchingAllowedVsRight(1).Set(bl::AtBats, 100);
  }
};

// --- walks ---------------------------------------------------------------------

TEST_F(MatchupValuesTest, CrossEraWalkBaselineIsScaledByThePlayersRates) {
  // Selects the cross-era baseline, 95 walks per 1000 for players at their norm, in place of one
  // drawn from the season's row.
  F().ActiveGameEra = 1;
  WalksAtNorm();
  ApplyWalkValues();
  EXPECT_NEAR(F().WalksPer1000, 95.0, 1e-9);
  // The rate is taken over the batter's sample, which stays at 1000, so 165.6 walks count as
  // exactly twice 0.0828. Dividing by the line's own at bats and walks, now 1082.8, would give
  // less than 190.
  F().BatterWorkingLine.Walks = 165.6;  // twice the norm
  ApplyWalkValues();
  EXPECT_NEAR(F().WalksPer1000, 190.0, 1e-9);
}

TEST_F(MatchupValuesTest, WalkNormOfZeroLeavesTheBaselineUnscaled) {
  SetEra(2000, 1, {250, 45, 5, 25, 0, 150, 8});
  F().ActiveGameEra = 1;
  // A rate of 0.3 would move the result far from 95 if it were used, but a norm of zero offers
  // nothing to divide by, so the player's rate is left out.
  F().BatterWorkingLine = {.AtBats = 700, .Walks = 300};
  ApplyWalkValues();
  EXPECT_NEAR(F().WalksPer1000, 95.0, 1e-9);
}

TEST_F(MatchupValuesTest, SmallSampleWalkRateIsCappedAtOneInTen) {
  F().ActiveGameEra = 1;
  WalksAtNorm();
  const double norm = 0.92 * 90 / 1000;
  struct Case {
    double sample, walks, rate;
  };
  // The limit works on the rate and ends between samples of 29 and 40. 4 walks in 20 count as 0.1
  // and give about 114.7, 8 in 40 keep their 0.2, and 2 in 29 are under the limit anyway.
  for (Case c : {Case{20, 4, 0.1}, Case{40, 8, 0.2}, Case{29, 2, 2.0 / 29}}) {
    F().BatterSample = c.sample;
    F().BatterWorkingLine = {.AtBats = c.sample - c.walks, .Walks = c.walks};
    ApplyWalkValues();
    EXPECT_NEAR(F().WalksPer1000, c.rate / norm * 95, 1e-9) << "sample " << c.sample;
  }
}

TEST_F(MatchupValuesTest, SeasonFactorsOnWalksByBatterYear) {
  F().ActiveGameEra = 1;
  struct Case {
    int year;
    double factor;
  };
  // The factors stack by era: 1890 takes all three, 1950 loses the 0.8, 1994 keeps 1.15 alone and
  // 1995 has none.
  for (Case c : {Case{1890, 1.15 * 0.8 * 0.97}, Case{1950, 1.15 * 0.97}, Case{1994, 1.15}, Case{1995, 1.0}}) {
    SetEra(c.year, 1, {250, 45, 5, 25, 0, 150, 8});  // no walk norm: the baseline stands
    // Both players must move to the row without a walk norm; one left in 2000 would be measured
    // against its 90 walks.
    F().BatterYear = F().PitcherYear = c.year;
    ApplyWalkValues();
    EXPECT_NEAR(F().WalksPer1000, 95 * c.factor, 1e-9) << c.year;
  }
}

TEST_F(MatchupValuesTest, ColdRelieverAndOverUsedPitcherWalkMore) {
  SetEra(2000, 1, {250, 45, 5, 25, 0, 150, 8});
  F().ActiveGameEra = 1;
  struct Case {
    int cold;
    double sample, use, expected;
  };
  // Over-use starts above twice the pitcher's sample plus 30: a sample of 25 allows 80, so 81
  // counts. One walk is added before the factor, hence 96 and not 95, and a sample of 60 is exempt
  // however high the use.
  const Case cases[] = {
      {1, 1000, 0, 95 * 1.4},         {2, 1000, 0, 95 * 1.8},          {0, 10, 51, 96 * 1.25},
      {0, 25, 81, 96 * 1.15},         {0, 50, 131, 96 * 1.05},         {0, 60, 200, 95},
      {0, 10, 50, 95},  // 2 x 10 + 30 is not less than 50
  };
  for (const Case& c : cases) {
    F().NewPitcherColdness[2] = c.cold;
    F().PitcherSample = c.sample;
    F().PitcherUse = c.use;
    ApplyWalkValues();
    EXPECT_NEAR(F().WalksPer1000, c.expected, 1e-9) << c.cold << " " << c.sample << " " << c.use;
  }
}

// Needs a high walk rate against this pitcher's hand, here 80 walks to 200 at bats, together with
// 150 real walks overall. One walk fewer overall removes the whole 1.15.
TEST_F(MatchupValuesTest, PatientHitterDrawsMoreWalks) {
  SetEra(2000, 1, {250, 45, 5, 25, 0, 150, 8});
  F().ActiveGameEra = 1;
  BatterRecord().BattingVsRight(1).Set(bl::AtBats, 200);
  BatterRecord().BattingVsRight(1).Set(bl::Walks, 80);
  BatterRecord().RealBattingTotals().Set(bl::Walks, 150);
  ApplyWalkValues();
  EXPECT_NEAR(F().WalksPer1000, 95 * 1.15, 1e-9);
  BatterRecord().RealBattingTotals().Set(bl::Walks, 149);
  ApplyWalkValues();
  EXPECT_NEAR(F().WalksPer1000, 95, 1e-9);
  // The split against left-handers does not count against a right-hander.
  BatterRecord().RealBattingTotals().Set(bl::Walks, 150);
  G().PitcherHand = 1;
  ApplyWalkValues();
  EXPECT_NEAR(F().WalksPer1000, 95, 1e-9);
}

// --- hit batters ---------------------------------------------------------------

TEST_F(MatchupValuesTest, HitBatterValueFollowsBothRatesAgainstTheirNorms) {
  F().BatterWorkingLine = {.AtBats = 439, .Walks = 50, .HitByPitch = 10};
  F().PitcherWorkingLine = {.AtBats = 454, .Walks = 40, .HitByPitch = 5};
  ApplyWalkValues();
  const double expected = 1000 * (10.0 / 490) * (5.0 / 500) * 1098 / 8;
  EXPECT_NEAR(F().HitByPitchPer1000, expected, 1e-9);
  // At bats are what remains of 1000 after walks and hit batters. The hit stage scales by this, so
  // a change here reaches hits and strikeouts too.
  EXPECT_NEAR(F().AtBatsPer1000, 1000 - F().WalksPer1000 - F().HitByPitchPer1000, 1e-9);
}

TEST_F(MatchupValuesTest, HitBatterValueStaysWithinItsBoundsAndIsZeroOnASteal) {
  struct Case {
    double batterHbp;
    std::string steal;
    double expected;
  };
  // The value is held between 1 and 100, but a steal sets it to 0 and overrides the floor as well
  // as the ceiling.
  for (Case c : {Case{0, "N", 1}, Case{400, "N", 100}, Case{10, "Y", 0}, Case{400, "Y", 0}}) {
    F().BatterWorkingLine = {.AtBats = 500, .Walks = 50, .HitByPitch = c.batterHbp};
    F().PitcherWorkingLine = {.AtBats = 100, .Walks = 10, .HitByPitch = 50};
    G().StealOn = halvar::testing::CallOf(c.steal);
    ApplyWalkValues();
    EXPECT_EQ(F().HitByPitchPer1000, c.expected) << c.batterHbp << " " << c.steal;
  }
}

TEST_F(MatchupValuesTest, AlternateRealitySetsTenHitBattersBeforeTheSeasonFactor) {
  league::League().rules.LeagueRules.Set(lr::AlternateRealityRatings, 1);
  struct Case {
    int year;
    double expected;
  };
  // The players' rates are left aside: the value starts at 10 and the season alone moves it, so
  // 1982 gives 10 x 1.82 and 2000 leaves it at 10.
  for (Case c : {Case{2000, 10}, Case{1982, 18.2}, Case{1950, 11.5}, Case{1990, 13.5}, Case{1995, 12}}) {
    SetEra(c.year, 1, {250, 45, 5, 25, 90, 150, 8});
    F().BatterYear = F().PitcherYear = c.year;
    ApplyWalkValues();
    EXPECT_NEAR(F().HitByPitchPer1000, c.expected, 1e-9) << c.year;
  }
}

class HitBatterPacingTest : public MatchupValuesTest {
 protected:
  void SetUp() override {
    MatchupValuesTest::SetUp();
    F().BatterWorkingLine = {.AtBats = 439, .Walks = 50, .HitByPitch = 10};
    F().PitcherWorkingLine = {.AtBats = 454, .Walks = 40, .HitByPitch = 5};
    BatterRecord().RealBattingTotals().Set(bl::AtBats, 500);
    BatterRecord().RealBattingTotals().Set(bl::HitByPitch, 10);  // real rate 0.02
    BatterRecord().BattingVsLeft(2).Set(bl::AtBats, 40);
    BatterRecord().BattingVsRight(2).Set(bl::AtBats, 60);
    F().ChancesOnly = engine::FinderCall::ChancesOnly;
    // Run as a chances-only call, which does no steering, to record the value the tests compare
    // with. The call kind must then go back to a real play, or no test would reach the steering.
    ApplyWalkValues();
    unpaced = F().HitByPitchPer1000;
    F().ChancesOnly = engine::FinderCall::Play;
  }
  double unpaced = 0;
};

// Asking for the chances must not advance the random sequence, or it would alter the plays that
// follow.
TEST_F(HitBatterPacingTest, ChancesOnlyCallDrawsNothing) {
  F().ChancesOnly = engine::FinderCall::ChancesOnly;
  formulas::ResetRandomDrawCount();
  ApplyWalkValues();
  EXPECT_EQ(formulas::RandomDrawCount(), 0u);
}

TEST_F(HitBatterPacingTest, ReplayRateOutsideTheBandIsSteeredBack) {
  struct Case {
    int replayHbp;  // of 100 replay at bats
    double factor;
    std::uint64_t draws;
  };
  // Band with x = y = 0.5: 0.017 to 0.023.
  for (Case c : {Case{5, 0.5, 4}, Case{1, 1.5, 5}, Case{2, 1.0, 5}}) {
    BatterRecord().BattingVsRight(2).Set(bl::HitByPitch, c.replayHbp);
    // The third value is the lowest possible, which keeps the required number of replay at bats
    // small enough for his 100 to pass.
    formulas::QueueRandomValues({0.1, 0.5, 0.0, 0.5, 0.5});  // 1 of 3, 6 of 10, 1 of 150, x, y
    formulas::ResetRandomDrawCount();
    ApplyWalkValues();
    EXPECT_NEAR(F().HitByPitchPer1000, unpaced * c.factor, 1e-9) << c.replayHbp;
    EXPECT_EQ(formulas::RandomDrawCount(), c.draws) << c.replayHbp;
    // The first case leaves y unused in the queue; it would otherwise become the first draw of the
    // next case.
    formulas::ClearQueuedRandomValues();
  }
}

TEST_F(HitBatterPacingTest, ShortRealCareerOrShortReplayLeavesTheValue) {
  // 5 hit batters in 99 at bats lie well above the band, so an unchanged value shows that the
  // steering was skipped, not that the rate was fine.
  BatterRecord().BattingVsRight(2).Set(bl::HitByPitch, 5);
  // 99 replay at bats never exceed 150 + 10.
  BatterRecord().BattingVsRight(2).Set(bl::AtBats, 59);
  // The third draw asks for the longest replay, more than his 99 at bats, so the test stops there
  // and the band draws are not made.
  formulas::QueueRandomValues({0.1, 0.5, 0.999});
  formulas::ResetRandomDrawCount();
  ApplyWalkValues();
  EXPECT_NEAR(F().HitByPitchPer1000, unpaced, 1e-9);
  EXPECT_EQ(formulas::RandomDrawCount(), 3u);
  formulas::ClearQueuedRandomValues();
  // Fewer than 20 real at bats: only the first two draws.
  BatterRecord().RealBattingTotals().Set(bl::AtBats, 19);
  // Nothing is queued now, so the count of two does not rest on chosen values: the opening draws
  // come before the look at his real at bats.
  formulas::ResetRandomDrawCount();
  ApplyWalkValues();
  EXPECT_NEAR(F().HitByPitchPer1000, unpaced, 1e-9);
  EXPECT_EQ(formulas::RandomDrawCount(), 2u);
}

// --- hits and strikeouts -------------------------------------------------------

class HitsTest : public MatchupValuesTest {
 protected:
  void SetUp() override {
    MatchupValuesTest::SetUp();
    F().ActiveGameEra = 1;
    // Set by hand because these tests skip the walk stage. The 234 hits are 0.26 of these 900 at
    // bats.
    F().AtBatsPer1000 = 900;  // cross-era baseline 234 hits, 130 strikeouts
    F().BatterSample = F().PitcherSample = 500;
    F().BatterWorkingLine = {.AtBats = 500, .Hits = 125, .Strikeouts = 74};
    F().PitcherWorkingLine = {.AtBats = 500, .Hits = 125, .Strikeouts = 74};
  }
};

TEST_F(HitsTest, RatesAgainstTheNormScaleTheHitBaseline) {
  struct Case {
    double batterHits, pitcherAtBats, pitcherHits, expected;
  };
  // A .300 hitter gets 234 x 1.2 = 280.8. The pitcher's 3 hits in 12 at bats count as 5, giving
  // 390, while 3 in 15 stand as they are and give 187.2.
  const Case cases[] = {
      {125, 500, 125, 234},
      {150, 500, 125, 234 * 1.2},            // a .300 hitter in a .250 season
      {125, 12, 3, 234 * (5.0 / 12) / 0.25},  // few at bats: two hits added
      {125, 15, 3, 234 * 0.8},
  };
  for (const Case& c : cases) {
    F().BatterWorkingLine.Hits = c.batterHits;
    F().PitcherWorkingLine.AtBats = c.pitcherAtBats;
    F().PitcherWorkingLine.Hits = c.pitcherHits;
    ApplyHitAndStrikeoutValues();
    EXPECT_NEAR(F().HitsPer1000, c.expected, 1e-9) << c.batterHits << " " << c.pitcherAtBats;
  }
}

// In at-bat play the count adds a flat 20 hits and multiplies strikeouts by 1.2 here. In
// pitch-by-pitch mode this stage has to ignore it.
TEST_F(HitsTest, CountLeftFromEarlierPitchesMovesAtBatPlay) {
  ApplyHitAndStrikeoutValues();
  const double hits = F().HitsPer1000;
  const double strikeouts = F().StrikeoutsPer1000;
  G().Balls = 2;
  G().Strikes = 1;
  ApplyHitAndStrikeoutValues();
  EXPECT_NEAR(F().HitsPer1000, hits + 20, 1e-9);
  EXPECT_NEAR(F().StrikeoutsPer1000, strikeouts * 1.2, 1e-9);
  G().PitchByPitchMode = 1;
  ApplyHitAndStrikeoutValues();
  EXPECT_NEAR(F().HitsPer1000, hits, 1e-9);
  EXPECT_NEAR(F().StrikeoutsPer1000, strikeouts, 1e-9);
}

TEST_F(HitsTest, OverUsedRelieverGivesUpAtLeastTheFloor) {
  F().BatterWorkingLine.Hits = 40;  // about 75 hits per 1000 before the floor
  struct Case {
    double sample, use, expected;
  };
  const double s = 234 * 40 / 125.0;
  // The over-use limit is again twice the sample plus 30, so a use of 46 with a sample of 8 is not
  // above it. The floor falls from 300 to 275 and 250 as the sample grows, and is gone at 51.
  for (Case c : {Case{8, 60, 300}, Case{30, 100, 275}, Case{50, 140, 250}, Case{51, 140, s}, Case{8, 46, s}}) {
    F().PitcherSample = c.sample;
    F().PitcherUse = c.use;
    ApplyHitAndStrikeoutValues();
    EXPECT_NEAR(F().HitsPer1000, c.expected, 1e-9) << c.sample << " " << c.use;
  }
}

TEST_F(HitsTest, HitValueBounds) {
  struct Case {
    double batterHits, sample, expected;
  };
  // Floors: 50, and 400 x the batter's norm (.250) below 20 plate appearances.
  for (Case c : {Case{480, 500, 450}, Case{10, 500, 50}, Case{10, 19, 100}, Case{30, 19, 100}}) {
    F().BatterWorkingLine.Hits = c.batterHits;
    F().BatterSample = c.sample;
    ApplyHitAndStrikeoutValues();
    EXPECT_NEAR(F().HitsPer1000, c.expected, 1e-9) << c.batterHits << " " << c.sample;
  }
}

// The ratios alone would go far beyond 700. The strikes factor comes after the cap, so two strikes
// give 700 x 1.4 = 980 and the final value may exceed it.
TEST_F(HitsTest, StrikeoutsCappedBeforeTheStrikesFactor) {
  F().BatterWorkingLine.Strikeouts = 400;
  F().PitcherWorkingLine.Strikeouts = 400;
  ApplyHitAndStrikeoutValues();
  EXPECT_NEAR(F().StrikeoutsPer1000, 700, 1e-9);
  G().Strikes = 2;
  ApplyHitAndStrikeoutValues();
  EXPECT_NEAR(F().StrikeoutsPer1000, 980, 1e-9);
}

TEST_F(HitsTest, EarlySeasonsTakeTheEraNormAsTheBattersStrikeoutRate) {
  SetEra(1905, 1, {250, 45, 5, 25, 90, 150, 8});
  F().BatterYear = F().PitcherYear = 1905;
  F().BatterWorkingLine.Strikeouts = 10;
  ApplyHitAndStrikeoutValues();
  const double k = F().StrikeoutsPer1000;
  F().BatterWorkingLine.Strikeouts = 120;
  ApplyHitAndStrikeoutValues();
  // With 10 or 120 strikeouts in his line the batter gets the same value, since his ratio to the
  // norm is 1. The pitcher's ratio remains and gives about 128.
  EXPECT_NEAR(F().StrikeoutsPer1000, k, 1e-9);
  EXPECT_NEAR(k, 130 * (74.0 / 501) / 0.15, 1e-9);
  // League 2 keeps the norm one more season; league 1 of 1910 uses the line.
  F().BatterLeague = 2;
  // The pitcher stays in 1905, and the new rows repeat its norms, so the earlier value still
  // serves for comparison.
  F().BatterYear = 1912;
  SetEra(1912, 2, {250, 45, 5, 25, 90, 150, 8});
  ApplyHitAndStrikeoutValues();
  EXPECT_NEAR(F().StrikeoutsPer1000, k, 1e-9);
  F().BatterLeague = 1;
  F().BatterYear = 1910;
  SetEra(1910, 1, {250, 45, 5, 25, 90, 150, 8});
  ApplyHitAndStrikeoutValues();
  // Here the batter's own 120 strikeouts count, and the value rises to about 204.4.
  EXPECT_NEAR(F().StrikeoutsPer1000, 130 * (120.0 / 501) / 0.15 * (74.0 / 501) / 0.15, 1e-9);
}

TEST_F(HitsTest, ColdRelieverGivesUpHitsAndStrikesFewerOut) {
  ApplyHitAndStrikeoutValues();
  const double hits = F().HitsPer1000;
  const double strikeouts = F().StrikeoutsPer1000;
  F().NewPitcherColdness[2] = 2;
  ApplyHitAndStrikeoutValues();
  EXPECT_NEAR(F().HitsPer1000, hits * 1.4, 1e-9);
  EXPECT_NEAR(F().StrikeoutsPer1000, strikeouts * 0.6, 1e-9);
  // With these ratings on, coldness no longer adds hits, and the value returns to that of a warm
  // pitcher.
  league::League().rules.LeagueRules.Set(lr::AlternateRealityRatings, 1);
  ApplyHitAndStrikeoutValues();
  EXPECT_NEAR(F().HitsPer1000, hits, 1e-9);
}

TEST_F(HitsTest, EmptyEraTableFallsBackWithoutDividingByZero) {
  league::ResetLeagueState();  // no era row at all
  F().ActiveGameEra = 0;
  // The order matters: the walk stage supplies the at bats for the hit stage, and the hit stage
  // supplies the hits for the extra bases, so a bad number at the start would show in the later
  // checks.
  ApplyWalkValues();
  ApplyHitAndStrikeoutValues();
  ApplyExtraBaseValues();
  for (double v : {F().WalksPer1000, F().HitByPitchPer1000, F().HitsPer1000, F().StrikeoutsPer1000,
                   F().HomeRunsPer1000, F().TriplesPer1000, F().DoublesPer1000}) {
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_GE(v, 0);
  }
  // Finite zeros would pass the loop above; this makes sure the fallback gives usable hits.
  EXPECT_GT(F().HitsPer1000, 0);
}

TEST(EraNormsTest, YearsAndLeaguesOutsideTheTableFallBack) {
  league::ResetLeagueState();
  testing::SetEra(1876, 1, {240, 30, 10, 5, 20, 60, 0});
  testing::SetEra(1990, 1, {260, 45, 5, 25, 90, 150, 8});
  testing::SetEra(1990, 2, {255, 44, 5, 24, 88, 160, 7});
  struct Case {
    int year, league;
    double hits;
  };
  // The three hit figures differ, so each result names the row it came from. An unknown league
  // falls back to league 1, and so does 1995 in league 2, which takes 260 from league 1 and not
  // 255 from its own league's 1990 row. 1930 takes the 1876 row.
  const Case cases[] = {{1870, 1, 240}, {1990, 2, 255}, {1990, 7, 260}, {1990, 0, 260},
                        {1995, 2, 260}, {2150, 1, 260}, {1930, 1, 240}};
  for (const Case& c : cases)
    EXPECT_EQ(values::EraNormsOf(c.year, c.league).Hits, c.hits) << c.year << " " << c.league;
}

// --- extra-base hits -----------------------------------------------------------

TEST(WindTest, OutBlowsHomeRunsUpAndInHoldsThemDown) {
  struct Case {
    const char* direction;
    int speed;
    double factor;
  };
  // Each unit of wind speed is worth one per cent. The match is on a capital "Out" or "In" at the
  // start, so "out to CF" and the crosswinds leave the factor at 1.
  const Case cases[] = {{"Out to CF", 15, 1.15}, {"Out to LCF", 10, 1.10}, {"In from RF", 10, 0.90},
                        {"In from LF", 5, 0.95}, {"Left to Right", 20, 1}, {"Right to Left", 20, 1},
                        {"None", 0, 1},          {"Dome", 0, 1},          {"out to CF", 15, 1}};
  for (const Case& c : cases) EXPECT_NEAR(values::WindHomeRunFactor(c.direction, c.speed), c.factor, 1e-12) << c.direction;
}

TEST_F(MatchupValuesTest, CrossEraExtraBaseBaselinesAreSharesOfTheHits) {
  F().ActiveGameEra = 1;
  ExtraBasesAtNorm();
  F().HitsPer1000 = 260;
  ApplyExtraBaseValues();
  // From 260 hits the baselines are 23 home runs, 7 triples and 42 doubles. The 1.03 and 0.95
  // belong to empty bases with nobody out.
  EXPECT_NEAR(F().HomeRunsPer1000, 23 * 1.03, 1e-9);
  EXPECT_NEAR(F().TriplesPer1000, 7 * 0.95, 1e-9);
  EXPECT_NEAR(F().DoublesPer1000, 42, 1e-9);
}

TEST_F(MatchupValuesTest, SituationMovesHomeRunsAndTriples) {
  F().ActiveGameEra = 1;
  ExtraBasesAtNorm();
  F().HitsPer1000 = 260;
  struct Case {
    std::string bases;
    int outs, cold;
    double homeRuns, triples, doubles;
  };
  // Loaded bases hold home runs to 0.7, and a runner on first with one out lifts triples to 1.1. A
  // cold pitcher adds 1.2 or 1.4 to home runs and doubles but not to triples.
  const Case cases[] = {
      {"123", 0, 0, 23 * 0.7, 7 * 0.95, 42},  {"1", 1, 0, 23 * 1.03, 7 * 1.1, 42},
      {"", 2, 1, 23 * 1.03 * 1.2, 7 * 0.95, 42 * 1.2}, {"", 0, 2, 23 * 1.03 * 1.4, 7 * 0.95, 42 * 1.4},
  };
  for (const Case& c : cases) {
    G().BasesOccupied = c.bases;
    G().Outs = c.outs;
    F().NewPitcherColdness[2] = c.cold;
    // The stage works out its values afresh from the hits and leaves the hits alone, so nothing
    // has to be restored between cases.
    ApplyExtraBaseValues();
    EXPECT_NEAR(F().HomeRunsPer1000, c.homeRuns, 1e-9) << c.bases;
    EXPECT_NEAR(F().TriplesPer1000, c.triples, 1e-9) << c.bases;
    EXPECT_NEAR(F().DoublesPer1000, c.doubles, 1e-9) << c.bases;
  }
}

TEST_F(MatchupValuesTest, GameWindMovesHomeRunsOnly) {
  F().ActiveGameEra = 1;
  ExtraBasesAtNorm();
  F().HitsPer1000 = 260;
  struct Case {
    const char* direction;
    double factor;
  };
  for (Case c : {Case{"None", 1}, Case{"Out to CF", 1.15}, Case{"In from LF", 0.85}}) {
    // The cast selects the ScoringState part of the game state, so the assignment reaches that
    // base's own member whatever GameState declares under the same name.
    static_cast<ScoringState&>(G()).WindDirection = c.direction;
    G().WindSpeed = 15;
    ApplyExtraBaseValues();
    EXPECT_NEAR(F().HomeRunsPer1000, 23 * 1.03 * c.factor, 1e-9) << c.direction;
    EXPECT_NEAR(F().TriplesPer1000, 7 * 0.95, 1e-9) << c.direction;
    EXPECT_NEAR(F().DoublesPer1000, 42, 1e-9) << c.direction;
  }
}

TEST_F(MatchupValuesTest, PitcherWithoutHomeRunsAllowedStillGivesSomeUp) {
  F().ActiveGameEra = 1;
  ExtraBasesAtNorm();
  F().HitsPer1000 = 260;
  // One hit and no home run would make the pitcher's ratio zero and wipe out the product. A share
  // of the norm takes its place, 0.4 at a use of 17 and 0.8 from 18, giving about 9.5 and 19 home
  // runs.
  F().PitcherWorkingLine = {.AtBats = 5, .Hits = 1};
  F().PitcherSample = 5;
  struct Case {
    double use, share;
  };
  for (Case c : {Case{17, 0.4}, Case{18, 0.8}}) {
    F().PitcherUse = c.use;
    ApplyExtraBaseValues();
    EXPECT_NEAR(F().HomeRunsPer1000, 23 * 1.03 * c.share, 1e-9) << c.use;
  }
}

TEST_F(MatchupValuesTest, BatterWithoutHitsTakesHisHitsFromThePitcherSample) {
  F().ActiveGameEra = 1;
  ExtraBasesAtNorm();
  F().HitsPer1000 = 260;
  F().PitcherSample = 200;
  // No hits would mean dividing his home runs by zero. With the estimated 30 hits he is at 0.1 a
  // hit, exactly the norm, and the baseline stands.
  F().BatterWorkingLine = {.AtBats = 400, .HomeRuns = 3};  // 3 of 0.15 x 200 = 30 hits
  ApplyExtraBaseValues();
  EXPECT_NEAR(F().HomeRunsPer1000, 23 * 1.03, 1e-9);
}

TEST_F(MatchupValuesTest, EarlyBatterWithoutHomeRunsGetsOnePerThousandPlateAppearances) {
  SetEra(1920, 1, {250, 45, 5, 25, 90, 150, 8});
  F().BatterYear = F().PitcherYear = 1920;
  F().ActiveGameEra = 1;
  ExtraBasesAtNorm();
  F().HitsPer1000 = 260;
  F().BatterWorkingLine = {.AtBats = 180, .Hits = 50};
  struct Case {
    double sample, homeRuns, expected;
  };
  // 0.2 home runs in 200 plate appearances: 0.004 a hit against the norm's 0.1.
  // A batter with one home run in his 50 hits stays above him.
  for (Case c : {Case{200, 0, 23 * 0.04 * 1.03}, Case{100, 0, 0}, Case{200, 1, 23 * 0.2 * 1.03}}) {
    F().BatterSample = c.sample;
    F().BatterWorkingLine.HomeRuns = c.homeRuns;
    ApplyExtraBaseValues();
    EXPECT_NEAR(F().HomeRunsPer1000, c.expected, 1e-9) << c.sample << " " << c.homeRuns;
  }
}

TEST_F(MatchupValuesTest, FewAtBatsAgainstThisHandRaiseTriplesAndDoubles) {
  F().ActiveGameEra = 1;
  ExtraBasesAtNorm();
  F().HitsPer1000 = 260;
  struct Case {
    int atBats;
    double triples, doubles;
  };
  // Doubles get a flat addition before their factor: below 10 at bats (42 + 1) x 1.3 = 55.9, below
  // 20 (42 + 2) x 1.2 = 52.8. Dividing by 42 here cancels the 42 in the check.
  for (Case c : {Case{9, 1.2, 43 * 1.3 / 42}, Case{19, 1.1, 44 * 1.2 / 42}, Case{29, 1, 45 * 1.1 / 42},
                 Case{30, 1, 1}}) {
    PitcherRecord().PitchingAllowedVsRight(1).Set(bl::AtBats, c.atBats);
    ApplyExtraBaseValues();
    EXPECT_NEAR(F().TriplesPer1000, 7 * 0.95 * c.triples, 1e-9) << c.atBats;
    EXPECT_NEAR(F().DoublesPer1000, 42 * c.doubles, 1e-9) << c.atBats;
  }
}

// --- park factors --------------------------------------------------------------

class ParkFactorsTest : public testing::FinderValuesFixture {
 protected:
  // Park 3 hosts the game, parks 1 and 2 are the homes of batter and pitcher. All start at 100,
  // which is neutral, so a test changes just the park it is about. The fielding team's year must
  // match the season the factors are stored under.
  void SetUp() override {
    FinderValuesFixture::SetUp();
    league::League().rules.LeagueRules.Set(lr::ParkEffect, 1);
    league::Game().SideTeamNumber[2] = 5;
    league::League().teams.TeamTable[5].Set(tm::Year, 2000);
    league::Game().ParkIndex = 3;
    F().BatterHomePark = 1;
    F().PitcherHomePark = 2;
    for (int park = 1; park <= 3; ++park) SetPark(park, 100);
    SetValues(200, 40, 5, 20, 80, 8, 150);
  }
  // Fills the four hit tables for hand 2, the batter's hand in this fixture, and for one season.
  // Factors are stored as bytes, so a value above 255 would wrap round.
  static void SetPark(int park, int factor, int year = 2000) {
    records::ParkRecord& p = league::League().parks.ParkTable[static_cast<std::size_t>(park)];
    for (const pk::HandYearTable* t : {&pk::HitsFactor, &pk::DoublesFactor, &pk::TriplesFactor, &pk::HomeRunsFactor})
      p.Set((*t)(2, year), static_cast<std::uint8_t>(factor));
  }
};

TEST_F(ParkFactorsTest, NoParkEffectsChangeNothing) {
  league::League().rules.LeagueRules.Set(lr::ParkEffect, 0);
  SetPark(3, 150);
  ApplyParkFactors();
  EXPECT_EQ(F().HitsPer1000, 200);
  EXPECT_EQ(F().HomeRunsPer1000, 20);
}

TEST_F(ParkFactorsTest, HomeParksAreHalfTakenOutAndTheGameParkPutIn) {
  struct Case {
    int batterPark, pitcherPark, gamePark;
    double factor;
  };
  // Half of a home park's excess is divided out: 120 counts as 1.1 and leaves 200 / 1.1, about
  // 181.8 hits, and 80 counts as 0.9. With 120 everywhere the result is 1.2 / (1.1 x 1.1),
  // slightly below neutral.
  const Case cases[] = {{100, 100, 110, 1.1}, {120, 100, 100, 1 / 1.1}, {100, 80, 100, 1 / 0.9},
                        {120, 120, 120, 1.2 / 1.21}};
  for (const Case& c : cases) {
    SetPark(1, c.batterPark);
    SetPark(2, c.pitcherPark);
    SetPark(3, c.gamePark);
    // The stage multiplies the values in place, so they are put back before each case.
    SetValues(200, 40, 5, 20, 80, 8, 150);
    ApplyParkFactors();
    EXPECT_NEAR(F().HitsPer1000, 200 * c.factor, 1e-9);
    EXPECT_NEAR(F().HomeRunsPer1000, 20 * c.factor, 1e-9);
    EXPECT_NEAR(F().TriplesPer1000, 5 * c.factor, 1e-9);
    EXPECT_NEAR(F().DoublesPer1000, 40 * c.factor, 1e-9);
    EXPECT_EQ(F().WalksPer1000, 80);
  }
}

TEST_F(ParkFactorsTest, ExtraBaseHitsStayWithinHalfAndHalfAgainButHitsDoNot) {
  SetPark(3, 180);
  ApplyParkFactors();
  // The factor of 1.8 reaches hits in full, while home runs stop at 1.5 and give 30 instead of 36.
  EXPECT_NEAR(F().HitsPer1000, 360, 1e-9);
  EXPECT_NEAR(F().HomeRunsPer1000, 30, 1e-9);
  SetPark(3, 40);
  SetValues(200, 40, 5, 20, 80, 8, 150);
  ApplyParkFactors();
  EXPECT_NEAR(F().HitsPer1000, 80, 1e-9);
  EXPECT_NEAR(F().HomeRunsPer1000, 10, 1e-9);
}

TEST_F(ParkFactorsTest, ProjectionLeagueReadsTheGameParkAtThePlayersSeason) {
  league::League().teams.TeamTable[5].Set(tm::Year, 2017);
  F().BatterYear = F().PitcherYear = 2016;
  // The fixture filled 2000 only. The home parks need neutral 2016 entries so that the game park's
  // 110 is the one factor at work; reading 2017 would give 260 hits.
  for (int park = 1; park <= 3; ++park) SetPark(park, 100, 2016);
  SetPark(3, 110, 2016);
  SetPark(3, 130, 2017);
  ApplyParkFactors();
  EXPECT_NEAR(F().HitsPer1000, 220, 1e-9);
}

TEST_F(ParkFactorsTest, FactorsTheTablesDoNotHoldCountAsNeutral) {
  struct Case {
    int gamePark, gameStored, batterStored, batterYear;
  };
  // An unfilled park byte, a park index outside the table, a batter's season outside it.
  const Case cases[] = {{3, 0, 100, 2000}, {0, 150, 100, 2000}, {1001, 150, 100, 2000}, {3, 100, 150, 1870}};
  for (const Case& c : cases) {
    SetPark(3, c.gameStored);
    SetPark(1, c.batterStored);
    league::Game().ParkIndex = c.gamePark;
    F().BatterYear = c.batterYear;
    SetValues(200, 40, 5, 20, 80, 8, 150);
    ApplyParkFactors();
    EXPECT_NEAR(F().HitsPer1000, 200, 1e-9) << c.gamePark << " " << c.gameStored << " " << c.batterYear;
  }
}

TEST_F(ParkFactorsTest, HomeParkBelowOneIsTakenAsParkOne) {
  F().BatterHomePark = 0;
  F().PitcherHomePark = -3;
  SetPark(1, 120);
  ApplyParkFactors();
  // The corrected park number is written back to the finder state, not just used for the lookup.
  EXPECT_EQ(F().BatterHomePark, 1);
  EXPECT_EQ(F().PitcherHomePark, 1);
  // Both players now share park 1, whose 120 counts as 1.1 for each, so hits are divided by 1.1 x
  // 1.1.
  EXPECT_NEAR(F().HitsPer1000, 200 / 1.21, 1e-9);
}

}  // namespace
}  // namespace halvar::engine
