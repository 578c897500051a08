// The end of a finished game: an exhibition closed at once, any other game
// left over but open for its driver to save the clubs and close it, the peer
// told, the bases cleared, and the last log entry completed.
#include "engine/manager/game_end_step.h"

#include <gtest/gtest.h>
#include <optional>

#include "next_play_fixture.h"
#include "platform/binding.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;

using GameEndStepTest = testing::NextPlayTest;

struct CountingPeer : GameDonePeer {
  int messages = 0;
  void SendGameDoneMessages() override { ++messages; }
};

TEST_F(GameEndStepTest, ALeagueGameAwaitsItsDriversCloseAndAnExhibitionClosesAtOnce) {
  struct Case {
    const char* gameType;
    bool awaitsClose;
  };
  const Case cases[] = {{"L", true}, {"E", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameType);
    Between({});
    G().GameType = league::GameKindOfLetter(c.gameType);
    G().GameOver = true;
    RunGameEndStep();
    RunGameEndStep();
    EXPECT_EQ(FinishedGameAwaitsClose(), c.awaitsClose);
    // An open game reads as in progress for the clubs' saves.
    EXPECT_EQ(G().GameDoneShown, !c.awaitsClose);
    EXPECT_EQ(league::Game().GameInProgress, c.awaitsClose);
    CloseFinishedGame();
    EXPECT_FALSE(FinishedGameAwaitsClose());
    EXPECT_TRUE(G().GameDoneShown);
    EXPECT_FALSE(league::Game().GameInProgress);
    // Closed, a later step leaves it so.
    RunGameEndStep();
    EXPECT_FALSE(FinishedGameAwaitsClose());
  }
}

TEST_F(GameEndStepTest, AConnectedPeerIsToldAtEveryEndStepAndTheHeadlessOneSendsNothing) {
  CountingPeer peer;
  std::optional<platform::ScopedBinding<GameDonePeer>> bound{std::in_place, GameDonePeerBinding(), peer};
  Between({});
  G().GameOver = true;
  G().InternetConnected = false;
  RunGameEndStep();
  EXPECT_EQ(peer.messages, 0);
  G().InternetConnected = true;
  RunGameEndStep();
  EXPECT_EQ(peer.messages, 1);
  bound.reset();
  RunGameEndStep();
  EXPECT_EQ(peer.messages, 1);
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
