/*
 * Stores daily lineup entries through the setter and checks them at three levels: raw record
 * bytes, the getter, and the files after a clearing run. The first test works on the loaded tables
 * alone. The second saves entries club by club, clears them and reloads the league before reading
 * back.
 */
#include "devtools/feeds/daily_lineup_store.h"

#include <gtest/gtest.h>

#include "devtools/feeds/feeds_fixture.h"
#include "platform/files.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"

namespace halvar::devtools::feeds {
namespace {

// The offset 3089 works out as 1 + 8*14 + 248*2 + 2480*1 for month 4, day 15, slot 3, game 2; 560
// is 2*1 + 62*9 for day 2, slot 10 in November.
TEST(DailyLineupStore, EntriesLandWhereTheRecordsKeepThemByMonth) {
  halvar::testing::FixtureLeague fixture;
  auto& t = league::League().teams;
  SetDailyLineupAt(1, 4, 15, 2, 3, 7, 4);
  SetDailyLineupAt(1, 11, 2, 1, 10, 9, 1);
  const auto manager = t.ManagerTable[1].span();
  EXPECT_EQ(manager[747 + 3089], 7);
  EXPECT_EQ(manager[5707 + 3089], 4);
  const auto lineups = t.LineupTable[1].span();
  EXPECT_EQ(lineups[3684 + 560], 9);
  EXPECT_EQ(lineups[4924 + 560], 1);
  EXPECT_EQ(DailyLineupAt(1, 4, 15, 2, 3), (records::DailyLineupEntry{7, 4}));
}

TEST(DailyLineupStore, ClearingEmptiesEveryActiveClubAndLeavesAnInactiveOne) {
  halvar::testing::FixtureLeague fixture;
  test::WriteLeague(fixture);
  const int dates[][2] = {{1, 5}, {4, 15}, {12, 30}};
  for (int team : {1, 2, 41}) {
    ASSERT_TRUE(LoadTeamInto(1, team));
    for (const auto& d : dates) SetDailyLineupAt(team, d[0], d[1], 1, 2, 3, 5);
    ASSERT_TRUE(SaveTeamFrom(1, team, nullptr));
  }
  // Switched off only after its entries are saved, so there is something on disk for the clearing
  // to leave alone.
  league::League().teams.TeamTable[2].Set(records::team::Active, 0);
  ASSERT_TRUE(league::SaveLeagueTeams());
  // A switch pitcher as the public data gives him: a club's load would make
  // him right-handed, and a what-if run after that would match none of his
  // seasons. The clearing writes the manager file alone.
  {
    platform::RecordFile players(fixture.File(records::player::kFileName), records::PlayerRecord::kRecordLength);
    auto p = fixture.ReadRecord<records::PlayerRecord>(records::player::kFileName, 1);
    p.Set(records::player::Throws, "S");
    ASSERT_TRUE(players.Write(1, p.span()));
  }
  const std::string players = fixture.Contents(records::player::kFileName);
  std::string problem;
  ASSERT_TRUE(ClearDailys(&problem)) << problem;
  EXPECT_EQ(fixture.Contents(records::player::kFileName), players);
  // Reloaded from disk, so the reads below see what the clearing wrote and not what memory still
  // held.
  league::LoadLeagueTeams();
  for (const auto& d : dates) {
    EXPECT_EQ(DailyLineupAt(1, d[0], d[1], 1, 2), (records::DailyLineupEntry{}));
    EXPECT_EQ(DailyLineupAt(41, d[0], d[1], 1, 2), (records::DailyLineupEntry{}));
    EXPECT_EQ(DailyLineupAt(2, d[0], d[1], 1, 2), (records::DailyLineupEntry{3, 5}));
  }
}

}  // namespace
}  // namespace halvar::devtools::feeds
