// The developer's forced-results panel.
#include "game/forced_results.h"

#include <gtest/gtest.h>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "support/fresh_state.h"

namespace halvar::game {
namespace {

// Sets the forced-result boxes and the game's base state directly, then checks what the panel's
// functions leave in the shared finder and game states. The fixture gives each test a fresh state,
// so runners placed by one test do not reach the next.
class ForcedResultsTest : public halvar::testing::FreshStateTest {};

TEST_F(ForcedResultsTest, TheBoxesReachTheResultFinderWhileThePanelShows) {
  ShowForcedResultsPanel(true);
  SetForcedResultBoxes({"hr", "8", "12", "L+", true, true});
  const auto& f = engine::Finder();
  EXPECT_TRUE(f.FakeResultsVisible);
  EXPECT_EQ(f.FakeText, "hr");
  EXPECT_EQ(f.FakeFlyballGrounderText, "L+");
  EXPECT_TRUE(f.FakeThrowingError);
  EXPECT_TRUE(CurrentForcedResultBoxes().hideBeforePlay);
  ShowForcedResultsPanel(false);
  EXPECT_FALSE(ForcedResultsPanelShown());
}

TEST_F(ForcedResultsTest, ThreeOutsClearsTheBasesWithoutARun) {
  auto& g = engine::TheGame();
  g.RunnerOnBase[1] = 4;
  g.RunnerOnBase[3] = 5;
  // The occupied bases are also kept as text, so it is set to match the runners and must be
  // emptied with them.
  g.BasesOccupied = "13";
  ForceThreeOuts();
  EXPECT_EQ(g.Outs, 3);
  EXPECT_EQ(g.RunnerOnBase[3], 0);
  EXPECT_EQ(g.BasesOccupied, "");
  EXPECT_EQ(g.RunsBySide[1], 0);
}

TEST_F(ForcedResultsTest, TheRunnersReportListsTheLastSlotFirst) {
  EXPECT_EQ(RunnersReport(), "");
  auto& g = engine::TheGame();
  g.BattingSide = 1;
  g.FieldingSide = 2;
  league::TeamLoader().GamePlayers[1][4].Set(records::player::LastName, "Ruth");
  league::TeamLoader().GamePlayers[1][5].Set(records::player::LastName, "Gehrig");
  league::TeamLoader().GamePlayers[2][9].Set(records::player::LastName, "Grove");
  // Each base holds a player's slot in the batting side's list, so slot 4, Ruth, is on second and
  // is listed before Gehrig on first. Slot 9 is looked up on the fielding side, which gives Grove.
  g.RunnerOnBase[1] = 5;
  g.RunnerOnBase[2] = 4;
  g.ResponsiblePitcher[1] = g.ResponsiblePitcher[2] = 9;
  g.ReachedOnError[2] = 1;
  const std::string report = RunnersReport();
  EXPECT_EQ(report.substr(0, report.find('\r')),
            " 2 Ruth             FreeBases: 1  Earner:Grove          ");
  EXPECT_NE(report.find(" 1 Gehrig"), std::string::npos);
}

}  // namespace
}  // namespace halvar::game
