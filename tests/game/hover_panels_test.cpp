// The scoreboard's hover panels.
#include "game/hover_panels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/state_reset.h"
#include "records/team_record.h"
#include "support/fresh_state.h"

namespace halvar::game {
namespace {

engine::GameState& G() { return engine::TheGame(); }

// The count goes up before it is used as the index, so the first play lands in slot 1 and slot 0
// stays empty. The blanks put round the text give the panel something to trim: the half-inning
// test expects "Smith singles" without them.
void Log(int inning, int side, const std::string& text) {
  auto& g = G();
  ++g.PlayLogCount;
  auto& e = g.PlayLog[static_cast<std::size_t>(g.PlayLogCount)];
  e.Inning = inning;
  e.BattingSide = side;
  e.Description = "  " + text + " ";
}

// The top of the third: the visitors (Boston) at bat, each half-inning so far logged.
void Stage() {
  // Tests call this again in mid-test, so everything left by the previous stage has to go before
  // the new values are set.
  platform::ResetAllState();
  league::League().teams.TeamTable[1].Set(records::team::City, "Boston");
  league::League().teams.TeamTable[2].Set(records::team::City, "New York");
  league::Game().SideTeamNumber[1] = 1;
  league::Game().SideTeamNumber[2] = 2;
  auto& g = G();
  g.Inning = 3;
  g.BattingSide = 1;
  g.FieldingSide = 2;
  // With the play added after the loop this makes five entries: 1-1, 1-2, 2-1, 2-2 and 3-1. The
  // home half of the third has none, which the Hide case for row 2, inning 3 relies on.
  for (int inning = 1; inning <= 2; ++inning)
    for (int side = 1; side <= 2; ++side) Log(inning, side, "play " + std::to_string(inning) + "-" + std::to_string(side));
  Log(3, 1, "Smith singles");
}

class HoverPanelsTest : public halvar::testing::FreshStateTest {
 protected:
  HoverPanelsTest() { Stage(); }
};

TEST_F(HoverPanelsTest, TheBoxScoreWaitsForTheGameToLeaveItsStart) {
  auto& g = G();
  g.Inning = 1;
  EXPECT_FALSE(GameHasLeftItsStart());
  const struct {
    const char* what;
    void (*stage)();
  } moves[] = {
      {"a runner", [] { G().RunnerOnBase[2] = 5; }},
      {"an out", [] { G().Outs = 1; }},
      {"the home half", [] { G().BattingSide = 2; }},
      {"a run", [] { G().RunsBySide[1] = 1; }},
      {"a later inning", [] { G().Inning = 2; }},
  };
  // Each move starts from a fresh stage put back to the first inning, so that one change alone
  // must make the answer true.
  for (const auto& m : moves) {
    SCOPED_TRACE(m.what);
    Stage();
    G().Inning = 1;
    m.stage();
    EXPECT_TRUE(GameHasLeftItsStart());
  }
}

TEST_F(HoverPanelsTest, TheBoxEndsWithTheSecondSidesPitchers) {
  const std::vector<std::string> box = {
      "Boston", "   Pitcher  IP H R ER BB SO ERA", "Ruffing 9 5 2 2 1 4 3.10", "",
      "New York", "   Pitcher  IP H R ER BB SO ERA", "Grove 9 7 3 3 2 6 2.90", "", "Substitutions", "more"};
  // The 7 counts the lines through Grove's; the blank line, the substitutions and what follows are
  // left out.
  EXPECT_EQ(LastBoxLineShown(box), 7);
  const std::vector<std::string> noEra = {"Boston", "line", "", "New York", "line"};
  // No line here holds the ERA heading, so the whole box of five lines is shown.
  EXPECT_EQ(LastBoxLineShown(noEra), 5);
  const MouseOverBoxLayout l = LayOutMouseOverBox({0, 0, 10000, 6000}, {3000, 100, 4000, 1000}, 7, 12, 800, 300);
  EXPECT_DOUBLE_EQ(l.fontSize, 9);
  // The width is 9000 - 500 = 8500, the height 2016 + 300 = 2316, and the top is the lower edge of
  // the second rectangle, 100 + 1000.
  EXPECT_DOUBLE_EQ(l.panel.width, 10000 * 0.9 - 500);
  EXPECT_DOUBLE_EQ(l.panel.height, 7 * 9 * 32 + 300);
  EXPECT_DOUBLE_EQ(l.panel.top, 1100);
}

TEST_F(HoverPanelsTest, ThePointerFindsItsRowAndTheColumnsInning) {
  const std::vector<double> widths = {1000, 300, 300, 300};
  const std::vector<double> heights = {200, 250, 250};
  const std::vector<int> innings = {0, 1, 2, 3};
  // The name column is 1000 wide, and a pointer exactly on its right edge still belongs to it.
  EXPECT_TRUE(CellUnderPointer(1000, 300, widths, heights, innings).nameColumn);
  // The first inning's column runs from 1000 to 1300 and row 1 from 200 to 450, so (1100, 300)
  // falls in both.
  const ScoreGridCell visitorFirst = CellUnderPointer(1100, 300, widths, heights, innings);
  EXPECT_EQ(visitorFirst.row, 1);
  EXPECT_EQ(visitorFirst.inning, 1);
  EXPECT_EQ(CellUnderPointer(1300, 500, widths, heights, innings).inning, 2);  // a shared border: the later column
  EXPECT_EQ(CellUnderPointer(1300, 500, widths, heights, innings).row, 2);
  // The columns end at 1900, so 5000 is past them all and gives inning 0.
  EXPECT_EQ(CellUnderPointer(5000, 100, widths, heights, innings).inning, 0);
}

TEST_F(HoverPanelsTest, TheHalfInningPanelListsThatHalfsPlays) {
  const struct {
    const char* what;
    ScoreGridCell cell;
    HalfInningAction action;
  } cases[] = {
      {"the visitors' first", {false, 1, 1}, HalfInningAction::Show},
      {"the same cell again", {false, 1, 1}, HalfInningAction::Keep},
      {"the home half not yet begun", {false, 2, 3}, HalfInningAction::Hide},
      {"the visitors' half of this inning", {false, 1, 3}, HalfInningAction::Show},
      {"an inning to come", {false, 1, 4}, HalfInningAction::Hide},
      {"the heading row", {false, 0, 2}, HalfInningAction::Hide},
  };
  // The cases run in order without a new stage between them: the second is Keep only because the
  // first has just shown the same cell.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HalfInningPanelFor(c.cell), c.action);
  }
  const HalfInningPlays third = HalfInningPanelTexts(3, 1);
  EXPECT_EQ(third.header, "Boston 3rd Inning");
  ASSERT_EQ(third.plays.size(), 1u);
  EXPECT_EQ(third.plays[0], "Smith singles");
  EXPECT_EQ(HalfInningPanelTexts(21, 2).header, "New York 21th Inning");
}

TEST_F(HoverPanelsTest, AHalfInningShowsItsFirstTwentyPlays) {
  // With "Smith singles" already logged the half holds 26 plays. The first twenty are that one and
  // pitches 0 to 18, so the last one shown is "pitch 18".
  for (int k = 0; k < 25; ++k) Log(3, 1, "pitch " + std::to_string(k));
  const HalfInningPlays third = HalfInningPanelTexts(3, 1);
  ASSERT_EQ(third.plays.size(), 20u);
  EXPECT_EQ(third.plays[19], "pitch 18");
}

}  // namespace
}  // namespace halvar::game
