// A person's play calls as the engine's flags, by bases and outs.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/next_play.h"
#include "engine/pitch/headless_game.h"
#include "engine/running/chance_state.h"
#include "formulas/random.h"
#include "game/play_calls.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"
#include "season/setup/off_schedule_game.h"
#include "support/game_state_checks.h"

namespace halvar::game {
namespace {

// The flags a call can set, in one line a table row can name.
std::string YN(engine::CallState c) { return c == engine::CallState::On ? "Y" : "N"; }
std::string ModeText(engine::PitchingMode m) {
  switch (m) {
    case engine::PitchingMode::None: return "";
    case engine::PitchingMode::Normal: return "NORMAL";
    case engine::PitchingMode::Aggressive: return "AGGRESSIVE";
    case engine::PitchingMode::Around: return "AROUND";
    case engine::PitchingMode::Pickoff: return "PICKOFF";
    case engine::PitchingMode::Pitchout: return "PITCHOUT";
  }
  return "?";
}
std::string Flags() {
  const auto& g = engine::TheGame();
  std::string going;
  for (int base = 1; base <= 3; ++base)
    if (g.RunnersGoing[static_cast<std::size_t>(base)] == 1) going += static_cast<char>('0' + base);
  return "mode=" + ModeText(g.PitchingMode) + " go=" + going + " steal=" + YN(g.StealOn) + " hr=" + YN(g.HitAndRunOn) +
         " rh=" + YN(g.RunAndHitOn) + " bunt=" + YN(g.SacrificeBuntOn) + g.BuntCall + " sq=" + YN(g.SuicideSqueezeOn) +
         " ibb=" + YN(g.IntentionalWalkOn) + " take=" + std::to_string(g.TakePitchOn) +
         " pick=" + std::to_string(engine::SharedPlay().PickoffTargetBase) + " nothrow=" + std::to_string(g.NoThrowOn);
}

const std::string kNone = "mode= go= steal=N hr=N rh=N bunt=N sq=N ibb=N take=0 pick=0 nothrow=0";

struct CallCase {
  const char* call;
  const char* bases;
  int outs;
  CallAnswers answers;
  CallHandOver handOver;
  std::string flags;  // changes from kNone, written out whole
};

class PlayCallsTest : public halvar::testing::FreshStateTest {
 protected:
  void Stage(const std::string& bases, int outs, const char* fielding = "H", const char* batting = "H") {
    auto& g = engine::TheGame();
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.Outs = outs;
    for (int base = 1; base <= 3; ++base)
      g.RunnerOnBase[static_cast<std::size_t>(base)] =
          bases.find(static_cast<char>('0' + base)) != std::string::npos ? 10 + base : 0;
    g.ManagerKind[1] = league::ManagerKindOfLetter(batting);
    g.ManagerKind[2] = league::ManagerKindOfLetter(fielding);
  }
};

TEST_F(PlayCallsTest, EachCallSetsItsFlagsByBasesAndOuts) {
  CallAnswers noThrow;
  noThrow.noThrow = true;
  CallAnswers firstAndSecond;
  firstAndSecond.stealBases = "12";
  CallAnswers onlyFirst;
  onlyFirst.stealBases = "1";
  CallAnswers nobody;
  CallAnswers suicide;
  suicide.squeeze = "SUICIDE";
  CallAnswers safety;
  safety.squeeze = "SAFETY";
  CallAnswers pickSecond;
  pickSecond.pickoffBase = 2;
  CallAnswers walkNo;
  walkNo.walkConfirmed = false;
  const std::string P = "mode=PICKOFF go= steal=N hr=N rh=N bunt=N sq=N ibb=N take=0 pick=";
  const CallCase cases[] = {
      {"1 Pitch", "", 0, {}, CallHandOver::Pitching, "mode=NORMAL go= steal=N hr=N rh=N bunt=N sq=N ibb=N take=0 pick=0 nothrow=0"},
      {"2 Around  ", "2", 1, noThrow, CallHandOver::Pitching, "mode=AROUND go= steal=N hr=N rh=N bunt=N sq=N ibb=N take=0 pick=0 nothrow=1"},
      {"2 Pitch Around", "", 2, {}, CallHandOver::Pitching, "mode=AROUND go= steal=N hr=N rh=N bunt=N sq=N ibb=N take=0 pick=0 nothrow=0"},
      {"3 Aggressive", "13", 0, {}, CallHandOver::Pitching, "mode=AGGRESSIVE go= steal=N hr=N rh=N bunt=N sq=N ibb=N take=0 pick=0 nothrow=0"},
      {"6 PitchOut", "1", 1, noThrow, CallHandOver::Pitching, "mode=PITCHOUT go= steal=N hr=N rh=N bunt=N sq=N ibb=N take=0 pick=0 nothrow=1"},
      // One out and a runner only on second: no question, the walk is made.
      {"4 Int BB", "2", 1, walkNo, CallHandOver::Pitching, "mode= go= steal=N hr=N rh=N bunt=N sq=N ibb=Y take=0 pick=0 nothrow=0"},
      // Two outs: the question is asked, and No leaves the defence to call again.
      {"4 Int BB", "2", 2, walkNo, CallHandOver::DefenceAgain, kNone},
      {"4 Int BB", "", 0, {}, CallHandOver::Pitching, "mode= go= steal=N hr=N rh=N bunt=N sq=N ibb=Y take=0 pick=0 nothrow=0"},
      {"5 PickOff", "3", 0, noThrow, CallHandOver::OffenceAfterThrow, P + "3 nothrow=0"},
      {"5 PickOff", "12", 0, pickSecond, CallHandOver::OffenceAfterThrow, P + "2 nothrow=0"},
      {"5 PickOff", "12", 0, {}, CallHandOver::None, kNone},  // the dialog chose no base
      {"5 PickOff-2", "12", 1, {}, CallHandOver::OffenceAfterThrow, P + "2 nothrow=0"},
      // No throw to a base without a runner, nor with none on: the call is not taken.
      {"5 PickOff-3", "1", 0, {}, CallHandOver::None, kNone},
      {"5 PickOff-1", "", 0, {}, CallHandOver::None, kNone},
      {"5 PickOff", "", 0, pickSecond, CallHandOver::None, kNone},
      {"1 Hit", "123", 2, {}, CallHandOver::Play, kNone},
      // First and third: only the runner on first goes.
      {"2 Hit + Run", "13", 0, {}, CallHandOver::Play, "mode= go=1 steal=Y hr=Y rh=N bunt=N sq=N ibb=N take=0 pick=0 nothrow=0"},
      {"2 Hit + Run", "23", 1, {}, CallHandOver::Play, "mode= go=23 steal=Y hr=Y rh=N bunt=N sq=N ibb=N take=0 pick=0 nothrow=0"},
      {"2 Hit + Run", "", 0, {}, CallHandOver::Play, kNone},
      {"6 Run + Hit", "123", 1, {}, CallHandOver::Play, "mode= go=123 steal=Y hr=N rh=Y bunt=N sq=N ibb=N take=0 pick=0 nothrow=0"},
      {"3 Bunt-Sac", "1", 0, {}, CallHandOver::Play, "mode= go= steal=N hr=N rh=N bunt=YSAC sq=N ibb=N take=0 pick=0 nothrow=0"},
      {"7 Bunt-Hit", "", 2, {}, CallHandOver::Play, "mode= go= steal=N hr=N rh=N bunt=YHIT sq=N ibb=N take=0 pick=0 nothrow=0"},
      {"4 Take Pitch", "", 0, {}, CallHandOver::Play, "mode= go= steal=N hr=N rh=N bunt=N sq=N ibb=N take=1 pick=0 nothrow=0"},
      {"8 Squeeze", "3", 1, suicide, CallHandOver::Play, "mode= go=3 steal=Y hr=N rh=N bunt=YSAC sq=Y ibb=N take=0 pick=0 nothrow=0"},
      {"8 Squeeze", "13", 0, safety, CallHandOver::Play, "mode= go= steal=N hr=N rh=N bunt=YSAC sq=N ibb=N take=0 pick=0 nothrow=0"},
      {"8 Squeeze", "3", 0, {}, CallHandOver::None, kNone},  // the dialog cancelled
      {"5 Steal", "", 0, {}, CallHandOver::Play, kNone},
      {"5 Steal", "2", 0, {}, CallHandOver::Play, "mode= go=2 steal=Y hr=N rh=N bunt=N sq=N ibb=N take=0 pick=0 nothrow=0"},
      {"5 Steal", "12", 1, firstAndSecond, CallHandOver::Play, "mode= go=12 steal=Y hr=N rh=N bunt=N sq=N ibb=N take=0 pick=0 nothrow=0"},
      {"5 Steal", "12", 1, onlyFirst, CallHandOver::Play, "mode= go=1 steal=Y hr=N rh=N bunt=N sq=N ibb=N take=0 pick=0 nothrow=0"},
      // The dialog sent nobody: no pitch, the defence's turn again.
      {"5 Steal", "123", 0, nobody, CallHandOver::None, kNone},
      {"9 Unknown", "1", 0, {}, CallHandOver::None, kNone},
  };
  for (const CallCase& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " bases '" + c.bases + "' outs " + std::to_string(c.outs));
    platform::ResetAllState();
    Stage(c.bases, c.outs);
    EXPECT_EQ(ApplyPlayCall(c.call, c.answers), c.handOver);
    EXPECT_EQ(Flags(), c.flags);
  }
}

TEST_F(PlayCallsTest, TheBattingSidesManagerDecidesTheHandOverOfWalksAndPickoffs) {
  Stage("1", 0, "H", "C");
  EXPECT_EQ(ApplyPlayCall("4 Int BB"), CallHandOver::Play);
  Stage("12", 0, "H", "C");
  EXPECT_EQ(ApplyPlayCall("5 PickOff"), CallHandOver::Play);
  // A computer defence's walk is never questioned.
  Stage("", 2, "C", "H");
  EXPECT_FALSE(WalkNeedsConfirming());
  CallAnswers no;
  no.walkConfirmed = false;
  EXPECT_EQ(ApplyPlayCall("4 Int BB", no), CallHandOver::Pitching);
}

TEST_F(PlayCallsTest, TheQuestionsACallNeedsFollowTheBases) {
  const struct {
    const char* bases;
    int outs;
    bool walk, steal, pickoff;
  } cases[] = {
      {"", 0, true, false, true},   {"1", 1, true, false, false}, {"2", 1, false, false, false},
      {"23", 0, false, true, true}, {"3", 2, true, false, false}, {"123", 1, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("bases '") + c.bases + "' outs " + std::to_string(c.outs));
    Stage(c.bases, c.outs);
    EXPECT_EQ(WalkNeedsConfirming(), c.walk);
    EXPECT_EQ(StealNeedsChoosing(), c.steal);
    EXPECT_EQ(PickoffNeedsChoosing(), c.pickoff);
  }
}

// On the computer that hosts a head-to-head game the opponent's steal call
// names its runners, compared upper-cased; no dialog is asked.
TEST_F(PlayCallsTest, AStealFromTheOpponentsComputerNamesItsRunners) {
  Stage("123", 0);
  engine::TheGame().LocalSide = 2;
  EXPECT_FALSE(StealNeedsChoosing());
  EXPECT_EQ(ApplyPlayCall("5 Steal-13"), CallHandOver::Play);
  EXPECT_EQ(Flags(), "mode= go=13 steal=Y hr=N rh=N bunt=N sq=N ibb=N take=0 pick=0 nothrow=0");
}

// First and third: " 2nd and Home(delay)" sends the runner on first alone and
// marks the delayed double steal, which the straight steal and the opponent's
// call leave unmarked.
TEST_F(PlayCallsTest, TheDelayedDoubleStealSendsTheRunnerOnFirstAndMarksTheSteal) {
  struct Case {
    const char* what;
    const char* bases;
    bool delayed;
    int localSide;
    const char* call;
    const char* going;
    int mark;
  };
  const Case cases[] = {
      {"2nd and Home(delay)", "1", true, 0, "5 Steal", "go=1", 1},
      {"2nd and Home(straight)", "13", false, 0, "5 Steal", "go=13", 0},
      {"2nd only", "1", false, 0, "5 Steal", "go=1", 0},
      {"the opponent's computer's call", "", false, 2, "5 Steal-1", "go=1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ResetAllState();
    Stage("13", 0);
    engine::TheGame().LocalSide = c.localSide;
    engine::ChanceDecisions().DelayedDoubleSteal = c.localSide > 0 ? 0 : 1 - c.mark;  // an earlier answer
    CallAnswers answers;
    answers.stealBases = c.bases;
    answers.delayedSteal = c.delayed;
    EXPECT_EQ(ApplyPlayCall(c.call, answers), CallHandOver::Play);
    EXPECT_EQ(Flags(), std::string("mode= ") + c.going + " steal=Y hr=N rh=N bunt=N sq=N ibb=N take=0 pick=0 nothrow=0");
    EXPECT_EQ(engine::ChanceDecisions().DelayedDoubleSteal, c.mark);
  }
}

// The hand-over of a seeded game of two computer managers between pitches: a
// pitching call lets the computer offence play on, a call that made nothing
// plays nothing, and the game still reaches its end.
TEST(PlayCallHandOver, APitchingCallPlaysTheComputerOffencesPitch) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(51);
  ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 5, .home = 1, .reviewRosters = true}).Ok());
  engine::PlayOnUntilTheChainStops(20);
  auto& g = engine::TheGame();
  ASSERT_FALSE(g.GameOver);
  EXPECT_EQ(CarryOutHandOver(CallHandOver::None), 0);
  // The computer offence's pitch is played by the hand-over, not left waiting.
  EXPECT_EQ(CarryOutHandOver(ApplyPlayCall("1 Pitch"), 1), 1);
  EXPECT_TRUE(halvar::testing::GameStateIsValid());
  EXPECT_GT(engine::PlayHeadlessGame(2000), 0);
  EXPECT_TRUE(g.GameOver);
}

}  // namespace
}  // namespace halvar::game
