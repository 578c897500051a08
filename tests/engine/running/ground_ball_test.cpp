// The grounder with a runner on third: his safe chance, the questions and
// the computer's answers, and the throw home with the batter after it.
#include <gtest/gtest.h>

#include "engine/phrasing/play_lines.h"
#include "engine/core/runner_slots.h"
#include "engine/running/frame.h"
#include "engine/running/running_fixture.h"

namespace halvar::engine {
namespace {

using testing::Fill;
using testing::kMiddle;
using testing::R;
using testing::Rnd;
using testing::Runners;
using testing::Spread;

namespace fl = records::fielding_line;

// A test puts runners on with Given, describes the stopped ball with Grounder, names who decides
// with Deciders and queues the random draws with Script. DecideGroundBallRunners then settles
// whether the runner on third goes and whether the throw goes home; ResolveGroundBallThrow plays
// that throw from a safe chance already in Run().RunnerSafeChance[3]. Comparing DrawsTaken() with
// ScriptedDraws() pins the number of draws, so an added or dropped draw fails a test even when the
// result is still right.
class GroundBallRunners : public testing::RunningTest {
 protected:
  // A grounder as the ground-ball result stops it.
  static void Grounder(const char* force, int fielder, const char* alignment = "NORMAL") {
    Finder().GrounderForce = force;
    G().BallFielder = fielder;
    G().InfieldAlignment = engine::InfieldAlignOfWord(alignment);
    // The cell has to hold the grounder's mark beforehand, because the throw home adds to it: with
    // fielder 6 it starts as "G6 " and an out at home turns it into "G62 ".
    CellBefore("G" + std::to_string(fielder) + " ");
  }
  // Static, so that the address is a plain function pointer to hand to ScopedSeam. Both helpers
  // append a fixed line, which lets the double play test read the order of the calls from Lines().
  static void ForceAtHome() { AppendPlayLine("force at home"); }
  static void ThrowToFirst() { AppendPlayLine("throw to first"); }
};

TEST_F(GroundBallRunners, ASacrificeFieldedByThePitcherLeavesTheRunnerLittleChance) {
  Given({.first = 1, .third = 3});
  G().SacrificeBuntOn = engine::CallState::On;
  Grounder("S", 1);
  // The first letter is the batting side and the second the fielders: H puts the question to
  // coach, C leaves it to the computer.
  Deciders("H", "C");
  ShowChances();
  coach.answers = {false};
  // The first five-way draw is added and the second taken off, so equal values cancel and leave
  // the computed chance as it is. Nothing more is drawn once the runner is held.
  Script({R(5, 3), R(5, 3)});
  DecideGroundBallRunners();
  // 95 x 0.3 = 28.5 gives 28, x 0.5 gives 14.
  EXPECT_EQ(Run().RunnerSafeChance[3], 14);
  EXPECT_EQ(coach.questions, (std::vector<std::string>{"Send Cole home? Safe chance 14%."}));
  EXPECT_EQ(Run().RunnerSentHome, SendHome::Held);
  // Holding the runner still leaves the batter to be played, so the grounder runs once inside the
  // same call and no continuation is left behind.
  EXPECT_EQ(grounderPlays(), 1);
  EXPECT_EQ(G().ContinuationCode, ResultCode::None);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(GroundBallRunners, AForceAtHomeOrASqueezeSendsTheRunnerWithoutAskingButTheThrowIsAsked) {
  struct Case {
    const char* name;
    bool loaded, squeeze;
    int chance;
  } cases[] = {{"bases loaded", true, false, 85}, {"suicide squeeze", false, true, 90}};
  // A loaded base path forces the runner and a squeeze has him running, so the batting manager
  // gets no question although he is human. The fielding manager still chooses, and his no lets the
  // run in.
  for (const Case& c : cases) {
    Given({.first = c.loaded ? 1 : 0, .second = c.loaded ? 2 : 0, .third = 3, .outs = 1});
    G().SuicideSqueezeOn = c.squeeze ? engine::CallState::On : engine::CallState::Off;
    G().SacrificeBuntOn = c.squeeze ? engine::CallState::On : engine::CallState::Off;
    Grounder("M", 6);
    Deciders("H", "H");
    // One fixture object serves the whole loop, so the questions of the case before have to be
    // emptied or the comparison below would see both.
    coach.questions.clear();
    coach.answers = {false};
    Script({R(5, 3), R(5, 3)});
    DecideGroundBallRunners();
    EXPECT_EQ(Run().RunnerSafeChance[3], c.chance) << c.name;
    EXPECT_EQ(coach.questions, (std::vector<std::string>{"Throw home?"})) << c.name;
    EXPECT_EQ(Lines(), (std::vector<std::string>{"grounder played"})) << c.name;  // no "is going for home"
    EXPECT_EQ(PlayLineCue(1), 13) << c.name;
    EXPECT_EQ(Shared().RunConceded, 1) << c.name;
    // The runner counts as sent even though nobody gave the order; a test for Sent alone does not
    // show that a manager was asked.
    EXPECT_EQ(Run().RunnerSentHome, SendHome::Sent) << c.name;
    EXPECT_EQ(DrawsTaken(), ScriptedDraws()) << c.name;
  }
}

TEST_F(GroundBallRunners, TheQuestionsShowTheChanceOnlyWhenTheLeagueShowsItAndHoldItWithin1To99) {
  struct Case {
    bool shown;
    const char* force;
    int fielder, speed, first, second;
    std::vector<std::string> questions;
  } cases[] = {
      {false, "S", 6, 10, 3, 3, {"Send Cole home?", "Throw home?"}},
      // 95 + 15 = 110 is shown and used as 99.
      {true, "S", 6, 10, 3, 3, {"Send Cole home? Safe chance 99%.", "Throw home? Out chance 1%."}},
      // 75 x 0.2 = 15, - 15, + 1 - 5 is below 1.
      {true, "L", 1, 0, 1, 5, {"Send Cole home? Safe chance 1%.", "Throw home? Out chance 99%."}},
  };
  // Both questions come from one number: the fielders see 100 minus the safe chance, so 99 is
  // asked as 1 and 1 as 99. Holding the chance within 1 to 99 keeps 0 and 100 out of both.
  for (const Case& c : cases) {
    Given({.third = 3});
    Grounder(c.force, c.fielder);
    // Speed 5 leaves the chance alone and a step away from it is worth 3, so 10 adds (10 - 5) x 3
    // = 15 and 0 takes 15 off.
    Rate(1, 3, c.speed);
    Deciders("H", "H");
    if (c.shown) ShowChances();
    coach.questions.clear();
    // Answers are used in the order of the questions: send him, then do not throw. Sending costs
    // the third draw of the script, which picks the wording of his break for home.
    coach.answers = {true, false};
    Script({R(5, c.first), R(5, c.second), Spread(1)});
    DecideGroundBallRunners();
    EXPECT_EQ(coach.questions, c.questions);
    EXPECT_EQ(Line(1), "Cole " + Phrase(230));
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(GroundBallRunners, TheComputerBaseCoachAnswersForHumanManagers) {
  Given({.third = 3});
  Grounder("M", 6);
  Deciders("H", "H");
  // Both sides are human, yet this setting hands their decisions to the computer, so nothing may
  // reach coach. What the computer decides is left open here.
  league::League().setup.GameSetup.Set(records::game_setup::ComputerBaseCoach, std::uint8_t{1});
  Script({Fill(kMiddle)});
  DecideGroundBallRunners();
  EXPECT_TRUE(coach.questions.empty());
  EXPECT_EQ(G().ContinuationCode, ResultCode::None);
}

// The computer's send rules with every draw at its middle (R(10) 6, R(100)
// 51): the later rule that fires decides; none firing leaves the runner to go
// unchallenged, without the break for home and without asking the fielders.
TEST_F(GroundBallRunners, TheComputerSendsTheRunnerByItsRules) {
  // Breaks and Unchallenged both end with the runner sent and the run conceded; the line about his
  // break for home is the one check that tells them apart.
  enum Outcome { Held, Unchallenged, Breaks };
  struct Case {
    const char* name;
    const char* force;
    const char* alignment;
    int speed;
    bool onFirst;
    int inning, homeRuns, setting;
    Outcome outcome;
  } cases[] = {
      {"63 is sent when the score is level", "L", "NORMAL", 1, false, 1, 0, 3, Breaks},
      {"54 is held with fewer than two out", "L", "HALFWAY", 3, false, 1, 0, 3, Held},
      {"60 fires no rule", "L", "NORMAL", 0, false, 1, 0, 3, Unchallenged},
      {"60 goes with a runner on first", "L", "NORMAL", 0, true, 1, 0, 3, Breaks},
      {"63 is held late and four down", "L", "NORMAL", 1, false, 8, 4, 3, Held},
      {"a manager who never sends holds 80", "S", "NORMAL", 0, false, 1, 0, 0, Held},
  };
  // The numbers in the names start from 75 for L and 95 for S, with 3 for a step of speed away
  // from 5. Speed 1 gives 75 - 12 = 63, speed 0 gives 60, or 80 for S, and halfway depth takes off
  // 15 more: 75 - 6 - 15 = 54 at speed 3.
  for (const Case& c : cases) {
    // The visitors bat, so home runs are the fielders' lead: 4 in the eighth puts the batting side
    // four down.
    Given({.first = c.onFirst ? 1 : 0, .third = 3, .inning = c.inning, .homeRuns = c.homeRuns});
    Grounder(c.force, 6, c.alignment);
    Rate(1, 3, c.speed);
    Manager(1, 1, c.setting);
    Script({Fill(kMiddle)});
    DecideGroundBallRunners();
    const bool breakLine = Line(1) == "Cole " + Phrase(230, 4);
    EXPECT_EQ(breakLine, c.outcome == Breaks) << c.name;
    EXPECT_EQ(Run().RunnerSentHome, c.outcome == Held ? SendHome::Held : SendHome::Sent) << c.name;
    EXPECT_EQ(Shared().RunConceded, c.outcome == Held ? 0 : 1) << c.name;
    EXPECT_EQ(grounderPlays(), 1) << c.name;
  }
}

TEST_F(GroundBallRunners, TheComputerThrowsHomeByItsRules) {
  struct Case {
    const char* name;
    const char* force;
    const char* alignment;
    int inning, throwSetting;
    bool throws;
  } cases[] = {
      {"normal depth takes the sure out", "M", "NORMAL", 1, 3, false},
      {"the infield in throws home", "M", "IN", 1, 3, true},
      {"the infield in throws even for a manager who never throws", "M", "IN", 1, 0, true},
      {"halfway early takes the out at first", "M", "HALFWAY", 1, 3, false},
      {"halfway in the last inning throws", "M", "HALFWAY", 9, 3, true},
  };
  // The batting manager sends the runner in each case, so the fielders' choice is always reached.
  // The last two cases differ only in the inning, and the two with the infield in only in the
  // manager's setting, which does not stop the throw.
  for (const Case& c : cases) {
    Given({.third = 3, .inning = c.inning});
    Grounder(c.force, 6, c.alignment);
    Rate(1, 3, 10);
    Manager(2, 11, c.throwSetting);
    Deciders("H", "C");
    coach.answers = {true};  // the manager sends him
    Script({Fill(kMiddle)});
    DecideGroundBallRunners();
    EXPECT_EQ(Run().RunnerSentHome, SendHome::Sent) << c.name;
    EXPECT_EQ(Run().ThrowHome, c.throws) << c.name;
    EXPECT_EQ(Run().Play.ThrewHomeOnGrounder, c.throws ? 1 : 0) << c.name;
    // A throw home takes the place of the usual play on the grounder, so the count stays 0;
    // without the throw the batter is played once.
    EXPECT_EQ(grounderPlays(), c.throws ? 0 : 1) << c.name;
  }
}

TEST_F(GroundBallRunners, TheRelayManOfAThrowFromTheOutfield) {
  struct Case {
    int fielder, location, first, second, third, relay;
  } cases[] = {
      {7, 7, 1, 0, 0, 6},  {7, 7, 0, 2, 0, 5},   {7, 70, 0, 0, 3, 5}, {8, 43, 0, 2, 0, 4}, {8, 89, 0, 0, 0, 4},
      {8, 78, 1, 0, 0, 6}, {8, 56, 0, 0, 3, 5},  {8, 8, 0, 2, 0, 6},  {9, 90, 0, 2, 3, 4}, {5, 5, 0, 2, 0, 6},
  };
  // Runners and location both count. On a ball to left at 7, a runner on first brings out the
  // shortstop (6) and a runner on second the third baseman (5). With a runner on second, a ball to
  // center at 43 goes through the second baseman (4) and one at 8 through the shortstop.
  for (const Case& c : cases) {
    Given({.first = c.first, .second = c.second, .third = c.third});
    G().BallFielder = c.fielder;
    G().BallLocation = c.location;
    Shared().CoveringFielder = 3;  // left from an earlier throw to first
    // The 3 planted above has to be overwritten, which shows that the covering fielder is set
    // afresh and not only when it is empty.
    SetRelayFielder();
    EXPECT_EQ(Shared().RelayFielder, c.relay) << c.fielder << " at " << c.location;
    // The hits cue the throw back in to the covering fielder: the same man.
    EXPECT_EQ(Shared().CoveringFielder, c.relay) << c.fielder << " at " << c.location;
  }
}

// --- the throw home --------------------------------------------------------------

TEST_F(GroundBallRunners, ASafeChanceOf99StillLosesToADrawOf100) {
  Given({.third = 3});
  // The safe chance is set by hand next, so the deciding step is skipped. A draw above the chance
  // is an out: 100 against 99 here, while 50 against 99 in the next test is safe.
  Grounder("M", 6, "IN");
  Run().RunnerSafeChance[3] = 99;
  // throw line, roll, tag, then the batter's out chance 55 x 1.5 = 82 and no throw to first
  Script({R(10, 5), Spread(1), R(100, 100), R(15, 1), R(100, 50), R(45, 1), R(10, 1)});
  // The name is read before the throw, because afterwards third base is empty and the description
  // check still needs it.
  const std::string runner = running::RunnerNameOn(3);
  ResolveGroundBallThrow();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Orr " + Phrase(380), "Katz tags him", "out", "Dunn will be safe at first"}));
  EXPECT_EQ(Bases(), (Runners{4, 0, 0}));
  EXPECT_EQ(Outs(), 1);
  EXPECT_TRUE(Shared().OutAtHome);
  EXPECT_EQ(Cell(), "G62 ");
  EXPECT_EQ(FieldingCount(2, fl::Putouts), 1);
  EXPECT_EQ(FieldingCount(6, fl::Assists), 1);
  EXPECT_EQ(Shared().RunnerSafe, Ruling::NoThrow);
  EXPECT_EQ(G().PlayDescription, ", " + runner + " out at home");
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(GroundBallRunners, WithFirstAndThirdTheBatterIsSafeAtFirstAfterThePlayAtHome) {
  Given({.first = 1, .third = 3});
  Grounder("M", 6);
  Run().RunnerSafeChance[3] = 99;
  Script({R(10, 5), Spread(1), R(100, 50), R(15, 1), Rnd(0.5), R(100, 99), R(45, 45), R(10, 3)});
  ResolveGroundBallThrow();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Orr " + Phrase(380), "Katz tags him", "safe", "Dunn is safe at first"}));
  // The run empties third, the runner from first takes second and the batter first. The cell gets
  // 3H for the run and no 2, since the catcher made no out.
  EXPECT_EQ(Bases(), (Runners{4, 1, 0}));
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(Cell(), "G6,3H ");
  EXPECT_EQ(G().LineUmpireSound[3], 40);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(GroundBallRunners, TheCatchersOwnThrowIsNotToldAndAThirdOutEndsItBeforeTheBatter) {
  Given({.third = 3, .outs = 2});
  Grounder("M", 2);
  Run().RunnerSafeChance[3] = 50;
  // The draws for a throw line are missing, as the catcher fielded the ball himself. The script
  // also stops after the tag, because the third out leaves no play on the batter.
  Script({R(100, 100), R(15, 1)});
  const std::string runner = running::RunnerNameOn(3);
  ResolveGroundBallThrow();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Katz tags him", "out"}));
  EXPECT_EQ(Outs(), 3);
  // After the third out the bases keep the runner who was put out, so outs and bases have to be
  // read together.
  EXPECT_EQ(Bases(), (Runners{0, 0, 3}));
  EXPECT_EQ(FieldingCount(2, fl::Putouts), 1);
  EXPECT_EQ(FieldingCount(2, fl::Assists), 0);  // the catcher made it alone
  EXPECT_EQ(G().PlayDescription, ", " + runner + " out at home");
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(GroundBallRunners, WithTheBasesLoadedTheCatcherTurnsTheDoublePlayAtFirst) {
  Given({.first = 1, .second = 2, .third = 3});
  Grounder("L", 6, "IN");
  // These hooks replace two phrase calls while the objects live, so both must be in place before
  // the throw is played.
  const platform::ScopedSeam forceAtHome(seam::PhraseForceAtHome, &ForceAtHome);
  const platform::ScopedSeam throwToFirst(seam::PhraseThrowToFirst, &ThrowToFirst);
  Run().RunnerSafeChance[3] = 50;
  // The 12 is planted only in this saved copy of the bases. The pitcher checked at the end can
  // therefore only come from the state before the grounder, which is needed because the runners
  // have moved by the time the charge is passed on.
  BasesSnapshot before = SaveBases(G());
  before.Slots[3].ResponsiblePitcher = 12;
  Shared().ResponsiblePitcherBeforeGrounder = before;
  // 60 is above the safe chance of 50, so the runner is out at home, and the next draw of 50 gets
  // the batter as well. A force needs no tag, so the R(15) of the tag plays is absent.
  Script({R(10, 5), Spread(1), R(100, 60), R(100, 50), R(45, 1), Spread(1)});
  ResolveGroundBallThrow();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Orr " + Phrase(380), "force at home", "out", "throw to first", Phrase(139)}));
  EXPECT_EQ(Outs(), 2);
  EXPECT_EQ(Bases(), (Runners{0, 1, 2}));
  // The digits follow the ball from shortstop to catcher to first baseman. The catcher's assist is
  // for the second out, where the first baseman has the putout.
  EXPECT_EQ(Cell(), "G623/dp ");
  EXPECT_EQ(G().DoublePlaysTurned[2], 1);
  for (int p : {6, 2, 3}) EXPECT_EQ(FieldingCount(p, fl::DoublePlays), 1) << p;
  EXPECT_EQ(FieldingCount(2, fl::Assists), 1);
  EXPECT_EQ(FieldingCount(3, fl::Putouts), 1);
  EXPECT_EQ(P(1, 4).BattingExtra(3).Get(records::batting_extras::GroundedIntoDoublePlays), 1);
  // The runner forced to third carries the charge of the one put out ahead of him.
  EXPECT_EQ(G().ResponsiblePitcher[3], 12);
  EXPECT_EQ(G().PlayDescription, ", home to first double play");
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

}  // namespace
}  // namespace halvar::engine

namespace halvar::engine {
namespace {

// An unnamed namespace opened again in the same source file is the same namespace, so the fixture
// above is still in reach.
TEST_F(GroundBallRunners, AThrowWithNoFielderRecordedNamesNobodyAndMarksNoZero) {
  Given({.third = 3});
  Grounder("M", 0);
  // Grounder has just written "G0 ", so the cell is set again without the digit; otherwise the
  // search for a zero below would trip over the setup itself.
  CellBefore("G ");
  Run().RunnerSafeChance[3] = 50;
  Script({R(10, 5), Spread(1), R(100, 100), R(15, 1), R(100, 100), R(45, 1), R(10, 3)});
  ResolveGroundBallThrow();
  EXPECT_EQ(Line(1), "the fielder " + Phrase(380));
  EXPECT_EQ(Cell(), "G2 ");
  EXPECT_EQ(Cell().find('0'), std::string::npos);
  EXPECT_EQ(FieldingCount(2, fl::Putouts), 1);
}

}  // namespace
}  // namespace halvar::engine
