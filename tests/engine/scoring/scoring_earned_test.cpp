// Earned runs, runs batted in and the run credits of scoring one run.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/scoring/scoring_test_fixture.h"

namespace halvar::engine::scoring_test {
namespace {

using enum ResultCode;

namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace px = records::player_extra;

using EarnedRuns = ScoringTest;
using RunsBattedIn = ScoringTest;
using RunCredits = ScoringTest;

// Of a pitcher of the fielding side.
int EarnedRunsOf(int pitcher, int set = 2) {
  // The side is read at the time of the call, so a case that swaps the sides gets the fielding
  // visitors' pitcher without passing a side.
  return ScoringTest::P(TheGame().FieldingSide, pitcher).Pitching(set).Get(pl::EarnedRuns);
}
int RunsAllowedOf(int pitcher, int set = 2) {
  return ScoringTest::P(TheGame().FieldingSide, pitcher).Pitching(set).Get(pl::RunsAllowed);
}

// One row of the earned-run table. Whether the run is earned and whether it is batted in are
// separate answers: several rows expect an unearned run with a run batted in.
struct UnearnedCase {
  const char* name;
  std::function<void(GameState&)> setUp;  // sets the play with a runner on third
  bool earned;
  int rbi;
};

class UnearnedRuns : public ScoringTest, public ::testing::WithParamInterface<UnearnedCase> {};

TEST_P(UnearnedRuns, RunnerFromThird) {
  const UnearnedCase& c = GetParam();
  GameState& g = TheGame();
  // The runner goes on before the case's setUp, because PutRunner fills in his ResponsiblePitcher.
  // In the other order it would overwrite the 0 by which a case marks him unearned.
  PutRunner(3, 4);
  c.setUp(g);
  ScoreFrom(3);
  EXPECT_EQ(g.RunsBySide[g.BattingSide], 1);
  // The run itself is charged in every case, even with ResponsiblePitcher at 0. That entry bears
  // on the earned run, while ChargedPitcher names the man who gave up the run.
  EXPECT_EQ(RunsAllowedOf(kHomePitcher), 1);
  EXPECT_EQ(EarnedRunsOf(kHomePitcher), c.earned ? 1 : 0);
  EXPECT_EQ(EarnedRunsOf(kHomePitcher, 3), c.earned ? 1 : 0);
  EXPECT_EQ(g.RbiCredited, c.rbi);
}

INSTANTIATE_TEST_SUITE_P(
    Scoring, UnearnedRuns,
    ::testing::Values(
        UnearnedCase{"CleanSingle", [](GameState& g) { g.ResultCode = Single; }, true, 1},
        UnearnedCase{"ReachedOnErrorStaysUnearned",
                     [](GameState& g) {
                       g.ResultCode = Single;
                       // A 0 here means that no pitcher owes an earned run for this runner.
                       // Together with the inning's error below, the single leaves him unearned.
                       g.ResponsiblePitcher[3] = 0;
                       g.ErrorsByInning[2][1] = 1;
                     },
                     false, 1},
        UnearnedCase{"CleanTripleMakesItEarnedAgain",
                     [](GameState& g) {
                       // The runner starts out as unearned as in the case before, but the inning
                       // has no error on record and the hit is a triple, so the run counts as
                       // earned after all.
                       g.ResultCode = Triple;
                       g.ResponsiblePitcher[3] = 0;
                     },
                     true, 1},
        UnearnedCase{"NotEarnedAgainInPlacedRunnerInnings",
                     [](GameState& g) {
                       g.ResultCode = Triple;
                       // The same triple as above, now in the tenth with the rule that puts a
                       // runner on second. Here the 0 in ResponsiblePitcher is final, with no
                       // error in the inning needed to keep it.
                       g.Inning = 10;
                       g.ResponsiblePitcher[3] = 0;
                       league::League().rules.LeagueRules.Set(records::league_rules::ExtraInningsRunnerOnSecond, 1);
                     },
                     false, 1},
        UnearnedCase{"InningThatShouldHaveEnded",
                     [](GameState& g) {
                       g.ResultCode = HomeRun;
                       g.Outs = 2;
                       // Two real outs, but three had there been no errors: the inning would have
                       // been over. The runner still has his responsible pitcher, and the count
                       // alone makes the run unearned. The home run keeps its run batted in.
                       g.OutsWithoutErrors = 3;
                       g.ErrorsByInning[2][1] = 1;
                     },
                     false, 1},
        UnearnedCase{"WinningRunOnAFlyBallError",
                     [](GameState& g) {
                       g.BattingSide = 2;
                       g.FieldingSide = 1;
                       // The home side bats in the ninth of a scoreless game, so this one run wins
                       // it. The error is entered for side 1, the fielding side, in inning 9, to
                       // match.
                       g.Inning = 9;
                       g.ResultCode = FlyOutError;
                       g.ErrorsByInning[1][9] = 1;
                       ScoringTest::Name(2, 4, "Homer");
                       g.CurrentPitcher = kHomePitcher;  // the runner's pitcher, now of the fielding visitors
                     },
                     false, 1},
        UnearnedCase{"PassedBallStrikeoutRunner",
                     [](GameState& g) {
                       g.ResultCode = HomeRun;
                       g.ResponsiblePitcher[3] = 0;
                       // This mark keeps the run unearned although ErrorsByInning is empty for the
                       // inning. An empty entry is what lets the clean triple above turn such a
                       // runner back into an earned one.
                       g.ReachedOnPassedBall[3] = 1;
                     },
                     false, 1},
        UnearnedCase{"GroundBallErrorWithTwoOut",
                     [](GameState& g) {
                       g.ResultCode = GroundBallError;
                       // With two out, the grounder would have been the third out but for the
                       // error. The run therefore gives neither an earned run nor a run batted in,
                       // unlike the other unearned cases.
                       g.Outs = 2;
                       g.BallFielder = 6;
                       g.ErrorsByInning[2][1] = 1;
                     },
                     false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EarnedRuns, GroundBallErrorWithTwoOutMakesTheRestOfTheInningUnearned) {
  GameState& g = TheGame();
  g.ResultCode = GroundBallError;
  g.Outs = 2;
  g.BallFielder = 6;
  PutRunner(3, 4);
  PutRunner(1, 5);
  ScoreFrom(3);
  EXPECT_EQ(g.RbiCredited, 0);
  // The runner left on first does not move in this play, yet he loses his responsible pitcher:
  // whatever he scores later in the inning is unearned as well.
  EXPECT_EQ(g.ResponsiblePitcher[1], 0);
  EXPECT_EQ(g.RunnerOnBase[1], 5);
}

// Two out, an error keeps the inning going, then a home run: every run of it is
// unearned, and with the inning's error none becomes earned again.
TEST_F(EarnedRuns, HomeRunAfterTheInningShouldHaveEndedIsAllUnearned) {
  GameState& g = TheGame();
  g.Outs = 2;
  // The reckoning without errors has reached three although the real count is two. That difference
  // is what spoils the earned runs below, as each runner still has a responsible pitcher.
  g.OutsWithoutErrors = 3;
  g.ErrorsByInning[2][1] = 1;
  g.ResultCode = HomeRun;
  PutRunner(1, 5);
  PutRunner(2, 6);
  g.RunnerOnBase[0] = 9;
  // The batter's slot is filled by hand, and both entries are needed: ChargedPitcher for the run
  // allowed, ResponsiblePitcher for a run that could be earned.
  g.ResponsiblePitcher[0] = g.ChargedPitcher[0] = kHomePitcher;
  // Lead runner first and the batter last. Runs of a home run are scored straight from their
  // slots, without a stop at home.
  for (int slot : {2, 1, 0}) Score(slot);
  EXPECT_EQ(g.RunsBySide[1], 3);
  EXPECT_EQ(RunsAllowedOf(kHomePitcher), 3);
  EXPECT_EQ(EarnedRunsOf(kHomePitcher), 0);
}

// One out; A (player 1) reaches on an error, then one more play; B and C
// single, D homers. Caught stealing, A's out was the one his reach already
// stood for: two outs in the reckoning, all three runs earned. The next
// batter put out instead, the error cost the third out: all four unearned.
TEST_F(EarnedRuns, AnInningWithARunnerPutOnByAnError) {
  struct Row {
    const char* what;
    bool runnerCaughtStealing;  // else the next batter is put out
    int runs, earned;
  };
  // The outs without errors run 1, 2, 2 in the first row (first out, prevented out, A's own out
  // not added) and 1, 2, 3 in the second. Only the second reaches three and makes the home run's
  // runs unearned.
  for (const Row& row : {Row{"A caught stealing", true, 3, 3}, Row{"the next batter out", false, 4, 0}}) {
    SCOPED_TRACE(row.what);
    SetUp();
    GameState& g = TheGame();
    RecordOut({});  // the first out
    PutRunner(1, 1);
    // A runner put on by an error takes three entries: no responsible pitcher, the mark that
    // travels with him, and the error in the fielding side's inning.
    g.ResponsiblePitcher[1] = 0;
    g.ReachedOnError[1] = 1;
    g.ErrorsByInning[2][1] = 1;
    // Adds the out that the error cost to the reckoning without errors, while the real outs stay
    // at 1.
    CountPreventedOut();
    if (row.runnerCaughtStealing) {
      // Asked before ClearBase, while A is still in slot 1. His ResponsiblePitcher is 0, so the
      // answer is false and his out is not added a second time to the reckoning.
      RecordOut({.EarnedRunOut = RunnerHasResponsiblePitcher(1)});
      // ClearBase takes no argument and works on the slot named in BaseNumber, so this has to be
      // set first.
      g.BaseNumber = 1;
      ClearBase();
    } else {
      RecordOut({});
      // A moves up before B and C are put on second and first below. Placed earlier, they would
      // stand in the slots he passes through.
      Advance(1), Advance(2);  // the singles take A to third
    }
    EXPECT_EQ(g.Outs, 2);
    PutRunner(2, 2);
    PutRunner(1, 3);
    g.RunnerOnBase[0] = 4;
    g.ResponsiblePitcher[0] = g.ChargedPitcher[0] = kHomePitcher;
    g.ResultCode = HomeRun;
    // In the first row third base is empty, so the loop scores three men, in the second four. That
    // is the difference in runs between the rows.
    for (int slot : {3, 2, 1, 0})
      if (g.RunnerOnBase[static_cast<std::size_t>(slot)] > 0) Score(slot);
    EXPECT_EQ(g.RunsBySide[1], row.runs);
    EXPECT_EQ(EarnedRunsOf(kHomePitcher), row.earned);
  }
}

// The reliever came in with a man of the starter's on second. The run, earned, goes to the starter
// in both sets, and the reliever is marked with an inherited runner who scored.
TEST_F(EarnedRuns, InheritedRunnerIsTheStartersRunAndTheRelieversInheritedScore) {
  GameState& g = TheGame();
  g.Outs = 2;
  // The change of pitcher has to be told in several places that must agree: the list of pitchers
  // and its length, the fielder at position 1, and CurrentPitcher.
  g.PitchersUsed[2][2] = kReliever;
  g.PitchersUsedCount[2] = 2;
  g.FieldersByPosition[2][1] = kReliever;
  g.CurrentPitcher = kReliever;
  g.RelieverFlag[2][kReliever] = 1;
  g.ExitOuts[kHomePitcher] = 2;
  // Equal to the real outs at his exit, so no error had taken an out from the starter and his
  // runner can still score an earned run.
  g.ExitOutsWithoutErrors[kHomePitcher] = 2;
  g.ResultCode = Single;
  PutRunner(2, 4, kHomePitcher);
  ScoreFrom(2);
  for (int k = 2; k <= 3; ++k) {
    EXPECT_EQ(RunsAllowedOf(kHomePitcher, k), 1);
    EXPECT_EQ(EarnedRunsOf(kHomePitcher, k), 1);
    EXPECT_EQ(RunsAllowedOf(kReliever, k), 0);
  }
  EXPECT_EQ(X(2, kReliever).Get(px::InheritedRunnersScored), 1);
  EXPECT_EQ(X(2, kReliever).Get(px::InheritedRunnersScoredGame), 1);
}

TEST_F(EarnedRuns, OutsTheRelieversErrorsPreventedMakeTheStartersRunnerUnearned) {
  GameState& g = TheGame();
  g.PitchersUsed[2][2] = kReliever;
  g.PitchersUsed[2][3] = 23;
  g.PitchersUsedCount[2] = 3;
  g.FieldersByPosition[2][1] = 23;
  g.CurrentPitcher = 23;
  // On its own this 1 is short of three outs. The pitcher in between left with 1 real out and 3 in
  // the reckoning, so 3 - 1 = 2 more were lost to errors, and 1 + 2 = 3 ends the inning for the
  // starter's runner.
  g.OutsWithoutErrors = 1;
  g.ExitOuts[kReliever] = 1;
  g.ExitOutsWithoutErrors[kReliever] = 3;  // two outs his fielders' errors took away
  g.ResultCode = Single;
  PutRunner(2, 4, kHomePitcher);
  ScoreFrom(2);
  EXPECT_EQ(EarnedRunsOf(kHomePitcher), 0);
  // The run still goes on the starter's account; what the errors spare him is the earned run.
  EXPECT_EQ(RunsAllowedOf(kHomePitcher), 1);
}

// Bottom of the tenth after an error: the winner reached on an error but was
// still charged as earned. He stays at home for the review, which takes the
// earned run back from his pitcher.
TEST_F(EarnedRuns, ReviewTakesBackTheEarnedRunOfAGameEndingRun) {
  GameState& g = TheGame();
  g.BattingSide = 2;
  g.FieldingSide = 1;
  g.Inning = 10;
  // The tie is entered three times, as the score, the score before the play and the runs by
  // inning, and they have to agree. Element 0 is no side and stays 0.
  g.RunsBySide = {0, 4, 4};
  Finder().RunsBeforePlay = {0, 4, 4};
  g.RunsByInning[1][1] = 4;
  g.RunsByInning[2][1] = 4;
  g.ErrorsByInning[1][10] = 1;
  g.FieldersByPosition[1][1] = kVisitingPitcher;
  g.CurrentPitcher = kVisitingPitcher;
  Name(2, 4, "Homer");
  g.ResultCode = Single;
  PutRunner(3, 4, kVisitingPitcher);
  // The runner is marked as on by an error but keeps his responsible pitcher, so scoring him first
  // charges an earned run. That is the contradiction the review resolves.
  g.ReachedOnError[3] = 1;
  ScoreFrom(3);
  EXPECT_TRUE(g.GameOver);
  // After an ordinary run slot 4 is emptied. Here the winner remains, because the review reads the
  // slots once the game is over.
  EXPECT_EQ(g.RunnerOnBase[4], 4);
  const auto& pitcher = P(1, kVisitingPitcher);
  EXPECT_EQ(pitcher.Pitching(2).Get(pl::RunsAllowed), 1);
  EXPECT_EQ(pitcher.Pitching(2).Get(pl::EarnedRuns), 0);
  EXPECT_EQ(pitcher.Pitching(3).Get(pl::EarnedRuns), 0);
  // His line against the home club gives the earned run back too.
  EXPECT_EQ(X(1, kVisitingPitcher).Get(px::VsTeamRunsAllowed(2)), 1);
  EXPECT_EQ(X(1, kVisitingPitcher).Get(px::VsTeamEarnedRuns(2)), 0);
}

// One row of the run-batted-in table. As in the earned-run table, setUp runs after the runner is
// on third and may change what PutRunner entered.
struct RbiCase {
  const char* name;
  std::function<void(GameState&)> setUp;
  int rbi;
};

class RbiRules : public ScoringTest, public ::testing::WithParamInterface<RbiCase> {};

TEST_P(RbiRules, RunnerFromThird) {
  const RbiCase& c = GetParam();
  GameState& g = TheGame();
  PutRunner(3, 4);
  c.setUp(g);
  ScoreFrom(3);
  EXPECT_EQ(g.RbiCredited, c.rbi);
  // The replay line of batter 9, who is up in these cases, must agree with RbiCredited. A play
  // that credits 0 leaves the line untouched.
  EXPECT_EQ(P(1, 9).Batting(2).Get(bl::RunsBattedIn), c.rbi);
}

INSTANTIATE_TEST_SUITE_P(
    Scoring, RbiRules,
    ::testing::Values(
        RbiCase{"SacrificeFly", [](GameState& g) { g.ResultCode = FlyOut; }, 1},
        RbiCase{"FlyOutThrowingErrorWithNobodyOnThird",
                [](GameState& g) {
                  g.ResultCode = FlyOut;
                  g.ThrowingErrorOnPlay = true;
                  // Clears third in the picture taken before the play, while the runner stays on
                  // the base. With nobody there beforehand, the fly could not have brought him in,
                  // and the throwing error did.
                  g.RunnersBeforePlay[3] = 0;
                },
                0},
        RbiCase{"DoublePlayGrounder",
                [](GameState& g) {
                  g.ResultCode = GroundBall;
                  // The run counts, but a grounder that turns into a double play gives the batter
                  // no run batted in.
                  g.DoublePlayOnPlay = true;
                },
                0},
        RbiCase{"WildPitch", [](GameState& g) { g.ResultCode = WildPitch; }, 0},
        RbiCase{"StealThatGivesNone",
                [](GameState& g) {
                  g.ResultCode = Steal;
                  // Set for a steal whose run belongs to nobody's bat.
                  g.NoRbiRun = 1;
                },
                0},
        RbiCase{"ErrorJudgedNotToMatter",
                [](GameState& g) {
                  g.ResultCode = PopOutError;
                  // Overrides the error in PopOutError: the runner would have scored anyway, so
                  // the batter keeps his credit.
                  g.RbiDespiteError = 1;
                },
                1},
        RbiCase{"GroundBallErrorInfieldBackToShortstop",
                [](GameState& g) {
                  g.ResultCode = GroundBallError;
                  // Compare the third-baseman case further down: the same error with the same
                  // BasesOccupied, but fielder 5 and no GrounderForce set, gives no run batted in.
                  g.BallFielder = 6;
                  Finder().GrounderForce = "L";
                  g.BasesOccupied = "12";
                },
                1},
        RbiCase{"GroundBallErrorToThePitcher",
                [](GameState& g) {
                  g.ResultCode = GroundBallError;
                  // The ball went to the pitcher, and such an error gives no run batted in.
                  g.BallFielder = 1;
                },
                0},
        RbiCase{"GroundBallErrorThirdBasemanRunnerFromThird",
                [](GameState& g) {
                  g.ResultCode = GroundBallError;
                  g.BallFielder = 5;
                  g.BasesOccupied = "12";
                },
                0},
        RbiCase{"ThrowingErrorOnAGrounderWithTwoOut",
                [](GameState& g) {
                  g.ResultCode = GroundBall;
                  // With two out, the grounder should have closed the inning, so the run is owed
                  // to the throw and not to the batter.
                  g.Outs = 2;
                  g.ThrowingErrorOnPlay = true;
                },
                0}),
    [](const auto& info) { return std::string(info.param.name); });

// Infield in, the ball to the shortstop, a runner on third, one out, a soft
// grounder: the run batted in of a ground-ball error is lost on a 1-in-2 draw.
TEST_F(RunsBattedIn, GroundBallErrorWithTheInfieldInHangsOnADraw) {
  // One value on each side of one half: 0.2 loses the run batted in, 0.7 keeps it.
  for (const double draw : {0.2, 0.7}) {
    SetUp();
    GameState& g = TheGame();
    g.ResultCode = GroundBallError;
    g.InfieldAlignment = InfieldAlign::In;
    g.RunnerSentOnGrounder = 1;
    g.BallFielder = 6;
    g.Outs = 1;
    Finder().GrounderForce = "S";
    PutRunner(3, 4);
    // Queued after SetUp and just before the play, so that the decision below takes this value.
    formulas::QueueRandomValues({draw});
    const auto before = formulas::RandomDrawCount();
    ScoreFrom(3);
    // The counter runs on from round to round, hence the difference. Exactly one draw may be used:
    // a further one would shift every random result that follows it in a game.
    EXPECT_EQ(formulas::RandomDrawCount() - before, 1u);
    EXPECT_EQ(g.RbiCredited, draw < 0.5 ? 0 : 1) << draw;
  }
}

TEST_F(RunsBattedIn, FourthRbiOfTheGameMakesTheTickerFeatButNotOnAHomeRun) {
  GameState& g = TheGame();
  P(1, 9).Batting(3).Set(bl::RunsBattedIn, 3);
  P(1, 9).Batting(6).Set(bl::Hits, 2);
  P(1, 9).Batting(3).Set(bl::AtBats, 3);
  g.ResultCode = Single;
  PutRunner(3, 4);
  ScoreFrom(3);
  EXPECT_EQ(g.TickerFeatText, "Runner9 2/3   4 RBI");

  SetUp();
  P(1, 9).Batting(3).Set(bl::RunsBattedIn, 3);
  TheGame().ResultCode = HomeRun;
  TheGame().RunnerOnBase[0] = 9;
  Score(0);
  // The home run also brings him from 3 to 4, yet no feat is posted.
  EXPECT_EQ(TheGame().TickerFeatText, "");
}

TEST_F(RunsBattedIn, ACountPastFiveHundredStartsAgain) {
  P(1, 9).Batting(2).Set(bl::RunsBattedIn, 600);
  TheGame().ResultCode = Single;
  PutRunner(3, 4);
  ScoreFrom(3);
  // 600 is beyond the limit of 500, so the count goes back to 0 before this run is added: 1, not
  // 601.
  EXPECT_EQ(P(1, 9).Batting(2).Get(bl::RunsBattedIn), 1);
}

// All situations are switched on at once, so that a single run has to raise each split by one and
// none of them twice.
TEST_F(RunCredits, SituationalRunsBattedInGoToTheReplayLinesOnce) {
  GameState& g = TheGame();
  g.RunnerInScoringPosition = 1;
  g.TwoOutRunnerInScoringPosition = 1;
  g.TwoOutScoringChance[0] = 1;
  g.PinchHitterBatting = 1;
  g.DayNightCode = 2;
  g.Outs = 2;
  // Already above the limit of this counter. It must stay at 251, neither raised nor set back,
  // unlike the line above that starts again.
  P(1, 9).Set(records::player::RispRunsBattedIn, 251);
  g.ResultCode = Single;
  PutRunner(3, 4);
  ScoreFrom(3);
  EXPECT_EQ(P(1, 9).PinchHitting().Get(bl::RunsBattedIn), 1);
  EXPECT_EQ(P(1, 9).ClutchBatting().Get(bl::RunsBattedIn), 1);
  EXPECT_EQ(P(2, kHomePitcher).ClutchAllowed().Get(bl::RunsBattedIn), 1);
  EXPECT_EQ(P(2, kHomePitcher).PitchingAllowedHome().Get(bl::RunsBattedIn), 1);  // visitors batting
  EXPECT_EQ(P(1, 9).BattingHome().Get(bl::RunsBattedIn), 0);
  EXPECT_EQ(P(1, 9).Get(records::player::RispRunsBattedIn), 251);
  EXPECT_EQ(P(1, 9).Get(records::player::Risp2OutLine, 4), 1);
  EXPECT_EQ(X(1, 9).BattingDayNight(2).Get(bl::RunsBattedIn), 1);
  EXPECT_EQ(X(2, kHomePitcher).PitchingAllowedDayNight(2).Get(bl::RunsBattedIn), 1);
  EXPECT_EQ(X(1, 9).Get(px::VsTeamRunsBattedIn(2)), 1);
  // The run belongs to runner 4 and the run batted in to batter 9. Both are entered under the
  // opponent's side, 2.
  EXPECT_EQ(X(1, 4).Get(px::VsTeamRuns(2)), 1);
  EXPECT_EQ(X(2, kHomePitcher).Get(px::VsTeamRunsAllowed(1)), 1);
  EXPECT_EQ(X(2, kHomePitcher).Get(px::VsTeamEarnedRuns(1)), 1);
  // The game's run of support, not his season's outs beside it.
  EXPECT_EQ(X(1, kVisitingPitcher).Get(px::RunSupportGameRuns), 1);
  EXPECT_EQ(X(1, kVisitingPitcher).Get(px::RunSupport), 0);
  EXPECT_EQ(g.GamePinchHitRbi[1][9], 1);
  EXPECT_EQ(g.GameScoringPositionRbi[1][9], 1);
  EXPECT_EQ(g.GameScoringPositionTwoOutRbi[1][9], 1);
  EXPECT_EQ(g.GameTwoOutScoringRbi[1][9], 1);
  // Only third base was occupied, so the bases-loaded counter has to stay out of it.
  EXPECT_EQ(g.GameBasesLoadedRbi[1][9], 0);
}

// Playoff runs go to a record of their own, with no separate sets for the replay and the game. The
// regular lines of the same players must stay at 0.
TEST_F(RunCredits, PlayoffGameCreditsThePlayoffRecordOnce) {
  engine::TheGame().Today.playoff = true;
  GameState& g = TheGame();
  g.ResultCode = Single;
  PutRunner(3, 4);
  ScoreFrom(3);
  EXPECT_EQ(PO(1, 4).BattingExtra().Get(records::batting_extras::Runs), 1);
  EXPECT_EQ(PO(2, kHomePitcher).Pitching().Get(pl::RunsAllowed), 1);
  EXPECT_EQ(PO(2, kHomePitcher).Pitching().Get(pl::EarnedRuns), 1);
  EXPECT_EQ(PO(1, 9).Batting(1).Get(bl::RunsBattedIn), 1);            // against the left-hander
  EXPECT_EQ(PO(2, kHomePitcher).PitchingAllowed(2).Get(bl::RunsBattedIn), 1);  // by a right-handed batter
  EXPECT_EQ(P(1, 4).BattingExtra(2).Get(records::batting_extras::Runs), 0);
  EXPECT_EQ(RunsAllowedOf(kHomePitcher), 0);
}

TEST_F(RunCredits, PlayDescriptionNamesTheRunner) {
  GameState& g = TheGame();
  // PlayLogCount is also the index of the play being described, so the text with the runner's name
  // is written to entry 4.
  g.PlayLogCount = 4;
  g.PlayDescription = "Runner9 singles to left";
  g.ResultCode = Single;
  PutRunner(3, 4);
  ScoreFrom(3);
  EXPECT_EQ(g.PlayDescription, "Runner9 singles to left, Runner4 scored");
  const std::string& logged = g.PlayLog[4].Description;
  // The log pads its text with blanks to 120 characters, so it is trimmed before it is compared
  // with the description.
  EXPECT_EQ(logged.size(), 120u);
  EXPECT_EQ(platform::Trim(logged), g.PlayDescription);
}

}  // namespace
}  // namespace halvar::engine::scoring_test
