// The estimated pitch count of a full outing: window measures and estimate.
#include <gtest/gtest.h>

#include "league/loader/daily_status.h"

namespace halvar::league {
namespace {

// A workhorse starter of 1985: 30 starts, 10 complete games, 900 batters,
// 600 outs, 60 walks, 150 strikeouts, 3.8 pitches per batter.
PitchEstimateInput Starter() {
  PitchEstimateInput in;
  in.G = 30;
  in.GS = 30;
  in.CG = 10;
  in.BF = 900;
  in.OUTS = 600;
  in.BB = 60;
  in.K = 150;
  in.PPB = 3.8;
  in.Year = 1985;
  in.League = 2;
  return in;
}

// A closer of 2005: 60 games, no starts, 25 saves, 300 batters, 210 outs.
PitchEstimateInput Closer() {
  PitchEstimateInput in;
  in.G = 60;
  in.SV = 25;
  in.BF = 300;
  in.OUTS = 210;
  in.PPB = 3.8;
  in.Year = 2005;
  in.League = 2;
  return in;
}

TEST(PitchEstimateTest, WorkhorseStarterVariants) {
  struct Case {
    const char* what;
    int league, year;
    double bb, k;
    bool alternate;
    int expected;
  };
  const Case cases[] = {
      // 120.84, raised to 124 by the complete-game ratio, times 0.92 for no replay games.
      {"plain", 2, 1985, 60, 150, false, 114},
      {"league 1 after 1972 adds 4", 1, 1985, 60, 150, false, 118},
      {"league 2 of 1973 adds 4", 2, 1973, 60, 150, false, 118},
      {"league 2 of 1974 does not", 2, 1974, 60, 150, false, 114},
      {"alternate reality: 132.924", 2, 1985, 60, 150, true, 122},
      {"control bonus 25 for 449 > 320", 2, 1985, 200, 300, false, 137},
  };
  for (const Case& c : cases) {
    PitchEstimateInput in = Starter();
    in.League = c.league;
    in.Year = c.year;
    in.BB = c.bb;
    in.K = c.k;
    in.AlternateReality = c.alternate;
    const PitchEstimate e = EstimatePitchCount(in);
    EXPECT_EQ(e.E, c.expected) << c.what;
  }
  const PitchEstimate e = EstimatePitchCount(Starter());
  EXPECT_NEAR(e.CGR, 10 / 30.1, 1e-12);
  EXPECT_NEAR(e.R, 124 * 0.92, 1e-9);
  EXPECT_EQ(e.B, 0);  // 179.7 is not above 240
  EXPECT_EQ(e.SG, 162);
  EXPECT_FALSE(e.O);
}

TEST(PitchEstimateTest, ClosersAreRaisedBySavesAndLongOutings) {
  EXPECT_EQ(EstimatePitchCount(Closer()).E, 25);  // 20.14 raised to 25 (25 / 60.1 > 0.3)
  PitchEstimateInput longer = Closer();
  longer.OUTS = 270;  // 1.498 innings a game
  EXPECT_EQ(EstimatePitchCount(longer).E, 50);
  PitchEstimateInput fewSaves = longer;
  fewSaves.SV = 19;  // step 14 still applies (19 / 60.1 > 0.3), step 15 needs 20
  EXPECT_EQ(EstimatePitchCount(fewSaves).E, 25);
}

TEST(PitchEstimateTest, OpenerSkipsTheStarterFloors) {
  PitchEstimateInput in;
  in.G = 30;
  in.GS = 10;
  in.BF = 150;
  in.OUTS = 135;  // 1.495 innings a game
  in.PPB = 4;
  in.Year = 2019;
  in.League = 2;
  const PitchEstimate opener = EstimatePitchCount(in);
  EXPECT_TRUE(opener.O);
  EXPECT_EQ(opener.E, 22);  // 21.2 raised to 15 x 1.495
  in.Year = 2017;
  const PitchEstimate starter = EstimatePitchCount(in);
  EXPECT_FALSE(starter.O);
  EXPECT_EQ(starter.E, 83);  // floor 90 of a 10-start pitcher, times 0.92
}

TEST(PitchEstimateTest, ThreeStraightDaysWithSeventyFivePitchesRest) {
  PitchEstimateInput in = Closer();
  in.P = {0, 30, 25, 20, 0};
  const PitchEstimate rest = EstimatePitchCount(in);
  EXPECT_EQ(rest.N, 3);
  EXPECT_EQ(rest.R, 0);
  EXPECT_EQ(rest.E, 0);
  in.P = {0, 30, 25, 19, 0};
  EXPECT_EQ(EstimatePitchCount(in).E, 25);
}

TEST(PitchEstimateTest, SecondGameOfADoubleheaderCountsTodaysFirstGameTwice) {
  PitchEstimateInput in = Closer();
  in.P = {0, 18, 0, 0, 0};
  in.SecondGameOfDay = true;
  const PitchEstimate e = EstimatePitchCount(in);
  EXPECT_TRUE(e.D2);
  EXPECT_EQ(e.N, 2);
  EXPECT_NEAR(e.L, 34.2, 1e-9);
  in.SecondGameOfDay = false;
  const PitchEstimate f = EstimatePitchCount(in);
  EXPECT_EQ(f.N, 1);
  EXPECT_NEAR(f.L, 21.6, 1e-9);
}

TEST(PitchEstimateTest, WorkhorseWhoAlsoRelievesCarriesALightLoadLightly) {
  PitchEstimateInput in = Starter();
  in.G = 36;  // six relief games
  in.P = {0, 24, 0, 0, 0};
  EXPECT_EQ(EstimatePitchCount(in).L, 0);
  in.P = {0, 25, 0, 0, 0};
  EXPECT_NEAR(EstimatePitchCount(in).L, 30, 1e-9);
}

TEST(PitchEstimateTest, OldSeasonsGetAtMostTenMorePitches) {
  // R = 120 before the old-season step; no ramp outside a league game in progress.
  PitchEstimateInput in = Starter();
  in.CG = 0;
  in.PPB = 120 / (30 * 1.06);
  in.GameInProgress = true;
  in.LeagueGameType = false;
  in.Year = 1915;
  EXPECT_EQ(EstimatePitchCount(in).E, 130);  // 8.1 + 3.6 = 11.7, so 10
  in.Year = 1960;
  EXPECT_EQ(EstimatePitchCount(in).E, 125);  // 1.35 + 3.6
  in.Year = 1970;
  EXPECT_EQ(EstimatePitchCount(in).E, 120);
}

TEST(PitchEstimateTest, LongerReplayOutingsRaiseTheEstimate) {
  PitchEstimateInput in = Starter();
  in.CG = 0;
  in.rG = 10;
  in.rGS = 10;
  in.rOUTS = 270;  // 8.99 innings a replay game against 6.645 real: t held at 1.07
  // 120.84 x 1.05 (long real outings with replay games) / 1.07, then x 1.01
  // (more replay games than a fifth of his real ones).
  const PitchEstimate e = EstimatePitchCount(in);
  EXPECT_NEAR(e.R, 120.84 * 1.05 / 1.07 * 1.01, 1e-9);
  EXPECT_EQ(e.E, 120);
}

TEST(PitchEstimateTest, SwingmenWithoutCompleteGamesAreHeldTo120) {
  PitchEstimateInput in = Starter();
  in.GS = 20;  // a swingman without complete games
  in.CG = 0;
  in.BF = 1500;  // 50 batters a game
  const PitchEstimate e = EstimatePitchCount(in);
  EXPECT_EQ(e.E, 110);  // 135 (the first cap), then 120, times 0.92
}

}  // namespace
}  // namespace halvar::league
