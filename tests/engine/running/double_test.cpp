// The double with the runner from first on third: his try for home, the
// throw, the batter's try for third on it, and the throws after a double.
#include <gtest/gtest.h>

#include "engine/running/running_fixture.h"

namespace halvar::engine {
namespace {

using testing::Fill;
using testing::kMiddle;
using testing::R;
using testing::Runners;

namespace fl = records::fielding_line;

// Sets up a double in the shared game state, scripts the draws and the coach's answers, runs one
// routine and reads back the lines, the cell, the bases and the runs. DoubleRunners goes through
// the decision, where the coaches are asked and a runner may be sent. DoubleThrows keeps the same
// set-up but fills in the lead runner, the trail runner and the chance by hand, so that the throw
// and the cut-off can run without the decision. The script must be in place before the routine
// draws from it.
class DoubleRunners : public testing::RunningTest {
 protected:
  // The double result has the batter on second and the runner from first on third.
  void AfterTheDouble(const testing::BaseOut& s, DoubleType kind = DoubleType::LineDrive) {
    Given(s);
    G().DoubleHitKind = kind;
    G().BallFielder = 8;
    G().BallLocation = 8;
    G().ResultCode = ResultCode::Double;
    // The cell is edited as the play goes on: 13 turns into 1H when the runner scores, and /82 is
    // added when he is thrown out.
    CellBefore("D,13 ");
  }
};

TEST_F(DoubleRunners, InTheWalkOffSpotTheThrowHomeIsMadeAndTheBatterIsNotOffered) {
  AfterTheDouble({.second = 4, .third = 1, .inning = 9, .battingSide = 2});
  Deciders("H", "H");
  coach.answers = {true};
  Script({Fill(kMiddle)});
  DecideDoubleRunners();
  // Both sides have a coach to ask, yet the send is the one question: here the throw is made
  // unasked.
  EXPECT_EQ(coach.questions, (std::vector<std::string>{"Send Pitts home?"}));
  EXPECT_TRUE(Run().ThrowOnLeadRunner);
  EXPECT_FALSE(Run().CutoffOffered);
  EXPECT_EQ(Run().Play.DoubleThrowMade, 1);
}

TEST_F(DoubleRunners, ARunnerHeldAtThirdKeepsTheDoublesMark) {
  AfterTheDouble({.second = 4, .third = 1});
  Deciders("H", "H");
  coach.answers = {false};
  Script({Fill(kMiddle)});
  DecideDoubleRunners();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Able " + Phrase(224, 4), "Dunn with a double"}));
  EXPECT_EQ(Cell(), "D,13 ");
  EXPECT_EQ(Bases(), (Runners{0, 4, 1}));
}

TEST_F(DoubleRunners, WithoutAThrowTheRunnerScoresAndHisMarkBecomesHome) {
  AfterTheDouble({.second = 4, .third = 1});
  Deciders("H", "H");
  // Answers are used in order: yes to sending Able, then no to the throw.
  coach.answers = {true, false};
  Script({Fill(kMiddle)});
  DecideDoubleRunners();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"he's going for home", Phrase(381, 4) + " Quinn", "Able " + Phrase(400, 4),
                                               "Dunn with a double"}));
  EXPECT_EQ(Cell(), "D,1H ");
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(Bases(), (Runners{0, 4, 0}));
  EXPECT_EQ(Run().NoThrowMade, 1);
}

TEST_F(DoubleRunners, AManagerWhoNeverThrowsOrNeverSendsKeepsToIt) {
  // Zero is the never in both settings: the first row's fielding side will not throw, the second
  // row's batting side will not send Dunn.
  struct Case {
    const char* name;
    int trySetting, throwSetting;
    bool throwsHome, batterGoes;
  } cases[] = {
      {"never throws", 3, 0, false, false},
      {"never sends the batter", 0, 6, true, false},
  };
  for (const Case& c : cases) {
    // A deep fly with two out gives the runner 98: he goes unasked, and only
    // a manager who throws very often throws at him.
    AfterTheDouble({.second = 4, .third = 1, .outs = 2}, DoubleType::Fly);
    G().DeepDouble = HitDepth::Deep;
    Manager(1, 1, c.trySetting);
    Manager(2, 11, c.throwSetting);
    Rate(1, 1, 6);
    Rate(1, 4, 10);
    Deciders("C", "C");
    Script({Fill(kMiddle)});
    DecideDoubleRunners();
    EXPECT_EQ(Run().ThrowOnLeadRunner, c.throwsHome) << c.name;
    EXPECT_FALSE(HasLine("Dunn " + Phrase(229, 4))) << c.name;
  }
}

// --- the throws after a double ---------------------------------------------------------

class DoubleThrows : public DoubleRunners {
 protected:
  // The chance is indexed by the base the runner leaves, so slot 3 is Able's try for home.
  void ThrowFrom(int fielder, int location, int chance) {
    G().BallFielder = fielder;
    G().BallLocation = location;
    Run().LeadRunnerBase = 3;
    Run().TrailRunnerBase = 2;
    Run().RunnerSafeChance[3] = chance;
  }
};

TEST_F(DoubleThrows, AThrowFromTheCornerIsRelayedAndAnOutCreditsBoth) {
  struct Case {
    int fielder, location;
    std::vector<std::string> lines;
    const char* cell;
    int relay;
  } cases[] = {
      {7, 70, {"Penn's throw", "Orr with the relay"}, "D,13/762 ", 6},
      {8, 89, {"Quinn's throw"}, "D,13/82 ", 0},
  };
  for (const Case& c : cases) {
    AfterTheDouble({.second = 4, .third = 1});
    ThrowFrom(c.fielder, c.location, 10);
    Script({R(10, 1), R(2, 2), R(100, 99), Fill(kMiddle)});
    // The direct throw has no relay draw, so its script leaves out R(2, 2); the 99 against a
    // chance of 10 is an out in both rows.
    if (c.relay == 0) Script({R(10, 1), R(100, 99), Fill(kMiddle)});
    ResolveDoubleThrow();
    const std::vector<std::string> lines = Lines();
    // Stops the test before the range below could run past the end of a short list.
    ASSERT_GE(lines.size(), c.lines.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(c.lines.size())), c.lines);
    // The last throw line carries 104 with or without a relay; with one, the first line carries
    // 400 plus the relay man, 406 for Orr.
    EXPECT_EQ(PlayLineCue(static_cast<int>(c.lines.size())), 104);
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(Outs(), 1);
    EXPECT_EQ(FieldingCount(c.fielder, fl::Assists), 1);
    EXPECT_EQ(FieldingCount(2, fl::Putouts), 1);
    if (c.relay > 0) {
      EXPECT_EQ(PlayLineCue(1), 400 + c.relay);
      EXPECT_EQ(FieldingCount(c.relay, fl::Assists), 1);
    }
    EXPECT_EQ(G().PlayDescription, ", Able out at home");
  }
}

TEST_F(DoubleThrows, SafeAtHomeTheRunnersMarkBecomesHome) {
  AfterTheDouble({.second = 4, .third = 1});
  ThrowFrom(8, 8, 90);
  Script({R(10, 1), R(100, 1), Fill(kMiddle)});
  ResolveDoubleThrow();
  EXPECT_EQ(Cell(), "D,1H ");
  EXPECT_EQ(Runs(1), 1);
}

// The throw home cut off and turned on the batter going to third: with two out
// a slow runner from third may not beat the third out.
TEST_F(DoubleThrows, ACutOffWithTwoOutMayBeatTheRunHome) {
  for (int outs : {1, 2}) {
    AfterTheDouble({.second = 4, .third = 1, .outs = outs});
    ThrowFrom(8, 8, 50);
    // The 99 is rolled against this 10, the batter's chance at third, and not against Able's 50.
    Run().RunnerSafeChance[2] = 10;
    Rate(1, 1, 0);
    Script({R(10, 1), R(100, 99), Fill(kMiddle)});
    ResolveDoubleCutoff();
    EXPECT_EQ(Line(1), "the throw is cut by Orr");
    EXPECT_EQ(Line(2), "the throw to third..");
    EXPECT_EQ(Outs(), outs + 1);
    // From one out the batter is the second out and Able's run counts; from two out he is the
    // third and it does not.
    EXPECT_EQ(Runs(1), outs == 2 ? 0 : 1) << outs;
    EXPECT_EQ(HasLine("Able didn't score in time"), outs == 2) << outs;
    EXPECT_EQ(FieldingCount(6, fl::Assists), 1);
    EXPECT_EQ(FieldingCount(5, fl::Putouts), 1);
  }
}

}  // namespace
}  // namespace halvar::engine
