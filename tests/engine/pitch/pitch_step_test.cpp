// The pitch step's frame and prologue: the entry guards, the game-level values,
// hands, the film heading, the quick-step rule, the pitchers-used list and the
// scorecard texts written before the pitch.
#include "engine/pitch/pitch_step.h"

#include <gtest/gtest.h>

#include "engine/pitch/step_test_support.h"
#include "platform/binding.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

using testing::QueueNumbers;
namespace pl = records::pitching_line;
namespace lr = records::league_rules;
namespace sg = records::schedule_game;

// Runs the pitch step whole through PlayNextPitch, and in parts through the set-up, prologue,
// game-level and scorecard functions, then reads what they left in the shared game state. In
// whole-step tests `scripted` supplies the finder's answer, `finderCalls` counts how often it was
// asked, and a code passed to Record adds its word to `played` when its procedure runs. Side 1
// bats and side 2 pitches throughout, and players, slots, bases and schedule entries are counted
// from 1. State carries over between calls within a test, so table-driven cases set again whatever
// an earlier case may have changed. Random draws are queued as {result, range} pairs before the
// call that uses them.
class PitchStepTest : public testing::StepFixture {};

TEST_F(PitchStepTest, ACallWithNoGameInProgressChangesNothing) {
  league::Game().GameInProgress = false;
  // A result code and a line count left from an earlier play are put in first, so that a step
  // which cleared or rewrote them before checking for a game would show up here.
  TheGame().ResultCode = Strikeout;
  TheGame().PlayLineCount = 4;
  PlayNextPitch();
  // Not one draw may be spent: a refused call that used a random number would shift the results of
  // later pitches.
  EXPECT_EQ(formulas::RandomDrawCount(), 0u);
  EXPECT_EQ(finderCalls, 0);
  EXPECT_TRUE(TheGame().FilmHeading.empty());
  EXPECT_EQ(TheGame().PlayLineCount, 4);
  EXPECT_EQ(TheGame().ResultCode, Strikeout);
  EXPECT_TRUE(TheGame().PlateAppearanceTexts[1][1][1].empty());
}

TEST_F(PitchStepTest, TheHeadToHeadClientRunsOnlyTheFirstSevenStages) {
  engine::TheGame().Today.headToHead = true;
  TheGame().PitchersUsed[2][1] = 1;  // the host's list
  TheGame().PlayLineCount = 4;
  TheGame().PlayLines[2].Cue = 9;
  // Ball has both a scripted result and a recording procedure, so if the step went on past its
  // early stages the finder count and `played` would both show it.
  Record(Ball);
  scripted = {Ball};
  PlayNextPitch();
  EXPECT_EQ(finderCalls, 0);
  EXPECT_TRUE(played.empty());
  EXPECT_FALSE(TheGame().FilmHeading.empty());
  // The scorecard stage has run: the batter leads off inning 1, so his empty cell gets the inning
  // number and the mark.
  EXPECT_EQ(TheGame().PlateAppearanceTexts[1][1][1], "1>");
  EXPECT_EQ(TheGame().PitcherInTexts[2][1], "AB1-1");
  EXPECT_EQ(TheGame().PlayLines[2].Cue, 0);  // stage 7 ran
  EXPECT_EQ(TheGame().PlayLineCount, 4);     // stage 10 did not
  // A full step fills this with "1st", as the next test shows, so an empty text means the step
  // stopped before reaching it.
  EXPECT_TRUE(TheGame().InningOrdinal.empty());
}

TEST_F(PitchStepTest, AStepAsksTheFinderOnceAndPlaysItsResult) {
  Record(Ball);
  scripted = {Ball};
  PlayNextPitch();
  EXPECT_EQ(finderCalls, 1);
  // The recorded word comes from the dispatch, so this covers the whole path: the finder returns
  // Ball, the dispatch looks up its procedure, and the procedure runs once.
  EXPECT_EQ(played, std::vector<std::string>{"BALL"});
  EXPECT_EQ(TheGame().InningOrdinal, "1st");
  EXPECT_EQ(TheGame().BasesBeforePlay, "");
  EXPECT_EQ(TheGame().RegulationInnings, 9);
}

TEST_F(PitchStepTest, ARainOutEndsTheGameInsideTheDispatchAndTheStepGoesOn) {
  static bool described;  // a procedure is a plain function: it can reach only statics
  // The static outlives the test body, so it is set back here; a second run in the same process
  // would otherwise begin with true.
  described = false;
  standIns.Put(RainedOut, [] {
    described = true;
    // The description runs while the game is still on: the dispatch sets GameOver after the
    // procedure returns, not before.
    EXPECT_FALSE(TheGame().GameOver);
  });
  scripted = {RainedOut};
  PlayNextPitch();
  EXPECT_TRUE(described);
  EXPECT_TRUE(TheGame().GameOver);
  // No batter faced on a rain-out.
  EXPECT_EQ(Player(2, 1).Pitching(3).Get(pl::BattersFaced), 0);
}

// The ending goes by the last two digits before the last one: 11, 12 and 13 take "th", and so do
// 111 and 112, while 21, 71 and 101 take "st".
TEST_F(PitchStepTest, InningOrdinals) {
  struct Case {
    int inning;
    const char* text;
  };
  for (const Case& c : {Case{1, "1st"}, Case{2, "2nd"}, Case{3, "3rd"}, Case{4, "4th"}, Case{11, "11th"},
                        Case{12, "12th"}, Case{13, "13th"}, Case{21, "21st"}, Case{22, "22nd"}, Case{33, "33rd"},
                        Case{63, "63rd"}, Case{71, "71st"}, Case{101, "101st"}, Case{111, "111th"}, Case{112, "112th"}})
    EXPECT_EQ(InningOrdinalText(c.inning), c.text) << c.inning;
}

TEST_F(PitchStepTest, FilmHeadingShowsScoreInningOutsAndBases) {
  league::League().teams.TeamTable[1].Set(records::team::Abbreviation, "VIS");
  // The stored abbreviation is padded to three characters. The heading drops the padding, so the
  // text reads "HO 10" with one space, not two.
  league::League().teams.TeamTable[2].Set(records::team::Abbreviation, "HO ");
  auto& g = TheGame();
  g.RunsBySide[1] = 3;
  g.RunsBySide[2] = 10;
  g.Inning = 5;
  g.Outs = 1;
  g.BasesOccupied = "13";
  RunPlayPrologue();
  EXPECT_EQ(g.FilmHeading, "VIS 3 HO 10    Inning: 5   Out: 1   On: 13");
}

// Hand 1 is left and 2 is right. A batter marked "B" takes the side opposite the pitcher's
// throwing hand: against "R" he bats left (1), against "L" he bats right (2).
TEST_F(PitchStepTest, HandsOfPitcherAndBatter) {
  struct Case {
    const char* bats;
    const char* throws;
    int batterHand;
    int pitcherHand;
  };
  for (const Case& c : {Case{"L", "R", 1, 2}, Case{"R", "L", 2, 1}, Case{"B", "R", 1, 2}, Case{"B", "L", 2, 1}}) {
    // The batter is player 1 of side 1 and the pitcher player 1 of side 2; the prologue works out
    // both hands again on each call, so no reset is needed between cases.
    Player(1, 1).Set(records::player::Bats, c.bats);
    Player(2, 1).Set(records::player::Throws, c.throws);
    RunPlayPrologue();
    EXPECT_EQ(TheGame().BatterHand, c.batterHand) << c.bats << c.throws;
    EXPECT_EQ(TheGame().PitcherHand, c.pitcherHand);
  }
}

TEST_F(PitchStepTest, DesignatedHitterSlotsAreTakenAtTheFirstPitch) {
  auto& g = TheGame();
  // 10 is the position number that marks the designated hitter; here slot 4 of side 2 holds it,
  // and side 1 has no such slot and gets 0.
  g.SlotPositions[2][4] = 10;
  RunPlayPrologue();
  EXPECT_EQ(g.DesignatedHitterSlot[2], 4);
  EXPECT_EQ(g.DesignatedHitterSlot[1], 0);
  // The slot no longer shows position 10 and there is an out, so this is not the first pitch. The
  // prologue must keep the 4 it took earlier instead of searching again and losing it.
  g.SlotPositions[2][4] = 4;
  g.Outs = 1;
  RunPlayPrologue();
  EXPECT_EQ(g.DesignatedHitterSlot[2], 4);
}

// The icon is hidden when a quick-zoom target is set and the play is not screenless. Of the three
// prologues, the first has no target, the second has one but is screenless, and the third meets
// both conditions, so the count rises from 0 to 1 at the last.
TEST_F(PitchStepTest, ThePitchSpeedIconHidesWhileTheScreenZoomsAhead) {
  struct CountingView : StepView {
    void HidePitchSpeedIcon() override { ++hidden; }
    int hidden = 0;
  } view;
  // Declared after `view`, so it is destroyed first and the binding does not outlast the object it
  // points to.
  const platform::ScopedBinding<StepView> bound{StepViewBinding(), view};
  auto& g = TheGame();
  RunPlayPrologue();
  g.QuickZoomTarget = 5;
  g.ScreenlessPlay = 1;
  RunPlayPrologue();
  EXPECT_EQ(view.hidden, 0);
  g.ScreenlessPlay = 0;
  RunPlayPrologue();
  EXPECT_EQ(view.hidden, 1);
}

TEST_F(PitchStepTest, BattedBallDistanceFollowsTheBattersPower) {
  // The rate divides by at bats plus one. With 599 at bats the divisor is 600, so 60 home runs
  // give an even 60 before the final plus one.
  Player(1, 1).RealBattingTotals().Set(records::batting_line::AtBats, std::int16_t{599});
  Player(1, 1).RealBattingTotals().Set(records::batting_line::HomeRuns, std::uint8_t{60});
  // d = (60 / 600 x 600 + 1) ^ 1.05 = 61 ^ 1.05 = 74.8; no bonus; formulas::RandomNumber(76) = 76; + 370 + 20.
  QueueNumbers({{2, 10}, {1, 30}, {76, 76}, {20, 20}});
  RunPlayPrologue();
  // The last two draws are queued at the top of their ranges, 76 and 20, so the distance is 76 +
  // 370 + 20 = 466.
  EXPECT_DOUBLE_EQ(TheGame().BattedBallDistance, 76 + 370 + 20);
}

TEST_F(PitchStepTest, ScreenlessOnlyWhenBothComputerSidesPlayInstantly) {
  struct Case {
    const char* visitor;
    int showComputerPlays;
    // Optional, because no target and a target of 0 are separate inputs; both leave the play
    // screenless, while a target of 3 does not.
    std::optional<int> zoom;
    int oneComputerPlay;
    int screenless;
  };
  // The first row meets the conditions. The others change one input at a time: showing computer
  // plays, a human visitor, a zoom target of 3 or a computer managing for one play each turn it
  // off, and a target of 0 does not.
  for (const Case& c : {Case{"C", 0, std::nullopt, 0, 1}, Case{"C", 1, std::nullopt, 0, 0}, Case{"H", 0, std::nullopt, 0, 0},
                        Case{"C", 0, 3, 0, 0}, Case{"C", 0, 0, 0, 1}, Case{"C", 0, std::nullopt, 1, 0}}) {
    auto& g = TheGame();
    g.ManagerKind[1] = league::ManagerKindOfLetter(c.visitor);
    g.ShowComputerPlays = c.showComputerPlays;
    g.QuickZoomTarget = c.zoom;
    g.ComputerForOnePlay[1] = c.oneComputerPlay;
    RunPlaySetUpBeforeDecisions();
    // An absent target prints as -1, so a failure message tells it apart from 0.
    EXPECT_EQ(g.ScreenlessPlay, c.screenless) << c.visitor << c.showComputerPlays << c.zoom.value_or(-1) << c.oneComputerPlay;
  }
}

// The current pitcher is compared with the last entry of the list, not with the whole list. Player
// 1 already stands in entry 1, but entry 2 is player 10, so he is added again as entry 3.
TEST_F(PitchStepTest, ARelievedPitcherWhoComesBackIsListedAgain) {
  auto& g = TheGame();
  g.PitchersUsed[2][1] = 1;
  g.PitchersUsed[2][2] = 10;
  g.PitchersUsedCount[2] = 2;
  RunPlaySetUpBeforeDecisions();
  EXPECT_EQ(g.PitchersUsedCount[2], 3);
  EXPECT_EQ(g.PitchersUsed[2][3], 1);
  // A second run with the same pitcher finds him in the last entry and adds nothing. Without that
  // check the list would grow on each pitch.
  RunPlaySetUpBeforeDecisions();
  EXPECT_EQ(g.PitchersUsedCount[2], 3);
  // A side whose list is empty starts it with its pitcher.
  EXPECT_EQ(g.PitchersUsedCount[1], 1);
  EXPECT_EQ(g.PitchersUsed[1][1], 1);
  // The first reliever is appended; the starter stays listed.
  g.FieldersByPosition[1][1] = 12;
  // Position 1 is the pitcher, so player 12 now pitches for side 1. Both sides' lists are kept up
  // by the same call, whichever side is batting.
  RunPlaySetUpBeforeDecisions();
  EXPECT_EQ(g.PitchersUsedCount[1], 2);
  EXPECT_EQ(g.PitchersUsed[1][1], 1);
  EXPECT_EQ(g.PitchersUsed[1][2], 12);
}

TEST_F(PitchStepTest, LineupSizeIsThePitchersSlotOrTenWithTheDesignatedHitter) {
  auto& g = TheGame();
  RunPlaySetUpBeforeDecisions();
  // This is a batting slot, not a count of players: the fixture's pitcher for side 1 stands in
  // slot 1. With the designated hitter the value is 10 whatever the slot.
  EXPECT_EQ(g.LineupSize[1], 1);
  g.SideUsesDH[2] = true;
  RunPlaySetUpBeforeDecisions();
  EXPECT_EQ(g.LineupSize[2], 10);
}

TEST_F(PitchStepTest, ScoringChanceFlags) {
  auto& g = TheGame();
  PutRunner(1, 5);
  PutRunner(2, 6);
  PutRunner(3, 7);
  // With two outs and a runner on each base, one set-up call has to raise the general flags and
  // the two-out flags together.
  g.Outs = 2;
  RunPlaySetUpBeforeDecisions();
  EXPECT_EQ(g.BasesLoaded, 1);
  EXPECT_EQ(g.RunnerInScoringPosition, 1);
  EXPECT_EQ(g.TwoOutRunnerInScoringPosition, 1);
  EXPECT_EQ(g.TwoOutScoringChance[0], 1);
  // The runners are copied by base before the play can move them: base 3 held player 7 when the
  // pitch began.
  EXPECT_EQ(g.RunnersAtPitchStart[3], 7);
}

// An exhibition game in which side 2 leads and used pitchers 1, 10 and 11 in that order, with the
// win standing to starter 1. Each test changes one condition and lets RechooseExhibitionWinner
// decide again.
class ExhibitionWinnerTest : public PitchStepTest {
 protected:
  void SetUp() override {
    PitchStepTest::SetUp();
    auto& g = TheGame();
    g.GameType = league::GameKind::Exhibition;
    g.Inning = 7;
    g.LeadingSide = 2;
    // Cleared first, so that no entry left by the base fixture can sit behind the three pitchers
    // set here.
    g.PitchersUsed[2] = {};
    g.PitchersUsed[2][1] = 1;
    g.PitchersUsed[2][2] = 10;
    g.PitchersUsed[2][3] = 11;
    g.PitchersUsedCount[2] = 3;
    g.WinningPitcher = 1;
    // One out short of the fifteen that would let the starter keep his win.
    Outs(1, 14, 0);
    // A reliever is rated by outs less earned runs: 6 - 2 = 4 here and 4 - 0 = 4 for player 11, a
    // deliberate tie.
    Outs(10, 6, 2);   // 4
    Outs(11, 4, 0);   // 4: the later pitcher wins a tie
  }
  // Writes to set 3 of side 2's pitching lines, which is where the choice has to read outs and
  // earned runs; the casts fit the plain ints to the sixteen-bit fields.
  static void Outs(int pitcher, int outs, int earned) {
    Player(2, pitcher).Pitching(3).Set(pl::OutsPitched, static_cast<std::int16_t>(outs));
    Player(2, pitcher).Pitching(3).Set(pl::EarnedRuns, static_cast<std::int16_t>(earned));
  }
};

TEST_F(ExhibitionWinnerTest, AStarterShortOfFifteenOutsLosesTheWinToTheBestReliever) {
  RechooseExhibitionWinner();
  EXPECT_EQ(TheGame().WinningPitcher, 11);
}

TEST_F(ExhibitionWinnerTest, TheSavePitcherIsNeverChosen) {
  // Player 11 would win the tie, but as the save pitcher he is passed over, which leaves player 10
  // with his 4.
  TheGame().SavePitcher = 11;
  RechooseExhibitionWinner();
  EXPECT_EQ(TheGame().WinningPitcher, 10);
}

TEST_F(ExhibitionWinnerTest, WithTwoPitchersAndNoCandidateTheSavePitcherWins) {
  auto& g = TheGame();
  // Entry 3 still holds player 11, but the count of 2 ends the search before it. The one reliever
  // left is the save pitcher, so there is no candidate; he gets the win and his save is cleared,
  // since one pitcher cannot have both.
  g.PitchersUsedCount[2] = 2;
  g.SavePitcher = 10;
  RechooseExhibitionWinner();
  EXPECT_EQ(g.WinningPitcher, 10);
  EXPECT_EQ(g.SavePitcher, 0);
}

TEST_F(ExhibitionWinnerTest, FifteenOutsOrALeagueGameKeepTheWin) {
  Outs(1, 15, 0);
  RechooseExhibitionWinner();
  EXPECT_EQ(TheGame().WinningPitcher, 1);
  // Back to 14 outs, where an exhibition starter would lose the win, so the game type alone must
  // now keep it.
  Outs(1, 14, 0);
  TheGame().GameType = league::GameKind::League;
  RechooseExhibitionWinner();
  EXPECT_EQ(TheGame().WinningPitcher, 1);
}

// Two schedule entries on the same date between the same teams make a doubleheader, even with home
// and visitor swapped. Both games get the 7 innings of the doubleheader rule, but DoubleheaderGame
// is set to 1 for the first of them and stays 0 for the second.
TEST_F(PitchStepTest, DoubleheaderGamesPlayTheDoubleheaderInnings) {
  league::League().rules.LeagueRules.Set(lr::InningListDoubleHeader, 7);
  auto& schedule = league::League().schedule;
  auto entry = [&](int n, int visitor, int home, int day, int gameOfDay) {
    auto& e = schedule.ScheduleTable[static_cast<std::size_t>(n)];
    e.Set(sg::VisitorTeam, visitor);
    e.Set(sg::HomeTeam, home);
    e.Set(sg::Month, 5);
    e.Set(sg::Day, day);
    e.Set(sg::GameOfDay, gameOfDay);
  };
  schedule.ScheduleCount = 3;
  entry(1, 1, 2, 3, 1);
  entry(2, 2, 1, 3, 2);  // game 2 of the day, home and visitor the other way
  entry(3, 1, 2, 4, 1);
  engine::TheGame().Today.month = 5;
  struct Case {
    int game;
    int day;
    int innings;
    int doubleheader;
  };
  // Game 3 has the same teams as game 1 but falls on the next day, so it plays 9. Index 0 stands
  // for no scheduled game and plays 9 too, although the date matches the doubleheader.
  for (const Case& c : {Case{1, 3, 7, 1}, Case{2, 3, 7, 0}, Case{3, 4, 9, 0}, Case{0, 3, 9, 0}}) {
    // The fixed mark would make FixGameLevelValues keep the innings of the case before, so it is
    // cleared for each case.
    TheGame().RegulationInningsFixed = 0;
    TheGame().DoubleheaderGame = 0;
    league::DailyStatus().ScheduleGameIndex = c.game;
    engine::TheGame().Today.day = c.day;
    FixGameLevelValues();
    EXPECT_EQ(TheGame().RegulationInnings, c.innings) << c.game;
    EXPECT_EQ(TheGame().DoubleheaderGame, c.doubleheader) << c.game;
  }
  // Once fixed, a change of rules does not move a scheduled game's innings.
  league::DailyStatus().ScheduleGameIndex = 1;
  engine::TheGame().Today.day = 3;
  // With the mark cleared, the first call works out 7 for game 1. The second call comes after the
  // rule change, with the mark no longer cleared, and must leave the 7 alone.
  TheGame().RegulationInningsFixed = 0;
  FixGameLevelValues();
  league::League().rules.LeagueRules.Set(lr::Inning, 5);
  FixGameLevelValues();
  EXPECT_EQ(TheGame().RegulationInnings, 7);
}

// --- scorecard texts ---------------------------------------------------------------

TEST_F(PitchStepTest, InningMarksOfTheBattersCell) {
  // The inning mark goes to a batter who leads off. With no outs and bases empty, an empty cell
  // becomes "5>", and a cell holding "CS" gets the mark added after it. With one out "CS" stays as
  // it is. An empty cell of a batter who does not lead off becomes two spaces, and finished text
  // such as "G63" is left alone.
  struct Case {
    const char* name;
    int inning;
    int outs;
    const char* bases;
    const char* cell;
    int extraRule;
    const char* expected;
  };
  for (const Case& c : {Case{"leadoff", 5, 0, "", "", 0, "5>"},
                        Case{"caught stealing, no outs", 5, 0, "", "CS", 0, "CS 5>"},
                        Case{"caught stealing, one out", 5, 1, "", "CS", 0, "CS"},
                        // The next pitch of the same plate appearance (a foul) marks nothing more.
                        Case{"caught stealing, marked already", 4, 0, "", "CS2(26) 4>", 0, "CS2(26) 4>"},
                        Case{"runner on, not leading off", 1, 0, "1", "", 0, "  "},
                        Case{"placed runner on second", 10, 0, "2", "", 1, "10>"},
                        Case{"runner on second without the rule", 10, 0, "2", "", 0, "  "},
                        Case{"cell already written", 3, 1, "", "G63", 0, "G63"}}) {
    auto& g = TheGame();
    g.Inning = c.inning;
    g.Outs = c.outs;
    // Nine regulation innings make inning 10 an extra inning. There the placed runner on second
    // does not stop the batter from leading off, provided the rule is on.
    g.RegulationInnings = 9;
    g.RunnerOnBase = {};
    // The digits of the bases text are base numbers: '2' - '0' gives index 2, which then holds
    // player 5. The array and the text must agree, so both are set.
    for (const char* b = c.bases; *b; ++b) g.RunnerOnBase[static_cast<std::size_t>(*b - '0')] = 5;
    g.BasesOccupied = c.bases;
    league::League().rules.LeagueRules.Set(lr::ExtraInningsRunnerOnSecond, c.extraRule);
    g.PlateAppearanceTexts[1][1][1] = c.cell;
    UpdateScorecardTexts();
    EXPECT_EQ(g.PlateAppearanceTexts[1][1][1], c.expected) << c.name;
  }
}

// A text names the column and slot of the scorecard cell. The reliever's is the current cell, and
// the replaced pitcher's is the one before it. From column 3, slot 1 that steps back to slot 9 of
// column 2, "AB2-9"; from column 2, slot 6 it is "AB2-5".
TEST_F(PitchStepTest, ARelieverGetsHisInTextAndTheReplacedPitcherHisOutText) {
  struct Case {
    int column;
    int slot;
    const char* in;
    const char* out;
  };
  for (const Case& c : {Case{3, 1, "AB3-1", "AB2-9"}, Case{2, 6, "AB2-6", "AB2-5"}}) {
    auto& g = TheGame();
    g.PitchersUsed[2][1] = 1;
    g.PitchersUsed[2][2] = 10;
    g.PitchersUsedCount[2] = 2;
    g.ScorecardColumn[1] = c.column;
    g.BattingSlot[1] = c.slot;
    Player(2, 1).Pitching(3).Set(pl::BattersFaced, std::int16_t{20});
    UpdateScorecardTexts();
    // The second case expects "AB2-6" where the first left "AB3-1": until the reliever has faced a
    // batter, his text is written again on each update.
    EXPECT_EQ(g.PitcherInTexts[2][10], c.in);
    EXPECT_EQ(g.PitcherOutTexts[2][1], c.out);
    // The starter's text names the first cell of the card, wherever the batting stands now.
    EXPECT_EQ(g.PitcherInTexts[2][1], "AB1-1");
  }
  // Once he has faced a batter his texts stay.
  Player(2, 10).Pitching(3).Set(pl::BattersFaced, std::int16_t{1});
  // The batting moves to another column, which would change the text if it were still open to
  // rewriting.
  TheGame().ScorecardColumn[1] = 4;
  UpdateScorecardTexts();
  EXPECT_EQ(TheGame().PitcherInTexts[2][10], "AB2-6");
}

TEST_F(PitchStepTest, ResetStepStateKeepsTheFixedInningsOnlyWhenResuming) {
  auto& g = TheGame();
  // An arbitrary value that no innings rule here would produce, so keeping it and clearing it are
  // easy to tell apart.
  g.RegulationInningsFixed = 99;
  g.NoJumpPitch = 1;
  g.ShowComputerPlays = 1;
  ResetStepState(true);
  EXPECT_EQ(g.RegulationInningsFixed, 99);
  EXPECT_EQ(g.NoJumpPitch, 0);
  EXPECT_EQ(g.ShowComputerPlays, 1);
  // The default is a fresh start: the fixed innings go back to 0, so the next game works out its
  // own length.
  ResetStepState();
  EXPECT_EQ(g.RegulationInningsFixed, 0);
}

}  // namespace
}  // namespace halvar::engine
