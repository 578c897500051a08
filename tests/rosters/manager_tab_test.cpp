// The manager tab over the 2019 Houston club: the next lineups, the next game
// and the upcoming games, with settings out of range shown bounded.
#include <gtest/gtest.h>

#include "league/files/league_state.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/schedule_game_record.h"
#include "rosters/manager_tab.h"
#include "support/game_fixture.h"

namespace halvar::rosters {
namespace {

namespace mr = records::manager;
namespace sg = records::schedule_game;
constexpr int kHouston = 21;

class ManagerTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season.Installed());
    ASSERT_TRUE(season.LoadClub(1, kHouston));
  }
  testing::SeasonGame season{"2019", "AL"};
};

TEST_F(ManagerTabTest, NextLineupsNextGameAndTheTenGamesAfter) {
  auto& m = league::League().teams.ManagerTable[kHouston];
  m.Set(mr::NextLineupVsRight, 0);
  m.Set(mr::PaceToExceedRealLifeUsage, 3);
  records::ManagerRecord before = m;
  before.Set(mr::PaceToExceedRealLifeUsage, 1);  // an on/off byte past 1 is bounded
  league::League().rules.LeagueRules.Set(records::league_rules::UseDailyLineups, 0);
  const ManagerTab tab = BuildManagerTab(1, kHouston);
  EXPECT_EQ(tab.vsRightChoice, 0);  // lineup 6 when the record holds none
  EXPECT_TRUE(tab.pace);
  EXPECT_EQ(tab.message, " Lineups Are Subject To Change Based On Player Usage. ");
  EXPECT_TRUE(m == before) << "the record keeps its other settings";
  EXPECT_EQ(tab.nextVsLeft.Cell(0, 1), "Next Lineup Vs LHP");
  EXPECT_EQ(tab.nextVsRight.Cell(10, 0), " P");
  EXPECT_EQ(tab.vsLeftNames.size(), 5u);

  const int next = NextGameOf(kHouston, 0);
  ASSERT_GT(next, 0);
  const auto& g = league::League().schedule.ScheduleTable[static_cast<std::size_t>(next)];
  EXPECT_EQ(tab.dateCaption, "Next Game: " + league::League().names.MonthFullNames[g.Get(sg::Month)] + " " +
                                 std::to_string(g.Get(sg::Day)));
  EXPECT_EQ(tab.upcoming.RowCount(), 11);  // the header and ten games
  EXPECT_EQ(tab.upcoming.Cell(0, 2), "Starter");
  EXPECT_NE(NextGameOf(kHouston, next), next) << "the game being played is skipped";

  league::League().rules.LeagueRules.Set(records::league_rules::UseDailyLineups, 1);
  EXPECT_EQ(BuildManagerTab(1, kHouston).message, " This League Uses Daily Lineups. ");

  // No game left: the grid keeps its rows, empty under the header.
  auto& schedule = league::League().schedule;
  for (int n = 1; n <= schedule.GamesInTable(); ++n) schedule.ScheduleTable[static_cast<std::size_t>(n)].Set(sg::Status, "P");
  const ManagerTab done = BuildManagerTab(1, kHouston);
  EXPECT_EQ(done.upcoming.RowCount(), 11);
  EXPECT_EQ(done.upcoming.Cell(1, 0), "");
  EXPECT_EQ(done.dailyLineup.Cell(0, 1), "Lineup vs ");
}

}  // namespace
}  // namespace halvar::rosters
