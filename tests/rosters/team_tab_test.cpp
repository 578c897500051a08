// The team tab's leaders and team figures over the 2019 Houston club, and the
// earned-run key that ranks the pitchers.
#include <gtest/gtest.h>

#include <string>

#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "rosters/team_tab.h"
#include "support/game_fixture.h"

namespace halvar::rosters {
namespace {

TEST(EarnedRunKeyTest, TheLowerAverageRanksHigher) {
  // 10 earned runs in 29 outs (3.10) against 20 in 59 (3.05): the second leads.
  EXPECT_GT(EarnedRunKey(20, 59), EarnedRunKey(10, 29));
  EXPECT_DOUBLE_EQ(EarnedRunKey(0, 0), 99999);  // no outs, no runs
  EXPECT_DOUBLE_EQ(EarnedRunKey(3, 0), 0);      // runs without an out never lead
  EXPECT_GT(EarnedRunKey(0, 27), EarnedRunKey(1, 27));
}

class TeamTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season.Installed());
    ASSERT_TRUE(season.LoadClub(1, 21));
  }
  testing::SeasonGame season{"2019", "AL"};
};

TEST_F(TeamTabTest, RealLeadersBeforeTheFirstGameAndTheFiguresWriteNothing) {
  const records::TeamRecord before = league::League().teams.TeamTable[21];
  const TeamTab tab = BuildTeamTab(1, 21);
  EXPECT_EQ(tab.statSet, 1);
  EXPECT_EQ(tab.games, 162);
  ASSERT_EQ(tab.batting.RowCount(), 22);
  EXPECT_EQ(tab.batting.Cell(0, 2), "Real Batting Leaders");
  EXPECT_EQ(tab.pitching.Cell(0, 2), "Real Pitching Leaders");
  EXPECT_EQ(tab.batting.Cell(8, 0), "HR");
  EXPECT_EQ(tab.batting.Cell(8, 1), "41");  // the club's real home-run leader
  EXPECT_EQ(tab.batting.Cell(8, 2), " Alex Bregman");
  EXPECT_EQ(tab.batting.Cell(1, 1)[0], '.');  // a rate without its leading zero
  EXPECT_EQ(tab.pitching.Cell(1, 0), "ERA");
  EXPECT_FALSE(tab.pitching.Cell(1, 2).empty());
  EXPECT_TRUE(tab.pitching.Cell(16, 1).empty()) << "holds are counted in the replay set only";
  EXPECT_EQ(tab.team.Cell(0, 0), "Team Stats");
  EXPECT_EQ(tab.team.Cell(8, 0), "ERA");
  EXPECT_TRUE(league::League().teams.TeamTable[21] == before);
}

TEST_F(TeamTabTest, ImplausibleTotalsAreShownClearedAndKeptInTheRecord) {
  auto& club = league::League().teams.TeamTable[21];
  club.Set(records::team::Wins, 10);
  club.Set(records::team::Losses, 5);
  club.Set(records::team::PitchingSplits(records::team::kSplitHits, 2, 1), 10001);
  club.Set(records::team::PitchingSplits(records::team::kSplitAtBats, 2, 1), 500);
  club.TeamBattingTotals(2).Set(records::team_batting::StolenBases, 1000);
  const records::TeamRecord before = club;
  const TeamTab tab = BuildTeamTab(1, 21);
  EXPECT_EQ(tab.statSet, 2);
  EXPECT_EQ(tab.games, 15);
  EXPECT_EQ(tab.team.Cell(6, 1), "0.0");    // stolen bases past 999 count as none
  EXPECT_EQ(tab.team.Cell(11, 1), ".000");  // opponents' figures past a season's are cleared
  EXPECT_TRUE(club == before) << "the team record keeps what it holds";
}

}  // namespace
}  // namespace halvar::rosters
