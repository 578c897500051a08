// Runner moves and scoring one run: slots, notes, score, lead, game end.
#include <gtest/gtest.h>

#include "engine/scoring/scoring_test_fixture.h"
#include "support/game_state_checks.h"

namespace halvar::engine::scoring_test {
namespace {

using enum ResultCode;

namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;

using RunnerMoves = ScoringTest;
using ScoringPlay = ScoringTest;

// Advance moves a runner and never scores him. From third he goes to slot 4, home, with his
// pitcher's entry, and the run is made by a separate Score.
TEST_F(RunnerMoves, AdvancingFromThirdWaitsAtHomeWithoutARun) {
  PutRunner(3, 4);
  Advance(3);
  const GameState& g = TheGame();
  EXPECT_EQ(g.RunnerOnBase[3], 0);
  EXPECT_EQ(g.ResponsiblePitcher[3], 0);
  EXPECT_EQ(g.RunnerOnBase[4], 4);
  EXPECT_EQ(g.ResponsiblePitcher[4], kHomePitcher);
  EXPECT_EQ(g.RunsBySide[1], 0);
}

// Slot 0 is the batter. His marks move with him, so a man who reached on an error is still known
// as such on first.
TEST_F(RunnerMoves, AdvancingTheBatterPutsHimOnFirst) {
  GameState& g = TheGame();
  g.RunnerOnBase[0] = 9;
  g.ResponsiblePitcher[0] = kHomePitcher;
  g.ReachedOnError[0] = 1;
  Advance(0);
  EXPECT_EQ(g.RunnerOnBase[1], 9);
  EXPECT_EQ(g.ReachedOnError[1], 1);
  EXPECT_EQ(g.RunnerOnBase[0], 0);
}

TEST_F(RunnerMoves, ClearBaseLeavesTheBatterAndTheTrackAlone) {
  GameState& g = TheGame();
  g.RunnerOnBase[0] = 9;
  g.RunnerOnBase[4] = 3;
  g.RunnerOnBase[5] = 2;
  // Slot 0 is the batter and slot 5 the first holding slot of runners kept for the review. Of
  // these three, only slot 4 may be emptied.
  for (int slot : {0, 5, 4}) {
    g.BaseNumber = slot;
    ClearBase();
  }
  EXPECT_EQ(g.RunnerOnBase[0], 9);
  EXPECT_EQ(g.RunnerOnBase[5], 2);
  EXPECT_EQ(g.RunnerOnBase[4], 0);
}

TEST_F(RunnerMoves, OutfieldAdvancesCountEachBaseInBothSetsOutsidePlayoffs) {
  namespace px = records::player_extra;
  GameState& g = TheGame();
  g.FieldersByPosition[2][9] = 27;
  // The advances are put down to a fielder only in a situation like this one: a continued single
  // with the ball in right field. Position 9 leads to player 27 through FieldersByPosition.
  g.ActiveContinuation = SingleContinue;
  g.BallFielder = 9;
  PutRunner(1, 5);
  Advance(1);
  Advance(2);
  // A reference, so the checks further down see the counts as they change.
  const auto& fielder = league::TeamLoader().GamePlayers2[2][27];
  EXPECT_EQ(fielder.Get(px::OutfieldAdvances(9, 2)), 2);
  EXPECT_EQ(fielder.Get(px::OutfieldAdvances(9, 3)), 2);
  EXPECT_EQ(fielder.Get(px::OutfieldAdvances(8, 2)), 0);

  engine::TheGame().Today.playoff = true;
  Advance(3);
  // The third advance came in a playoff game and adds nothing, so both sets are still at 2.
  EXPECT_EQ(fielder.Get(px::OutfieldAdvances(9, 2)), 2);
  engine::TheGame().Today.playoff = false;

  // A count at the byte's end stays there.
  league::TeamLoader().GamePlayers2[2][27].Set(px::OutfieldAdvances(9, 2), 255);
  PutRunner(1, 6);
  Advance(1);
  EXPECT_EQ(fielder.Get(px::OutfieldAdvances(9, 2)), 255);
  // The sets are limited separately: set 2 stays at 255 while set 3 goes on from 2 to 3.
  EXPECT_EQ(fielder.Get(px::OutfieldAdvances(9, 3)), 3);
}

// A scored runner kept for the earned-run review is copied one holding slot
// up with every base a runner takes and stays where he was; on a walk, a hit
// batter or a grounder only while every slot below him holds a runner. The
// pitcher charged with his run is not copied.
TEST_F(RunnerMoves, AKeptRunnerIsCopiedUpTheHoldingSlots) {
  struct Case {
    const char* name;
    ResultCode code;
    bool basesLoaded;
    // Starting from slot 5, three copies give 5 + 3 = 8 for the single, none leaves 5 for the walk
    // with a base open, and one gives 6 with the bases loaded.
    int top;  // the highest slot holding him afterwards
  };
  for (const Case& c : {Case{"single, three bases taken", Single, false, 8},
                        Case{"walk, a base open", Walk, false, 5},
                        Case{"walk with the bases loaded", Walk, true, 6}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    GameState& g = TheGame();
    g.RunnerOnBase[5] = 3;
    g.ResponsiblePitcher[5] = kHomePitcher;
    g.ChargedPitcher[5] = kHomePitcher;
    g.ReachedOnError[5] = 2;
    g.RunScored[5] = 1;
    g.ResultCode = c.code;
    if (c.basesLoaded) {
      PutRunner(1, 5);
      PutRunner(2, 6);
      PutRunner(3, 7);
      // The runner forced home waits there to be scored; the batter's base fills the row.
      Advance(3);
      Advance(2);
      Advance(1);
      g.RunnerOnBase[0] = 9;
      // After this move slots 1 to 4 are all full for the first time: each earlier step left a gap
      // behind it. Hence one copy, up to slot 6.
      Advance(0);
    } else {
      PutRunner(1, 5);
      PutRunner(2, 6);
      Advance(2);
      Advance(1);
      // No batter was put in slot 0 in these cases, yet on the single this call still makes the
      // third copy: the base taken counts, not the man.
      Advance(0);
    }
    // Checked well beyond the top slot, so that a copy that runs on too far is noticed.
    for (int i = 5; i <= 30; ++i) {
      SCOPED_TRACE(i);
      const auto at = static_cast<std::size_t>(i);
      EXPECT_EQ(g.RunnerOnBase[at], i <= c.top ? 3 : 0);
      EXPECT_EQ(g.ResponsiblePitcher[at], i <= c.top ? kHomePitcher : 0);
      EXPECT_EQ(g.ReachedOnError[at], i <= c.top ? 2 : 0);
      EXPECT_EQ(g.RunScored[at], i <= c.top ? 1 : 0);
      EXPECT_EQ(g.ChargedPitcher[at], i == 5 ? kHomePitcher : 0);
    }
  }
}

TEST_F(ScoringPlay, SingleScoresTheRunnerFromSecond) {
  GameState& g = TheGame();
  g.ResultCode = Single;
  PutRunner(2, 4);
  ScoreFrom(2);
  EXPECT_EQ(g.RunsBySide[1], 1);
  EXPECT_EQ(g.RunsByInning[1][1], 1);
  EXPECT_EQ(g.RunnerOnBase[4], 0);
  EXPECT_EQ(g.GameNoteCount, 1);
  EXPECT_EQ(g.GameNoteText[1], "singled scoring Runner4");
  EXPECT_EQ(g.GameNotePlayer[1], 9);
  // Kind 2 is the note of a run that takes the lead; the tying run in a later test gets kind 1.
  EXPECT_EQ(g.GameNoteKind[1], 2);
  EXPECT_EQ(g.RunnersScoredOnPlay, 1);
  EXPECT_EQ(g.RbiCredited, 1);
  for (int k = 2; k <= 3; ++k) {
    EXPECT_EQ(P(1, 4).BattingExtra(k).Get(be::Runs), 1) << k;
    EXPECT_EQ(P(2, kHomePitcher).Pitching(k).Get(pl::RunsAllowed), 1) << k;
    EXPECT_EQ(P(2, kHomePitcher).Pitching(k).Get(pl::EarnedRuns), 1) << k;
    EXPECT_EQ(P(1, 9).Batting(k).Get(bl::RunsBattedIn), 1) << k;  // against a left-hander
    EXPECT_EQ(P(2, kHomePitcher).PitchingAllowed(k + 3).Get(bl::RunsBattedIn), 1) << k;
  }
  EXPECT_EQ(g.RunnerScoredInInning[1][1][4], 1);
  EXPECT_EQ(g.RbiInInning[1][1][9], 1);
  // Side 1 goes ahead, so its own pitcher becomes the winner of record and the pitcher of the
  // fielding side the loser.
  EXPECT_EQ(g.LeadingSide, 1);
  EXPECT_EQ(g.WinningPitcher, kVisitingPitcher);
  EXPECT_EQ(g.LosingPitcher, kHomePitcher);
  // Element 0 holds the side and element 1 the player, here batter 9 of side 1.
  EXPECT_EQ(g.GameWinningRbiBatter[0], 1);
  EXPECT_EQ(g.GameWinningRbiBatter[1], 9);

  // The same runner again in the same play changes nothing.
  g.RunnerOnBase[4] = 4;
  Score(4);
  EXPECT_EQ(g.RunsBySide[1], 1);
  EXPECT_EQ(P(1, 4).BattingExtra(2).Get(be::Runs), 1);
}

// A side deep into a long game takes the lead: its pitcher of record is the
// last of its list, however long the list has grown.
TEST_F(ScoringPlay, TheLeadGoesToTheLastOfALongPitchersList) {
  GameState& g = TheGame();
  // Entries 1 to 34 are filled with the numbers 51 to 84. The winner must be read from entry 35,
  // the one PitchersUsedCount points to.
  for (int k = 1; k <= 34; ++k) g.PitchersUsed[1][static_cast<std::size_t>(k)] = 50 + k;
  g.PitchersUsed[1][35] = kVisitingPitcher;
  g.PitchersUsedCount[1] = 35;
  g.ResultCode = Single;
  PutRunner(2, 4);
  ScoreFrom(2);
  EXPECT_EQ(g.LeadingSide, 1);
  EXPECT_EQ(g.WinningPitcher, kVisitingPitcher);
}

TEST_F(ScoringPlay, AnEmptySlotScoresNobody) {
  GameState& g = TheGame();
  g.ResultCode = Single;
  // Slot 4 is empty after SetUp. The call must return before it counts a run or opens a note.
  Score(4);
  EXPECT_EQ(g.RunsBySide[1], 0);
  EXPECT_EQ(g.GameNoteCount, 0);
}

TEST_F(ScoringPlay, ThreeRunHomeRunScoresRunnersAndBatterDirectly) {
  GameState& g = TheGame();
  g.ResultCode = HomeRun;
  g.HomeRunDistance = 420;
  P(1, 9).Batting(2).Set(bl::HomeRuns, 20);  // the home run is credited before its runs
  P(1, 9).Batting(5).Set(bl::HomeRuns, 5);
  PutRunner(1, 5);
  PutRunner(2, 6);
  g.RunnerOnBase[0] = 9;
  g.ResponsiblePitcher[0] = g.ChargedPitcher[0] = kHomePitcher;
  for (int slot : {2, 1, 0}) Score(slot);
  EXPECT_EQ(g.RunsBySide[1], 3);
  EXPECT_EQ(g.GameNoteCount, 1);
  EXPECT_EQ(g.GameNoteText[1], "hit a 420 foot 3 run HR(25)");
  EXPECT_EQ(g.RunnerOnBase[1], 0);
  EXPECT_EQ(g.RunnerOnBase[2], 0);
  EXPECT_EQ(g.RunnerOnBase[0], 9);  // the batter's slot is not cleared
  EXPECT_EQ(P(1, 9).Batting(2).Get(bl::RunsBattedIn), 3);
  EXPECT_EQ(P(2, kHomePitcher).Pitching(2).Get(pl::EarnedRuns), 3);
  // Three runs scored but two runners: the batter's own run is not counted here.
  EXPECT_EQ(g.RunnersScoredOnPlay, 2);
}

struct NoteCase {
  const char* name;
  ResultCode code;
  int runners;         // runners on base, scored lead runner first
  const char* lead;    // last name of the first runner
  int distance;
  int homeRuns;        // the batter's replay home runs with this one
  const char* errors;
  const char* expected;
};

class GameNotes : public ScoringTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(GameNotes, TextOfTheScoringPlay) {
  const NoteCase& c = GetParam();
  GameState& g = TheGame();
  g.ResultCode = c.code;
  g.HomeRunDistance = c.distance;
  g.ErrorFielderPositions = c.errors;
  P(1, 9).Batting(5).Set(bl::HomeRuns, c.homeRuns);
  // Runners are placed from third base down as players 3, 2 and 1, so player 3 is the first to
  // score and his name is the one the note may use.
  Name(1, 3, c.lead);
  const int bases[] = {3, 2, 1};
  for (int i = 0; i < c.runners; ++i) PutRunner(bases[i], 3 - i);
  const bool homeRun = c.code == HomeRun;
  for (int i = 0; i < c.runners; ++i) {
    // Home runs score straight from the bases, and the batter follows below. Other plays bring
    // each runner home first.
    if (homeRun) Score(bases[i]);
    else ScoreFrom(bases[i]);
  }
  if (homeRun) {
    g.RunnerOnBase[0] = 9;
    Score(0);
  }
  // However many runs the play brings, there is one note, rewritten with each run: "scoring 3" is
  // its last state. Even the play without a text takes up a note.
  EXPECT_EQ(g.GameNoteCount, 1);
  EXPECT_EQ(g.GameNoteText[1], c.expected);
  EXPECT_EQ(league::League().MessageText, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scoring, GameNotes,
    ::testing::Values(
        NoteCase{"SingleOne", Single, 1, "Lee", 0, 0, "", "singled scoring Lee"},
        NoteCase{"SingleTwo", Single, 2, "Lee", 0, 0, "", "singled scoring 2"},
        NoteCase{"SingleLongName", Single, 1, "Vanderhoovenst", 0, 0, "", "singled scoring 1"},
        NoteCase{"DoubleThree", Double, 3, "Lee", 0, 0, "", "doubled scoring 3"},
        NoteCase{"DoubleLongName", Double, 1, "Vanderhoovenst", 0, 0, "", "doubled  scoring 1"},
        NoteCase{"WalkKeepsLongText", Walk, 1, "Vanderhoovenst", 0, 0, "", "walked scoring Vanderhoovenst"},
        NoteCase{"GrandSlam", HomeRun, 3, "Lee", 430, 9, "", "hit a 430 foot Grand Slam(9)"},
        NoteCase{"ShortSolo", HomeRun, 0, "Lee", 395, 9, "", "hit a solo HR(9)"},
        NoteCase{"PassedBallWithError", PassedBall, 1, "Lee", 0, 0, "2", "scored on a PB by Backstop, E2"},
        NoteCase{"WildPitch", WildPitch, 1, "Lee", 0, 0, "", "scored on a WP by Hurler"},
        NoteCase{"Steal", Steal, 1, "Lee", 0, 0, "", "scored on a stolen base"},
        NoteCase{"Other", OddEmptyOut, 1, "Lee", 0, 0, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoringPlay, InsideTheParkHomeRunCountsItselfAfterItsRuns) {
  GameState& g = TheGame();
  g.ResultCode = HomeRun;
  g.InsideParkHomeRun = 1;
  g.HomeRunDistance = 450;
  // An inside-the-park home run is not yet in the lines when its run scores, so the note adds it:
  // 4 + 1 = 5. A ball over the wall is credited beforehand.
  P(1, 9).Batting(2).Set(bl::HomeRuns, 4);
  g.RunnerOnBase[0] = 9;
  Score(0);
  EXPECT_EQ(g.GameNoteText[1], "inside the park solo HR(5)");
}

// In a playoff game it counts his playoff home runs, as the hit over the wall does.
TEST_F(ScoringPlay, APlayoffInsideTheParkHomeRunCountsThePlayoffLines) {
  GameState& g = TheGame();
  g.Today.playoff = true;
  g.ResultCode = HomeRun;
  g.InsideParkHomeRun = 1;
  P(1, 9).Batting(2).Set(bl::HomeRuns, 4);
  // The playoff line has 1, so the note says 1 + 1 = 2. Reading the regular line, which holds 4,
  // would give 5.
  league::TeamLoader().GamePlayoffStats[1][9].Batting(2).Set(bl::HomeRuns, 1);
  g.RunnerOnBase[0] = 9;
  Score(0);
  EXPECT_EQ(g.GameNoteText[1], "inside the park solo HR(2)");
}

TEST_F(ScoringPlay, WalkOffSingleEndsTheGame) {
  GameState& g = TheGame();
  g.BattingSide = 2;
  g.FieldingSide = 1;
  g.Inning = 9;
  g.Outs = 1;
  g.RunsBySide = {0, 3, 3};
  Finder().RunsBeforePlay = {0, 3, 3};
  // The runs by inning have to add up to the 3-3 score set above, whichever inning they are put
  // in.
  g.RunsByInning[1][1] = 3;
  g.RunsByInning[2][2] = 3;
  g.CurrentPitcher = kVisitingPitcher;
  Name(2, 4, "Homer");
  g.ResultCode = Single;
  PutRunner(3, 4, kVisitingPitcher);
  PutRunner(2, 5, kVisitingPitcher);
  ScoreFrom(3);
  EXPECT_TRUE(g.GameOver);
  // The number of outs comes from Outs as it stood when the run scored, 1 here.
  EXPECT_EQ(g.GameEndNote, "1 out when winning run scored");
  EXPECT_EQ(g.WalkOffWin, 1);
  EXPECT_FALSE(g.ZoomToInning.has_value());
  // The game is over: a second runner of the play scores nothing.
  ScoreFrom(2);
  // 3 + 1 = 4. The second runner comes home after GameOver is set, and his run no longer counts.
  EXPECT_EQ(g.RunsBySide[2], 4);
}

TEST_F(ScoringPlay, GameEndingHomeRunEndsWhenTheBatterScores) {
  GameState& g = TheGame();
  g.BattingSide = 2;
  g.FieldingSide = 1;
  g.Inning = 9;
  g.RunsBySide = {0, 2, 2};
  Finder().RunsBeforePlay = {0, 2, 2};
  g.RunsByInning[1][1] = 2;
  g.RunsByInning[2][1] = 2;
  g.CurrentPitcher = kVisitingPitcher;
  g.ResultCode = HomeRun;
  PutRunner(3, 4, kVisitingPitcher);
  PutRunner(2, 5, kVisitingPitcher);
  Score(3);
  // The first run already puts the home side ahead 3-2, but on a home run the game has to wait
  // until the batter is in: 2 + 3 = 5 in the end.
  EXPECT_FALSE(g.GameOver);
  Score(2);
  EXPECT_FALSE(g.GameOver);
  g.RunnerOnBase[0] = 9;
  Score(0);
  EXPECT_TRUE(g.GameOver);
  EXPECT_EQ(g.RunsBySide[2], 5);
  EXPECT_TRUE(halvar::testing::GameStateIsValid());
}

TEST_F(ScoringPlay, TyingRunBlowsTheCloserSaveAndClearsThePitchersOfRecord) {
  for (const bool playoff : {false, true}) {
    SetUp();
    engine::TheGame().Today.playoff = playoff;
    GameState& g = TheGame();
    g.Inning = 7;
    g.RunsBySide = {0, 1, 2};
    Finder().RunsBeforePlay = {0, 1, 2};
    g.RunsByInning[1][1] = 1;
    g.RunsByInning[2][1] = 2;
    g.LeadingSide = 2;
    g.TrailingSide = 1;
    // The same reliever is up for the save, stands at position 1 and is CurrentPitcher, so the
    // tying run is his to answer for.
    g.SavePitcher = kReliever;
    g.WinningPitcher = kHomePitcher;
    g.LosingPitcher = kVisitingPitcher;
    g.FieldersByPosition[2][1] = kReliever;
    g.CurrentPitcher = kReliever;
    g.ResultCode = Single;
    PutRunner(3, 4, kReliever);
    ScoreFrom(3);
    // The lost chance counts once, in the playoff record or in both regular sets, never in both
    // kinds of record.
    if (playoff) {
      EXPECT_EQ(PO(2, kReliever).Pitching().Get(pl::SaveOpportunities), 1);
      EXPECT_EQ(P(2, kReliever).Pitching(2).Get(pl::SaveOpportunities), 0);
    } else {
      EXPECT_EQ(P(2, kReliever).Pitching(2).Get(pl::SaveOpportunities), 1);
      EXPECT_EQ(P(2, kReliever).Pitching(3).Get(pl::SaveOpportunities), 1);
    }
    // At 2-2 nobody leads, so the winner, the loser and the save are all open again and have to be
    // cleared together.
    EXPECT_EQ(g.LeadingSide, 0);
    EXPECT_EQ(g.SavePitcher, 0);
    EXPECT_EQ(g.WinningPitcher, 0);
    EXPECT_EQ(g.LosingPitcher, 0);
    EXPECT_EQ(g.GameNoteKind[1], 1);
  }
}

TEST_F(ScoringPlay, AFullListOfGameNotesTakesNoMore) {
  GameState& g = TheGame();
  // 99 notes fill the list. The next one must not overwrite the last entry or write past it, and
  // the run itself still counts.
  g.GameNoteCount = 99;
  g.GameNoteText[99] = "kept";
  g.ResultCode = Single;
  PutRunner(3, 4);
  ScoreFrom(3);
  EXPECT_EQ(g.GameNoteCount, 99);
  EXPECT_EQ(g.GameNoteText[99], "kept");
  EXPECT_EQ(g.RunsBySide[1], 1);
}

}  // namespace
}  // namespace halvar::engine::scoring_test
