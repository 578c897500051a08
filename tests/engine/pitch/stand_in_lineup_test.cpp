// The stand-in lineups of a real season's clubs and the game fixture built on them.
#include <gtest/gtest.h>

#include <set>

#include "engine/pitch/game_state.h"
#include "support/game_fixture.h"

namespace halvar::engine {
namespace {

TEST(StandInLineupTest, RealClubsFieldNineDistinctPlayersWithThePitcherBattingNinth) {
  testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  ASSERT_TRUE(season.Start(1, 2));
  const GameState& g = TheGame();
  for (int side = 1; side <= 2; ++side) {
    std::set<int> players;
    std::set<int> positions;
    for (int slot = 1; slot <= 9; ++slot) {
      players.insert(g.BattingOrder[side][slot]);
      positions.insert(g.SlotPositions[side][slot]);
      EXPECT_EQ(g.FieldersByPosition[side][g.SlotPositions[side][slot]], g.BattingOrder[side][slot]);
    }
    EXPECT_EQ(players.size(), 9u) << "side " << side;
    EXPECT_EQ(positions.size(), 9u);
    EXPECT_FALSE(players.count(0));
    EXPECT_EQ(g.SlotPositions[side][9], 1);
  }
  EXPECT_EQ(g.CurrentPitcher, g.FieldersByPosition[2][1]);
  EXPECT_EQ(g.CurrentBatter, g.BattingOrder[1][1]);
  EXPECT_EQ(league::Game().GameInProgress, "Y");
  EXPECT_TRUE(GameStateIsValid());
}

TEST(StandInLineupTest, AnEmptySlotGivesNoLineup) {
  league::ResetTeamLoader();
  ClearGameState();
  EXPECT_FALSE(PickStandInLineup(1));
  EXPECT_FALSE(PickStandInLineup(0));
  EXPECT_FALSE(PickStandInLineup(3));
}

}  // namespace
}  // namespace halvar::engine
