#include <gtest/gtest.h>

#include <functional>

#include "engine/manager/pinch_runner.h"
#include "engine/manager/manager_common.h"
#include "tactics_fixture.h"

namespace halvar {
namespace {

namespace pr = records::player;

class PinchRunnerTest : public testing::TacticsTest {
 protected:
  // The visitors bat; the runner on first is player 3, who has to leave.
  void ForcedOnFirst() {
    InGame({.first = 3, .inning = 5, .battingSide = 1});
    league::TeamLoader().OutOfGame[1][3] = 1;
    Flag(1, 10, pr::BaseRunningRating, 8);
    engine::tactics::SelectSide(1);
    G().RunnerToReplace = 3;
    G().CurrentBase = 1;
    G().OpenPosition = 0;
    G().InjuredRunnerReplacement = 1;
    G().PinchRunSlot = 0;
  }
};

TEST_F(PinchRunnerTest, AForcedRunnerIsReplacedByTheFastestSpare) {
  ForcedOnFirst();
  engine::DecidePinchRunner();
  EXPECT_EQ(G().PinchRunnerChosen, 1);
  EXPECT_EQ(G().RunnerOnBase[1], 10);
  EXPECT_EQ(G().BattingOrder[1][3], 10);
  EXPECT_EQ(G().SlotPositions[1][3], 12);
  EXPECT_EQ(league::TeamLoader().OutOfGame[1][3], 1);
  EXPECT_EQ(G().PositionsPlayedByPlayer[1][10], "PR");
  EXPECT_EQ(G().PlayLog[Z(G().PlayLogCount)].Description, ">Jones pinch runner at 1st");
  EXPECT_EQ(Line(G().PlayLineCount), "First10 Jones is the new runner at 1st");
}

TEST_F(PinchRunnerTest, ARunnerForTheDesignatedHitterBecomesTheDesignatedHitter) {
  ForcedOnFirst();
  G().SlotPositions[1][3] = 10;
  G().FieldersByPosition[1][10] = 3;
  G().FieldersByPosition[1][3] = 0;
  engine::DecidePinchRunner();
  EXPECT_EQ(G().SlotPositions[1][3], 10);
  EXPECT_EQ(G().FieldersByPosition[1][10], 10);
}

TEST_F(PinchRunnerTest, AForcedRunnerWithNobodyToRunForHimStaysInTheGame) {
  ForcedOnFirst();
  for (int p = 10; p <= 14; ++p) Flag(1, p, pr::TeamNumber, 0);
  engine::DecidePinchRunner();
  EXPECT_EQ(G().PinchRunnerChosen, 0);
  EXPECT_EQ(G().RunnerOnBase[1], 3);
  EXPECT_EQ(G().BattingOrder[1][3], 3);
  EXPECT_EQ(league::TeamLoader().OutOfGame[1][3], 0);
}

TEST_F(PinchRunnerTest, VoluntaryGatesLeaveTheRunnerAlone) {
  struct Case {
    const char* name;
    int visitors, home, inning;
  };
  const Case cases[] = {
      {"trailing by two", 0, 2, 8},
      {"leading by three", 3, 0, 8},
      {"sixth inning with three pinch hitters", 0, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InGame({.first = 3, .inning = c.inning, .battingSide = 1, .visitorRuns = c.visitors, .homeRuns = c.home});
    for (int p = 10; p <= 12; ++p) RealBatting(1, p, 20, 5);
    Flag(1, 13, pr::BaseRunningRating, 10);
    engine::ConsiderVoluntaryPinchRunner();
    EXPECT_EQ(G().PinchRunnerChosen, 0);
    EXPECT_EQ(G().RunnerOnBase[1], 3);
    EXPECT_EQ(G().BattingOrder[1][3], 3);
  }
}

class RefusingDialogs : public testing::KeptMessages {
 public:
  bool Ask(std::string_view text, std::string_view title, bool) override {
    asked.emplace_back(std::string(title) + ": " + std::string(text));
    return false;
  }
  std::vector<std::string> asked;
};

TEST_F(PinchRunnerTest, AHumanOpponentWhoSaysNoKeepsTheRunnerOnHisBase) {
  ForcedOnFirst();
  RefusingDialogs refusing;
  platform::SetDialogs(&refusing);
  G().ManagerKind[2] = "H";
  M().settings.WarnBeforePinchRunner = true;
  league::TeamLoader().OutOfGame[1][3] = 0;  // still in the game: the question is asked
  engine::DecidePinchRunner();
  platform::SetDialogs(&dialogs);
  ASSERT_EQ(refusing.asked.size(), 1u);
  EXPECT_EQ(refusing.asked[0], "Allow Computer Manager Lineup Change?: Allow First10 Jones to pinch run at 1st?");
  EXPECT_EQ(G().PinchRunnerChosen, 0);
  EXPECT_EQ(M().subs.ComputerChangeAccepted, 0);
  EXPECT_EQ(G().RunnerOnBase[1], 3);
}

}  // namespace
}  // namespace halvar
