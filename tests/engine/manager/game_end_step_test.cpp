// The end of a finished game: both clubs of a league game saved and its box
// score written, nothing saved for an exhibition, the bases cleared, and the
// last log entry completed; once a game.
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

// The runners left on base are the game-over test's, which saw how the last
// play ended the game: counting them again took the batter due for one come up.
TEST_F(GameEndStepTest, TheBasesAreClearedAndTheRunnersLeftOnBaseKept) {
  const BaseOut situations[] = {
      {.inning = 9, .battingSide = 1, .visitorRuns = 1, .homeRuns = 3},
      {.inning = 9, .battingSide = 2, .visitorRuns = 4, .homeRuns = 3},
  };
  for (const BaseOut& situation : situations) {
    Between(situation);
    G().LeftOnBase = {0, 4, 6};
    G().RunnerOnBase[1] = 5;
    RunGameEndStep();
    EXPECT_EQ(G().LeftOnBase, (std::array<std::int32_t, 3>{0, 4, 6}));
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
