// A scheduled game's start time follows its day or night once its set-up
// knows them: a night game on the screen starts six hours after a day game of
// the same home club, and its box reads that time beside "Night Game" (it read
// 13:00:00, the reset's time of the game before).
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "game/game_session.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/schedule_game_record.h"
#include "season/box/stored_game.h"
#include "support/game_fixture.h"

namespace halvar::game {
namespace {

namespace sg = records::schedule_game;

void PlayToEnd(GameSession& session) {
  session.WatchComputerGame(false);
  ASSERT_EQ(session.Activate(), Activation::ShowPreferences);
  ASSERT_TRUE(session.ConfirmPreferences());
  ASSERT_EQ(session.Activate(), Activation::GameOver);
  ASSERT_FALSE(session.FinishGame().empty());
}

// The first scheduled single game (no doubleheader) of `home` after game `after`; 0 when none.
int SingleGameAtHome(int home, int after = 0) {
  const auto& schedule = league::League().schedule;
  for (int n = after + 1; n <= schedule.GamesInTable(); ++n) {
    const auto& g = schedule.ScheduleTable[static_cast<std::size_t>(n)];
    if (g.Get(sg::HomeTeam) != home || g.Get(sg::GameOfDay) > 1) continue;
    bool doubleheader = false;
    for (int m = 1; m <= schedule.GamesInTable(); ++m) {
      const auto& o = schedule.ScheduleTable[static_cast<std::size_t>(m)];
      doubleheader = doubleheader || (m != n && o.Get(sg::Month) == g.Get(sg::Month) && o.Get(sg::Day) == g.Get(sg::Day) &&
                                      o.Get(sg::HomeTeam) == home);
    }
    if (!doubleheader) return n;
  }
  return 0;
}

// The start time the box prints, "HH:MM" of its "(MM-DD-YYYY HH:MM:00)", and its last words.
struct Printed {
  std::string time, kind;
};
Printed BoxClock(int posted) {
  const auto report = season::ShowStoredGame(posted, season::StoredReport::BoxScore);
  Printed p;
  std::smatch m;
  for (const auto& line : report.lines) {
    if (std::regex_search(line, m, std::regex(R"(\(\d\d-\d\d-\d{4} (\d\d:\d\d):00\))"))) p.time = m[1];
    const std::string words = platform::RTrim(line);
    if (words.ends_with("  Night Game")) p.kind = "Night";
    if (words.ends_with("  Day Game")) p.kind = "Day";
  }
  return p;
}

TEST(GameClock, AScheduledNightGameOnTheScreenStartsAtNight) {
  halvar::testing::SeasonGame season("2019", "AL");
  ASSERT_TRUE(season.Installed());
  // The 2019 schedule's games are all played at night: the first of a club's is made a day game.
  const int home = league::League().schedule.ScheduleTable[1].Get(sg::HomeTeam);
  const int day = SingleGameAtHome(home);
  const int night = SingleGameAtHome(home, day);
  ASSERT_TRUE(day && night);
  auto& schedule = league::League().schedule.ScheduleTable;
  ASSERT_EQ(schedule[static_cast<std::size_t>(night)].Get(sg::DayNight), "N");
  schedule[static_cast<std::size_t>(day)].Set(sg::DayNight, std::string("D"));
  formulas::SeedRandom(3);

  // The day game first, so the night game's reset starts from a day game's time.
  GameSession session;
  ASSERT_EQ(session.SetUpScheduledGame(day), "");
  const int dayStart = engine::TheGame().StartClock;
  PlayToEnd(session);
  ASSERT_EQ(session.SetUpScheduledGame(night), "");
  const int nightStart = engine::TheGame().StartClock;
  EXPECT_EQ(engine::TheGame().DayNightCode, 2);
  EXPECT_EQ(engine::TheGame().GameClock, nightStart) << "the clock starts at the game's start";
  EXPECT_EQ(nightStart - dayStart, 600) << "club " << home << ": games " << day << " and " << night;
  PlayToEnd(session);

  char want[32];
  std::snprintf(want, sizeof want, "%02d:%02d", nightStart / 100, nightStart % 100);
  const Printed dayBox = BoxClock(1), nightBox = BoxClock(2);
  EXPECT_EQ(dayBox.kind, "Day");
  EXPECT_EQ(nightBox.kind, "Night");
  EXPECT_EQ(nightBox.time, want);
  std::snprintf(want, sizeof want, "%02d:%02d", dayStart / 100, dayStart % 100);
  EXPECT_EQ(dayBox.time, want);
}

}  // namespace
}  // namespace halvar::game
