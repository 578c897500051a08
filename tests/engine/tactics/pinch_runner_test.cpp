#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/manager/pinch_runner.h"
#include "engine/manager/manager_common.h"
#include "engine/running/base_coach.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "support/test_dialogs.h"
#include "records/manager_record.h"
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
    G().RunnerToReplace = 3;
    G().CurrentBase = 1;
    G().OpenPosition = 0;
    G().InjuredRunnerReplacement = 1;
    G().PinchRunSlot = 0;
  }
};

TEST_F(PinchRunnerTest, AForcedRunnerIsReplacedByTheFastestSpare) {
  ForcedOnFirst();
  engine::DecidePinchRunner(1);
  EXPECT_EQ(G().PinchRunnerChosen, 1);
  EXPECT_EQ(G().RunnerOnBase[1], 10);
  EXPECT_EQ(G().BattingOrder[1][3], 10);
  EXPECT_EQ(G().SlotPositions[1][3], 12);
  EXPECT_EQ(league::TeamLoader().OutOfGame[1][3], 1);
  EXPECT_EQ(G().PositionsPlayedByPlayer[1][10], "PR");
  EXPECT_EQ(G().PlayLog[Z(G().PlayLogCount)].Description, ">Jones pinch runner at 1st");
  EXPECT_EQ(Line(G().PlayLineCount), "First10 Jones is the new runner at 1st");
}

// In an internet game the decision ends with the substitution: the runner
// is in, with no play-by-play line and no play-log entry.
TEST_F(PinchRunnerTest, InAnInternetGameTheRunnerGoesInWithoutLineOrLogEntry) {
  ForcedOnFirst();
  G().InternetConnected = true;
  const int lines = G().PlayLineCount, logged = G().PlayLogCount;
  engine::DecidePinchRunner(1);
  EXPECT_EQ(G().RunnerOnBase[1], 10);
  EXPECT_EQ(G().PlayLineCount, lines);
  EXPECT_EQ(G().PlayLogCount, logged);
  G().InternetConnected = false;
}

// The computer's runner against a person's defence: the line is shown at
// once, quietly, while the game is shown, and the "New Runner!" box follows
// whether or not the game is played unseen.
TEST_F(PinchRunnerTest, TheNewRunnerIsShownAndAnnouncedToThePersonInTheField) {
  struct Lines : engine::ChanceView {
    std::vector<int> quiet;
    void ShowQuietPlayLine(int line) override { quiet.push_back(line); }
  };
  for (const bool unseen : {false, true}) {
    SCOPED_TRACE(unseen ? "played unseen" : "shown");
    Lines lines;
    testing::TestDialogs dialogs;
    const platform::ScopedBinding<engine::ChanceView> boundLines{engine::ChanceViewBinding(), lines};
    const platform::ScopedBinding<platform::Dialogs> boundDialogs{platform::DialogsBinding(), dialogs};
    ForcedOnFirst();
    G().ManagerKind[2] = league::ManagerKind::Human;
    G().QuickPlayOn = unseen ? 1 : 0;
    engine::DecidePinchRunner(1);
    EXPECT_EQ(lines.quiet, unseen ? std::vector<int>{} : std::vector<int>{G().PlayLineCount});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(platform::RTrim(dialogs.messages[0]), "First10 Jones is the new runner at 1st");
    EXPECT_EQ(dialogs.titles[0], "New Runner!");
  }
}

TEST_F(PinchRunnerTest, ARunnerForTheDesignatedHitterBecomesTheDesignatedHitter) {
  ForcedOnFirst();
  G().SlotPositions[1][3] = 10;
  G().FieldersByPosition[1][10] = 3;
  G().FieldersByPosition[1][3] = 0;
  engine::DecidePinchRunner(1);
  EXPECT_EQ(G().SlotPositions[1][3], 10);
  EXPECT_EQ(G().FieldersByPosition[1][10], 10);
}

TEST_F(PinchRunnerTest, AForcedRunnerWithNobodyToRunForHimStaysInTheGame) {
  ForcedOnFirst();
  for (int p = 10; p <= 14; ++p) Flag(1, p, pr::TeamNumber, 0);
  engine::DecidePinchRunner(1);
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
    engine::ConsiderVoluntaryPinchRunner(1);
    EXPECT_EQ(G().PinchRunnerChosen, 0);
    EXPECT_EQ(G().RunnerOnBase[1], 3);
    EXPECT_EQ(G().BattingOrder[1][3], 3);
  }
}

// The step's own tests before the voluntary decision: the runner on first is
// the slow first baseman (player 3); two spares can play first, and the
// spares but one run at the case's speed.
TEST_F(PinchRunnerTest, TheStepAsksForAVoluntaryRunnerOnlyWhenTheRunnerScoreAndInningAllow) {
  struct Case {
    const char* name;
    int inning, visitors, home, balls;
    int setting;       // the manager's "Pinch Run"
    int runnerSpeed;
    int spareSpeed;
    bool neverPull;
    bool wanted;
  };
  const Case cases[] = {
      {"late in a close game", 8, 1, 1, 0, 2, 2, 10, false, true},
      {"before the manager's inning", 7, 1, 1, 0, 2, 2, 10, false, false},
      {"the manager never pinch runs", 8, 1, 1, 0, 0, 2, 10, false, false},
      {"no inning limit, first inning", 1, 0, 0, 0, 9, 2, 10, false, true},
      {"only the last regulation inning", 8, 1, 1, 0, 1, 2, 10, false, false},
      {"in the middle of a count", 8, 1, 1, 1, 2, 2, 10, false, false},
      {"a fast runner stays", 8, 1, 1, 0, 2, 8, 10, false, false},
      {"nobody faster on the bench", 8, 1, 1, 0, 2, 2, 3, false, false},
      {"a runner never pulled", 8, 1, 1, 0, 2, 2, 10, true, false},
      {"a late blowout", 8, 6, 1, 0, 2, 2, 10, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InGame({.first = 3, .balls = c.balls, .inning = c.inning, .battingSide = 1, .visitorRuns = c.visitors,
            .homeRuns = c.home});
    league::League().teams.ManagerTable[1].Set(records::manager::OffenseSettings, 9, static_cast<std::uint8_t>(c.setting));
    Flag(1, 3, pr::BaseRunningRating, c.runnerSpeed);
    Flag(1, 3, pr::NeverPullForPinchRunner, c.neverPull ? 1 : 0);
    for (int p : {10, 11}) {
      RealGamesAt(1, p, 3, 30);
      Depth(1, p, 3, 6, 6);
    }
    Flag(1, 10, pr::BaseRunningRating, 2);
    for (int p = 11; p <= 14; ++p) Flag(1, p, pr::BaseRunningRating, c.spareSpeed);
    EXPECT_EQ(engine::VoluntaryPinchRunnerWanted(1, 3, 3), c.wanted);
  }
}

// A voluntary runner goes in only for a runner who came to the plate in the
// game: an at bat, a walk or a hit by pitch counts, a sacrifice alone does not.
TEST_F(PinchRunnerTest, AVoluntaryRunnerNeedsARunnerWhoCameUpInTheGame) {
  namespace bl = records::batting_line;
  struct Case {
    const char* name;
    std::function<void(records::BattingLineView)> came;
    bool made;
  };
  const Case cases[] = {
      {"an at bat", [](auto line) { line.Set(bl::AtBats, 1); }, true},
      {"a walk", [](auto line) { line.Set(bl::Walks, 1); }, true},
      {"a sacrifice hit alone", [](auto line) { line.Set(bl::SacrificeHits, 1); }, false},
      {"a sacrifice fly alone", [](auto line) { line.Set(bl::SacrificeFlies, 1); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InGame({.first = 3, .inning = 8, .battingSide = 1});
    for (int p = 10; p <= 12; ++p) RealBatting(1, p, 20, 5);
    for (int p : {10, 11}) {
      RealGamesAt(1, p, 3, 30);
      Depth(1, p, 3, 6, 6);
    }
    // The bench's specialist runner: many steals, hardly an at bat.
    RealBatting(1, 13, 2, 0);
    P(1, 13).BattingExtra(1).Set(records::batting_extras::StolenBases, std::int16_t{30});
    Flag(1, 13, pr::BaseRunningRating, 10);
    Flag(1, 3, pr::BaseRunningRating, 2);
    c.came(P(1, 3).Batting(3));
    G().RunnerToReplace = 3;
    G().CurrentBase = 1;
    G().PinchRunSlot = 3;
    G().OpenPosition = 3;
    G().InjuredRunnerReplacement = 0;
    M().subs.PinchRunnerPosition = 3;
    engine::DecidePinchRunner(1);
    EXPECT_EQ(G().PinchRunnerChosen, c.made ? 1 : 0);
    EXPECT_EQ(G().RunnerOnBase[1], c.made ? 13 : 3);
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
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), refusing};
  G().ManagerKind[2] = league::ManagerKind::Human;
  // The game preferences' "Warn Before Computer:" "Pinch Runner", as the window stores it.
  league::League().setup.GameSetup.Set(records::game_setup::WarnPinchRunner, std::uint8_t{1});
  league::TeamLoader().OutOfGame[1][3] = 0;  // still in the game: the question is asked
  engine::DecidePinchRunner(1);
  dialogsBound.emplace(platform::DialogsBinding(), dialogs);
  ASSERT_EQ(refusing.asked.size(), 1u);
  EXPECT_EQ(refusing.asked[0], "Allow Computer Manager Lineup Change?: Allow First10 Jones to pinch run at 1st?");
  EXPECT_EQ(G().PinchRunnerChosen, 0);
  EXPECT_EQ(M().subs.ComputerChangeAccepted, 0);
  EXPECT_EQ(G().RunnerOnBase[1], 3);
}

// The runner's slot and place are empty while the decision is made, so the
// open position it is handed is the side's highest hole (here right field,
// left by a pinch hitter); with nobody sent, the runner keeps both.
TEST_F(PinchRunnerTest, AVoluntaryRunnerIsDecidedWithTheRunnersPlacesEmptied) {
  InGame({.first = 3, .inning = 8, .battingSide = 1, .visitorRuns = 1, .homeRuns = 1});
  league::League().teams.ManagerTable[1].Set(records::manager::OffenseSettings, 9, std::uint8_t{2});
  Flag(1, 3, pr::BaseRunningRating, 2);
  for (int p : {10, 11}) {
    RealGamesAt(1, p, 3, 30);
    Depth(1, p, 3, 6, 6);
  }
  for (int p = 10; p <= 14; ++p) RealBatting(1, p, 20, 5);
  for (int p = 10; p <= 14; ++p) Flag(1, p, pr::BaseRunningRating, 10);
  ASSERT_TRUE(engine::VoluntaryPinchRunnerWanted(1, 3, 3));
  G().FieldersByPosition[1][9] = 0;
  RefusingDialogs refusing;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), refusing};
  G().ManagerKind[2] = league::ManagerKind::Human;
  league::League().setup.GameSetup.Set(records::game_setup::WarnPinchRunner, std::uint8_t{1});
  engine::ConsiderVoluntaryPinchRunner(1);
  dialogsBound.emplace(platform::DialogsBinding(), dialogs);
  EXPECT_EQ(G().OpenPosition, 9);
  EXPECT_EQ(G().PinchRunnerChosen, 0);
  EXPECT_EQ(G().RunnerOnBase[1], 3);
  EXPECT_EQ(G().BattingOrder[1][3], 3);
  EXPECT_EQ(G().FieldersByPosition[1][3], 3);
  EXPECT_EQ(G().FieldersByPosition[1][9], 0);
}

// A voluntary runner for the pitcher is weighed with the pitcher's place
// already emptied; with two relievers or fewer nobody runs for him, even
// when spares who have pitched could stand in at the position.
TEST_F(PinchRunnerTest, NobodyRunsForThePitcherWithFewRelieversLeft) {
  InGame({.first = 1, .inning = 8, .battingSide = 1, .visitorRuns = 1, .homeRuns = 1});
  Flag(1, 1, pr::BaseRunningRating, 2);
  P(1, 1).Batting(3).Set(records::batting_line::AtBats, 1);  // he has batted today
  for (int p = 10; p <= 14; ++p) RealBatting(1, p, 20, 5);
  for (int p = 10; p <= 11; ++p) Flag(1, p, pr::BaseRunningRating, 10);
  for (int p : {12, 13}) {
    RealGamesAt(1, p, 1, 5);
    Flag(1, p, pr::DontPitchInRelief);
  }
  G().RunnerToReplace = 1;
  G().CurrentBase = 1;
  G().PinchRunSlot = 1;
  G().InjuredRunnerReplacement = 0;
  G().BattingOrder[1][1] = 0;
  G().FieldersByPosition[1][1] = 0;
  G().OpenPosition = 1;
  engine::DecidePinchRunner(1);
  EXPECT_LE(G().RelieversAvailable[1], 2);
  EXPECT_GE(G().BenchAtPosition[1], 2);
  EXPECT_EQ(G().PinchRunnerChosen, 0);
  EXPECT_EQ(G().RunnerOnBase[1], 1);
}

}  // namespace
}  // namespace halvar
