#include "opening/upcoming_preview.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/teams.h"
#include "support/fixture_league.h"

namespace halvar::opening {
namespace {

class UpcomingPreview : public ::testing::Test {
 protected:
  testing::FixtureLeague fixture;
};

std::string NameOf(const std::string& starter) { return starter.substr(0, starter.find(' ')); }

// Whatever the preparations do, the game, the clubs in the slots, the date
// and the random sequence are as they were, also after a club that cannot be loaded.
TEST_F(UpcomingPreview, LeavesTheStateAndTheNextDrawAsTheyWere) {
  fixture.Write();
  league::LoadLeagueTeams();
  formulas::SeedRandom(7);
  engine::TheGame().UseDH = false;
  engine::TheGame().ManagerKind[1] = league::ManagerKind::Human;
  league::Game().GameInProgress = false;
  league::Game().SideTeamNumber = {0, 41, 2, 0, 0};
  engine::TheGame().Today.month = 3;
  league::DailyStatus().ScheduleGameIndex = 9;
  const auto game = std::make_unique<engine::GameState>(engine::TheGame());
  const league::GameGlobals globals = league::Game();
  const formulas::RandomStreamPosition stream = formulas::CurrentRandomStream();

  const std::vector<UpcomingGame> games = {{1, 5, 1, 1, 1, 2}, {2, 5, 2, 1, 2, 1}, {3, 5, 3, 1, 1, 7}};
  const auto entries = PreviewStarters(games);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_FALSE(entries[0].visitorStarter.empty());
  EXPECT_FALSE(entries[0].homeStarter.empty());
  // Club 2's starter of the first game is not named again the next day.
  EXPECT_NE(NameOf(entries[0].homeStarter), NameOf(entries[1].visitorStarter));
  EXPECT_TRUE(entries[2].homeStarter.empty());  // club 7 is in no slot of the league

  EXPECT_TRUE(engine::TheGame() == *game);
  EXPECT_EQ(league::Game().SideTeamNumber, globals.SideTeamNumber);
  EXPECT_FALSE(league::Game().GameInProgress);
  EXPECT_EQ(engine::TheGame().Today.month, 3);
  EXPECT_EQ(league::DailyStatus().ScheduleGameIndex, 9);
  EXPECT_EQ(league::DailyStatus().OpeningPagePreview, 0);
  EXPECT_TRUE(formulas::CurrentRandomStream() == stream);
}

}  // namespace
}  // namespace halvar::opening
