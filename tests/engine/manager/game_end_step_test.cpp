// The end of a finished game: both clubs of a league game saved and its box
// score written, nothing saved for an exhibition, the runners left on base
// of the side that made the last out without winning, and the last log
// entry completed; once a game.
#include "engine/manager/game_end_step.h"

#include <gtest/gtest.h>

#include "next_play_fixture.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;

class GameEndStepTest : public testing::NextPlayTest {
 protected:
  void SetUp() override {
    NextPlayTest::SetUp();
    auto& hooks = TheGameEndHooks();
    hooks.SaveTeam = [this] { saved.push_back(league::TeamLoader().TeamSlot); };
    hooks.WriteBoxScore = [this] { ++boxScores; };
  }
  void TearDown() override {
    ResetGameEndHooks();
    NextPlayTest::TearDown();
  }
  std::vector<int> saved;
  int boxScores = 0;
};

TEST_F(GameEndStepTest, ALeagueGameSavesBothClubsAndWritesItsBoxScoreOnce) {
  struct Case {
    const char* gameType;
    std::vector<int> saved;
    int boxScores;
  };
  const Case cases[] = {{"L", {1, 2}, 1}, {"E", {}, 0}};
  for (const Case& c : cases) {
    Between({});
    saved.clear();
    boxScores = 0;
    G().GameType = c.gameType;
    G().GameOver = "Y";
    RunGameEndStep();
    RunGameEndStep();
    EXPECT_EQ(saved, c.saved);
    EXPECT_EQ(boxScores, c.boxScores);
    EXPECT_EQ(G().GameDoneShown, "Y");
    EXPECT_EQ(league::Game().GameInProgress, "N");
  }
}

TEST_F(GameEndStepTest, TheSideThatMadeTheLastOutWithoutWinningHasItsRunnersLeftOnBaseRecounted) {
  struct Case {
    const char* name;
    BaseOut situation;
    int homeRunsInTheInning;
    bool visitorsRecounted, homeRecounted;
  };
  const Case cases[] = {
      {"the home side wins without batting last", {.inning = 9, .battingSide = 1, .visitorRuns = 1, .homeRuns = 3}, 0,
       true, false},
      {"a walk-off recounts neither", {.inning = 9, .battingSide = 2, .visitorRuns = 2, .homeRuns = 3}, 1, false, false},
      {"the visitors win", {.inning = 9, .battingSide = 2, .visitorRuns = 4, .homeRuns = 3}, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Between(c.situation);
    G().RunsByInning[2][9] = c.homeRunsInTheInning;
    G().LeftOnBase = {0, -7, -7};
    G().RunnerOnBase[1] = 5;
    RunGameEndStep();
    EXPECT_EQ(G().LeftOnBase[1] != -7, c.visitorsRecounted);
    EXPECT_EQ(G().LeftOnBase[2] != -7, c.homeRecounted);
    EXPECT_EQ(G().RunnerOnBase[1], 0);
  }
}

TEST_F(GameEndStepTest, TheLastLogEntryWithoutItsTextGetsThePlayAndTheOuts) {
  Between({.outs = 2});
  G().PlayLogCount = 1;
  G().PlayLog[1].Description = "N/A";
  G().PlayLog[1].Outs = 2;
  G().Outs = 3;
  G().PlayDescription = "Dunn flied out";
  RunGameEndStep();
  EXPECT_EQ(G().PlayLog[1].Description, "Dunn flied out, 3 out");

  Between({});
  G().PlayLogCount = 1;
  G().PlayLog[1].Description = "Dunn singled";
  RunGameEndStep();
  EXPECT_EQ(G().PlayLog[1].Description, "Dunn singled");
}

}  // namespace
}  // namespace halvar::engine
