// The fly-ball opening with its flight remarks and fielder moves.
#include "engine/phrasing/openings_fixture.h"

namespace halvar::engine::testing {
namespace {

using enum ResultCode;

using FlyBallOpeningTest = BattedBallOpeningTest;

TEST_F(FlyBallOpeningTest, FlyStraightAtTheCenterFielderNamesHim) {
  Ball(8, 8, "M", FlyOut);
  // Draws are used strictly in this order. An entry {2, 5} is queued as (2 - 0.5) / 5 = 0.3, the
  // middle of the band that gives 2 out of 5, so rounding cannot tip it. One draw more or less in
  // the opening shifts the meaning of all that follow.
  QueueDraws({Spread, {2, 5}, Spread,           // depth phrase, location words
              {2, 3}, {1, 20},                  // no pop-up
              {1, 10}, {5, 25}, Spread,         // current line, shape 5
              {2, 3}, {2, 50}, {1, 25},         // not playable, no wind tricks
              {1, 40}, {1, 40},                 // no wind holding or carrying
              {50, 100},                        // no veto on the right fielder
              {2, 2}, {2, 10}, {2, 5}});        // under it; no wall
  DescribeFlyBallStart();
  const auto& g = TheGame();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"S24 to Center", "he's under it"}));
  EXPECT_EQ(g.FielderNamed, 1);
  EXPECT_EQ(g.UnderItFlag, 1);
  EXPECT_EQ(g.BattedBallLine, 1);
  EXPECT_EQ(g.LineCrowdSound[1], 70);
  EXPECT_DOUBLE_EQ(g.LineCrowdLevel[1], 0.3);
}

// Pins down just the first line and the flags. The number of later lines is left open, but at
// least two must exist. A ball hit this deep must leave no dive, leap or waiting fielder behind.
TEST_F(FlyBallOpeningTest, SluggerRemarkComesFirst) {
  Ball(7, 7, "L++", HomeRun);
  QueueDraws({Spread, {2, 5}, Spread, {1, 4}, {2, 3}, {2, 3}, {2, 10}, {1, 10}, {2, 4}, {3, 13}});
  DescribeFlyBallStart();
  const auto lines = Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Batter nailed this one!");
  EXPECT_EQ(TheGame().BatterNamed, 1);
  EXPECT_EQ(TheGame().DiveFlag, 0);
  EXPECT_EQ(TheGame().LeapFlag, 0);
  EXPECT_EQ(TheGame().UnderItFlag, 0);
}

TEST_F(FlyBallOpeningTest, WindEffectByLocationAndFieldPart) {
  struct Case {
    int location;
    const char* wind;
    int percent;
  };
  // The percentage tells how much of the wind counts, not which way it blows: "In from LF" and
  // "Out to RF" both give 100 at their own field. The opposite field gives 20, a neighboring gap
  // 40, and cross winds or an infield location 0.
  const Case cases[] = {{7, "In from LF", 100}, {70, "Out to RF", 20}, {8, "Out to CF", 50},
                        {9, "Out to RF", 100},  {78, "In from RCF", 40}, {89, "Out to LCF", 40},
                        {8, "None", 0},         {8, "Left to Right", 0}, {30, "Out to LF", 0}};
  for (const Case& c : cases) EXPECT_EQ(openings::WindEffectPercent(c.location, c.wind), c.percent) << c.wind;
}

// Runs 6 situations with 60 seeds each, 360 plays in all, and checks rules between the flags
// instead of exact words, since the wording depends on the draws.
TEST_F(FlyBallOpeningTest, SeededPlaysKeepTheirRules) {
  struct Case {
    int fielder, location;
    const char* depth;
    ResultCode code;
    const char* wind;
    int windSpeed;
  };
  // The first row names no fielder (0). The check below that the fielder lies between 7 and 9
  // therefore shows that the opening picks an outfielder itself.
  const Case cases[] = {{0, 8, "M", FlyOut, "None", 0},       {8, 8, "L++", HomeRun, "None", 0},
                        {8, 78, "L+", FlyOut, "Out to CF", 30}, {9, 90, "S", Foul, "Out to RF", 40},
                        {7, 7, "S", FlyOut, "In from LF", 40},  {8, 89, "L", Double, "None", 0}};
  for (const Case& c : cases) {
    for (int seed = 1; seed <= 60; ++seed) {
      // Must come before the seeding and the settings below: SetUp resets all state and seeds the
      // generator with 7, so a later call would make all 60 plays alike.
      SetUp();
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      for (int p = 7; p <= 9; ++p) Rate(p, 9);
      WindWords() = c.wind;
      TheGame().WindSpeed = c.windSpeed;
      Ball(c.fielder, c.location, c.depth, c.code);
      // Read before the play so that the difference can be compared with the flag: a crash raises
      // the count by exactly 1, and no crash leaves it alone.
      const int crashes = TheGame().WallCrashCount;
      DescribeFlyBallStart();
      const auto& g = TheGame();
      const std::string depth = c.depth;
      SCOPED_TRACE(depth + " " + std::string(ResultCodeWord(c.code)) + " seed " + std::to_string(seed));
      EXPECT_GE(g.BallFielder, 7);
      EXPECT_LE(g.BallFielder, 9);
      EXPECT_EQ(g.ChasingFielderName, g.FielderNameByPosition[g.BallFielder]);
      if (depth == "L++") {
        EXPECT_EQ(g.DiveFlag + g.LeapFlag + g.UnderItFlag, 0);
      }
      if (depth == "L+" || depth == "S") {
        EXPECT_EQ(g.WindCarryingFlag, 0);
      }
      if (depth == "S") {
        EXPECT_EQ(g.WindHoldingFlag, 0);
      }
      // A drifting fielder has time, so he cannot also be coming in, diving or chasing on the same
      // ball.
      if (g.DriftFlag == 1) {
        EXPECT_EQ(g.ComingInFlag + g.DiveFlag + g.ChaseFlag, 0);
        EXPECT_NE(depth, "L+");
      }
      if (c.code == Foul && g.DiveFlag == 1) {
        EXPECT_EQ(g.ComingInFlag, 0);
      }
      EXPECT_EQ(g.WallCrashCount - crashes, g.WallCrashFlag);
      if (g.WallCrashFlag == 1) {
        EXPECT_EQ(g.WallCrashPlayer, g.BallFielder);  // player p plays position p
        bool found = false;
        // Play lines are numbered from 1 and the last one counts. The crash text may stand on any
        // of them, and the hit sound has to sit on that same line.
        for (int line = 1; line <= g.PlayLineCount; ++line) {
          if (PlayLineText(line).find("wall!") != std::string::npos) {
            found = true;
            EXPECT_EQ(g.LineHitSound[line], 129);
          }
        }
        EXPECT_TRUE(found);
      }
      EXPECT_EQ(g.LineCrowdSound[g.BattedBallLine], 70);  // the visitors bat
    }
  }
}

}  // namespace
}  // namespace halvar::engine::testing
