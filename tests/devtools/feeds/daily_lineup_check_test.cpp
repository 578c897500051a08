#include "devtools/feeds/daily_lineup_check.h"

#include <gtest/gtest.h>

#include "devtools/feeds/daily_lineup_store.h"
#include "devtools/feeds/feeds_fixture.h"
#include "league/files/schedule.h"
#include "records/schedule_game_record.h"

namespace halvar::devtools::feeds {
namespace {

namespace sg = records::schedule_game;

TEST(DailyLineupCheck, StartsByPositionAgainstTheUnplayedGames) {
  halvar::testing::FixtureLeague fixture;
  fixture.Team(2).Set(records::team::Active, 0);  // an inactive club writes no block
  test::WriteLeague(fixture);
  // Club 1 at club 41 on 4/1 (played) and 4/2 (unplayed); club 41 at club 1 on 4/3 (unplayed).
  auto& s = league::League().schedule;
  const struct {
    int visitor, home, day;
    const char* status;
  } games[] = {{1, 41, 1, "P"}, {1, 41, 2, "U"}, {41, 1, 3, "U"}};
  s.ScheduleCount = 3;
  for (int n = 1; n <= 3; ++n) {
    auto& g = s.ScheduleTable[static_cast<std::size_t>(n)];
    g.Set(sg::VisitorTeam, games[n - 1].visitor);
    g.Set(sg::HomeTeam, games[n - 1].home);
    g.Set(sg::Month, 4);
    g.Set(sg::Day, games[n - 1].day);
    g.Set(sg::GameOfDay, 1);
    g.Set(sg::Status, std::string(games[n - 1].status));
  }
  // Club 1: its starter in slot 10 every day, its 3B every day, its SS on 4/1 only.
  ASSERT_TRUE(LoadTeamInto(1, 1));
  for (int day = 1; day <= 3; ++day) {
    SetDailyLineupAt(1, 4, day, 1, 10, 1, 1);
    SetDailyLineupAt(1, 4, day, 1, 1, 3, 5);
  }
  SetDailyLineupAt(1, 4, 1, 1, 2, 4, 6);
  SetDailyLineupAt(1, 4, 2, 1, 3, 5, 10);  // a designated hitter has no group
  ASSERT_TRUE(SaveTeamFrom(1, 1, nullptr));
  const std::vector<std::string> want = {
      "",
      "Harrowgate",
      "GAMES: 2 Home: 1 Road: 1",
      "",
      "P 3 C 0*  1B 0*  2B 0*  3B 3 SS 1*  LF 0*  CF 0*  RF 0*  LOW GAMES---------------------------------------------",
      "",
      "",
      "",
      "Oskana",
      "GAMES: 2 Home: 1 Road: 1",
      "",
      "P 0*  C 0*  1B 0*  2B 0*  3B 0*  SS 0*  LF 0*  CF 0*  RF 0*  LOW GAMES---------------------------------------------",
      "",
      "",
  };
  EXPECT_EQ(DailyLineupCheckLines(), want);
  // With nothing unplayed nothing is marked.
  for (int n = 1; n <= 3; ++n) s.ScheduleTable[static_cast<std::size_t>(n)].Set(sg::Status, std::string("P"));
  const auto lines = DailyLineupCheckLines();
  EXPECT_EQ(lines[2], "GAMES: 0 Home: 0 Road: 0");
  EXPECT_EQ(lines[4], "P 3 C 0 1B 0 2B 0 3B 3 SS 1 LF 0 CF 0 RF 0 ");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[7], "Oskana");
}

}  // namespace
}  // namespace halvar::devtools::feeds
