// The grounder opening over scripted draws and over many seeded plays.
#include "engine/core/finder_state.h"
#include "engine/phrasing/openings_fixture.h"

namespace halvar::engine::testing {
namespace {

using enum ResultCode;

using GrounderOpeningTest = BattedBallOpeningTest;

// A ball at the catcher is made soft whatever it was before: the force goes in as "L" and comes
// out as "S". The pause form ends the verb with two dots and moves the place to its own line, and
// the opening stops there without marking a batted-ball line or a fielder.
TEST_F(GrounderOpeningTest, CatcherBallIsSoftAndPausesBeforeTheLocation) {
  Ball(2, 2, "L", GroundBall);
  QueueDraws({Spread, {2, 4}, {2, 5}, {5, 10},  // opening: "chopped"
              {2, 200}, {2, 500},               // no deflection, no broken bat
              {50, 100}, {100, 100},            // dive vetoes
              {8, 10}, {2, 20},                 // next line, the pause form
              {2, 2}, {2, 30}, {2, 3}, {2, 300}, {2, 4}});
  DescribeGrounderStart();
  EXPECT_EQ(Finder().GrounderForce, "S");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"here's the pitch", "chopped..", "in front of the plate"}));
  EXPECT_EQ(TheGame().BattedBallLine, 0);
  EXPECT_EQ(TheGame().FieldingTold, 0);
}

// The high hop needs just six draws, as the opening ends after one line made of phrase groups 21
// and 11.
TEST_F(GrounderOpeningTest, HighHopSingleWritesOneLineAndNoDive) {
  Ball(6, 56, "M", Single);
  TheGame().SingleHitKind = SingleHitKind::HighHop;
  QueueDraws({Spread, Spread, {2, 3}, {2, 5}, {2, 200}, {1, 2}});
  DescribeGrounderStart();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"here's the pitch", "S21 S11"}));
  EXPECT_EQ(TheGame().HighHopSingle, 1);
  EXPECT_EQ(TheGame().DiveFlag, 0);
}

TEST_F(GrounderOpeningTest, SacrificeBuntToThirdEndsOnTheLeftSideWithoutCues) {
  Ball(5, 50, "M", GoodBunt);
  TheGame().SacrificeBuntOn = engine::CallState::On;
  // The same seven draws as in the next test, so the two differ just in fielder and location. Here
  // the ball is on the third base line and the words say so; there it is merely the left side.
  QueueDraws({Spread, Spread, {2, 4}, {2, 5}, {5, 10}, {7, 10}, {1, 2}});
  DescribeGrounderStart();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"here's the pitch", "bunted on the ground", "third base line"}));
  EXPECT_EQ(TheGame().BuntLaidDown, 1);
  EXPECT_EQ(TheGame().BuntToLeftSide, 1);
  for (int line = 0; line <= 3; ++line) EXPECT_EQ(PlayLineCue(line), 0);
}

TEST_F(GrounderOpeningTest, SacrificeBuntToShortDrawsTheThirdBaseLineTestAnyway) {
  Ball(6, 56, "M", GoodBunt);
  TheGame().SacrificeBuntOn = engine::CallState::On;
  QueueDraws({Spread, Spread, {2, 4}, {2, 5}, {5, 10}, {7, 10}, {1, 2}});
  DescribeGrounderStart();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"here's the pitch", "bunted on the ground", "left side"}));
  // The left-side flag does not depend on the line words: it is set for the shortstop as it is for
  // the third baseman.
  EXPECT_EQ(TheGame().BuntToLeftSide, 1);
  // The line test's draw is made away from the third-base line too.
  EXPECT_EQ(formulas::RandomDrawCount(), 7u);
}

TEST_F(GrounderOpeningTest, OpeningTakesOverTheCurrentLineAndItsCue) {
  for (int i = 2; i <= 10; ++i) AppendPlayLine("line " + std::to_string(i));
  SetPlayLineCue(9, 2);
  Ball(4, 4, "M", GroundBall);
  QueueDraws({Spread, Spread, {2, 3}, {2, 5},     // location, opening phrase
              {2, 25}, {2, 200}, {2, 2},          // no deflection
              {2, 500}, {50, 100}, {100, 100},    // no broken bat, vetoes
              {3, 10}, {5, 20},                   // stays on line 10, standard form
              {9, 10}, {2, 4}, {2, 2},            // no hits line, no single
              {1, 2}, Spread,                     // routine grounder
              {2, 5}, {2, 5}, {2, 2}, {2, 20},    // no nubber, no shift, no bat line
              {2, 2}, {1, 30}, {2, 3}, {1, 10}}); // no fielder line; the hop line
  DescribeGrounderStart();
  EXPECT_EQ(TheGame().PlayLineCount, 10);
  EXPECT_EQ(PlayLineText(10), "one hop to Second at second");
  EXPECT_EQ(TheGame().BattedBallLine, 10);
  EXPECT_EQ(PlayLineCue(10), 2);
  EXPECT_EQ(PlayLineCue(9), 0);
  EXPECT_EQ(TheGame().FieldingTold, 1);
  EXPECT_EQ(TheGame().FielderNamed, 1);
}

// No draws are queued, so the wording follows the seed from SetUp. Just the stored location words
// are checked, which the opening overwrites for later pickers to read.
TEST_F(GrounderOpeningTest, RightSideGrounderReplacesTheLocationWords) {
  Ball(4, 43, "M", GroundBall);
  TheGame().RightSideGrounder = 1;
  DescribeGrounderStart();
  EXPECT_EQ(TheGame().LocationText[43], "to the right side");
}

// Seeded plays: what must hold whatever the draws give.
TEST_F(GrounderOpeningTest, SeededPlaysKeepTheirRules) {
  struct Case {
    int fielder, location;
    const char* flight;
    ResultCode code;
    int battingSide;
  };
  // Each row aims at one rule below: the catcher's soft ball, no deflection when the pitcher
  // fields it himself, the ball to the right side at 43, and no dive on a soft ball or an error.
  // The fourth row has the home side batting.
  const Case cases[] = {{2, 2, "L", GroundBall, 1}, {1, 1, "L", Single, 1}, {6, 56, "L", Single, 1},
                        {4, 43, "M", GroundBall, 2}, {5, 50, "S", GroundBallError, 1}, {6, 6, "L+", BangBang, 1}};
  for (const Case& c : cases) {
    for (int seed = 1; seed <= 60; ++seed) {
      // Comes first in each pass, since it clears the ratings, sides and generator that the next
      // lines set.
      SetUp();
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      Rate(c.fielder, 5);
      if (c.battingSide == 2) {
        TheGame().BattingSide = 2;
        TheGame().FieldingSide = 1;
        // The fixture fills the positions of side 2 alone. When side 1 takes the field it needs
        // its own, again with player p at position p.
        for (int p = 1; p <= 9; ++p) TheGame().FieldersByPosition[1][p] = p;
      }
      Ball(c.fielder, c.location, c.flight, c.code);
      DescribeGrounderStart();
      const auto& g = TheGame();
      SCOPED_TRACE(std::string(ResultCodeWord(c.code)) + " at " + std::to_string(c.location) + " seed " +
                   std::to_string(seed));
      if (c.fielder == 2) {
        EXPECT_EQ(Finder().GrounderForce, "S");
      }
      if (c.fielder == 1) {
        EXPECT_FALSE(g.DeflectedOffPitcher);
      }
      if (std::string(c.flight) == "S" || c.code == GroundBallError) {
        EXPECT_EQ(g.DiveFlag, 0);
      }
      for (const std::string& line : Lines()) {
        // The length limit holds for each line, whatever phrases were joined to make it.
        EXPECT_LE(line.size(), 60u);
        // While a dive is pending the outcome is still open, so no line may give away the hit.
        if (g.DiveFlag == 1) {
          EXPECT_EQ(line.find("a base hit"), std::string::npos);
          EXPECT_EQ(line.find("a single"), std::string::npos);
        }
      }
      if (c.location == 43) {
        // Not hit at the second baseman: no fielder, hop or charge line.
        EXPECT_EQ(g.FieldingTold, 0);
        EXPECT_EQ(g.FielderCharged, 0);
        // Without a dive the last line carries the crowd sound expected for the home side at bat.
        // A dive leaves this unchecked.
        if (g.DiveFlag == 0) {
          EXPECT_EQ(g.LineCrowdSound[g.PlayLineCount], 60);
        }
      }
    }
  }
}

}  // namespace
}  // namespace halvar::engine::testing
