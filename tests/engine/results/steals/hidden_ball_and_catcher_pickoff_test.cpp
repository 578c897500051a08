// The hidden-ball trick and the catcher's pickoff: the out counted once and
// only when there is one, the credits, the notation and the lines.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/finder_state.h"
#include "engine/core/result_codes.h"
#include "engine/results/common/result_tallies.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "steal_fixture.h"
#include "support/calls.h"

namespace halvar::engine {
namespace {

using testing::Draws;
using testing::R;
using testing::Rnd;
using testing::Runners;
using testing::Spread;
namespace be = records::batting_extras;
namespace fl = records::fielding_line;
namespace pr = records::player;
namespace px = records::player_extra;

class HiddenBallTest : public testing::StealTest {
 protected:
  // The home side's Penn on first, the visitors' first baseman Cole hiding the ball.
  void SetUpTrick(ResultCode code, bool playoff = false) {
    Situation({.first = 7, .battingSide = 2, .playoff = playoff, .resultCode = code});
    Finder().HiddenBallBase = 1;
    G().BallFielder = 3;
    P(2, 7).Set(pr::ShortName, std::string("Pen"));
    P(1, 3).Set(pr::ShortName, std::string("Col"));
    ScriptStages({});
  }
};

TEST_F(HiddenBallTest, TheTrickPutsTheRunnerOutAndCountsHisCaughtStealing) {
  SetUpTrick(ResultCode::Hidden);
  ResolveHiddenBall();
  EXPECT_EQ(DrawsTaken(), 0u);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Col just tagged Pen!", "and he's out!", "the old hidden ball trick!"}));
  EXPECT_EQ(G().LineCrowdSound[3], 70);
  EXPECT_EQ(Cell(), "CS1(3u) ");
  EXPECT_EQ(G().PlayDescription, "Pen tagged out at 1st");
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(EarnedRunOuts(), 1);
  EXPECT_EQ(Bases(), (Runners{0, 0, 0}));
  for (int set : {2, 3}) {
    EXPECT_EQ(P(2, 7).BattingExtra(set).Get(be::CaughtStealing), 1);
    EXPECT_EQ(FieldingCount(3, fl::Putouts, set), 1);
    EXPECT_EQ(PitcherOuts(set), 1);
  }
}

// A runner no pitcher answers for reached on an error, and the reckoning
// counted his out then: the trick or the catcher's throw adds none, unless a
// reliever's first pitch has set the reckoning back to the outs made.
struct ReckoningCase {
  const char* name;
  int before;
};
constexpr ReckoningCase kUnansweredRunner[] = {{"his reach counted", 1}, {"set back by a reliever", 0}};

TEST_F(HiddenBallTest, ARunnerWithNoResponsiblePitcherAddsNoOutToTheReckoning) {
  for (const ReckoningCase& c : kUnansweredRunner) {
    SCOPED_TRACE(c.name);
    SetUpTrick(ResultCode::Hidden);
    G().ResponsiblePitcher[1] = 0;
    G().OutsWithoutErrors = c.before;
    ResolveHiddenBall();
    EXPECT_EQ(Outs(), 1);
    EXPECT_EQ(EarnedRunOuts(), 1);
  }
}

TEST_F(HiddenBallTest, InAPlayoffGameOnlyThePlayoffRecordMoves) {
  SetUpTrick(ResultCode::Hidden, true);
  ResolveHiddenBall();
  EXPECT_EQ(PO(2, 7).BattingExtra().Get(be::CaughtStealing), 1);
  EXPECT_EQ(PO(1, 3).Fielding(3).Get(fl::Putouts), 1);
  EXPECT_EQ(P(2, 7).BattingExtra(2).Get(be::CaughtStealing), 0);
  EXPECT_EQ(P(2, 7).BattingExtra(3).Get(be::CaughtStealing), 0);
}

TEST_F(HiddenBallTest, AFailedTrickOnlyTellsIt) {
  SetUpTrick(ResultCode::HiddenFailed);
  ResolveHiddenBallFailed();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Col just tagged Pen!", "but he's safe", "Col tried old hidden ball trick"}));
  EXPECT_EQ(G().PlayDescription, "Pen tagged, safe");
  EXPECT_EQ(Outs(), 0);
  EXPECT_EQ(Bases(), (Runners{7, 0, 0}));
  EXPECT_EQ(Cell(), "");
}

class CatcherPickoffTest : public testing::StealTest {
 protected:
  void SetUpThrow(int arm, int running) {
    Situation({.first = 7, .resultCode = ResultCode::CatcherPickoff});
    G().InningOrdinal = "2nd";
    P(2, 2).Set(pr::CatcherArm, static_cast<std::uint8_t>(arm));
    P(1, 7).Set(pr::BaseRunningRating, static_cast<std::uint8_t>(running));
  }
};

// "ball high", "Katz fires to first!", the pickoff roll, no dive.
std::vector<Draws> ThrowDraws(int roll) { return {R(12, 1), Spread(1), R(10, 6), R(100, roll), R(2, 2)}; }

TEST_F(CatcherPickoffTest, APickedOffRunnerIsOneOutMarkedCs2UnlessHeWasGoingAndNoCaughtStealing) {
  for (int going : {0, 1}) {
    SCOPED_TRACE(going);
    SetUpThrow(10, 5);
    G().RunnersGoing[1] = going;
    ScriptStages({ThrowDraws(20), {R(10, 2), R(5, 5), R(2, 2), R(2, 2)}});
    ResolveCatcherPickoff();
    EXPECT_EQ(DrawsTaken(), StagedDraws());
    EXPECT_EQ(RunnerSafe(), Ruling::Out);
    EXPECT_EQ(Outs(), 1);
    EXPECT_EQ(EarnedRunOuts(), 1);
    EXPECT_EQ(Bases(), (Runners{0, 0, 0}));
    EXPECT_EQ(Cell(), going ? "PO(23) " : "CS2(23) ");
    EXPECT_EQ(G().PlayDescription, "Gray picked off 1st by the catcher");
    EXPECT_EQ(Lines().back(), "what a throw by Katz!");
    EXPECT_EQ(G().CatcherPickoffMadePlay, 1);
    EXPECT_EQ(TheResultTallies().PickoffTallies[1], 1);
    for (int set : {2, 3}) {
      EXPECT_EQ(FieldingCount(2, fl::Assists, set), 1);
      EXPECT_EQ(FieldingCount(3, fl::Putouts, set), 1);
      EXPECT_EQ(PitcherOuts(set), 1);
      EXPECT_EQ(X(2, 2).Get(px::CatcherBytes[Z(set)]), 1);
      EXPECT_EQ(P(1, 7).BattingExtra(set).Get(be::CaughtStealing), 0);
      EXPECT_EQ(P(2, 2).Get(pr::CatcherCaughtStealing[Z(set)]), 0);
    }
    TheResultTallies().PickoffTallies[1] = 0;
  }
}

TEST_F(CatcherPickoffTest, APickedOffRunnerWithNoResponsiblePitcherAddsNoOutToTheReckoning) {
  for (const ReckoningCase& c : kUnansweredRunner) {
    SCOPED_TRACE(c.name);
    SetUpThrow(10, 5);
    G().ResponsiblePitcher[1] = 0;
    G().OutsWithoutErrors = c.before;
    ScriptStages({ThrowDraws(20), {R(10, 2), R(5, 5), R(2, 2), R(2, 2)}});
    ResolveCatcherPickoff();
    EXPECT_EQ(Outs(), 1);
    EXPECT_EQ(EarnedRunOuts(), 1);
  }
}

// The wild throw itself counts in the earned-run reckoning as the out it could
// have been, whatever the runner does after it; his out at second is that
// same out and adds none.
TEST_F(CatcherPickoffTest, AThrowIntoRightFieldCountsAnOutOnlyWhenTheRunnerIsThrownOut) {
  struct Case {
    const char* name;
    int running;
    std::vector<Draws> fate;
    const char* safe;
    Runners after;
    int outs;
    int errors;
    const char* cell;
  } cases[] = {
      {"he takes second on the error", 5, {R(10, 5), R(7, 1), R(10, 10), R(3, 1), R(10, 10), R(10, 5)}, "Y",
       {0, 7, 0}, 0, 1, ",12/e2 "},
      {"he is thrown out at second", 5, {R(10, 1), R(7, 1), R(10, 10), R(3, 1), R(10, 10)}, "N", {0, 0, 0}, 1, 0,
       " /296 "},
      {"a slow runner stays at first", 0, {R(10, 5), R(7, 1), R(10, 10), R(3, 1), R(10, 9)}, "P", {7, 0, 0}, 0, 0,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpThrow(0, c.running);
    // No real games behind the plate: the drawn error is certain.
    ScriptStages({ThrowDraws(100), {R(10, 1), R(3, 1), Rnd(0.5)}, c.fate});
    ResolveCatcherPickoff();
    EXPECT_EQ(DrawsTaken(), StagedDraws());
    EXPECT_EQ(RunnerSafe(), testing::RulingOf(c.safe));
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(Outs(), c.outs);
    EXPECT_EQ(EarnedRunOuts(), 1);
    EXPECT_EQ(FieldingCount(2, fl::Errors), c.errors);
    EXPECT_EQ(G().ScoringDecision, "");  // the error is charged without a scoring decision
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(FieldingCount(6, fl::Putouts), c.outs);
    EXPECT_EQ(FieldingCount(9, fl::Assists), c.outs);
  }
}

TEST_F(CatcherPickoffTest, WithRunnersOnFirstAndThirdNoThrowingErrorIsDrawn) {
  Situation({.first = 7, .third = 9, .resultCode = ResultCode::CatcherPickoff});
  ScriptStages({ThrowDraws(100), {R(10, 1), R(10, 3)}});
  ResolveCatcherPickoff();
  EXPECT_EQ(DrawsTaken(), StagedDraws());
  EXPECT_EQ(RunnerSafe(), Ruling::Safe);
  EXPECT_EQ(Lines().back(), "Gray is safe");
}

}  // namespace
}  // namespace halvar::engine
