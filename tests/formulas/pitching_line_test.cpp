// The pitcher stat line: opponents' averages, earned run average, per-nine
// rates, innings and the situational rows, with their line choices.
#include <gtest/gtest.h>

#include "formulas/stat_lines.h"
#include "formulas/state.h"
#include "formulas/stat_line_fixture.h"
#include "support/fresh_state.h"

namespace halvar::formulas {
namespace {

using testing::LoadedPlayer;
using testing::Put;
namespace pl = records::pitching_line;

// The formatter writes its texts into the shared FormulaState, where they stay until a later call
// replaces them. Tests that format twice, or format a second player, therefore read the same
// fields again.
class PitchingLineTest : public halvar::testing::FreshStateTest {
 protected:

  // The set comes first here because it is what the tests vary, but StatSelection is filled in the
  // order slot, place, set. Swapping them would still compile, as all three are ints.
  void Format(int set, StatLineFlags flags = {}, int slot = 1, int place = 7, bool withExtra = true) {
    formulas::StatSelection selection{slot, place, set};
    formulas::FormatPitchingLine(selection, p.Who(withExtra), flags);
  }
  // Sets only outs and earned runs. Hits, walks and home runs come from the PitchingAllowed lines,
  // which a test fills separately.
  void Pitched(int set, int outs, int earnedRuns) {
    p.player->Pitching(set).Set(pl::OutsPitched, outs);
    p.player->Pitching(set).Set(pl::EarnedRuns, earnedRuns);
  }

  FormulaState& f = Formulas();
  LoadedPlayer p;
};

// With no outs and no batters faced, every ratio would divide by zero; the texts show zeros
// instead of staying blank.
TEST_F(PitchingLineTest, PitcherWithNothingYet) {
  Format(2);
  EXPECT_EQ(f.NumberText2, "0");
  EXPECT_EQ(f.NumberText, " 0.0");
  for (auto* t : {&f.HitsPerNineText, &f.HomeRunsPerNineText, &f.WalksPerNineText, &f.StrikeoutsPerNineText})
    EXPECT_EQ(*t, "0.0");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f.OpponentAverageTexts[i], " .000");
    EXPECT_EQ(f.OpponentOnBaseTexts[i], " .000");
    EXPECT_EQ(f.OpponentSluggingTexts[i], " .000");
  }
  EXPECT_EQ(f.SideIndex, 3);
}

TEST_F(PitchingLineTest, EarnedRunAverageRatesAndInnings) {
  struct Case {
    int outs, earnedRuns, hits;
    const char *era, *hitsPerNine, *innings;
  };
  // Rates are per 27 outs. In the last row, 2 * 27 / 20 gives 2.7 and 5 * 27 / 20 = 6.75 shows as
  // 6.8. The digit after the point in the innings counts outs, so 20 outs read 6.2. The earned run
  // average drops trailing zeros ("3"), while the per-nine rates keep one decimal ("9.0").
  const Case cases[] = {
      {27, 3, 9, "3", "9.0", " 9.0"},
      {28, 7, 0, "6.75", "0.0", " 9.1"},
      {54, 0, 1, "0", "0.5", " 18.0"},
      {0, 4, 2, "0", "0.0", " 0.0"},
      {20, 2, 5, "2.7", "6.8", " 6.2"},
  };
  for (const Case& c : cases) {
    Pitched(2, c.outs, c.earnedRuns);
    Put(p.player->PitchingAllowed(2), {.ab = 20, .h = c.hits});
    Format(2);
    EXPECT_EQ(f.NumberText2, c.era) << c.outs;
    EXPECT_EQ(f.HitsPerNineText, c.hitsPerNine) << c.outs;
    EXPECT_EQ(f.NumberText, c.innings) << c.outs;
  }
}

TEST_F(PitchingLineTest, OpponentsByHandAndOverall) {
  // A set's two hand lines lie three apart: 2 and 5 for set 2, 1 and 4 for set 1. Text 0 shows the
  // first, text 1 the second and text 2 both together.
  Put(p.player->PitchingAllowed(2), {.ab = 4, .h = 1, .d = 1, .hbp = 1});
  Put(p.player->PitchingAllowed(5), {.ab = 15, .h = 1, .bb = 1, .sh = 2});
  Format(2);
  EXPECT_EQ(f.OpponentAverageTexts[0], " .250");
  EXPECT_EQ(f.OpponentAverageTexts[1], " .067");
  EXPECT_EQ(f.OpponentAverageTexts[2], " .105");  // 2 in 19
  EXPECT_EQ(f.OpponentOnBaseTexts[0], " .400");   // (1 + 1) / (4 + 1)
  EXPECT_EQ(f.OpponentOnBaseTexts[2], " .174");   // 4 / 23: sacrifice hits count overall
  EXPECT_EQ(f.OpponentSluggingTexts[0], " .500");

  // One walk and no at bats: the on-base figure has a denominator of 1, while the average has none
  // and must fall back to .000. A full 1.000 takes the place of the leading space, so the width
  // stays at five.
  LoadedPlayer walkOnly;
  Put(walkOnly.player->PitchingAllowed(5), {.bb = 1});
  formulas::StatSelection selection{1, 7, 2};
  formulas::FormatPitchingLine(selection, walkOnly.Who(), {});
  EXPECT_EQ(f.OpponentOnBaseTexts[1], "1.000");
  EXPECT_EQ(f.OpponentOnBaseTexts[2], "1.000");
  EXPECT_EQ(f.OpponentAverageTexts[2], " .000");
}

TEST_F(PitchingLineTest, RealSetOverallFollowsTheRealTotals) {
  Put(p.player->PitchingAllowed(1), {.ab = 10, .h = 2, .hr = 1});
  Put(p.player->PitchingAllowed(4), {.ab = 10, .h = 3});
  // The hand lines add up to 5 in 20, or .250, so an overall .300 can only come from these totals,
  // 12 in 40.
  Put(p.player->RealPitchingTotals(), {.ab = 40, .h = 12});
  Pitched(1, 27, 3);
  Format(1);
  EXPECT_EQ(f.OpponentAverageTexts[0], " .200");
  EXPECT_EQ(f.OpponentAverageTexts[1], " .300");
  EXPECT_EQ(f.OpponentAverageTexts[2], " .300");
  EXPECT_EQ(f.NumberText2, "3");
  EXPECT_EQ(f.HitsPerNineText, "5.0");  // the hand lines' 5 hits, not the totals' 12
  EXPECT_EQ(f.HomeRunsPerNineText, "1.0");
}

TEST_F(PitchingLineTest, ThirdSetInAPlayoffGame) {
  // The two records disagree on purpose: 3 in 3 here against 2 in 8 in the playoff record, and 6
  // outs against 20. Each expected text thus shows which record it was read from.
  Put(p.player->PitchingAllowed(3), {.ab = 3, .h = 3});
  Pitched(3, 6, 2);
  Put(p.playoff->PitchingAllowed(1), {.ab = 8, .h = 2});
  p.playoff->Pitching().Set(pl::OutsPitched, 20);
  const StatLineFlags inGame{.GameInProgress = true, .PlayoffGame = true};
  Format(3, inGame);
  EXPECT_EQ(f.OpponentAverageTexts[2], " .250");  // the playoff record
  EXPECT_EQ(f.NumberText, " 6.2");                // the playoff outs
  EXPECT_EQ(f.NumberText2, "9");                  // the record's set 3
  // 3 * 27 / 6: hits and outs both come from the player's record, although the innings text above
  // uses the playoff outs.
  EXPECT_EQ(f.HitsPerNineText, "13.5");

  formulas::StatLineFlags boxScore = inGame;
  // Writing a box score turns the innings back to the record's own 6 outs.
  boxScore.WritingBoxScore = true;
  Format(3, boxScore);
  EXPECT_EQ(f.NumberText, " 2.0");
}

TEST_F(PitchingLineTest, AFlagLeftByAnEarlierCallDoesNotSwitchTheThirdSet) {
  Put(p.player->PitchingAllowed(3), {.ab = 2, .h = 1});
  // The flag is set anew by each call, from the game flags and the playoff games pitched, so a
  // stale 1 must neither choose the playoff record nor survive.
  f.PlayoffStatsFlag = 1;
  Format(3, {.GameInProgress = true});
  EXPECT_EQ(f.OpponentAverageTexts[2], " .500");
  EXPECT_EQ(f.PlayoffStatsFlag, 0);

  // The playoff batting line is still empty, so .000 in place of .500 proves the switch, here with
  // no game flags at all.
  p.playoff->Pitching().Set(pl::Games, 1);  // a pitcher with playoff games does switch
  Format(3);
  EXPECT_EQ(f.OpponentAverageTexts[2], " .000");
}

TEST_F(PitchingLineTest, HomeRoadDayAndNight) {
  Put(p.player->PitchingAllowed(2), {.ab = 30, .h = 9, .bb = 3});
  Put(p.player->PitchingAllowed(5), {.ab = 30, .h = 6});
  // Road figures are not stored but found by subtraction: 60 at bats less 20 at home leave 40, and
  // 15 hits less 5 leave 10.
  Put(p.player->PitchingAllowedHome(), {.ab = 20, .h = 5, .bb = 2, .hbp = 3});
  Put(p.extra->PitchingAllowedDayNight(1), {.ab = 10, .h = 4, .hbp = 1});
  Put(p.extra->PitchingAllowedDayNight(2), {.ab = 5, .h = 1, .hr = 1});
  Format(2);
  EXPECT_EQ(f.HomeBattingAverageText, " .250");
  EXPECT_EQ(f.HomeOnBaseText, " .280");  // (5 + 2) / (20 + 3 + 2)
  EXPECT_EQ(f.RoadBattingAverageText, " .250");  // 10 in 40
  EXPECT_EQ(f.RoadOnBaseText, " .268");  // 11 / 41
  EXPECT_EQ(f.DayOnBaseText, " .455");   // 5 / 11
  EXPECT_EQ(f.NightSluggingText, " .800");
  // The road line is the one left behind in the shared totals.
  EXPECT_EQ(f.LineAtBats, 40);

  // More at bats at home than overall would leave -40 for the road, which shows as .000.
  Put(p.player->PitchingAllowedHome(), {.ab = 100, .h = 5});
  Format(2);
  EXPECT_EQ(f.RoadBattingAverageText, " .000");
}

TEST_F(PitchingLineTest, TeamSlotFourKeepsTheDayAndNightTexts) {
  Put(p.player->PitchingAllowed(2), {.ab = 4, .h = 1});
  f.DayBattingAverageText = "day";
  f.NightSluggingText = "night";
  // No extra record is passed, and the day and night splits are kept there. Those texts stay as
  // they were, while the road line, with nothing at home, equals the overall 1 in 4.
  Format(2, {}, 4, 7, false);
  EXPECT_EQ(f.OpponentAverageTexts[2], " .250");
  EXPECT_EQ(f.RoadBattingAverageText, " .250");
  EXPECT_EQ(f.DayBattingAverageText, "day");
  EXPECT_EQ(f.NightSluggingText, "night");
}

TEST_F(PitchingLineTest, SelectionOutsideItsRangeOnlyClears) {
  // One selection each for a place too high, a slot too high, and a set below and above 1 to 3.
  const StatSelection outside[] = {{1, 301, 2}, {5, 7, 2}, {1, 7, 0}, {1, 7, 4}};
  for (formulas::StatSelection s : outside) {
    f.OpponentAverageTexts = {"a", "b", "c"};
    f.NumberText2 = "3.5";
    f.NumberText = " 9.0";
    FormatPitchingLine(s, p.Who(), {});
    EXPECT_EQ(f.OpponentAverageTexts[2], "");
    EXPECT_EQ(f.NumberText2, "");
    // The innings text is not among those cleared, so it still holds the earlier value after a
    // refused selection.
    EXPECT_EQ(f.NumberText, " 9.0");
  }
}

TEST_F(PitchingLineTest, ByteSumBeyondItsFieldEndsQuietly) {
  // Each hand's 150 doubles fit in a byte, but their sum of 300 passes 255. The call then stops
  // without throwing, before it reaches the innings text.
  Put(p.player->PitchingAllowed(2), {.ab = 500, .h = 200, .d = 150});
  Put(p.player->PitchingAllowed(5), {.ab = 500, .h = 200, .d = 150});
  f.NumberText = "old";
  Format(2);
  EXPECT_EQ(f.OpponentAverageTexts[0], "");
  EXPECT_EQ(f.NumberText, "old");
}

}  // namespace
}  // namespace halvar::formulas
