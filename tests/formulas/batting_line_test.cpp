// The batter stat line: which line each text follows, the text forms, the
// day and night repairs and the quiet end on an overflowing sum.
#include <gtest/gtest.h>

#include "formulas/lines.h"
#include "formulas/runs_created.h"
#include "formulas/stat_lines.h"
#include "formulas/state.h"
#include "formulas/text.h"
#include "formulas/stat_line_fixture.h"
#include "platform/basic.h"
#include "support/fresh_state.h"

namespace halvar::formulas {
namespace {

using testing::Counts;
using testing::LoadedPlayer;
using testing::Put;
using testing::PutRunning;
namespace bl = records::batting_line;

class BattingLineTest : public halvar::testing::FreshStateTest {
 protected:

  // Formats set `set` of player 5 in team slot 1.
  void Format(int set, StatLineFlags flags = {}, int slot = 1, int place = 5) {
    // The selection stays in the fixture after the call, and every call replaces it whole.
    selection = formulas::StatSelection{slot, place, set};
    formulas::FormatBattingLine(selection, p.Who(), flags);
  }

  // A reference, not a copy: what one Format call writes is still there at the next. Tests
  // therefore plant values such as "old" first, to tell a text left alone from one cleared or
  // rewritten.
  FormulaState& f = Formulas();
  LoadedPlayer p;
  StatSelection selection;
};

// Covers slots below 1 and above 2, place 0, and places too high for their slot. The batting line
// holds 1 for 4, so a selection wrongly let through would replace the planted "x" with a real
// average.
TEST_F(BattingLineTest, SelectionOutsideItsRangeChangesNothing) {
  Put(p.player->Batting(2), {.ab = 4, .h = 1});
  const StatSelection outside[] = {{0, 5, 2}, {3, 5, 2}, {4, 5, 2}, {1, 0, 2}, {1, 102, 2}, {2, 301, 2}};
  for (formulas::StatSelection s : outside) {
    // Planted again on every pass, so that each selection is judged by itself and not by what the
    // one before it left.
    f.AverageTexts = {"x", "x", "x"};
    f.HomeBattingAverageText = "x";
    FormatBattingLine(s, p.Who(), {});
    EXPECT_EQ(f.AverageTexts[0], "x");
    EXPECT_EQ(f.HomeBattingAverageText, "x");
  }
}

TEST_F(BattingLineTest, PlaceOneHundredAndOneGetsTheAveragesOnly) {
  // The walk would make on-base 2 / 5, or .400, if it were worked out at this place. The empty
  // text shows that it is not.
  Put(p.player->Batting(2), {.ab = 4, .h = 1, .bb = 1});
  f.PinchBattingAverageText = "old";
  // These must come back empty while the pinch text keeps "old": the formatter clears the on-base,
  // slugging and runs-created texts before it stops, but has not reached the situational rows.
  f.RunsCreatedTexts = {"a", "b", "c"};
  Format(2, {}, 2, 101);
  EXPECT_EQ(f.AverageTexts[0], " .250");
  EXPECT_EQ(f.AverageTexts[2], " .250");
  EXPECT_EQ(f.OnBaseTexts[2], "");
  EXPECT_EQ(f.SluggingTexts[2], "");
  EXPECT_EQ(f.RunsCreatedTexts[2], "");
  EXPECT_EQ(f.PinchBattingAverageText, "old");
}

TEST_F(BattingLineTest, EmptyLineAndLoneWalk) {
  // With no counts every divisor is zero, and the texts must show zero rather than fail or stay
  // empty. The leading blank takes the place of the whole digit, so " .000" is as wide as "1.000".
  Format(2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f.AverageTexts[i], " .000");
    EXPECT_EQ(f.OnBaseTexts[i], " .000");
    EXPECT_EQ(f.SluggingTexts[i], " .000");
    EXPECT_EQ(f.RunsCreatedTexts[i], " 0.0");
  }
  EXPECT_EQ(f.RoadBattingAverageText, " .000");

  // A walk is no at bat: the average stays at zero while on-base is 1 / 1, for left-handers and
  // overall. The right-handers' line has nothing in it and stays at zero.
  Put(p.player->Batting(2), {.bb = 1});
  Format(2);
  EXPECT_EQ(f.AverageTexts[2], " .000");
  EXPECT_EQ(f.OnBaseTexts[0], "1.000");
  EXPECT_EQ(f.OnBaseTexts[1], " .000");
  EXPECT_EQ(f.OnBaseTexts[2], "1.000");
}

TEST_F(BattingLineTest, AveragesAndSluggingByHandAndOverall) {
  Put(p.player->Batting(2), {.ab = 1, .h = 1, .d = 1});          // against left-handers: a double
  Put(p.player->Batting(5), {.ab = 3, .h = 1, .hr = 1, .sf = 1});  // against right-handers: a home run
  Format(2);
  EXPECT_EQ(f.AverageTexts[0], "1.000");
  EXPECT_EQ(f.AverageTexts[1], " .333");
  EXPECT_EQ(f.AverageTexts[2], " .500");
  // Total bases over at bats: 2 / 1 for the double, 4 / 3 for the home run, and 6 / 4 overall. The
  // overall figure comes from the summed counts, not from averaging the two hands.
  EXPECT_EQ(f.SluggingTexts[0], "2.000");
  EXPECT_EQ(f.SluggingTexts[1], "1.333");
  EXPECT_EQ(f.SluggingTexts[2], "1.500");
  EXPECT_EQ(f.OnBaseTexts[1], " .250");  // 1 / (3 + 1 sacrifice fly)
  // Four at bats and the sacrifice fly make 5 plate appearances; the double's 2 bases and the home
  // run's 4 make 6.
  EXPECT_EQ(f.LinePlateAppearances, 5);
  EXPECT_EQ(f.LineTotalBases, 6);
}

TEST_F(BattingLineTest, RealSetOverallFollowsTheRealTotals) {
  Put(p.player->Batting(1), {.ab = 10, .h = 2, .hbp = 1, .sh = 3});
  Put(p.player->Batting(4), {.ab = 10, .h = 4, .sf = 2});
  // The totals differ from the two lines on purpose: the lines sum to 6 for 20, which would give
  // .300, while the totals give 10 / 40. The 3 sacrifice hits enter no divisor.
  Put(p.player->RealBattingTotals(), {.ab = 40, .h = 10, .bb = 4});
  Format(1);
  EXPECT_EQ(f.AverageTexts[0], " .200");
  EXPECT_EQ(f.AverageTexts[1], " .400");
  EXPECT_EQ(f.AverageTexts[2], " .250");
  // (10 + 4 + 1 from the lines) / (40 + 4 + 1 + 2 from the lines)
  EXPECT_EQ(f.OnBaseTexts[2], formulas::ThreeDecimalText(15.0 / 47));
}

TEST_F(BattingLineTest, ThirdSetOutsideAGameFollowsThePlayoffRecordWhenItHasPlay) {
  // The player's own set 3 lines are 4 for 8 together, and serve as the overall fallback while the
  // playoff record is empty.
  Put(p.player->Batting(3), {.ab = 4, .h = 2});
  Put(p.player->Batting(6), {.ab = 4, .h = 2});
  Format(3);
  EXPECT_EQ(f.PlayoffStatsFlag, 0);
  EXPECT_EQ(f.AverageTexts[2], " .500");  // the record's set 3
  EXPECT_EQ(f.AverageTexts[0], " .000");  // the (empty) playoff lines
  EXPECT_EQ(f.OnBaseTexts[0], " .000");

  Put(p.playoff->Batting(1), {.bb = 1});  // a walk alone is enough
  // One hit in 5 at bats moves the overall average from the fallback's .500 to .200, which shows
  // that the source has changed.
  Put(p.playoff->Batting(2), {.ab = 5, .h = 1});
  Format(3);
  EXPECT_EQ(f.PlayoffStatsFlag, 1);
  EXPECT_EQ(f.AverageTexts[2], " .200");
  EXPECT_EQ(f.AverageTexts[1], " .200");
  EXPECT_EQ(f.OnBaseTexts[0], "1.000");
}

TEST_F(BattingLineTest, ThirdSetInARegularSeasonGameFollowsTheGame) {
  // The averages are 1 / 2, 2 / 2 and 3 / 4. The walk would give a left-hand on-base of 2 / 3 if
  // that text followed the game's lines as the averages do.
  Put(p.player->Batting(3), {.ab = 2, .h = 1, .bb = 1});
  Put(p.player->Batting(6), {.ab = 2, .h = 2});
  Format(3, {.GameInProgress = true});
  EXPECT_EQ(f.AverageTexts[0], " .500");
  EXPECT_EQ(f.AverageTexts[1], "1.000");
  EXPECT_EQ(f.AverageTexts[2], " .750");
  EXPECT_EQ(f.OnBaseTexts[0], " .000");  // hand on-base and slugging still read the playoff lines
  EXPECT_EQ(f.SluggingTexts[1], " .000");
}

TEST_F(BattingLineTest, PlayoffGameShowsTheGainSinceTheGameBegan) {
  // Both hands are summed and the counts at the game's start taken off: 9 - 8 hits and 30 - 27 at
  // bats. Without the subtraction the average would be 9 / 30, or .300.
  Put(p.playoff->Batting(1), {.ab = 10, .h = 3, .d = 1});
  Put(p.playoff->Batting(2), {.ab = 20, .h = 6});
  Put(p.gameStart->Batting(1), {.ab = 9, .h = 3, .d = 1});
  Put(p.gameStart->Batting(2), {.ab = 18, .h = 5});
  Format(3, {.GameInProgress = true, .PlayoffGame = true, .ShowPlayoffLines = true});
  EXPECT_EQ(f.AverageTexts[2], " .333");  // 1 hit in 3 at bats today
}

TEST_F(BattingLineTest, ReplaySetWithPlayoffLinesShownTakesTheOverallFromThePlayoffs) {
  // The two sources give different averages, 1 / 4 and 2 / 2, so the overall text shows which one
  // was read while the left-hand text stays with the replay line.
  Put(p.player->Batting(2), {.ab = 4, .h = 1});
  Put(p.playoff->Batting(1), {.ab = 2, .h = 2});
  Format(2, {.ShowPlayoffLines = true});
  EXPECT_EQ(f.AverageTexts[2], "1.000");
  EXPECT_EQ(f.AverageTexts[0], " .250");
}

TEST_F(BattingLineTest, PlayoffFlagRulesOverrideInOrder) {
  struct Case {
    int set;
    StatLineFlags flags;
    int expected;
  };
  // No counts are planted, so the flag depends on the set and the switches alone. Rows that differ
  // by one switch show which rule wins: the roster grid turns the box score's 1 back to 0.
  const Case cases[] = {
      {2, {}, 0},
      {2, {.PlayoffGame = true, .WritingBoxScore = true}, 1},
      {2, {.PlayoffGame = true, .WritingBoxScore = true, .RosterGridActive = true}, 0},
      // The runs-created step clears it again for the roster grid, after the
      // overall line has been taken from the playoffs.
      {2, {.RosterGridActive = true, .ShowPlayoffLines = true}, 0},
      {1, {.ShowPlayoffLines = true}, 1},
      {3, {.PlayerCardActive = true}, 1},
      {3, {.GameInProgress = true, .PlayoffGame = true, .RosterGridActive = true}, 0},
      {3, {.GameInProgress = true, .PlayoffGame = true}, 1},
      {3, {.RosterGridActive = true}, 0},
  };
  for (const Case& c : cases) {
    Format(c.set, c.flags);
    EXPECT_EQ(f.PlayoffStatsFlag, c.expected) << "set " << c.set;
  }
}

TEST_F(BattingLineTest, HomeAndRoadLines) {
  // Road counts are both hands' totals less the home line: 100 - 40 at bats, 30 - 10 hits and 6 -
  // 5 walks. Hit-by-pitch would come out as 4 - 5, below zero.
  Put(p.player->Batting(2), {.ab = 50, .h = 15, .bb = 6, .hbp = 4, .sf = 2});
  Put(p.player->Batting(5), {.ab = 50, .h = 15});
  Put(p.player->BattingHome(), {.ab = 40, .h = 10, .bb = 5, .hbp = 5});
  Format(2);
  EXPECT_EQ(f.HomeBattingAverageText, " .250");
  EXPECT_EQ(f.HomeOnBaseText, " .300");  // (10 + 5) / (40 + 5 + 5): no hit-by-pitch above the line
  EXPECT_EQ(f.RoadBattingAverageText, " .333");  // 20 in 60
  EXPECT_EQ(f.RoadOnBaseText, formulas::ThreeDecimalText(21.0 / 63));  // (20 + 1) / (60 + 1 + 2): no hit-by-pitch term
  EXPECT_EQ(f.LineAtBats, 60);
  EXPECT_EQ(f.LineHits, 20);

  // More home at bats than the 100 in total leave -20 for the road, which must show as zero and
  // not as a ratio of negative counts.
  Put(p.player->BattingHome(), {.ab = 120, .h = 10});
  Format(2);
  EXPECT_EQ(f.RoadBattingAverageText, " .000");  // road at bats below 1
}

TEST_F(BattingLineTest, SituationalRows) {
  // Pinch on-base counts the hit-by-pitch above and below the line, (2 + 1 + 1) / (8 + 1 + 1),
  // unlike the home text. Slugging is a single and a home run, 5 bases in 8 at bats.
  Put(p.player->PinchHitting(), {.ab = 8, .h = 2, .hr = 1, .bb = 1, .hbp = 1});
  Put(p.player->ClutchBatting(), {.ab = 10, .h = 4});
  Put(p.extra->BattingDayNight(1), {.ab = 5, .h = 1});
  Put(p.extra->BattingDayNight(2), {.ab = 3, .h = 3, .t = 1});
  Format(1);
  EXPECT_EQ(f.PinchBattingAverageText, " .250");
  EXPECT_EQ(f.PinchOnBaseText, " .400");
  EXPECT_EQ(f.PinchSluggingText, " .625");
  EXPECT_EQ(f.ClutchBattingAverageText, " .400");
  EXPECT_EQ(f.DayBattingAverageText, " .200");
  EXPECT_EQ(f.NightSluggingText, "1.667");
}

TEST_F(BattingLineTest, DamagedDayAndNightLinesAreCleared) {
  Put(p.extra->BattingDayNight(1), {.ab = 1001, .h = 300, .k = 50, .ibb = 7});
  // This line's own 20 at bats are plausible; it is cleared along with the day batting line, whose
  // count is out of range. The repair changes the player's record itself, not just the texts, and
  // leaves intentional walks alone in both.
  Put(p.extra->PitchingAllowedDayNight(1), {.ab = 20, .h = 5, .k = 4, .ibb = 2});
  Put(p.extra->BattingDayNight(2), {.ab = 1500, .h = 400, .k = 60, .rbi = 9, .ibb = 3});
  Format(2);
  EXPECT_EQ(f.DayBattingAverageText, " .000");
  EXPECT_EQ(f.NightBattingAverageText, " .000");
  EXPECT_EQ(p.extra->BattingDayNight(1).Get(bl::AtBats), 0);
  EXPECT_EQ(p.extra->BattingDayNight(1).Get(bl::Strikeouts), 0);
  EXPECT_EQ(p.extra->BattingDayNight(1).Get(bl::IntentionalWalks), 7);
  EXPECT_EQ(p.extra->PitchingAllowedDayNight(1).Get(bl::AtBats), 0);
  EXPECT_EQ(p.extra->PitchingAllowedDayNight(1).Get(bl::IntentionalWalks), 2);
  // The night repair keeps strikeouts and runs batted in.
  EXPECT_EQ(p.extra->BattingDayNight(2).Get(bl::AtBats), 0);
  EXPECT_EQ(p.extra->BattingDayNight(2).Get(bl::Strikeouts), 60);
  EXPECT_EQ(p.extra->BattingDayNight(2).Get(bl::RunsBattedIn), 9);
}

TEST_F(BattingLineTest, ByteSumBeyondItsFieldEndsQuietly) {
  // The home runs sum to 300, past the 255 a byte holds. The formatter must absorb the overflow
  // instead of letting it reach the caller, and every text after that point keeps its old value.
  Put(p.player->Batting(2), {.ab = 300, .h = 250, .hr = 200});
  Put(p.player->Batting(5), {.ab = 300, .h = 250, .hr = 100});
  f.PinchBattingAverageText = "old";
  f.AverageTexts = {"a", "b", "c"};
  Format(2);
  EXPECT_EQ(f.AverageTexts[0], "");  // cleared before the sum failed
  EXPECT_EQ(f.PinchBattingAverageText, "old");
}

// The reports' sums of many lines are not held to one field's width, as the
// stat line's checked sum is: where that one ends, they go on.
TEST_F(BattingLineTest, ReportSumsAddEveryCountPastAFieldsWidth) {
  Put(p.player->Batting(2), {.ab = 300, .h = 250, .hr = 200});
  Put(p.player->Batting(5), {.ab = 300, .h = 250, .hr = 100});
  EXPECT_THROW(SumOf(p.player->Batting(2), p.player->Batting(5)), platform::OverflowError);
  // Both hands give 600 at bats, 500 hits and 300 home runs; adding the left-handers' line again
  // brings them to 900, 750 and 500. A home run adds 3 bases to the one already counted as a hit.
  LineCounts sum = BothHandsOf(p.player->Batting(2), p.player->Batting(5));
  AddCounts(sum, p.player->Batting(2));
  EXPECT_EQ(sum.AtBats, 900);
  EXPECT_EQ(sum.Hits, 750);
  EXPECT_EQ(sum.HomeRuns, 500);
  EXPECT_EQ(sum.TotalBases(), 750 + 3 * 500);
}

TEST_F(BattingLineTest, SetOutsideItsRangeIsTakenAsTheRealSet) {
  // Nothing else is planted, so .250 can come from the real totals alone. An odd set is replaced,
  // whereas an odd slot or place makes the formatter do nothing.
  Put(p.player->RealBattingTotals(), {.ab = 4, .h = 1});
  Format(7);
  EXPECT_EQ(f.AverageTexts[2], " .250");
}

// The runs-created step, reached through the batter stat line.
TEST_F(BattingLineTest, RunsCreatedOverallAndOnlyStrikeouts) {
  Put(p.player->Batting(5), {.ab = 500, .h = 150, .d = 30, .t = 5, .hr = 20, .bb = 50, .k = 100, .ibb = 5, .hbp = 5,
                             .sh = 2, .sf = 5});
  PutRunning(p.player->BattingExtra(2), 10, 5, 10);
  Format(2);
  EXPECT_EQ(f.RunsCreatedTexts[2], " 6.4");
  EXPECT_EQ(f.RunsCreatedTexts[1], " 6.4");  // all at bats against right-handers
  EXPECT_EQ(f.RunsCreatedTexts[0], " 0.0");
  EXPECT_EQ(f.SideIndex, 4);
  // The 50 walks less the 5 intentional ones, left in the shared state by the overall line.
  EXPECT_EQ(f.LineWalks, 45);  // the overall line, unintentional walks

  // A second player is needed because Format uses the fixture's own. The texts still hold the
  // first player's figures, so the empty ones prove that they were cleared, and differ from the "
  // 0.0" of a line with no counts.
  LoadedPlayer strikeouts;
  Put(strikeouts.player->Batting(2), {.ab = 10, .k = 10});
  selection = formulas::StatSelection{1, 5, 2};
  formulas::FormatBattingLine(selection, strikeouts.Who(), {});
  EXPECT_EQ(f.RunsCreatedTexts[0], "");
  EXPECT_EQ(f.RunsCreatedTexts[2], "");
}

TEST_F(BattingLineTest, RunsCreatedSharesStealsByAtBatsAgainstLeftHanders) {
  Put(p.player->Batting(2), {.ab = 150, .h = 45, .bb = 10});
  Put(p.player->Batting(5), {.ab = 350, .h = 100, .bb = 30});
  // Steals are not recorded by hand, so the 10 are split by at bats: 150 / 500 is 0.3, giving 3 to
  // the left-handers' line and 7 to the right-handers'.
  PutRunning(p.player->BattingExtra(2), 10, 0, 0);
  Format(2);
  formulas::RunsCreatedLine left{.AtBats = 150, .Hits = 45, .UnintentionalWalks = 10, .StolenBases = 3};
  formulas::RunsCreatedLine right{.AtBats = 350, .Hits = 100, .UnintentionalWalks = 30, .StolenBases = 7};
  formulas::RunsCreatedLine both{.AtBats = 500, .Hits = 145, .UnintentionalWalks = 40, .StolenBases = 10};
  // The expected texts go through the same formula functions, so this checks the counts handed to
  // them and not the formula itself.
  EXPECT_EQ(f.RunsCreatedTexts[0], *formulas::RunsCreatedText(formulas::RunsCreatedPer26Outs(left)));
  EXPECT_EQ(f.RunsCreatedTexts[1], *formulas::RunsCreatedText(formulas::RunsCreatedPer26Outs(right)));
  EXPECT_EQ(f.RunsCreatedTexts[2], *formulas::RunsCreatedText(formulas::RunsCreatedPer26Outs(both)));
  EXPECT_DOUBLE_EQ(f.LeftHandedAtBatShare, 0.3);
}

TEST_F(BattingLineTest, RunsCreatedOfTheThirdSetIsThePlayoffFigureThrice) {
  // The two playoff lines differ clearly, 4 for 10 with a home run against 2 for 10, so equal
  // texts mean the combined figure was repeated and not worked out by hand.
  Put(p.playoff->Batting(1), {.ab = 10, .h = 4, .hr = 1});
  Put(p.playoff->Batting(2), {.ab = 10, .h = 2});
  Format(3);
  EXPECT_EQ(f.RunsCreatedTexts[0], f.RunsCreatedTexts[2]);
  EXPECT_EQ(f.RunsCreatedTexts[1], f.RunsCreatedTexts[2]);
  // Without this check the two equalities would also hold if all three texts were zero.
  EXPECT_NE(f.RunsCreatedTexts[2], " 0.0");
}

}  // namespace
}  // namespace halvar::formulas
