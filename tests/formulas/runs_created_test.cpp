// Runs created per 26 outs: the formula, and the figure of the league-wide
// player table (the leader boards' "RC/27 Outs").
#include "formulas/runs_created.h"

#include <gtest/gtest.h>

#include "formulas/state.h"
#include "formulas/stat_line_fixture.h"
#include "support/fresh_state.h"

namespace halvar::formulas {
namespace {

using testing::Put;
using testing::PutRunning;

// In the first case A is 150 + 45 + 5 - 5 - 10 = 185, and C is 500 + 45 + 5 + 2 + 5 = 557. The
// outs are 500 - 150 plus 5 caught stealing and 10 double plays, 365; sacrifices count in C but
// not as outs.
TEST(RunsCreatedFormulaTest, WorkedExamples) {
  struct Case {
    RunsCreatedLine line;
    double expected;
  };
  const Case cases[] = {
      // A = 185, B = 270.139, C = 557, outs 365.
      {{.AtBats = 500, .Hits = 150, .Doubles = 30, .Triples = 5, .HomeRuns = 20, .UnintentionalWalks = 45,
        .HitByPitch = 5, .SacrificeHits = 2, .SacrificeFlies = 5, .Strikeouts = 100, .StolenBases = 10,
        .CaughtStealing = 5, .GroundedIntoDoublePlays = 10},
       (185 * 270.139 - 4) / 557 / (365.0 / 26)},
      // One home run in one at bat: outs 0, so the games are raised to 1.
      {{.AtBats = 1, .Hits = 1, .HomeRuns = 1}, 3.73},
      {{}, 0},
      // 52 at bats, 13 singles, 4 walks: 4.791875 per 1.5 games.
      {{.AtBats = 52, .Hits = 13, .UnintentionalWalks = 4}, 4.791875 / 1.5},
  };
  for (const Case& c : cases) EXPECT_NEAR(formulas::RunsCreatedPer26Outs(c.line), c.expected, 1e-9);
  // The formula itself may go below zero; only the text made from it is held at 0.0.
  EXPECT_LT(formulas::RunsCreatedPer26Outs({.AtBats = 10, .Strikeouts = 10}), 0);
}

// The 70 outs are at bats less hits, 100 - 30, and the 115 appearances add walks, hit batters and
// both kinds of sacrifice to the at bats. Raising games and appearances to at least 1 keeps short
// or empty lines from dividing by zero.
TEST(ClutchRunsAllowedTest, WorkedExamples) {
  struct Case {
    const char* name;
    LineCounts allowed;
    double expected;
  };
  const Case cases[] = {
      // 42 on base x 50.68 bases over 115 appearances, per 70 / 26 games, over 1.2.
      {"a season's batting against him",
       {.AtBats = 100, .Hits = 30, .Doubles = 5, .Triples = 1, .HomeRuns = 3, .Walks = 10, .HitByPitch = 2,
        .SacrificeHits = 1, .SacrificeFlies = 2},
       42 * 50.68 / 115 / (70.0 / 26) / 1.2},
      {"one home run: the games are raised to 1", {.AtBats = 1, .Hits = 1, .HomeRuns = 1}, 4 / 1.2},
      {"nothing faced: the appearances are raised to 1", {}, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(ClutchRunsAllowedPerGame(c.allowed), c.expected, 1e-9) << c.name;
}

class RunsCreatedPer27OutsTest : public halvar::testing::FreshStateTest {
 protected:

  // Slot 0 with place 40 addresses the league-wide table. The records are handed over directly, so
  // the selection need not match where a player is stored.
  void Compute(int set, int place = 40, int slot = 0) {
    formulas::StatSelection selection{slot, place, set};
    formulas::ComputeRunsCreatedPer27Outs(selection, &player, &playoff, {});
  }

  FormulaState& f = Formulas();
  records::PlayerRecord player;
  records::PlayoffStatsRecord playoff;
};

TEST_F(RunsCreatedPer27OutsTest, WorkedExamplesOverall) {
  struct Case {
    testing::Counts right;
    int sb, cs, gidp;
    const char* text;
  };
  // The second case is the 52 at bat example above: 39 outs make 1.5 games, and 4.791875 / 1.5 =
  // 3.19 shows as 3.2. In the fourth, 15 outs are less than one game and are raised to 26. A whole
  // figure loses its decimal (" 2"), but zero keeps it.
  const Case cases[] = {
      {{}, 0, 0, 0, " 0.0"},
      {{.ab = 52, .h = 13, .bb = 4}, 0, 0, 0, " 3.2"},
      {{.ab = 500, .h = 150, .d = 30, .t = 5, .hr = 20, .bb = 60, .k = 90, .ibb = 5, .hbp = 5, .sh = 2, .sf = 5},
       10, 4, 12, " 6.6"},
      {{.ab = 20, .h = 5, .bb = 2}, 0, 0, 0, " 2"},
      {{.ab = 10, .k = 10}, 0, 0, 0, " 0.0"},  // below 0: shown as none
  };
  for (const Case& c : cases) {
    // One record serves all cases, so it is cleared to keep the counts of one case out of the
    // next.
    player.Clear();
    Put(player.Batting(5), c.right);
    PutRunning(player.BattingExtra(2), c.sb, c.cs, c.gidp);
    // Filler that no case expects, so a text the call failed to write would show.
    f.RunsCreatedTexts = {"old", "old", "old"};
    Compute(2);
    EXPECT_EQ(f.RunsCreatedTexts[2], c.text) << c.right.ab;
    EXPECT_EQ(f.SideIndex, 4);
  }
}

TEST_F(RunsCreatedPer27OutsTest, SplitTextsDependOnLineAtBatsOnEntryButTheOverallDoesNot) {
  Put(player.Batting(1), {.ab = 100, .h = 30, .hr = 5});
  Put(player.Batting(4), {.ab = 300, .h = 80, .bb = 20});
  PutRunning(player.BattingExtra(1), 20, 0, 0);
  // LineAtBats is both input and output. On entry it must hold the at bats of both hands, since it
  // is the divisor for the left-handed share: 100 / 400 = 0.25, which gives the left 5 of the 20
  // steals and the right 15.
  f.LineAtBats = 400;
  Compute(1);
  const HandTexts fair = f.RunsCreatedTexts;
  EXPECT_DOUBLE_EQ(f.LeftHandedAtBatShare, 0.25);
  // A wrong total of 100 makes the left-handed share 1, so all steals go to that side. The overall
  // text uses the undivided steals and does not change.
  f.LineAtBats = 100;
  Compute(1);
  EXPECT_EQ(f.RunsCreatedTexts[2], fair[2]);
  EXPECT_NE(f.RunsCreatedTexts[1], fair[1]);  // the right-handed share of steals is now 0
  EXPECT_EQ(f.LineAtBats, 400);               // the overall line is left in the totals
  EXPECT_EQ(f.LineRunsBattedIn, 0);
}

TEST_F(RunsCreatedPer27OutsTest, ThirdSetUsesThePlayoffRecordForAllThree) {
  // The player's own record stays empty, so any figure other than 0.0 must come from the playoff
  // record. The same line fills all three texts, with no split by hand.
  Put(playoff.Batting(1), {.ab = 10, .h = 5, .d = 2});
  Put(playoff.Batting(2), {.ab = 12, .h = 3});
  PutRunning(playoff.BattingExtra(), 2, 1, 0);
  Compute(3, 12, 2);
  EXPECT_NE(f.RunsCreatedTexts[2], " 0.0");
  EXPECT_EQ(f.RunsCreatedTexts[0], f.RunsCreatedTexts[2]);
  EXPECT_EQ(f.RunsCreatedTexts[1], f.RunsCreatedTexts[2]);
}

TEST_F(RunsCreatedPer27OutsTest, OutOfRangeSelectionsComputeNothing) {
  struct Case {
    int set, place, slot;
  };
  // The highest place depends on the slot: 301 is refused for team slot 1, while slot 0 is tried
  // with 35001. The other cases are a slot above 4 and sets outside 1 to 3.
  const Case cases[] = {{3, 301, 1}, {3, 5, 5}, {2, 35001, 0}, {0, 5, 0}, {4, 5, 0}};
  Put(player.Batting(2), {.ab = 4, .h = 2});
  for (const Case& c : cases) {
    f.RunsCreatedTexts = {"a", "b", "c"};
    Compute(c.set, c.place, c.slot);
    // Unlike the pitching line, a refused selection leaves the old texts standing instead of
    // clearing them, so a caller cannot take an unchanged text for a fresh result.
    EXPECT_EQ(f.RunsCreatedTexts[0], "a") << c.set << " " << c.place;
    EXPECT_EQ(f.RunsCreatedTexts[2], "c");
  }
}

}  // namespace
}  // namespace halvar::formulas
