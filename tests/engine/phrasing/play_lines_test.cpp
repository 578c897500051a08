// The play-line buffer rules, the cue clean-up and the scoring notation cells.
#include "engine/phrasing/play_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/game_state.h"
#include "support/fresh_state.h"
#include "support/game_state_checks.h"

namespace halvar::engine {
namespace {

class PlayLinesTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    TheGame().BattingSide = 1;
    TheGame().ScorecardColumn[1] = 1;
    TheGame().ScorecardColumn[2] = 1;
  }
};

TEST_F(PlayLinesTest, LinesAreCutAndPaddedToSixty) {
  const std::string seventy(70, 'x');
  EXPECT_EQ(AppendPlayLine(seventy), 1);
  EXPECT_EQ(TheGame().PlayLines[1].Text.size(), 60u);
  EXPECT_EQ(PlayLineText(1), std::string(60, 'x'));
  AppendPlayLine("short");
  EXPECT_EQ(TheGame().PlayLines[2].Text, "short" + std::string(55, ' '));
  EXPECT_EQ(PlayLineText(2), "short");
  EXPECT_EQ(PlayLineText(0), "");
}

TEST_F(PlayLinesTest, WritingTheCurrentLineReplacesItAndExtendingJoinsWithoutItsBlanks) {
  AppendPlayLine("first");
  AppendPlayLine("provisional");
  WritePlayLine("Smith");
  EXPECT_EQ(TheGame().PlayLineCount, 2);
  ExtendPlayLine(" fields it");
  EXPECT_EQ(PlayLineText(2), "Smith fields it");
  AppendBangToPlayLine();
  EXPECT_EQ(PlayLineText(2), "Smith fields it!");
  EXPECT_EQ(PlayLineText(1), "first");
}

// The lines are written into the strings a clear left behind: nothing of an
// earlier play's longer line may show through, and a line may be rewritten
// from a view of its own text.
TEST_F(PlayLinesTest, ALineWrittenAfterAClearHoldsOnlyItsNewText) {
  AppendPlayLine(std::string(60, 'o'));
  AppendPlayLine("second line");
  ClearPlayLines();
  AppendPlayLine("new");
  EXPECT_EQ(TheGame().PlayLines[1].Text, "new" + std::string(57, ' '));
  AppendPlayLine("");
  EXPECT_EQ(TheGame().PlayLines[2].Text, std::string(60, ' '));
  const std::string& own = TheGame().PlayLines[1].Text;
  TheGame().PlayLineCount = 1;
  WritePlayLine(std::string_view(own).substr(1, 2));
  EXPECT_EQ(TheGame().PlayLines[1].Text, "ew" + std::string(58, ' '));
}

// A clear reaches every line a text went to, also past a count that was
// lowered again or raised by writing a line far down.
TEST_F(PlayLinesTest, ClearingReachesLinesPastTheCount) {
  auto& g = TheGame();
  AppendPlayLine("one");
  AppendPlayLine("two");
  AppendPlayLine("three");
  g.PlayLineCount = 1;
  SetPlayLine(g, 40, "far down", 5);
  g.PlayLineCount = 2;
  ClearPlayLines();
  for (int line : {1, 2, 3, 40}) EXPECT_EQ(g.PlayLines[static_cast<std::size_t>(line)], PlayLine{}) << line;
  AppendPlayLine("again");
  ClearPlayLines();
  EXPECT_EQ(g.PlayLines[1], PlayLine{});
}

TEST_F(PlayLinesTest, WritingWithNoLineDoesNothing) {
  WritePlayLine("lost");
  EXPECT_EQ(TheGame().PlayLineCount, 0);
  EXPECT_EQ(TheGame().PlayLines[0].Text, "");
}

TEST_F(PlayLinesTest, DotsOnALongLineKeepOnlyWhatFits) {
  for (int width : {58, 59, 60}) {
    ClearPlayLines();
    AppendPlayLine(std::string(static_cast<std::size_t>(width), 'a'));
    AppendDotsToPlayLine();
    const std::string expected = std::string(static_cast<std::size_t>(width), 'a') + "..";
    EXPECT_EQ(PlayLineText(1), expected.substr(0, 60)) << width;
  }
}

// A line past the 60 characters keeps its whole text beside the stored cut
// one; words added later go to both, the stored line growing as it always has.
TEST_F(PlayLinesTest, ALongLineKeepsItsWholeTextBesideTheStoredOne) {
  ClearPlayLines();
  const std::string whole = std::string(59, 'a') + " bcd";
  AppendPlayLine(whole);
  EXPECT_EQ(PlayLineText(1), std::string(59, 'a'));
  EXPECT_EQ(WholePlayLineText(1), whole);
  AppendDotsToPlayLine();
  EXPECT_EQ(PlayLineText(1), std::string(59, 'a') + ".");
  EXPECT_EQ(WholePlayLineText(1), std::string(59, 'a') + ".") << "the stored line changed under it";
  AppendPlayLine(std::string(61, 'x'));
  AppendDotsToPlayLine();
  EXPECT_EQ(PlayLineText(2), std::string(60, 'x'));
  EXPECT_EQ(WholePlayLineText(2), std::string(61, 'x') + "..");
  AppendPlayLine("short");
  EXPECT_EQ(WholePlayLineText(3), "short");
  ClearPlayLines();
  EXPECT_EQ(WholePlayLineText(2), "");
}

TEST_F(PlayLinesTest, TheBufferStopsAtAHundredLines) {
  for (int i = 1; i <= 100; ++i) ASSERT_EQ(AppendPlayLine("line " + std::to_string(i)), i);
  EXPECT_EQ(AppendPlayLine("one too many"), 0);
  EXPECT_EQ(TheGame().PlayLineCount, 100);
  EXPECT_EQ(PlayLineText(100), "line 100");
  SetPlayLineCue(100, 5);
  EXPECT_EQ(PlayLineCue(100), 0);  // line 100 carries no cue
}

TEST_F(PlayLinesTest, ClearingEmptiesLinesCuesAndCompanions) {
  AppendPlayLine("x");
  SetPlayLineCue(1, 2);
  TheGame().LineFielderToBall[1] = 6;
  TheGame().LineHitSound[1] = 3;
  TheGame().BattedBallLine = 1;
  ClearPlayLines();
  EXPECT_EQ(TheGame().PlayLineCount, 0);
  EXPECT_EQ(TheGame().PlayLines[1], PlayLine{});
  EXPECT_EQ(TheGame().LineFielderToBall[1], 0);
  EXPECT_EQ(TheGame().LineHitSound[1], 0);
  EXPECT_EQ(TheGame().BattedBallLine, 0);
}

TEST_F(PlayLinesTest, AWalkWithTheBasesLoadedNotesEveryRunner) {
  auto& game = TheGame();
  game.CurrentBatter = 4;
  game.PlateAppearanceTexts[1][1][1] = "S ";
  game.PlateAppearanceTexts[1][1][2] = "W ";
  game.PlateAppearanceTexts[1][1][3] = "E6,B1 ";
  WritePlateAppearanceResult("W");
  NoteRunnerProgress(3, ",3H");
  NoteRunnerProgress(2, ",23");
  NoteRunnerProgress(1, ",12");
  EXPECT_EQ(halvar::testing::PlateAppearanceCell(1, 4), "W ");
  EXPECT_EQ(halvar::testing::PlateAppearanceCell(1, 3), "E6,B1,3H ");
  EXPECT_EQ(halvar::testing::PlateAppearanceCell(1, 2), "W,23 ");
  EXPECT_EQ(halvar::testing::PlateAppearanceCell(1, 1), "S,12 ");
  NoteRunnerProgress(1, ",23");
  EXPECT_EQ(halvar::testing::PlateAppearanceCell(1, 1), "S,12,23 ");
}

TEST_F(PlayLinesTest, AStolenBaseGoesIntoTheBattersCell) {
  auto& game = TheGame();
  game.CurrentBatter = 5;
  game.PlateAppearanceTexts[1][1][4] = "S ";
  NotePlateAppearanceEvent("SB2");
  EXPECT_EQ(halvar::testing::PlateAppearanceCell(1, 5), "SB2 ");
  EXPECT_EQ(halvar::testing::PlateAppearanceCell(1, 4), "S ");
}

TEST_F(PlayLinesTest, TheSideColumnPicksTheCellAndColumnsEndAtTwenty) {
  auto& game = TheGame();
  game.CurrentBatter = 1;
  game.ScorecardColumn[1] = 2;  // the tenth batter, back in the first row
  WritePlateAppearanceResult("G63");
  EXPECT_EQ(game.PlateAppearanceTexts[1][2][1], "G63 ");
  EXPECT_EQ(game.PlateAppearanceTexts[1][1][1], "");
  game.ScorecardColumn[1] = 21;
  WritePlateAppearanceResult("K");
  NoteRunnerProgress(1, ",12");
  EXPECT_EQ(game.PlateAppearanceTexts[1][21][1], "");
}

// Cells are kept by game player, so a bench player (index far above the nine
// batting slots) has a cell of his own that the slot readers find again.
TEST_F(PlayLinesTest, ABenchPlayerWritesAndReadsHisOwnCell) {
  auto& game = TheGame();
  game.BattingOrder[1][3] = 87;
  game.BattingSlot[1] = 3;
  game.CurrentBatter = 87;
  WritePlateAppearanceResult("D");
  NoteRunnerProgress(87, ",B2");
  EXPECT_EQ(halvar::testing::PlateAppearanceCell(1, 87), "D,B2 ");
  EXPECT_EQ(halvar::testing::PlateAppearanceCell(1, 3), "");
  ASSERT_NE(CurrentSlotCell(game, 1), nullptr);
  EXPECT_EQ(*CurrentSlotCell(game, 1), "D,B2 ");
  game.CurrentBatter = kLineupPlayers + 1;  // no cell, nothing written
  WritePlateAppearanceResult("S");
  EXPECT_EQ(PlateAppearanceTextCell(game, 1, 1, kLineupPlayers + 1), nullptr);
}

TEST_F(PlayLinesTest, SetPlayLineKeepsItsOwnRules) {
  EXPECT_TRUE(SetPlayLine(TheGame(), 3, std::string(70, 'y'), 13));
  EXPECT_EQ(TheGame().PlayLineCount, 3);
  EXPECT_EQ(PlayLineText(3), std::string(60, 'y'));
  EXPECT_EQ(PlayLineCue(3), 13);
  EXPECT_FALSE(SetPlayLine(TheGame(), 101, "x", 0));
}

}  // namespace
}  // namespace halvar::engine
