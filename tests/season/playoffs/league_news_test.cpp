// The news of one date: transactions, headlines and the games still to play.
#include <gtest/gtest.h>

#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "season/playoffs/league_news.h"
#include "support/fixture_league.h"

namespace halvar::season {
namespace {

namespace sg = records::schedule_game;
namespace pl = records::player;

// One fixture league holds events on May 2 and a game on May 3, and the test asks for the news of
// single dates. Players and clubs come from the fixture, while the schedule is written directly
// into the league state. Today is set to an unrelated date first and compared last, which shows
// that neither the news nor the report moves it.
TEST(LeagueNewsTest, TheDaysTransactionsHeadlinesAndGamesWithNoDateMoved) {
  testing::FixtureLeague fixture;
  fixture.Player(3).Set(pl::AvailableFromMonth, 5);
  fixture.Player(3).Set(pl::AvailableFromDay, 2);
  fixture.Player(4).Set(pl::InactiveStartMonth, 1, 5);
  fixture.Player(4).Set(pl::InactiveStartDay, 1, 2);
  fixture.Write();
  // The club names in the expected lines come from these records, so the league table must hold
  // them before the news is built.
  for (int club : {1, 2}) league::League().teams.TeamTable[static_cast<std::size_t>(club)] = fixture.Team(club);
  auto& s = league::League().schedule;
  s.ScheduleCount = 3;
  const char* statuses[] = {"P", "U", "P"};
  for (int i = 1; i <= 3; ++i) {
    auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    g.Set(sg::VisitorTeam, 1);
    g.Set(sg::HomeTeam, 2);
    g.Set(sg::Month, 5);
    // Games 1 and 2 fall on May 2, played and open; game 3 is played a day later.
    g.Set(sg::Day, i == 3 ? 3 : 2);
    g.Set(sg::Status, statuses[i - 1]);
    g.Set(sg::Headline, "Herons edge Pikes");
  }
  s.ScheduleTable[1].Set(sg::InjuryNote, "Varsh (ankle) 5d");
  engine::TheGame().Today.month = 9;
  engine::TheGame().Today.day = 9;
  const DayNews news = NewsOfDate(5, 2);
  EXPECT_EQ(news.date, "May 2");
  ASSERT_EQ(news.joins.size(), 1u);
  EXPECT_EQ(news.joins[0], "Orrin Pellow joins Harrowgate");
  ASSERT_EQ(news.leaves.size(), 1u);
  EXPECT_EQ(news.leaves[0], "Delmont Varsh leaves Harrowgate");
  // Every game carries a headline, but only game 1 is both played and on the date asked for.
  ASSERT_EQ(news.headlines.size(), 1u);
  EXPECT_EQ(news.headlines[0].game, 1);
  EXPECT_NE(news.headlines[0].text.find("  Injury: Varsh"), std::string::npos) << news.headlines[0].text;
  ASSERT_EQ(news.scheduled.size(), 1u);
  EXPECT_EQ(news.scheduled[0], "Harrowgate @ Pell River");
  // Game 3 on May 3 is the latest with status P; today's September 9 plays no part.
  EXPECT_EQ(LatestPlayedDate(), (std::pair{5, 3}));
  // Before any game is played the year's last day; a latest game before March opens on March 30.
  for (int i = 1; i <= 3; ++i) s.ScheduleTable[static_cast<std::size_t>(i)].Set(sg::Status, "U");
  EXPECT_EQ(LatestPlayedDate(), (std::pair{12, 31}));
  s.ScheduleTable[1].Set(sg::Status, "P");
  s.ScheduleTable[1].Set(sg::Month, 2);
  EXPECT_EQ(LatestPlayedDate(), (std::pair{3, 30}));
  // The report of a day without games keeps its headings.
  const std::vector<std::string> empty = {"News for Jul 4", "", "Headlines", "", "Scheduled Games"};
  // A day without transactions gets no heading for them, while the other two headings stay.
  EXPECT_EQ(NewsReportLines(NewsOfDate(7, 4)), empty);
  EXPECT_EQ(engine::TheGame().Today.month, 9);
  EXPECT_EQ(engine::TheGame().Today.day, 9);
}

}  // namespace
}  // namespace halvar::season
