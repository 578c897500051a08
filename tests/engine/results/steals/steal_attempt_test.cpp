// The steal attempt: the runner's chance against the draw, the pitch thrown
// while he runs and the count it leaves, the walk and the strikeout on the
// pitch, the escape from a pitchout, and the credits of either call.
#include <gtest/gtest.h>

#include <string>

#include "engine/pitch/after_play_internal.h"
#include "engine/core/result_codes.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "engine/running/chance_decisions.h"
#include "steal_fixture.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::Draws;
using testing::R;
using testing::Runners;
namespace be = records::batting_extras;
namespace fl = records::fielding_line;
namespace pr = records::player;
namespace ps = records::playoff_stats;

constexpr int kRunner = 7;  // Gray of the visitors; the home side fields (catcher Katz)

// The tests work by listing the random draws a steal will take, in order: R(n, k) stands for a
// draw out of n that comes up k. Each helper returns one stage of the play, and the stages must be
// handed to ScriptStages as the play takes them: reset, attempt, pitch, throw. A draw added or
// left out in one stage shifts the ones after it.
class StealAttemptTest : public testing::StealTest {
 protected:
  // A steal with `bases` occupied, the runners of `going` sent.
  void Steal(BaseOut s, std::string_view going, bool pitchout = false) {
    // The code goes into the fixture's own copy of the situation before Situation receives it, so
    // a caller never names a result code in his braces.
    s.resultCode = pitchout ? ResultCode::Pitchout : ResultCode::Steal;
    Situation(s);
    auto& g = G();
    g.StealOn = engine::CallState::On;
    // Each character is the digit of an occupied base, so "12" sets entries 1 and 2 and entry 0 is
    // not touched. Nothing checks the characters; a non-digit would index wrongly.
    for (char c : going) g.RunnersGoing[Z(c - '0')] = 1;
    if (pitchout) g.PitchingMode = engine::PitchingMode::Pitchout;
    // The ordinal is fixed whatever inning the situation gives, and the summary lines expected
    // below end in this "1st".
    g.InningOrdinal = "1st";
  }

  // The draws of the attempt up to the pitch: no withdrawn no-throw call,
  // the success roll, no late catch, no escape and no good jump.
  static std::vector<Draws> AttemptDraws(int successRoll, bool lateCatch = false) {
    // The third draw is the one added to 70 for the late catch: with 20 a runner up to 90 can be
    // caught late, so the roll after it decides. A 5 in 100 is the last roll within one in twenty,
    // and 100 never catches him.
    return {R(10, 5), R(100, successRoll), R(20, 20), R(100, lateCatch ? 5 : 100), R(3, 3), R(30, 30)};
  }
  // The pitch: a strike or a ball, told plainly (unless a pitchout hides it).
  static std::vector<Draws> PitchDraws(bool strike, bool told = true) {
    // The first draw sits at one end of its range or the other, so the call does not hang on the
    // pitcher's ratings. The fourth, R(2, 2), leaves that call alone; the full-count test puts
    // R(2, 1) there to turn a ball into a strike.
    std::vector<Draws> d = {R(100, strike ? 1 : 100), R(10, 10), R(10, 10), R(2, 2), R(3, 3)};
    // A hidden pitch tells no line and so draws no wording. Leaving this draw in for a pitchout
    // would hand it to the throw.
    if (told) d.push_back(R(10, 1));
    return d;
  }
  // The catcher throws ("Katz fires to ...") and throws true.
  static std::vector<Draws> ThrowDraws() {
    // This stage comes last, so a play that ends on the pitch leaves it wholly unused. The tests
    // of ball four and strike three rely on that to show that the runner's play stopped.
    return {R(2, 2), R(10, 10), R(3, 3), R(10, 10), R(20, 20), R(4, 4), R(10, 1), R(10000, 10000)};
  }
};

// A roll at or under the chance is safe: 55 against 55 is in, 60 against 40 is out. The pitchout
// takes its twenty off first, so 70 becomes 50 and the roll of 60 is out. In the last case 10
// against 75 would be safe, but the late catch overturns it.
TEST_F(StealAttemptTest, TheSuccessDrawAgainstTheRunnersChanceDecidesTheCallAndTheCountMovesOnce) {
  struct Case {
    const char* name;
    int chance;
    int roll;
    bool strike;
    bool pitchout;
    bool lateCatch;
    bool safe;
    int balls, strikes;  // after the play, the engine's count rule applied
  } cases[] = {
      {"a fast runner beats the throw on a ball", 80, 50, false, false, false, true, 1, 0},
      {"a slow runner is thrown out on a strike", 40, 60, true, false, false, false, 0, 1},
      {"the roll at his chance is still safe", 55, 55, false, false, false, true, 1, 0},
      {"a pitchout cuts his chance by twenty and is a ball", 70, 60, false, true, false, false, 1, 0},
      {"a runner not above 70 plus the draw is caught one time in twenty", 75, 10, false, false, true, false, 1, 0},
  };
  // The credits are checked as exact counts of 1 or 0, so each case has to start from a fresh
  // situation with nothing carried over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Steal({.first = kRunner}, "1", c.pitchout);
    SetChance(1, c.chance);
    ScriptStages({ResetDraws(), AttemptDraws(c.roll, c.lateCatch), PitchDraws(c.strike, !c.pitchout), ThrowDraws()});
    ResolveSteal();
    // The telling may draw further once the script is used up, so this asks for at least the
    // staged number. It is an ASSERT because, after a play cut short, the checks below would only
    // report the same failure many times over.
    ASSERT_GE(DrawsTaken(), StagedDraws());
    EXPECT_EQ(RunnerSafe(), c.safe ? Ruling::Safe : Ruling::Out);
    // ResolveSteal has already added the pitch to the count. The rule run here must not add it
    // again, which would show as 2 where 1 is expected.
    UpdateCountForNextPitch();
    EXPECT_EQ(G().Balls, c.balls);
    EXPECT_EQ(G().Strikes, c.strikes);
    // Line counts from one. With a pitchout the pitch has no line of its own, so the throw moves
    // up to first place.
    EXPECT_EQ(Line(1), c.pitchout ? "Katz fires to 2nd" : c.strike ? "strike" : "ball");
    const auto& runner = P(1, kRunner);
    const auto& catcher = P(2, 2);
    const auto& pitcher = P(2, 1);
    // In a regular game both record sets are credited alike; a playoff game moves neither.
    for (int set : {2, 3}) {
      SCOPED_TRACE(set);
      EXPECT_EQ(runner.BattingExtra(set).Get(be::StolenBases), c.safe ? 1 : 0);
      EXPECT_EQ(runner.BattingExtra(set).Get(be::CaughtStealing), c.safe ? 0 : 1);
      EXPECT_EQ(pitcher.Get(pr::PitcherStolenBases[Z(set)]), c.safe ? 1 : 0);
      EXPECT_EQ(catcher.Get(pr::CatcherStolenBases[Z(set)]), c.safe ? 1 : 0);
      EXPECT_EQ(pitcher.Get(pr::PitcherCaughtStealing[Z(set)]), c.safe ? 0 : 1);
      EXPECT_EQ(catcher.Get(pr::CatcherCaughtStealing[Z(set)]), c.safe ? 0 : 1);
      // A right-handed batter: the second baseman covers.
      EXPECT_EQ(FieldingCount(2, fl::Assists, set), c.safe ? 0 : 1);
      EXPECT_EQ(FieldingCount(4, fl::Putouts, set), c.safe ? 0 : 1);
      EXPECT_EQ(PitcherOuts(set), c.safe ? 0 : 1);
    }
    if (c.safe) {
      EXPECT_EQ(Bases(), (Runners{0, kRunner, 0}));
      EXPECT_EQ(Cell(), "SB2 ");
      EXPECT_EQ(G().PlayDescription, "Gray stole 2nd");
      // The index is the base the runner left, so a steal of second is counted under 1.
      EXPECT_EQ(runner.Get(pr::StealsByBase[1]), 1);
      EXPECT_EQ(SharedGame().GameStealsOfSecond[1][kRunner], 1);
      EXPECT_EQ(SharedGame().StolenBaseLines[1][1], "Gray(1) off Pitts(1) + Katz(1), 1st");
      EXPECT_EQ(SharedPlay().LastStealRunner, kRunner);
      EXPECT_EQ(SharedPlay().LastStealGameCount, 1);
    } else {
      EXPECT_EQ(Bases(), (Runners{0, 0, 0}));
      EXPECT_EQ(Outs(), 1);
      EXPECT_EQ(EarnedRunOuts(), 1);
      // The digits in brackets are the catcher and the second baseman, the same two who get the
      // assist and the putout above.
      EXPECT_EQ(Cell(), "CS2(24) ");
      EXPECT_EQ(G().PlayDescription, "Gray caught stealing 2nd");
      EXPECT_EQ(runner.Get(pr::CaughtStealingByBase[1]), 1);
      EXPECT_EQ(SharedGame().GameCaughtAtSecond[1][kRunner], 1);
      EXPECT_EQ(SharedGame().CaughtStealingLines[1][1], "Gray(1) by Pitts(1) and Katz(1), 1st");
    }
  }
}

// The full-count draws of the pitch ask for two strikes and three balls,
// also in a season of four strikes and five balls.
TEST_F(StealAttemptTest, TheFullCountDrawsAskForTwoStrikesAndThreeBalls) {
  Steal({.first = kRunner, .balls = 3, .strikes = 2}, "1");
  // With these limits neither a third strike nor a fourth ball ends the batter's turn, so both
  // counts can be read after the play. Were the draw tied to one short of the limits, it would
  // look for three strikes and four balls, and at 3-2 the pitch would stay a ball.
  G().StrikesForStrikeout = 4;
  G().BallsForWalk = 5;
  G().PitchByPitchMode = 1;
  SetChance(1, 50);
  // A ball by the first draw, made a strike by the full-count draw.
  ScriptStages({ResetDraws(), AttemptDraws(40), {R(100, 100), R(10, 10), R(10, 10), R(2, 1), R(3, 3), R(10, 1)},
                ThrowDraws()});
  ResolveSteal();
  ASSERT_GE(DrawsTaken(), StagedDraws());
  EXPECT_EQ(Line(1), "strike");
  EXPECT_EQ(G().Strikes, 3);
  EXPECT_EQ(G().Balls, 3);
}

TEST_F(StealAttemptTest, APlayoffGameCreditsOnlyThePlayoffRecord) {
  Steal({.first = kRunner, .playoff = true}, "1");
  SetChance(1, 40);
  ScriptStages({ResetDraws(), AttemptDraws(60), PitchDraws(true), ThrowDraws()});
  ResolveSteal();
  EXPECT_EQ(RunnerSafe(), Ruling::Out);
  // The playoff record keeps a single set of these figures, so the lookup takes no set number.
  EXPECT_EQ(PO(1, kRunner).BattingExtra().Get(be::CaughtStealing), 1);
  EXPECT_EQ(PO(1, kRunner).Get(ps::CaughtStealingByBase[1]), 1);
  EXPECT_EQ(PO(2, 1).Get(ps::PitcherCaughtStealing), 1);
  EXPECT_EQ(PO(2, 2).Get(ps::CatcherCaughtStealing), 1);
  EXPECT_EQ(PO(2, 2).Fielding(2).Get(fl::Assists), 1);
  EXPECT_EQ(PO(2, 4).Fielding(4).Get(fl::Putouts), 1);
  EXPECT_EQ(P(1, kRunner).BattingExtra(2).Get(be::CaughtStealing), 0);
  EXPECT_EQ(P(1, kRunner).BattingExtra(3).Get(be::CaughtStealing), 0);
  EXPECT_EQ(P(1, kRunner).Get(pr::CaughtStealingByBase[1]), 0);
  // The game's own summary line is written in a playoff game too; it belongs to the game and not
  // to a player's record.
  EXPECT_EQ(SharedGame().CaughtStealingLines[1][1], "Gray(1) by Pitts(1) and Katz(1), 1st");
}

// With first base empty the walk does not push the runner on second, so his steal is still his own
// and the throw follows. With first and second filled both runners are entitled to the next base,
// and the play ends on the pitch without a stolen base.
TEST_F(StealAttemptTest, BallFourWalksTheBatterAndOnlyAnUnforcedRunnerPlaysOn) {
  struct Case {
    const char* name;
    BaseOut situation;
    const char* going;
    bool playsOn;
    Runners after;
  } cases[] = {
      {"runner on second: the steal of third goes on", {.second = 8, .balls = 3}, "2", true, {4, 0, 8}},
      {"runners on first and second: the walk forces them", {.first = 7, .second = 8, .balls = 3}, "12", false,
       {4, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Steal(c.situation, c.going);
    // The chance belongs to the base the runner starts from, here second in both cases.
    SetChance(2, 80);
    ScriptStages({ResetDraws(), AttemptDraws(50), PitchDraws(false), ThrowDraws()});
    ResolveSteal();
    EXPECT_EQ(walkCalls, 1);
    EXPECT_EQ(G().ResultCode, ResultCode::Walk);
    EXPECT_EQ(Bases(), c.after);
    // The man on third afterwards is number 8 in both cases, so this reads the same runner's
    // record whether he stole the base or was walked to it.
    EXPECT_EQ(P(1, c.after[2]).BattingExtra(3).Get(be::StolenBases), c.playsOn ? 1 : 0);
    if (!c.playsOn) {
      EXPECT_EQ(DrawsTaken(), ResetDraws().size() + AttemptDraws(50).size() + PitchDraws(false).size());
    }
    // The counter is set back by hand so that the next case can again ask for exactly one walk.
    walkCalls = 0;
  }
}

TEST_F(StealAttemptTest, TheStealsBallFourCountsTheLeaguesBallsForAWalk) {
  Steal({.second = 8, .balls = 3}, "2");
  G().BallsForWalk = 5;  // an early season: four balls are not yet a walk
  SetChance(2, 80);
  ScriptStages({ResetDraws(), AttemptDraws(50), PitchDraws(false), ThrowDraws()});
  ResolveSteal();
  EXPECT_EQ(walkCalls, 0);
  // Three balls and this one make four, one short of the limit of five, so the batter stays up,
  // first base stays empty and the runner's steal of third stands.
  EXPECT_EQ(G().Balls, 4);
  EXPECT_EQ(G().ResultCode, ResultCode::Steal);
  EXPECT_EQ(Bases(), (Runners{0, 0, 8}));
}

TEST_F(StealAttemptTest, StrikeThreeOutsTheBatterAndEndsThePlayOnlyForTheThirdOut) {
  struct Case {
    const char* name;
    int outs;
    int strikesForStrikeout;
    bool strikeOut;
    bool playsOn;
  } cases[] = {
      {"the third out ends the play", 2, 3, true, false},
      {"with one out the runner still runs", 1, 3, true, true},
      {"in a four-strike game the third strike is not out", 2, 4, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Steal({.first = kRunner, .outs = c.outs, .strikes = 2}, "1");
    G().StrikesForStrikeout = c.strikesForStrikeout;
    SetChance(1, 90);
    auto pitch = PitchDraws(true);
    // The extra draw words the strikeout and is taken only when the strike retires the batter. In
    // the four-strike case it must be missing, or the throw would receive it.
    if (c.strikeOut) pitch.push_back(R(10, 1));  // "strikeout"
    ScriptStages({ResetDraws(), AttemptDraws(10), pitch, ThrowDraws()});
    ResolveSteal();
    EXPECT_EQ(G().ResultCode, c.strikeOut ? ResultCode::Strikeout : ResultCode::Steal);
    EXPECT_EQ(BatterLine(records::batting_line::Strikeouts), c.strikeOut ? 1 : 0);
    EXPECT_EQ(PitcherLine(records::batting_line::Strikeouts), c.strikeOut ? 1 : 0);
    EXPECT_EQ(FieldingCount(2, fl::Putouts), c.strikeOut ? 1 : 0);
    EXPECT_EQ(Outs(), c.outs + (c.strikeOut ? 1 : 0));
    // The strikeout and the steal share one cell, with the strikeout written first as the pitch
    // comes before the runner's fate.
    EXPECT_EQ(Cell(), std::string(c.strikeOut ? "K " : "") + (c.playsOn ? "SB2 " : ""));
    EXPECT_EQ(P(1, kRunner).BattingExtra(3).Get(be::StolenBases), c.playsOn ? 1 : 0);
    if (!c.playsOn) {
      // With two out the strikeout is the third, so every staged draw is used except the throw's.
      EXPECT_EQ(DrawsTaken(), StagedDraws() - ThrowDraws().size());
    }
  }
}

TEST_F(StealAttemptTest, TheRunnersEscapeFromAPitchoutOnABuntAddsOneBallAndBallFourWalks) {
  for (int balls : {0, 3}) {
    SCOPED_TRACE(balls);
    Steal({.first = kRunner, .balls = balls}, "1", true);
    G().SacrificeBuntOn = engine::CallState::On;
    SetChance(1, 60);
    // The attempt is written out here because AttemptDraws makes the escape fail. R(3, 1) lets it
    // succeed, and the play then ends with no pitch or throw stage: the ball is added without a
    // strike-or-ball draw.
    ScriptStages({ResetDraws(), {R(10, 5), R(100, 50), R(20, 20), R(100, 100), R(3, 1), R(10, 1)}});
    ResolveSteal();
    EXPECT_EQ(DrawsTaken(), StagedDraws());
    EXPECT_EQ(Line(1), "Gray dives back safely");
    EXPECT_EQ(Bases()[0], balls == 3 ? 4 : kRunner);
    EXPECT_EQ(walkCalls, balls == 3 ? 1 : 0);
    // The pitcher is charged one ball from either starting count, so the walk on ball four must
    // not count it a second time.
    EXPECT_EQ(G().PitcherBalls[2][1], 1);
    UpdateCountForNextPitch();
    EXPECT_EQ(G().Balls, balls == 3 ? 0 : 1);  // a walk starts the next batter's count
    walkCalls = 0;
  }
}

TEST_F(StealAttemptTest, ANoThrowCallLetsTheRunnerGoAndLateInTheGameIsIndifference) {
  for (int inning : {7, 9}) {
    SCOPED_TRACE(inning);
    Steal({.first = kRunner, .inning = inning}, "1");
    G().NoThrowOn = 1;
    SetChance(1, 60);
    // The roll of 99 is far above the chance of 60 and would be an out against a throw. He is safe
    // because the no-throw call stands, and the last stage therefore stops short of the draws for
    // a true throw.
    ScriptStages({ResetDraws(), AttemptDraws(99), PitchDraws(false), {R(2, 2), R(10, 10), R(3, 3), R(10, 10), R(20, 20), R(10, 5)}});
    ResolveSteal();
    EXPECT_EQ(RunnerSafe(), Ruling::Safe);
    EXPECT_EQ(Line(2), "Gray is safe without a throw");
    EXPECT_EQ(Bases(), (Runners{0, kRunner, 0}));
    // The two innings lie on either side of the eighth. From there the runner still takes the base
    // but gets no stolen base for it, and a closing line says so.
    const bool indifference = inning >= 8;
    EXPECT_EQ(Cell(), indifference ? "DI2 " : "SB2 ");
    EXPECT_EQ(P(1, kRunner).BattingExtra(3).Get(be::StolenBases), indifference ? 0 : 1);
    EXPECT_EQ(Lines().back() == "defensive indifference", indifference);
  }
}

TEST_F(StealAttemptTest, OnTheCornersAPersonManagingDecidesTheThrowAfterThePitch) {
  for (bool watched : {true, false}) {
    SCOPED_TRACE(watched);
    Steal({.first = kRunner, .third = 9, .watched = watched}, "1");
    // Side 2 is in the field, so it is the defending manager who must choose where the throw goes.
    G().ManagerKind[2] = league::ManagerKind::Human;
    int& decisions = StandInDecision(ResultCode::FirstAndThirdSteal);
    SetChance(1, 60);
    ScriptStages({ResetDraws(), AttemptDraws(50), PitchDraws(true)});
    ResolveSteal();
    EXPECT_EQ(DrawsTaken(), StagedDraws());
    EXPECT_EQ(SharedPlay().StealingRunnerBase, 1);
    EXPECT_FALSE(SharedPlay().StrikeThreeOnSteal);
    EXPECT_EQ(Bases(), (Runners{kRunner, 0, 9}));
    // When watched, the code is left waiting for the person's answer and the decision has not run.
    // Unwatched, it runs once inside ResolveSteal and the code is cleared.
    EXPECT_EQ(G().ContinuationCode, watched ? ResultCode::FirstAndThirdSteal : ResultCode::None);
    EXPECT_EQ(decisions, watched ? 0 : 1);
  }
}

// Unseen, the corners steal handed to a person's manager is settled by the
// first-and-third decision at once: the verdict at second is booked once.
TEST_F(StealAttemptTest, OnTheCornersUnseenTheFirstAndThirdDecisionCreditsTheVerdictOnce) {
  struct Case {
    int roll;
    const char* cell;
    int steals, caught, outs;
  };
  const Case cases[] = {{30, "SB2 ", 1, 0, 0}, {90, "CS2(24) ", 0, 1, 1}};
  for (const Case& c : cases) {
    Steal({.first = kRunner, .third = 9, .watched = false}, "1");
    G().ManagerKind[2] = league::ManagerKind::Human;
    constexpr ResultCode kChanceWords[] = {ResultCode::OutfieldChanceContinue, ResultCode::InfieldChanceContinue,
                                           ResultCode::ContinueBallWildPitch, ResultCode::ContinueBallPassedBall,
                                           ResultCode::FirstAndThirdSteal};
    // The built-in handlers are put in for these codes so that the real decision runs and books
    // its verdict.
    Continuations().PutBuiltIn(kChanceWords);
    SetChance(1, 60);
    SetChance(3, 40);
    const std::vector<Draws> decision = {R(3, 1), R(5, 1), R(5, 5), R(10, 1),  // cut chance; the catcher throws
                                         R(10, 1), R(100, c.roll),              // "fires to 2nd"; the verdict
                                         R(50, 1), R(20, 20), R(4, 1), R(15, 1), R(5, 2), R(3, 2), R(10, 2)};
    // The attempt's own roll of 50 against 60 would be safe in both cases, yet the second ends in
    // an out. The verdict is the decision's roll, 30 or 90, and the attempt must book nothing
    // before it or the runner would be credited twice.
    ScriptStages({ResetDraws(), AttemptDraws(50), PitchDraws(true), decision});
    ResolveSteal();
    EXPECT_EQ(DrawsTaken(), StagedDraws());
    EXPECT_EQ(G().ContinuationCode, ResultCode::None);
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(Outs(), c.outs);
    for (int set = 2; set <= 3; ++set) {
      EXPECT_EQ(P(1, kRunner).BattingExtra(set).Get(be::StolenBases), c.steals);
      EXPECT_EQ(P(1, kRunner).BattingExtra(set).Get(be::CaughtStealing), c.caught);
    }
    // The runner on third holds his base in both cases, whatever happens at second.
    EXPECT_EQ(Bases(), (Runners{0, c.steals == 1 ? kRunner : 0, 9}));
  }
}

}  // namespace
}  // namespace halvar::engine
