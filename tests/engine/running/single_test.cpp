// The single with runners on: the lead runner's try for one more base, the
// throw at him, the trailing runner and the cut-off, and the throws after a single.
#include <gtest/gtest.h>

#include "engine/phrasing/ball_marker.h"
#include "engine/phrasing/play_lines.h"
#include "engine/running/running_fixture.h"

namespace halvar::engine {
namespace {

using testing::Fill;
using testing::kMiddle;
using testing::R;
using testing::Runners;

namespace fl = records::fielding_line;

// A test lays out the play with AfterTheSingle, then sets deciders, ratings and answers, then
// scripts the draws, and only then calls the decision. The layout goes through Given, which puts
// the chance display, the offer rule and the managers' settings back to plain values, so a change
// made before it would be lost.
class SingleRunners : public testing::RunningTest {
 protected:
  // A liner to centre: the single has put the batter on first and moved the
  // runner from second to third; his chance comes to 45 with every draw at its middle.
  void AfterTheSingle(const testing::BaseOut& s, SingleHitKind kind = SingleHitKind::Liner) {
    Given(s);
    G().SingleHitKind = kind;
    G().BallFielder = 8;
    G().BallLocation = 8;
    G().ResultCode = ResultCode::Single;
    // The tests read the runner's fate from this text: after his run it becomes "S,2H ", and after
    // an out at home "S,23/82 ".
    CellBefore("S,23 ");
  }
};

TEST_F(SingleRunners, TheQuestionsOfASingleWithTheLeadRunnerHeadingHome) {
  // Both cases play the same decision and differ only in the wording. The defence is told the
  // complement of the runner's chance: 45 safe is put as 55 out.
  struct Case {
    bool shown;
    std::vector<std::string> questions;
  } cases[] = {
      {false, {"Send Baker home?", "Throw home?", "Send Dunn to second?", "Cut throw to second?"}},
      {true,
       {"Send Baker home? Safe chance 45%.", "Throw home? Out chance 55%.", "Send Dunn to second? Safe chance 45%.",
        "Cut throw to second? Out chance 55%."}},
  };
  for (const Case& c : cases) {
    AfterTheSingle({.first = 4, .third = 2});
    Rate(1, 4, 10);
    Deciders("H", "H");
    if (c.shown) ShowChances();
    // The coach lives as long as the test, and the layout doesn't clear him, so the first case's
    // questions would still be listed in the second.
    coach.questions.clear();
    // One answer is taken per question, in the order asked: send the lead runner, throw home, send
    // the trailing runner, don't cut the throw.
    coach.answers = {true, true, true, false};
    Script({Fill(kMiddle)});
    DecideSingleRunners();
    EXPECT_EQ(coach.questions, c.questions);
    EXPECT_EQ(Line(1), "he's heading for home");
    EXPECT_TRUE(Run().TrailRunnerGoes);
  }
}

TEST_F(SingleRunners, ASingleFromACatchAttemptHalvesTheChances) {
  // Only the initial result code differs between the two rounds, so the drop from 45 to 28 can
  // come from nothing else.
  for (ResultCode initial : {ResultCode::None, ResultCode::OutfieldChance}) {
    AfterTheSingle({.first = 4, .third = 2});
    G().InitialResultCode = initial;
    Deciders("C", "C");
    Script({Fill(kMiddle)});
    DecideSingleRunners();
    EXPECT_EQ(Run().RunnerSafeChance[3], initial == ResultCode::None ? 45 : 28) << initial;
  }
}

TEST_F(SingleRunners, RunAndHitSendsTheLeadRunnerAndRaisesEveryChance) {
  AfterTheSingle({.first = 4, .third = 2});
  G().RunAndHitOn = engine::CallState::On;
  Manager(1, 1, 0);  // even a manager who never sends
  // With a human on offense, the empty question list shows that the play itself sends the runner,
  // not that a computer answered for him.
  Deciders("H", "C");
  Script({Fill(kMiddle)});
  DecideSingleRunners();
  EXPECT_TRUE(coach.questions.empty());
  EXPECT_EQ(Line(1), "he's heading for home");
  // Nobody stands on second here, yet its chance is expected at 83 as well: the raise isn't
  // limited to the bases with runners.
  EXPECT_EQ(Run().RunnerSafeChance[2], 83);
  EXPECT_GE(Run().RunnerSafeChance[3], 83);
}

TEST_F(SingleRunners, APoorChanceHoldsWithoutAQuestionUnderTheOfferRule) {
  AfterTheSingle({.first = 4, .third = 2});
  G().OutfieldAlignment = OutfieldAlign::In;  // 45 - 20
  // At the fixture's 0 every decision is put to the question. At 5, a chance of 25 is too poor to
  // ask about, and the runner holds although a human decides.
  league::League().rules.LeagueRules.Set(records::league_rules::OfferBaseAdvancementOption, std::uint8_t{5});
  Deciders("H", "H");
  Script({Fill(kMiddle)});
  DecideSingleRunners();
  EXPECT_EQ(Run().RunnerSafeChance[3], 25);
  EXPECT_TRUE(coach.questions.empty());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Baker " + Phrase(224, 4)}));
  // The number is that of the line telling the hold: 1 here, 2 when another line came before it.
  EXPECT_EQ(Shared().RunnerDecisionLine, 1);
  EXPECT_EQ(Bases(), (Runners{4, 0, 2}));
}

TEST_F(SingleRunners, AHoldAfterALineNamingTheRunnerIsToldShort) {
  AfterTheSingle({.first = 4, .third = 2});
  // This has to follow the layout and precede the decision, because the hold is worded by the line
  // before it: the name is dropped when that line has already given it.
  AppendPlayLine("Baker rounds third");
  Deciders("H", "H");
  coach.answers = {false};
  Script({Fill(kMiddle)});
  DecideSingleRunners();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Baker rounds third", "and holds"}));
  EXPECT_EQ(Shared().RunnerDecisionLine, 2);
}

TEST_F(SingleRunners, TiedInTheLastInningTheThrowGoesHomeAndTheHomeSideKeepsItsTrailingRunner) {
  AfterTheSingle({.first = 4, .third = 2, .inning = 9, .battingSide = 2});
  Deciders("H", "C");
  coach.answers = {true};
  Script({Fill(kMiddle)});
  DecideSingleRunners();
  EXPECT_TRUE(Run().ThrowOnLeadRunner);
  // The lead runner's run would win the game for the side batting last, so a trailing runner has
  // nothing to gain.
  EXPECT_FALSE(Run().TrailRunnerGoes);
}

TEST_F(SingleRunners, WithoutAThrowTheLeadRunnerTakesHisBase) {
  struct Case {
    const char* name;
    int second, third, battingSide;
    int walkOff;
    std::vector<std::string> lines;
    const char* cell;
    Runners bases;
  } cases[] = {
      {"the run scores", 0, 2, 1, 0, {"he's heading for home", Phrase(381, 4) + " Quinn", "Baker " + Phrase(400, 4), "single"},
       "S,2H ", {4, 0, 0}},
      {"the home crowd hears it", 0, 1, 2, 0, {"he's heading for home", Phrase(381, 4) + " Hale", "Pitts " + Phrase(400, 4), "single"},
       "S,2H ", {4, 0, 0}},
      {"to third", 2, 0, 1, 0, {"he's going for 3rd", Phrase(381, 4) + " Quinn", "Baker " + Phrase(399, 4), "single"},
       "S,13 ", {4, 0, 2}},
      {"not after the winning run", 2, 0, 1, 1, {"he's going for 3rd", Phrase(381, 4) + " Quinn", "single"}, "S,23 ",
       {4, 2, 0}},
  };
  for (const Case& c : cases) {
    AfterTheSingle({.first = 4, .second = c.second, .third = c.third, .battingSide = c.battingSide});
    // With the winning run already in, the break and the missing throw are still told, but the
    // runner isn't moved: no line for his base, and cell and bases stay as the single left them.
    G().WalkOffWin = c.walkOff;
    Deciders("H", "H");
    // Yes sends the runner, no keeps the defence from throwing.
    coach.answers = {true, false};
    Script({Fill(kMiddle)});
    DecideSingleRunners();
    EXPECT_EQ(Lines(), c.lines) << c.name;
    EXPECT_EQ(Cell(), c.cell) << c.name;
    EXPECT_EQ(Bases(), c.bases) << c.name;
    if (c.third != 0) {
      EXPECT_EQ(G().LineCrowdSound[3], c.battingSide == 2 ? 60 : 0) << c.name;
    }
  }
}

// On a laid-out park picture the ball goes to first on the hold line, and on
// the break and the no-throw lines of a runner who goes.
TEST_F(SingleRunners, TheBallIsDrawnToFirstOnTheHoldTheBreakAndTheNoThrowLines) {
  struct Case {
    const char* name;
    std::vector<bool> answers;
    std::vector<int> lines;
  } cases[] = {{"held", {false}, {1}}, {"no throw", {true, false}, {1, 2}}};
  for (const Case& c : cases) {
    AfterTheSingle({.first = 4, .third = 2});
    auto& picture = TheMarkerGeometry();
    picture.BaseSpotX[1] = 700;
    picture.BaseSpotY[1] = 500;
    Deciders("H", "H");
    coach.answers.assign(c.answers.begin(), c.answers.end());
    Script({Fill(kMiddle)});
    DecideSingleRunners();
    for (int line : c.lines) {
      EXPECT_EQ(std::as_const(G().LineBallX)[Z(line)], 700) << c.name << " " << line;
      EXPECT_EQ(std::as_const(G().LineBallY)[Z(line)], 500) << c.name << " " << line;
    }
    // The geometry is shared beyond this test, so the laid-out base must be taken back or later
    // tests would find the ball drawn to it.
    TheMarkerGeometry() = MarkerGeometry{};
  }
}

// --- the throws after a single ----------------------------------------------------

class SingleThrows : public SingleRunners {
 protected:
  // Stands in for the decision, so that a throw can be resolved without asking anyone. Call it
  // after AfterTheSingle, which turns the fake results off again.
  void Lead(int lead, int trail, int chance) {
    Run().LeadRunnerBase = lead;
    Run().TrailRunnerBase = trail;
    Run().RunnerSafeChance[Z(lead)] = chance;
    Finder().FakeResultsVisible = true;  // no throwing error unless a test asks for one
    Finder().FakeThrowingError = false;
  }
};

TEST_F(SingleThrows, TheLeadRunnerIsSafeWhenTheDrawIsWithinHisChance) {
  // The bound is inclusive: a draw of 1 on a chance of 1 is safe, a draw of 2 is out. A chance
  // above 100 can't fail.
  struct Case {
    int chance, roll;
    bool safe;
  } cases[] = {{100, 100, true}, {110, 100, true}, {1, 1, true}, {1, 2, false}};
  for (const Case& c : cases) {
    AfterTheSingle({.first = 4, .third = 2});
    Lead(3, 1, c.chance);
    Script({R(100, c.roll), Fill(kMiddle)});
    ResolveSingleThrow();
    EXPECT_EQ(Runs(1), c.safe ? 1 : 0) << c.chance << " " << c.roll;
    EXPECT_EQ(Cell(), c.safe ? "S,2H " : "S,23/82 ") << c.chance << " " << c.roll;
    EXPECT_EQ(Shared().ThrowMadeOnPlay, 1);
  }
}

TEST_F(SingleThrows, TheTrailingRunnerTakesThirdOnTheThrowUnlessItWasTheThirdOut) {
  for (int outs : {0, 2}) {
    AfterTheSingle({.first = 4, .second = 1, .third = 2, .outs = outs});
    Lead(3, 2, 1);
    Run().TrailRunnerGoes = true;
    // 50 against a chance of 1 puts the lead runner out. From no outs play goes on and the others
    // move up; from two outs the inning is over and they stay.
    Script({R(100, 50), Fill(kMiddle)});
    ResolveSingleThrow();
    EXPECT_EQ(Outs(), outs + 1);
    EXPECT_EQ(HasLine("Able " + Phrase(399, 4)), outs == 0) << outs;
    // With the third base taken the batter follows to second.
    EXPECT_EQ(Bases(), outs == 0 ? (Runners{0, 4, 1}) : (Runners{4, 1, 0})) << outs;
  }
}

TEST_F(SingleThrows, AWildThrowHomeCarriesTheBatterToSecondAndOftenToThird) {
  AfterTheSingle({.first = 4, .third = 2});
  Lead(3, 1, 50);
  Finder().FakeThrowingError = true;
  // 99 is beyond the chance of 50 and would otherwise be an out; the forced error lets the run in.
  Script({R(100, 99), Fill(kMiddle)});
  ResolveSingleThrow();
  EXPECT_EQ(Runs(1), 1);
  EXPECT_TRUE(HasLine("Dunn ends up at third!"));
  EXPECT_EQ(Cell(), "S,2H,B3,E8 ");
  EXPECT_EQ(Bases(), (Runners{0, 0, 4}));
  EXPECT_EQ(G().ResponsiblePitcher[3], 0);
  EXPECT_EQ(G().ErrorsBySide[2], 1);
  EXPECT_EQ(Line(G().PlayLineCount), "Quinn " + Phrase(318, 4));
  EXPECT_EQ(G().PlayDescription, ", outfield error");
}

TEST_F(SingleThrows, OnlyThisThrowsCutOffManIsCredited) {
  AfterTheSingle({.first = 4, .third = 2});
  Lead(3, 1, 1);
  // Set after the layout, which clears the shared values; set earlier, the stale fielder would be
  // gone before the throw and the test would prove nothing.
  Shared().CutoffFielder = 9;  // left from an earlier throw
  Script({R(100, 100), Fill(kMiddle)});
  ResolveSingleThrow();
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(FieldingCount(8, fl::Assists), 1);
  EXPECT_EQ(FieldingCount(9, fl::Assists), 0);
  EXPECT_EQ(FieldingCount(2, fl::Putouts), 1);
  EXPECT_EQ(Shared().CutoffFielder, 0);
}

TEST_F(SingleThrows, AThrowCutOffAtSecondIsTakenByTheShortstopAndMayCostTheRun) {
  struct Case {
    int outs;
    bool playoff;
    int runs;
  } cases[] = {{1, false, 1}, {2, false, 0}, {1, true, 1}};
  for (const Case& c : cases) {
    AfterTheSingle({.first = 4, .third = 2, .outs = c.outs, .playoff = c.playoff});
    Lead(3, 1, 80);
    // The second draw, 99 against 10, puts the trailing runner out at second. From one out that
    // makes two and the run counts; from two it ends the inning before the slow runner is home.
    Run().RunnerSafeChance[1] = 10;
    Rate(1, 2, 0);
    Script({R(10, 3), R(100, 99), Fill(kMiddle)});
    ResolveSingleCutoff();
    EXPECT_EQ(Line(1), "it's cut off by Moss");
    EXPECT_EQ(Shared().RelayFielder, 6);
    EXPECT_EQ(Runs(1), c.runs) << c.outs;
    EXPECT_EQ(HasLine("Baker didn't score in time"), c.runs == 0) << c.outs;
    // The digits after the slash follow the ball: 8 to 4 to 6, which is why 4 gets the assist and
    // 6 the putout below.
    EXPECT_EQ(Cell(), c.runs ? "S,23,3H/846 " : "S,23/846 ") << c.outs;
    const int shortstop = G().FieldersByPosition[2][6];
    // A playoff putout goes to the playoff record alone, and the season's line stays at 0.
    EXPECT_EQ(P(2, shortstop).Fielding(6, 3).Get(fl::Putouts), c.playoff ? 0 : 1);
    EXPECT_EQ(PO(2, shortstop).Fielding(6).Get(fl::Putouts), c.playoff ? 1 : 0);
    EXPECT_EQ(FieldingCount(4, fl::Assists), c.playoff ? 0 : 1);
  }
}

}  // namespace
}  // namespace halvar::engine
