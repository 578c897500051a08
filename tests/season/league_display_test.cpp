// The scheduled games' league display is a league rule: chosen, it is saved
// with the rules and read back by the next process; marked games are unmarked.
#include <gtest/gtest.h>

#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "records/league_rules_record.h"
#include "records/schedule_game_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/league_filter.h"
#include "support/fixture_league.h"

namespace halvar::season {
namespace {

namespace sg = records::schedule_game;
namespace lr = records::league_rules;

TEST(LeagueDisplayTest, TheChoiceIsKeptInTheRulesAndMarksAreDropped) {
  testing::FixtureLeague fixture;
  fixture.Write();
  auto& s = league::League().schedule;
  s.ScheduleCount = 2;
  for (int i = 1; i <= 2; ++i) {
    auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    g.Set(sg::VisitorTeam, i == 1 ? 1 : 41);
    g.Set(sg::HomeTeam, i == 1 ? 2 : 2);
    g.Set(sg::Month, 5);
    g.Set(sg::Day, 2);
    g.Set(sg::Status, "N");
  }
  ASSERT_TRUE(league::SaveLeagueRules());
  ASSERT_TRUE(LeagueDisplayChoose(2));
  EXPECT_EQ(s.ScheduleTable[1].Get(sg::Status), "U");
  EXPECT_EQ(s.ScheduleTable[2].Get(sg::Status), "U");

  // What the next process finds.
  league::League().rules.LeagueRules.Set(lr::LeagueDisplay, std::uint8_t{0});
  Autoplay().LeagueDisplay = 0;
  league::LoadLeagueRules();
  LoadLeagueDisplay();
  EXPECT_EQ(Autoplay().LeagueDisplay, 2);

  // A value the menu never stores reads as the first league.
  league::League().rules.LeagueRules.Set(lr::LeagueDisplay, std::uint8_t{3});
  LoadLeagueDisplay();
  EXPECT_EQ(Autoplay().LeagueDisplay, 1);
}

}  // namespace
}  // namespace halvar::season
