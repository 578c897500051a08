// The calls before the pitch: the computer's hit-and-run and bunt for a hit,
// conflicting calls, and how steals, hit-and-runs, squeezes, walks, pickoffs
// and pitchouts combine with the pitch; the lines written before the result.
#include <gtest/gtest.h>

#include "engine/pitch/pitch_step.h"
#include "engine/pitch/step_test_support.h"
#include "platform/binding.h"
#include "records/manager_record.h"
#include "support/calls.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

using testing::Draw;
using testing::QueueNumbers;
namespace pl = records::pitching_line;
namespace pr = records::player;

// These tests drive the decision stages directly: a test sets calls, runners and ratings in the
// shared game state, queues the random draws in the order the code will ask for them, and puts in
// `scripted` the result the finder is to give. `finderCalls` then tells whether the finder was
// asked at all, and the result code and play lines tell what became of the calls.
class PitchCallsTest : public testing::StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    // The deciding stages read the prologue's current pitcher and batter.
    TheGame().InfieldAlignment = InfieldAlign::Normal;
    TheGame().OutfieldAlignment = OutfieldAlign::Normal;
  }
  // Runs the two stages in play order: the first settles a result, the second changes that result
  // or the calls where they clash. A test that needs the result before the clash is settled calls
  // DecideThePitch alone.
  void Decide() {
    DecideThePitch();
    ResolveCallsAgainstResult();
  }
  // A steal is held in two places, the team's call and the flag of the runner who goes, so both
  // are set here; the tests below expect both to be cleared when he stays.
  static void SendRunnerFromFirst() {
    PutRunner(1, 5);
    TheGame().StealOn = engine::CallState::On;
    TheGame().RunnersGoing[1] = 1;
  }
  // Writes one element of the first manager's offense settings. The tests use element 5 for the
  // hit-and-run and element 6 for the bunt for a hit, with 0 meaning he does not call it.
  static void SetManagerSetting(int element, int value) {
    league::League().teams.ManagerTable[1].Set(records::manager::OffenseSettings, static_cast<std::size_t>(element),
                                               value);
  }
};

// Each queued pair is a wanted number and the range it is drawn from. As the runner breaks early,
// no throw-over roll stands between the {2, 10} and {2, 300} draws, unlike in the next test.
TEST_F(PitchCallsTest, AStraightStealNeverAsksTheFinder) {
  SendRunnerFromFirst();
  TheGame().StealSuccessChance[1] = 100;
  // breaks early; the hit-and-run and pitchout rolls; then the jump check:
  // 30, 5, 5, 20, and 100 (he gets his jump).
  QueueNumbers({{1, 100}, {2, 10}, {2, 300}, {1, 30}, {1, 5}, {1, 5}, {1, 20}, {100, 100}});
  Decide();
  EXPECT_EQ(finderCalls, 0);
  EXPECT_EQ(TheGame().ResultCode, Steal);
  EXPECT_EQ(TheGame().RunnerBreaksEarly, EarlyBreak::Breaks);
  EXPECT_EQ(TheGame().NoJumpPitch, 0);
  EXPECT_EQ(TheGame().StealLeadBase, 1);
}

// When the jump fails, the steal is withdrawn and the pitch becomes a plain ball or strike without
// the finder's result; NoJumpPitch records that this happened.
TEST_F(PitchCallsTest, ARunnerWithoutAJumpStaysAndThePitchIsABallOrStrike) {
  SendRunnerFromFirst();
  TheGame().StealSuccessChance[1] = 0;
  // no early break; no throw-over (his hold rating is 0); the jump check
  // fails; formulas::RandomNumber(2) = 1 makes it a strike; the line, no slip.
  QueueNumbers({{100, 100}, {2, 10}, {1, 100}, {2, 300}, {1, 30}, {1, 5}, {1, 5}, {1, 20}, {1, 100}, {1, 2},
                {5, 10}, {2, 1000}});
  Decide();
  auto& g = TheGame();
  EXPECT_EQ(g.ResultCode, Strike);
  EXPECT_EQ(g.StealOn, engine::CallState::Off);
  EXPECT_EQ(g.RunnersGoing[1], 0);
  EXPECT_EQ(g.NoJumpPitch, 1);
  ASSERT_EQ(g.PlayLineCount, 1);
  EXPECT_EQ(g.PlayLines[1].Text, "Visitor5 can't get a big lead");
}

TEST_F(PitchCallsTest, ARunnerWhoSlipsGetsBackSafely) {
  SendRunnerFromFirst();
  // The draws part from those of the test above at the tenth: 2 of 2 makes the pitch a ball
  // instead of a strike, and the closing 1 of 1000 is the slip, where a 2 was none.
  QueueNumbers({{100, 100}, {2, 10}, {1, 100}, {2, 300}, {1, 30}, {1, 5}, {1, 5}, {1, 20}, {1, 100}, {2, 2},
                {1, 10}, {1, 1000}});
  Decide();
  auto& g = TheGame();
  EXPECT_EQ(g.ResultCode, Ball);
  ASSERT_EQ(g.PlayLineCount, 2);
  EXPECT_EQ(g.PlayLines[1].Text, "Visitor5 slipped and fell");
  EXPECT_EQ(g.PlayLines[2].Text, "and got back safely");
}

// With a hold rating of 10, a throw-over roll of 30 passes for both hands of the loop, so the
// extra roll out of 5 decides: 5 lets the throw go, 4 drops it.
TEST_F(PitchCallsTest, ARightHanderThrowsOverOnlyOnAFifthOfHisChances) {
  Player(2, 1).Set(pr::HoldRating, 10);
  for (int keep : {4, 5}) {
    SendRunnerFromFirst();
    // The first pass ends with Steal, so the code is set back before the second pass decides
    // afresh.
    TheGame().ResultCode = None;
    TheGame().StealSuccessChance[1] = 0;
    TheGame().PitcherHand = 2;
    // A throw ends the decision, so its queue stops at the roll out of 5. Without one the
    // hit-and-run, pitchout and jump rolls follow, and a jump roll of 100 sends the runner even
    // though his success chance is 0.
    if (keep == 5)
      QueueNumbers({{100, 100}, {2, 10}, {30, 100}, {5, 5}});
    else
      QueueNumbers({{100, 100}, {2, 10}, {30, 100}, {4, 5}, {2, 300}, {1, 30}, {1, 5}, {1, 5}, {1, 20}, {100, 100}});
    Decide();
    EXPECT_EQ(TheGame().ResultCode, keep == 5 ? Pickoff : Steal) << keep;
  }
}

// The finder gives ball four, but with the runner already off on a hit-and-run the second stage
// turns the walk into a steal, so that the play on him is worked out.
TEST_F(PitchCallsTest, HitAndRunOnBallFourIsNoWalkButTheRunnersPlay) {
  SendRunnerFromFirst();
  TheGame().HitAndRunOn = engine::CallState::On;
  scripted = {Walk};
  QueueNumbers({{1, 100}, {2, 10}});
  Decide();
  EXPECT_EQ(finderCalls, 1);
  EXPECT_EQ(TheGame().ResultCode, Steal);
}

// Here the result stands and the steal call gives way, the reverse of ball four above: the
// runner's advance then belongs to the single.
TEST_F(PitchCallsTest, HitAndRunWithTheBallInPlayWithdrawsTheSteal) {
  SendRunnerFromFirst();
  TheGame().HitAndRunOn = engine::CallState::On;
  scripted = {Single};
  Decide();
  EXPECT_EQ(TheGame().ResultCode, Single);
  EXPECT_EQ(TheGame().StealOn, engine::CallState::Off);
}

// A steal call is on as well, yet this is no straight steal: the batter has a part in the play, so
// the finder must be asked once. The lead runner is the man on third.
TEST_F(PitchCallsTest, ASuicideSqueezeAgainstAPitchoutStillAsksTheFinder) {
  PutRunner(3, 5);
  auto& g = TheGame();
  g.SuicideSqueezeOn = engine::CallState::On;
  g.StealOn = engine::CallState::On;
  g.RunnersGoing[3] = 1;
  g.PitchingMode = engine::PitchingMode::Pitchout;
  scripted = {Ball};
  Decide();
  EXPECT_EQ(finderCalls, 1);
  EXPECT_EQ(g.StealLeadBase, 3);
}

TEST_F(PitchCallsTest, CalledPickoffBalks) {
  auto& g = TheGame();
  g.PitchingMode = engine::PitchingMode::Pickoff;
  PutRunner(1, 5);
  PutRunner(3, 6);
  // No real balks: b is 0 and no roll makes a balk.
  QueueNumbers({{1, 30}, {1, 1}});
  // Only the first stage runs here, so the code checked is the one the pickoff itself gave.
  DecideThePitch();
  EXPECT_EQ(g.ResultCode, Pickoff);
  EXPECT_EQ(finderCalls, 0);
  // Ten real balks, no replay line: b = 450; first and third take a 1 in 30.
  Player(2, 1).Pitching(1).Set(pl::Balks, 10);
  // Ten balks to 100 batters faced is a rate high enough that the first roll decides: with men on
  // first and third, 1 of 30 balks and 2 of 30 does not.
  Player(2, 1).Pitching(1).Set(pl::BattersFaced, std::int16_t{100});
  QueueNumbers({{1, 30}, {101, 101}});
  DecideThePitch();
  EXPECT_EQ(g.ResultCode, Balk);
  QueueNumbers({{2, 30}, {1, 101}});
  DecideThePitch();
  EXPECT_EQ(g.ResultCode, Pickoff);
  // The runner is taken off both records of the bases, which must agree. With first alone occupied
  // the opening roll is out of 4 instead of 30, and its 1 gives a balk where the 2 of 30 gave a
  // pickoff with the same second draw.
  g.RunnerOnBase[3] = 0;
  g.BasesOccupied = "1";
  QueueNumbers({{1, 4}, {1, 101}});
  DecideThePitch();
  EXPECT_EQ(g.ResultCode, Balk);
}

TEST_F(PitchCallsTest, IntentionalWalkBecomesAWildPitchOnlyWhenPitched) {
  for (int noPitchRule : {0, 1}) {
    auto& g = TheGame();
    // Runner and calls are set anew in each pass, since deciding the walk withdraws the steal.
    PutRunner(1, 5);
    g.IntentionalWalkOn = engine::CallState::On;
    g.StealOn = engine::CallState::On;
    league::League().rules.LeagueRules.Set(records::league_rules::NoPitchIBB, noPitchRule);
    // A 1 of 1000 is the wild pitch. When the rule awards the base without a pitch, the same
    // queued draw must leave the intentional walk as it is.
    QueueNumbers({{1, 1000}});
    Decide();
    EXPECT_EQ(finderCalls, 0);
    EXPECT_EQ(g.ResultCode, noPitchRule ? IntentionalWalk : WildPitch) << noPitchRule;
    EXPECT_EQ(g.StealOn, engine::CallState::Off);
  }
}

TEST_F(PitchCallsTest, AnIntentionalWalkHasNoDeliveryRemark) {
  int deliveries = 0;
  // The seam puts a counter in place of the commentary step while this variable lives. The count
  // is not set back between the two parts, so 0 and then 1 means the ball alone was remarked on.
  const platform::ScopedSeam counted(commentary_seam::AddPitchDeliveryCommentary, [&] { ++deliveries; });
  TheGame().IntentionalWalkOn = engine::CallState::On;
  Decide();
  EXPECT_EQ(deliveries, 0);
  TheGame().IntentionalWalkOn = engine::CallState::Off;
  scripted = {Ball};
  Decide();
  EXPECT_EQ(deliveries, 1);
}

TEST_F(PitchCallsTest, PitchoutAgainstABuntWithBasesEmptyTellsTheBuntThenThePitchout) {
  // Ten variants get the same text, so whichever the draw picks gives the same line. The spaces at
  // its ends are gone from the line expected below.
  for (int v = 1; v <= 10; ++v) league::League().phrases.PlayByPlayPhrases.Set(386, static_cast<std::size_t>(v), " he pitches out ");
  auto& g = TheGame();
  g.PitchingMode = engine::PitchingMode::Pitchout;
  g.SacrificeBuntOn = engine::CallState::On;
  scripted = {Ball};
  QueueNumbers({{2, 300}, {1, 10}, {2, 3}, {1, 10}});
  Decide();
  EXPECT_EQ(g.PitchoutBuntSquared, 1);
  ASSERT_EQ(g.PlayLineCount, 2);
  EXPECT_EQ(g.PlayLines[1].Text, "Visitor1 tries to bunt");
  EXPECT_EQ(g.PlayLines[2].Text, "he pitches out");
}

TEST_F(PitchCallsTest, SwingRemarkForBallsInPlayAndBuntAttempts) {
  int swings = 0;
  const platform::ScopedSeam counted(commentary_seam::AddSwingCommentary, [&] { ++swings; });
  for (const ResultCode code : {Single, GroundBall, Foul, Ball}) {
    scripted = {code};
    Decide();
  }
  // The single, the ground ball and the foul count, the ball does not. With a bunt called, the
  // same ball brings the fourth remark.
  EXPECT_EQ(swings, 3);
  TheGame().SacrificeBuntOn = engine::CallState::On;
  scripted = {Ball};
  Decide();
  EXPECT_EQ(swings, 4);
}

TEST_F(PitchCallsTest, BeforePitchCopies) {
  auto& g = TheGame();
  PutRunner(3, 5);
  PutRunner(1, 6);
  g.BasesOccupied = "31";  // rebuilt in rising order
  g.RunnersBeforePlay = {0, 0, 9, 0, 0};  // the last play's, where the finder set up no play since
  g.Balls = 2;
  g.Strikes = 1;
  scripted = {Ball};
  Decide();
  EXPECT_EQ(g.BasesOccupied, "13");
  EXPECT_EQ(g.RunnersBeforePlay[1], 6);
  // The 9 left from the last play must become 0, so empty bases are copied too and not just the
  // occupied ones.
  EXPECT_EQ(g.RunnersBeforePlay[2], 0);
  EXPECT_EQ(g.RunnersBeforePlay[3], 5);
  EXPECT_EQ(g.BasesBeforePlay, "13");
  EXPECT_EQ(g.BallsBeforePitch, 2);
  EXPECT_EQ(g.StrikesBeforePitch, 1);
  EXPECT_EQ(g.ContinuationCode, None);
}

TEST_F(PitchCallsTest, WhenTheRunnersGoingLineIsSaid) {
  struct Case {
    const char* name;
    const char* steal;
    const char* hitAndRun;
    const char* mode;
    const char* walk;
    int balls, strikes, outs;
    ResultCode code;
    bool said;
    const char* stealAfter;
  };
  // A full count with two outs is announced without any call, since the runners go anyway. The
  // function also changes the steal call: a hit-and-run on a pitchout turns it on, the hidden ball
  // turns it off.
  for (const Case& c : {Case{"steal", "Y", "N", "NORMAL", "N", 0, 0, 0, Steal, true, "Y"},
                        Case{"nothing on", "N", "N", "NORMAL", "N", 1, 1, 1, Ball, false, "N"},
                        Case{"full count, two outs", "N", "N", "NORMAL", "N", 3, 2, 2, Ball, true, "N"},
                        Case{"hit-and-run on a pitchout", "N", "Y", "PITCHOUT", "N", 0, 0, 0, Pitchout, true, "Y"},
                        Case{"intentional walk", "Y", "N", "NORMAL", "Y", 0, 0, 0, IntentionalWalk, false, "Y"},
                        Case{"hidden ball", "Y", "N", "NORMAL", "N", 0, 0, 0, Hidden, false, "N"}}) {
    auto& g = TheGame();
    g.StealOn = halvar::testing::CallOf(c.steal);
    g.HitAndRunOn = halvar::testing::CallOf(c.hitAndRun);
    g.PitchingMode = halvar::testing::ModeOf(c.mode);
    g.IntentionalWalkOn = halvar::testing::CallOf(c.walk);
    g.Balls = c.balls;
    g.Strikes = c.strikes;
    g.Outs = c.outs;
    g.ResultCode = c.code;
    g.PickoffThrow = engine::CallState::Off;
    // This call must come before the check of StealOn, which it may alter.
    EXPECT_EQ(RunnersGoingAnnounced(), c.said) << c.name;
    EXPECT_EQ(g.StealOn, halvar::testing::CallOf(c.stealAfter)) << c.name;
  }
}

// --- the computer's calls ----------------------------------------------------------

TEST_F(PitchCallsTest, HitAndRunChanceByCount) {
  struct Case {
    int balls;
    int strikes;
    int chance;
  };
  // Two strikes cut the chance to 5, except at 3-2, where it is 40. The 4-0 case shows that a
  // count beyond three balls must be answered too.
  for (const Case& c : {Case{0, 0, 10}, Case{0, 1, 30}, Case{0, 2, 5}, Case{2, 1, 50}, Case{2, 2, 5},
                        Case{3, 2, 40}, Case{3, 0, 15}, Case{4, 0, 25}})
    EXPECT_EQ(HitAndRunCountChance(c.balls, c.strikes), c.chance) << c.balls << "-" << c.strikes;
}

TEST_F(PitchCallsTest, ComputerHitAndRunByManagerSettingAndBases) {
  Player(1, 1).Set(pr::HitAndRunRating, 10);
  struct Case {
    int setting;
    const char* bases;
    int outs;
    const char* called;
  };
  // The call needs a willing manager, fewer than two outs and second base empty: first alone or
  // first and third will do, first and second will not.
  for (const Case& c : {Case{3, "1", 0, "Y"}, Case{3, "13", 1, "Y"}, Case{0, "1", 0, "N"}, Case{3, "12", 0, "N"},
                        Case{3, "1", 2, "N"}}) {
    auto& g = TheGame();
    g.RunnerOnBase = {};
    // Each digit of the string is a base, so "13" puts a runner on first and on third, in step
    // with BasesOccupied.
    for (const char* b = c.bases; *b; ++b) g.RunnerOnBase[static_cast<std::size_t>(*b - '0')] = 5;
    g.BasesOccupied = c.bases;
    g.Outs = c.outs;
    g.StealOn = g.HitAndRunOn = engine::CallState::Off;
    g.RunnersGoing = {};
    g.StealSuccessChance[1] = 100;
    SetManagerSetting(5, c.setting);
    QueueNumbers({{1, 5}, {12, 12}, {20, 20}, {2, 2}});
    RunComputerOffenseDecisions();
    EXPECT_EQ(g.HitAndRunOn, halvar::testing::CallOf(c.called)) << c.setting << " " << c.bases << " outs " << c.outs;
    // A case that is turned down early leaves draws in the queue, and the next case would take
    // them as its own.
    formulas::ClearQueuedRandomValues();
  }
}

TEST_F(PitchCallsTest, NoComputerHitAndRunWithTwoStrikesOrABuntOn) {
  Player(1, 1).Set(pr::HitAndRunRating, 10);
  SetManagerSetting(5, 3);
  PutRunner(1, 5);
  auto& g = TheGame();
  g.StealSuccessChance[1] = 100;
  for (int fourStrikes : {0, 1}) {
    // The bar is one strike short of a strikeout, not the number two: at two strikes the call is
    // refused when three make an out and allowed when four do.
    g.StrikesForStrikeout = fourStrikes ? 4 : 3;
    g.Strikes = 2;
    g.HitAndRunOn = engine::CallState::Off;
    QueueNumbers({{1, 5}, {12, 12}, {20, 20}, {2, 2}});
    RunComputerOffenseDecisions();
    EXPECT_EQ(g.HitAndRunOn, fourStrikes ? engine::CallState::On : engine::CallState::Off) << fourStrikes;
    formulas::ClearQueuedRandomValues();
  }
  g.Strikes = 0;
  // The four-strike pass left the hit-and-run on, so it is cleared here; otherwise the last check
  // could not show that the bunt keeps it off.
  g.StealOn = g.HitAndRunOn = engine::CallState::Off;
  g.RunnersGoing = {};
  g.SacrificeBuntOn = engine::CallState::On;
  RunComputerOffenseDecisions();
  EXPECT_EQ(g.HitAndRunOn, engine::CallState::Off);
}

TEST_F(PitchCallsTest, NoComputerCallsForAHumanOffense) {
  int bunts = 0, steals = 0;
  const platform::ScopedSeam countedBunts(step_seam::DecideBunt, [&] { ++bunts; });
  const platform::ScopedSeam countedSteals(step_seam::DecideSteal, [&] { ++steals; });
  PutRunner(1, 5);
  TheGame().OffenseDecider = league::ManagerKind::Human;
  RunComputerOffenseDecisions();
  EXPECT_EQ(bunts + steals, 0);
  // "Computer Base Stealing" still decides steals for him.
  league::League().setup.GameSetup.Set(records::game_setup::ComputerBaseStealing, 1);
  RunComputerOffenseDecisions();
  EXPECT_EQ(steals, 1);
  EXPECT_EQ(bunts, 0);
}

// Sets up a batter and manager for whom nothing stands in the way of a bunt for a hit, so that
// each test can bring in one hindrance at a time and see the bunt fail.
class BuntForHitTest : public PitchCallsTest {
 protected:
  void SetUp() override {
    PitchCallsTest::SetUp();
    Player(1, 1).Set(pr::BuntHitRating, 110);
    Player(1, 1).Set(pr::Year, 1950);
    SetManagerSetting(6, 5);
  }
  // The hit-and-run rating roll, then a bunter who takes the 25 in 100, with
  // the later rules' draws.
  static void QueueBunter(double sluggerDraw = 0.5) {
    // The order must match the order in which the decision draws. The ninth value, `sluggerDraw`,
    // is a raw fraction from 0 to 1, as it places the home run limit within a span instead of
    // picking a whole number.
    std::vector<double> v = {Draw(1, 5), Draw(1, 3), Draw(2, 8), Draw(1, 6), Draw(1, 100), Draw(10, 10), Draw(100, 100),
                             Draw(100, 100), sluggerDraw, Draw(2, 2)};
    formulas::QueueRandomValues(v);
  }
};

TEST_F(BuntForHitTest, ABunterWithTheBasesEmptyBuntsForAHit) {
  QueueBunter();
  RunComputerOffenseDecisions();
  EXPECT_EQ(TheGame().SacrificeBuntOn, engine::CallState::On);
  EXPECT_EQ(TheGame().BuntCall, "HIT");
}

TEST_F(BuntForHitTest, NobodyBuntsForAHitLateOrAgainstTheInfieldIn) {
  TheGame().Inning = 9;
  QueueBunter();
  RunComputerOffenseDecisions();
  EXPECT_EQ(TheGame().SacrificeBuntOn, engine::CallState::Off);
  // Back to an inning that allows the bunt, so the infield is the one hindrance left. The queue
  // below is that of QueueBunter except for the eighth draw, 95 instead of 100.
  TheGame().Inning = 5;
  TheGame().InfieldAlignment = InfieldAlign::In;
  std::vector<double> v = {Draw(1, 5), Draw(1, 3), Draw(2, 8), Draw(1, 6), Draw(1, 100), Draw(10, 10), Draw(100, 100),
                           Draw(95, 100), 0.5, Draw(2, 2)};
  formulas::QueueRandomValues(v);
  RunComputerOffenseDecisions();
  EXPECT_EQ(TheGame().SacrificeBuntOn, engine::CallState::Off);
}

TEST_F(BuntForHitTest, ASluggerDoesNotBuntAndABatterWithNoAtBatsIsNoSlugger) {
  Player(1, 1).RealBattingTotals().Set(records::batting_line::AtBats, std::int16_t{500});
  Player(1, 1).RealBattingTotals().Set(records::batting_line::HomeRuns, 40);  // .08 beats .015 to .055
  // 40 home runs in 500 at-bats is .08, so even a draw of 0.99, near the top of the span, leaves
  // him a slugger.
  QueueBunter(0.99);
  RunComputerOffenseDecisions();
  EXPECT_EQ(TheGame().SacrificeBuntOn, engine::CallState::Off);
  // The 40 home runs stay while the at-bats go to 0: no rate can be formed, and he must count as
  // no slugger even at the lowest limit, which the draw of 0.0 gives.
  Player(1, 1).RealBattingTotals().Set(records::batting_line::AtBats, std::int16_t{0});
  QueueBunter(0.0);
  RunComputerOffenseDecisions();
  EXPECT_EQ(TheGame().SacrificeBuntOn, engine::CallState::On);
}

TEST_F(BuntForHitTest, NeverWithRunnersOnOrAManagerWhoNeverBunts) {
  PutRunner(1, 5);
  RunComputerOffenseDecisions();
  EXPECT_EQ(TheGame().SacrificeBuntOn, engine::CallState::Off);
  EXPECT_TRUE(TheGame().BuntCall.empty());
  TheGame().RunnerOnBase = {};
  TheGame().BasesOccupied.clear();
  SetManagerSetting(6, 0);
  QueueBunter();
  RunComputerOffenseDecisions();
  EXPECT_EQ(TheGame().SacrificeBuntOn, engine::CallState::Off);
}

TEST_F(PitchCallsTest, AnInjuredRunnerOfAHumanSideStaysUnlessTheComputerIsForced) {
  int pinchRunners = 0;
  const platform::ScopedSeam counted(step_seam::DecidePinchRunner, [&](int) { ++pinchRunners; });
  struct PanelView : StepView {
    void DisplayBatterPanel() override { ++painted; }
    int painted = 0;
  } view;
  // `view` is declared first and so is destroyed after this binding, which refers to it.
  const platform::ScopedBinding<StepView> bound{StepViewBinding(), view};
  PutRunner(2, 5);
  league::TeamLoader().OutOfGame[1][5] = 1;
  auto& g = TheGame();
  g.OffenseDecider = league::ManagerKind::Human;
  g.ManagerKind[1] = league::ManagerKind::Human;
  RunComputerOffenseDecisions();
  EXPECT_EQ(pinchRunners, 0);
  // Play without a screen lets the computer act for the human side, so the same injured runner is
  // now replaced.
  g.ScreenlessPlay = 1;
  // Nobody stands at position 8, and that gap is what OpenPosition must report to the pinch-runner
  // step.
  g.FieldersByPosition[1][8] = 0;
  RunComputerOffenseDecisions();
  EXPECT_EQ(pinchRunners, 1);
  EXPECT_EQ(g.CurrentBase, 2);
  EXPECT_EQ(g.RunnerToReplace, 5);
  EXPECT_EQ(g.OpenPosition, 8);
  EXPECT_EQ(g.InjuredRunnerReplacement, 1);
  EXPECT_EQ(view.painted, 1);
}

TEST_F(PitchCallsTest, ConflictingCallsAndTheFieldersOfTheLineup) {
  auto& g = TheGame();
  g.SacrificeBuntOn = engine::CallState::On;
  g.StealOn = engine::CallState::On;
  g.RunnersGoing[1] = 1;
  g.SlotPositions[1][4] = 7;  // the batters in slots 4 and 7 swap positions
  g.SlotPositions[1][7] = 4;
  RunCallsAndFielders();
  // Bunt and steal cannot both stand: the bunt is kept, and the steal goes together with the
  // runner's flag.
  EXPECT_EQ(g.StealOn, engine::CallState::Off);
  EXPECT_EQ(g.RunnersGoing[1], 0);
  EXPECT_EQ(g.FieldersByPosition[1][7], 4);
  EXPECT_EQ(g.FieldersByPosition[1][4], 7);
  // Rebuilding the fielders from the lineup also credits the man in slot 4 with a game at position
  // 7, where he now plays.
  EXPECT_EQ(Player(1, 4).Fielding(7, 3).Get(records::fielding_line::Games), 1);
  EXPECT_FALSE(g.GameUnderway);  // the very first pitch of the game
  // Any count other than the opening one shows that the first pitch has been thrown, so the second
  // run marks the game as under way.
  g.Balls = 1;
  RunCallsAndFielders();
  EXPECT_TRUE(g.GameUnderway);
}

}  // namespace
}  // namespace halvar::engine
