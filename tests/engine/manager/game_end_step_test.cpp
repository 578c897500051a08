// The end of a finished game: an exhibition closed at once, any other game
// left over but open for its driver to save the clubs and close it, the peer
// told, the runners left on base of the side that made the last out without
// winning, and the last log entry completed.
#include "engine/manager/game_end_step.h"

#include <gtest/gtest.h>

#include "next_play_fixture.h"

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
    G().GameType = c.gameType;
    G().GameOver = "Y";
    RunGameEndStep();
    RunGameEndStep();
    EXPECT_EQ(FinishedGameAwaitsClose(), c.awaitsClose);
    // An open game reads as in progress for the clubs' saves.
    EXPECT_EQ(G().GameDoneShown, c.awaitsClose ? "N" : "Y");
    EXPECT_EQ(league::Game().GameInProgress, c.awaitsClose ? "Y" : "N");
    CloseFinishedGame();
    EXPECT_FALSE(FinishedGameAwaitsClose());
    EXPECT_EQ(G().GameDoneShown, "Y");
    EXPECT_EQ(league::Game().GameInProgress, "N");
    // Closed, a later step leaves it so.
    RunGameEndStep();
    EXPECT_FALSE(FinishedGameAwaitsClose());
  }
}

TEST_F(GameEndStepTest, AConnectedPeerIsToldAtEveryEndStepAndTheHeadlessOneSendsNothing) {
  CountingPeer peer;
  SetGameDonePeer(&peer);
  Between({});
  G().GameOver = "Y";
  G().InternetConnected = "N";
  RunGameEndStep();
  EXPECT_EQ(peer.messages, 0);
  G().InternetConnected = "Y";
  RunGameEndStep();
  EXPECT_EQ(peer.messages, 1);
  SetGameDonePeer(nullptr);
  RunGameEndStep();
  EXPECT_EQ(peer.messages, 1);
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
