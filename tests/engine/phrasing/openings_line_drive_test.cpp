// The line-drive opening over scripted draws and over many seeded plays.
#include "engine/phrasing/openings_fixture.h"

namespace halvar::engine::testing {
namespace {

using enum ResultCode;

using LineDriveOpeningTest = BattedBallOpeningTest;

// At an infielder the pause form does not split: "lined to short" stays on one line without dots,
// and that line itself gets the cue 2.
TEST_F(LineDriveOpeningTest, PauseFormStaysOnOneLineAtAnInfielder) {
  Ball(6, 6, "M", LineOut);
  TheGame().LocationText[6] = "to short";
  QueueDraws({{2, 5},                                  // batter word
              {2, 10}, {2, 5}, {5, 10}, {2, 3}, {5, 10}, // no leap
              {50, 100}, {50, 100}, {50, 100}, {5, 5},  // vetoes
              {1, 10},                                  // "lined"
              {1, 10}, {2, 20}});                       // current line, pause form
  DescribeLineDriveStart();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"lined to short"}));
  EXPECT_EQ(TheGame().BattedBallLine, 1);
  EXPECT_EQ(PlayLineCue(1), 2);
}

// The same pause draw at an outfielder gives two lines, the first ending in dots. The flag for a
// liner to the outfield stays off for this short one, although the left fielder has the ball.
TEST_F(LineDriveOpeningTest, PauseFormSplitsAtAnOutfielder) {
  Ball(7, 7, "S", LineOut);
  TheGame().LocationText[7] = "to left";
  // Three draws fewer than at the infielder come before the vetoes, so the two queues cannot be
  // swapped.
  QueueDraws({{2, 5}, {2, 3}, {5, 10}, {50, 100}, {50, 100}, {50, 100}, {5, 5}, {1, 10}, {1, 10}, {2, 20}});
  DescribeLineDriveStart();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"lined..", "to left"}));
  EXPECT_FALSE(TheGame().LinerToOutfield);
}

// The total of 13 matters more than the text: all four going-back tests are drawn even after the
// first has failed. Stopping early would give the same lines but shift the draws of whatever comes
// next.
TEST_F(LineDriveOpeningTest, GoingBackTestDrawsAllFourForATriple) {
  Ball(8, 78, "M", Triple);
  TheGame().LocationText[78] = "to left center";
  QueueDraws({{2, 5},                         // batter word
              {2, 3},                         // no dive
              {50, 100}, {5, 5},              // vetoes
              {1, 10}, {2, 4},                // "lined", not hammered
              {1, 10}, {2, 20},               // current line, pause form
              {1, 10},                        // "well hit"
              {2, 2}, {10, 10}, {2, 2}, {2, 2}});  // no going back
  DescribeLineDriveStart();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"lined..", "to left center", "well hit"}));
  EXPECT_EQ(TheGame().GoingBackSaid, 0);
  EXPECT_EQ(formulas::RandomDrawCount(), 13u);
}

TEST_F(LineDriveOpeningTest, HomeRunCrowdSounds) {
  struct Case {
    int battingSide, nextSound, battedLineSound;
  };
  // With the visitors batting, just the line after the pitch text is checked, and -1 marks the
  // batted-ball line as not compared. With the home side batting both must carry sound 61.
  for (const Case c : {Case{1, 70, -1}, Case{2, 61, 61}}) {
    for (int seed = 1; seed <= 50; ++seed) {
      SetUp();
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      TheGame().BattingSide = c.battingSide;
      // Gives the other side: 3 - 1 = 2 and 3 - 2 = 1.
      TheGame().FieldingSide = 3 - c.battingSide;
      Ball(8, 8, "L+", HomeRun);
      DescribeLineDriveStart();
      const auto& g = TheGame();
      EXPECT_EQ(g.LineCrowdSound[2], c.nextSound);
      if (c.battedLineSound > 0) {
        EXPECT_EQ(g.LineCrowdSound[g.BattedBallLine], c.battedLineSound);
      }
      EXPECT_TRUE(g.LinerToOutfield);
    }
  }
}

TEST_F(LineDriveOpeningTest, HomeSingleAtAnInfielderNotHitAtHim) {
  for (int seed = 1; seed <= 100; ++seed) {
    SetUp();
    formulas::SeedRandom(static_cast<std::uint64_t>(seed));
    TheGame().BattingSide = 2;
    TheGame().FieldingSide = 1;
    Ball(6, 56, "M", Single);
    // Taken before the play, so entry + 1 is the line after the one that was current then. It must
    // carry neither of the two home run sounds, 70 or 61.
    const int entry = TheGame().PlayLineCount;
    DescribeLineDriveStart();
    const auto& g = TheGame();
    EXPECT_EQ(g.LineCrowdSound[entry + 1] == 70 || g.LineCrowdSound[entry + 1] == 61, false);
    // Once the fielder makes a move the crowd waits, so the sound and its level are checked just
    // for plays without one. The level is drawn from a range that includes 0.22 and excludes 0.47.
    if (g.DiveFlag + g.LeapFlag + g.ComingInFlag == 0) {
      const int line = g.PlayLineCount;
      EXPECT_EQ(g.LineCrowdSound[line], 60);
      EXPECT_GE(g.LineCrowdLevel[line], 0.22);
      EXPECT_LT(g.LineCrowdLevel[line], 0.47);
    }
  }
}

TEST_F(LineDriveOpeningTest, MovesThatCannotHappen) {
  struct Case {
    int fielder, location;
    const char* depth;
    ResultCode code;
    DoubleType doubleKind;
  };
  // The first three rows are an extra-base hit, a catch and an error on which no dive or leap may
  // occur. The two singles allow such moves, and for them just the wording rule is checked.
  const Case cases[] = {{8, 78, "L", Double, DoubleType::Hustle},
                        {7, 70, "L++", FlyOut, DoubleType::None},
                        {8, 78, "L++", FlyOutError, DoubleType::None},
                        {6, 56, "M", Single, DoubleType::None},
                        {8, 8, "S", Single, DoubleType::None}};
  for (const Case& c : cases) {
    for (int seed = 1; seed <= 60; ++seed) {
      SetUp();
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      Rate(c.fielder, 3);
      Ball(c.fielder, c.location, c.depth, c.code);
      // Set after SetUp, which would clear it. The rule is tried with a hustle double, which is
      // told apart from other doubles by this field alone.
      TheGame().DoubleHitKind = c.doubleKind;
      DescribeLineDriveStart();
      const auto& g = TheGame();
      SCOPED_TRACE(std::string(ResultCodeWord(c.code)) + " " + c.depth + " seed " + std::to_string(seed));
      if (c.code != Single) {
        EXPECT_EQ(g.DiveFlag, 0);
        EXPECT_EQ(g.LeapFlag, 0);
      }
      // A move keeps the play in doubt, so a line that already says it is a hit would spoil the
      // call.
      if (g.DiveFlag + g.LeapFlag + g.ComingInFlag > 0) {
        for (const std::string& line : Lines()) {
          EXPECT_EQ(line.find("a base hit"), std::string::npos) << line;
          EXPECT_EQ(line.find("a single"), std::string::npos) << line;
        }
      }
    }
  }
}

}  // namespace
}  // namespace halvar::engine::testing
