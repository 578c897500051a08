// The result dispatch: which procedure each code reaches, the rewrites before
// it, the bunt rows, a missing procedure, and the batters-faced credit.
#include "engine/pitch/result_dispatch.h"
#include "platform/state_reset.h"
#include "engine/running/continuation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/game_state.h"
#include "engine/pitch/step_test_support.h"
#include "support/calls.h"

namespace halvar::engine {
namespace {

using testing::Draw;
using testing::QueueNumbers;

namespace fl = records::fielding_line;
namespace pl = records::pitching_line;

using enum ResultCode;

class ResultDispatchTest : public testing::StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    // Every slot records its calls, so a code that should play nothing shows it.
    Record(None);
    for (const ResultCode code : codes::AllResultCodes()) Record(code);
    // These two plays have no result code of their own, so the loop over the codes does not reach
    // their slots.
    Record(ExtraProcedure::TriplePlay);
    Record(ExtraProcedure::PoppedBuntSingle);
  }
  void Dispatch(ResultCode code) {
    // DispatchResult takes no argument: it reads the code from the game state and may replace it
    // there, so tests can look at ResultCode afterwards to see a rewrite.
    TheGame().ResultCode = code;
    DispatchResult();
  }
  static std::vector<std::string> Words(std::initializer_list<ResultCode> list) {
    std::vector<std::string> words;
    for (const ResultCode c : list) words.emplace_back(ResultCodeWord(c));
    return words;
  }
};

// The codes here reach their procedure unchanged from the fixture's starting state. Codes the
// dispatch may rewrite, or treats in a special way, such as Foul, GroundBall, Pitchout, Pickoff
// and the bunts, have tests of their own below.
TEST_F(ResultDispatchTest, EachCodeReachesItsOwnProcedureOnce) {
  for (const ResultCode code :
       {Strike, Ball, WackyEmptySingleOrGrounder, Hidden, HiddenFailed, CatcherPickoff, CatcherDinged, OddEmptyHit,
        OddEmptyOut, OddEmptyExtra, RainDelay, MiscDelay, Steal, OutfieldChance, InfieldChance, HomeRun, Single, Double,
        Triple, Time, CatcherInterference, Walk, IntentionalWalk, Strikeout, StrikeoutReached, StrikeoutReachedSecond,
        HitByPitch, HitRunner, RundownGroundBall, GroundBallError, BangBang, FlyOut, FlyOutError, PopOutError,
        FoulError, LineOut, PopOut, WildPitch, PassedBall, Balk, BallWildPitch, BallPassedBall}) {
    played.clear();
    Dispatch(code);
    EXPECT_EQ(played, Words({code})) << code;
  }
}

TEST_F(ResultDispatchTest, CodesOfNoRowPlayNothingAndReportNothing) {
  // Continuation words and the procedures' own words are resumed or read
  // elsewhere: the dispatch leaves them alone.
  for (const ResultCode code : {None, GameNotStarted, GroundBallContinue, StretchTriple, StolenBase, FieldersChoice})
    Dispatch(code);
  EXPECT_TRUE(played.empty());
  // Having no row is normal for these codes, unlike a row whose procedure is missing, which the
  // next test expects to be reported.
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ResultDispatchTest, AMissingProcedureIsReportedOnceAndPlaysNothing) {
  // Empties the slots the fixture filled, so FlyOut still has its row but nothing to call.
  standIns.EmptyAll();
  const int outs = TheGame().Outs;
  Dispatch(FlyOut);
  Dispatch(FlyOut);
  // Two dispatches, one message: the second stays quiet. ASSERT stops the test here if there is no
  // message, because the next line reads the first one.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("\"FO\""), std::string::npos);
  EXPECT_EQ(TheGame().Outs, outs);
}

TEST_F(ResultDispatchTest, RainOutEndsTheGameEvenWithoutItsDescription) {
  Dispatch(RainedOut);
  EXPECT_EQ(played, std::vector<std::string>{"RAINEDOUT"});
  EXPECT_TRUE(TheGame().GameOver);
  standIns.Put(RainedOut, nullptr);
  // Set back to false, so the second check proves that the dispatch ends the game itself and does
  // not depend on the procedure.
  TheGame().GameOver = false;
  Dispatch(RainedOut);
  EXPECT_TRUE(TheGame().GameOver);
}

TEST_F(ResultDispatchTest, PickoffPlaysInPickoffMode) {
  // Starts in another mode, so the change to Pickoff must come from the dispatch.
  TheGame().PitchingMode = engine::PitchingMode::Normal;
  Dispatch(Pickoff);
  EXPECT_EQ(TheGame().PitchingMode, engine::PitchingMode::Pickoff);
  EXPECT_EQ(played, std::vector<std::string>{"PICKOFF"});
}

// The batter cannot run on an uncaught third strike when first base is taken and there are fewer
// than two outs. Then both codes become a plain "K"; with two outs, or with first base empty, they
// keep their own procedure.
TEST_F(ResultDispatchTest, UncaughtThirdStrikeWithFirstTakenIsAStrikeout) {
  struct Case {
    ResultCode code;
    int runnerOnFirst;
    int outs;
    const char* played;
  };
  for (const Case& c : {Case{StrikeoutReached, 4, 1, "K"}, Case{StrikeoutReachedSecond, 4, 0, "K"},
                        Case{StrikeoutReached, 4, 2, "KE"}, Case{StrikeoutReached, 0, 1, "KE"},
                        Case{StrikeoutReachedSecond, 0, 0, "KE2"}}) {
    played.clear();
    // A player number, with 0 for an empty base, so 4 means player 4 stands on first.
    TheGame().RunnerOnBase[1] = c.runnerOnFirst;
    TheGame().Outs = c.outs;
    Dispatch(c.code);
    EXPECT_EQ(played, std::vector<std::string>{c.played}) << c.code << " outs " << c.outs;
  }
}

// When the pitch is a pitchout and the sacrifice is on, the batter's bunt result is thrown out:
// the dispatch plays PITCHOUT instead and marks a steal on the pitch.
TEST_F(ResultDispatchTest, PitchoutAgainstABuntIsAPitchout) {
  auto& g = TheGame();
  g.PitchingMode = engine::PitchingMode::Pitchout;
  g.SacrificeBuntOn = engine::CallState::On;
  Dispatch(GoodBunt);
  EXPECT_EQ(played, std::vector<std::string>{"PITCHOUT"});
  EXPECT_EQ(g.StealOnPitch, 1);
}

// With the squeeze on, the runners are already moving, so the pitchout turns into a steal play.
// All three runners are marked as going, and STEAL runs in place of PITCHOUT.
TEST_F(ResultDispatchTest, PitchoutWithSqueezeAndBasesLoadedSendsAllThree) {
  auto& g = TheGame();
  g.SuicideSqueezeOn = engine::CallState::On;
  PutRunner(1, 2);
  PutRunner(2, 3);
  PutRunner(3, 4);
  Dispatch(Pitchout);
  EXPECT_EQ(g.RunnersGoing[1], 1);
  EXPECT_EQ(g.RunnersGoing[2], 1);
  EXPECT_EQ(g.RunnersGoing[3], 1);
  EXPECT_EQ(g.StealOn, engine::CallState::On);
  EXPECT_EQ(played, std::vector<std::string>{"STEAL"});
}

// The chance is measured against a roll of 1000, so 2.0 means two in a thousand. One error beside
// 99 assists raises it to 22.0, and 50 errors are held at the upper limit of 50.0.
TEST_F(ResultDispatchTest, BuntErrorChanceIsTwoForNoErrorsAndAtMostFifty) {
  auto& line = Player(2, 3);
  EXPECT_DOUBLE_EQ(BuntErrorChance(3), 2.0);
  line.Fielding(3, 1).Set(fl::Errors, std::uint8_t{1});
  line.Fielding(3, 1).Set(fl::Assists, std::int16_t{99});
  EXPECT_DOUBLE_EQ(BuntErrorChance(3), 22.0);
  line.Fielding(3, 1).Set(fl::Errors, std::uint8_t{50});
  EXPECT_DOUBLE_EQ(BuntErrorChance(3), 50.0);
  EXPECT_DOUBLE_EQ(BuntErrorChance(30), 2.0);  // a zone, not a position: no fielder
}

TEST_F(ResultDispatchTest, GoodBuntWithBasesEmptyIsABuntSingleFieldedInProportion) {
  // Draws: 30 (sacrifice), 10 (running), 1000 (error), 10 (fielder), 20 (popped);
  // the opening's own draws would come between the last two.
  const platform::ScopedSeam noOpening(step_seam::DescribeGrounderStart, [] {});
  struct Case {
    int fielderRoll;
    int fielder;
    int location;
  };
  // Tests both ends of each fielder's share of the ten: 1 goes to the pitcher, 2 to the catcher, 3
  // to 6 to first base and 7 to 10 to third base. The ball's location follows the fielder: 1, 2,
  // 30 or 50.
  for (const Case& c : {Case{1, 1, 1}, Case{2, 2, 2}, Case{3, 3, 30}, Case{6, 3, 30}, Case{7, 5, 50},
                        Case{10, 5, 50}}) {
    played.clear();
    // Cleared for each case, so the fielder seen below was chosen by this dispatch and not left by
    // the last one.
    TheGame().BallFielder = 0;
    TheGame().BallLocation = 1;
    // The third roll, 1000, is far above any error chance and rules an error out. The last roll,
    // 2, misses the popped bunt, which comes on a 1.
    QueueNumbers({{5, 30}, {5, 10}, {1000, 1000}, {c.fielderRoll, 10}, {2, 20}});
    Dispatch(GoodBunt);
    EXPECT_EQ(TheGame().BallFielder, c.fielder) << c.fielderRoll;
    EXPECT_EQ(TheGame().BallLocation, c.location);
    EXPECT_EQ(TheGame().ResultCode, Single);
    // The result is stored as a single but played by the bang-bang procedure, so code and
    // procedure differ here on purpose.
    EXPECT_EQ(played, std::vector<std::string>{"BANG"});
  }
}

TEST_F(ResultDispatchTest, TheBuntSingleOpensWithTheGrounderOpening) {
  // No stand-in for the opening: the dispatch tells it itself.
  TheGame().BallFielder = 0;
  TheGame().PlayLineCount = 0;
  QueueNumbers({{5, 30}, {5, 10}, {1000, 1000}, {7, 10}});
  Dispatch(GoodBunt);
  EXPECT_EQ(TheGame().ResultCode, Single);
  EXPECT_GT(TheGame().PlayLineCount, 0);
}

TEST_F(ResultDispatchTest, GoodBuntOutcomes) {
  // The bunt single's opening lines draw too; the script covers the dispatch's own.
  const platform::ScopedSeam noOpening(step_seam::DescribeGrounderStart, [] {});
  struct Case {
    const char* bases;
    int errorRoll;
    int poppedRoll;
    const char* played;
  };
  // The error chance is 2.0, so a roll of 2 is an error and a roll of 3 is not. The error comes
  // before the other outcomes, with a runner on or with the bases empty. Without one, a runner on
  // first gives an ordinary ground ball, and empty bases with a popped roll of 1 give the popped
  // bunt single.
  for (const Case& c : {Case{"1", 3, 0, "GB"}, Case{"1", 2, 0, "GBE"}, Case{"", 2, 0, "GBE"},
                        Case{"", 3, 1, "POPPED-BUNT-SINGLE"}}) {
    played.clear();
    TheGame().RunnerOnBase = {};
    if (*c.bases) PutRunner(1, 5);
    TheGame().BasesOccupied = c.bases;
    TheGame().BallFielder = 1;
    // The fielder and popped rolls are drawn only for a bunt single. The other three cases are
    // settled by the error roll, so they queue just three numbers.
    if (c.poppedRoll)
      QueueNumbers({{5, 30}, {5, 10}, {c.errorRoll, 1000}, {1, 10}, {c.poppedRoll, 20}});
    else
      QueueNumbers({{5, 30}, {5, 10}, {c.errorRoll, 1000}});
    Dispatch(GoodBunt);
    EXPECT_EQ(played, std::vector<std::string>{c.played}) << c.bases << " " << c.errorRoll;
  }
}

TEST_F(ResultDispatchTest, SacrificeBuntBeatsTheThrowOnlyForAFastEnoughRunner) {
  auto& g = TheGame();
  PutRunner(1, 5);
  g.BuntCall = "SAC";
  TheGame().BallFielder = 1;
  // The rating belongs to the batter, player 1 of side 1, not to player 5 on first, and is
  // compared with the roll of ten: a 6 still beats the throw, a 7 does not.
  Player(1, 1).Set(records::player::BaseRunningRating, std::uint8_t{6});
  QueueNumbers({{1, 30}, {6, 10}, {1000, 1000}});
  // Asks for the decision directly, without playing it, so the returned code can be checked apart
  // from any procedure.
  EXPECT_EQ(DecideGoodBuntOutcome(), Single);
  QueueNumbers({{1, 30}, {7, 10}, {1000, 1000}});
  EXPECT_EQ(DecideGoodBuntOutcome(), GroundBall);
}

// With two strikes the poor bunt goes straight to a ground ball to the pitcher. With one strike
// the same bunt can miss and leave the runner from third on his way, which is played as a steal.
TEST_F(ResultDispatchTest, PoorSqueezeBuntWithTwoStrikesNeverHangsTheRunner) {
  auto& g = TheGame();
  g.SuicideSqueezeOn = engine::CallState::On;
  PutRunner(3, 5);
  g.Strikes = 2;
  QueueNumbers({{1000, 1000}});
  Dispatch(BadBunt);
  EXPECT_EQ(played, std::vector<std::string>{"GB"});
  EXPECT_EQ(TheGame().BallFielder, 1);
  // One draw, the error roll, and no more: the roll that could hang the runner is not made at all
  // with two strikes.
  EXPECT_EQ(formulas::RandomDrawCount(), 1u);

  played.clear();
  // Strikes is the one input changed, so the different outcome comes from the count alone.
  g.Strikes = 1;
  QueueNumbers({{1000, 1000}, {1, 3}, {2, 2}, {9, 9}});
  Dispatch(BadBunt);
  EXPECT_EQ(played, std::vector<std::string>{"STEAL"});
  EXPECT_EQ(g.ResultCode, Steal);
  EXPECT_EQ(g.RunnersGoing[3], 1);
}

TEST_F(ResultDispatchTest, TriplePlayNeedsFirstAndSecondNoOutsAndTheRareRoll) {
  auto& g = TheGame();
  PutRunner(1, 5);
  PutRunner(2, 6);
  // The triple play takes a roll of 1 out of 30000, and the bases and outs must fit as well.
  QueueNumbers({{1, 30000}});
  Dispatch(GroundBall);
  EXPECT_EQ(played, std::vector<std::string>{"TRIPLE-PLAY"});
  played.clear();
  g.Outs = 1;
  // The same lucky roll is queued again, so the out now on the board is what prevents the triple
  // play.
  QueueNumbers({{1, 30000}});
  Dispatch(GroundBall);
  EXPECT_EQ(played, std::vector<std::string>{"GB"});
}

TEST_F(ResultDispatchTest, BuntedFoulWithTwoStrikesIsAStrikeout) {
  struct Case {
    int strikesForStrikeout;
    int strikes;
    const char* bunt;
    const char* played;
  };
  // The limit follows the league's strikeout rule, not a fixed two strikes: with four strikes
  // needed, a bunted foul on 2 stays a foul and one on 3 is a strikeout. Without a bunt on, a foul
  // on the last strike stays a foul.
  for (const Case& c : {Case{3, 2, "Y", "K"}, Case{3, 1, "Y", "FOUL"}, Case{3, 2, "N", "FOUL"},
                        Case{4, 2, "Y", "FOUL"}, Case{4, 3, "Y", "K"}}) {
    played.clear();
    auto& g = TheGame();
    g.StrikesForStrikeout = c.strikesForStrikeout;
    g.Strikes = c.strikes;
    g.SacrificeBuntOn = halvar::testing::CallOf(c.bunt);
    Dispatch(Foul);
    EXPECT_EQ(played, std::vector<std::string>{c.played}) << c.strikesForStrikeout << " " << c.strikes;
  }
}

TEST_F(ResultDispatchTest, BattersFacedCountsOnlyResultsThatEndThePlateAppearance) {
  // Reads the pitcher's line in one of the numbered sets. A finished plate appearance is credited
  // to sets 2 and 3, and set 1 stays at 0.
  auto faced = [](int set) { return Player(2, 1).Pitching(set).Get(pl::BattersFaced); };
  Dispatch(Walk);
  EXPECT_EQ(faced(2), 1);
  EXPECT_EQ(faced(3), 1);
  EXPECT_EQ(faced(1), 0);
  // None of these ends a plate appearance, so six dispatches in a row leave the count at 1.
  for (const ResultCode code : {Ball, Foul, Steal, None, GameNotStarted, RainedOut}) Dispatch(code);
  EXPECT_EQ(faced(2), 1);
  // The code as the procedure left it counts.
  standIns.Put(Single, [] { TheGame().ResultCode = Steal; });
  // The credit is decided after the procedure returns. It went in as Single and came out as Steal,
  // so no batter is counted.
  Dispatch(Single);
  EXPECT_EQ(faced(3), 1);
  EXPECT_TRUE(CountsBatterFaced(Strikeout));
  EXPECT_FALSE(CountsBatterFaced(Ball));
  // A forced word that is no code plays nothing and still counts.
  Dispatch(Unknown);
  // Unknown is not among the codes that leave the plate appearance open, so it is counted although
  // no procedure ran.
  EXPECT_EQ(faced(3), 2);
  EXPECT_EQ(TheGame().ResultCode, Unknown);
}

// In a playoff game the batter faced goes to the separate playoff line, and the ordinary line of
// set 3 stays at 0. Crediting both would mix playoff figures into the regular ones.
TEST_F(ResultDispatchTest, PlayoffGameCreditsThePlayoffLine) {
  engine::TheGame().Today.playoff = true;
  Dispatch(Strikeout);
  EXPECT_EQ(league::TeamLoader().GamePlayoffStats[2][1].Pitching().Get(pl::BattersFaced), 1);
  EXPECT_EQ(Player(2, 1).Pitching(3).Get(pl::BattersFaced), 0);
}

// Each code the result finder and the pitch step leave for the dispatch, each
// continuation word the presenter resumes, and the dispatch's own two plays
// need one of the program's procedures. Those still to be built are listed by
// the subsystem that brings them; that work moves its codes out of its list
// as it registers their procedures.
TEST(ResultProcedures, EachCodeLeftForTheDispatchHasAProcedureOrAwaitsItsSubsystem) {
  // The program's own procedures and decisions, as a fresh start has them.
  platform::ResetAllState();

  struct Awaited {
    const char* subsystems;
    std::vector<ResultCode> codes;
    std::vector<ExtraProcedure> extras;
  };
  const Awaited awaited[] = {
  };

  // Every code the finder and the pitch step can leave. GOODBUNT and BADBUNT
  // have no procedure of their own: the dispatch plays them through GB, GBE,
  // BANG, STEAL and the popped bunt single. GAME-NOT-STARTED plays nothing.
  const ResultCode left[] = {
      Ball, Strike, Foul, Strikeout, StrikeoutReached, StrikeoutReachedSecond, Walk, IntentionalWalk, HitByPitch,
      Single, Double, Triple, HomeRun, GroundBall, FlyOut, LineOut, PopOut, GroundBallError, FlyOutError, PopOutError,
      FoulError, InfieldChance, OutfieldChance, BangBang, Steal, Pickoff, Pitchout, CatcherPickoff, Hidden,
      HiddenFailed, CatcherDinged, HitRunner, RundownGroundBall, CatcherInterference, Time, MiscDelay, RainDelay,
      RainedOut, WildPitch, PassedBall, Balk, BallWildPitch, BallPassedBall, OddEmptyHit, OddEmptyOut, OddEmptyExtra,
      WackyEmptySingleOrGrounder};
  // Starts from the codes listed above and adds each continuation code found in the vocabulary, so
  // a new continuation code is covered without editing this test.
  std::vector<ResultCode> needed(std::begin(left), std::end(left));
  for (const ResultCode code : codes::AllResultCodes())
    if (codes::IsContinuationCode(code)) needed.push_back(code);

  // Returns the subsystem text of the list that holds the code, or null if no list does, so one
  // value serves both as the answer and as the name in the failure message.
  const auto listedIn = [&](ResultCode code) -> const char* {
    for (const Awaited& a : awaited)
      if (std::find(a.codes.begin(), a.codes.end(), code) != a.codes.end()) return a.subsystems;
    return nullptr;
  };
  for (const ResultCode code : needed) {
    const char* list = listedIn(code);
    // Continuation codes are resumed, not dispatched, so their procedures are kept in a registry
    // of their own and must be looked up there.
    const bool registered =
        codes::IsContinuationCode(code) ? HasContinuationProcedure(code) : FindResultProcedure(code) != nullptr;
    // Each code must be in exactly one of two states, registered or listed. This catches a code
    // with neither, and also a list entry that has gone stale because its procedure now exists.
    if (registered)
      EXPECT_EQ(list, nullptr) << code << " has its procedure: take it off the list of " << list;
    else
      EXPECT_NE(list, nullptr) << code << " has no procedure and no subsystem is to bring it";
  }
  for (const ExtraProcedure which : {ExtraProcedure::TriplePlay, ExtraProcedure::PoppedBuntSingle}) {
    bool listed = false;
    for (const Awaited& a : awaited)
      listed = listed || std::find(a.extras.begin(), a.extras.end(), which) != a.extras.end();
    const bool registered = FindResultProcedure(which) != nullptr;
    // Two booleans that must differ: having a procedure and being listed as awaited exclude each
    // other, and one of them must hold.
    EXPECT_NE(registered, listed) << ExtraProcedureWord(which)
                                  << (registered ? " has its procedure: take it off its list" : " is on no list");
  }

  // The lists name each code once, and only codes that need a procedure.
  std::set<ResultCode> seen;
  for (const Awaited& a : awaited) {
    for (const ResultCode code : a.codes) {
      // The insert reports false for a code already seen, so a repeat is caught within one list as
      // well as across two.
      EXPECT_TRUE(seen.insert(code).second) << code << " listed twice";
      EXPECT_NE(std::find(needed.begin(), needed.end(), code), needed.end()) << code << " needs no procedure";
    }
  }
}

}  // namespace
}  // namespace halvar::engine
