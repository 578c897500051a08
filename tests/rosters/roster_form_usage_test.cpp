// The usage alerts' season progress, scaling and limits, and the rest day,
// over one batter of the fixture league's first club.
#include "rosters/roster_form_usage.h"

#include <gtest/gtest.h>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "records/era_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/fixture_league.h"

namespace halvar::rosters {
namespace {

namespace pl = records::player;
namespace lr = records::league_rules;
namespace bl = records::batting_line;
using testing::FixtureLeague;

class UsageAlertsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    league_.Write();
    ASSERT_TRUE(league_.Load(1, 1));
    league::Game().SideTeamNumber[1] = 1;
    league::Game().GameInProgress = false;
    auto& rules = league::League().rules.LeagueRules;
    rules.Set(lr::AbPa, 0);
    rules.Set(lr::WarningExceededRealLife, 1);
    // One batter with 300 real at bats in 100 games, all against right-handers.
    auto& p = Batter();
    for (int k = 1; k <= 6; ++k) p.Batting(k).Set(bl::AtBats, 0);
    p.Batting(4).Set(bl::AtBats, 300);
    p.RealBattingTotals().Set(bl::AtBats, 300);
    p.BattingExtra(1).Set(records::batting_extras::Games, 100);
    p.Pitching(1).Set(records::pitching_line::Games, 0);
    p.Pitching(1).Set(records::pitching_line::OutsPitched, 0);
  }
  static records::PlayerRecord& Batter() { return FixtureLeague::Loaded(3); }
  // The batter's alerts with a league season, a real one, games played and replay at bats.
  static std::vector<std::string> Alerts(int season, int real, int played, int replay) {
    league::League().rules.LeagueRules.Set(lr::SeasonGames, season);
    league::League().era.At(FixtureLeague::kYear, 1).Set(records::era::Games, real);
    auto& club = FixtureLeague::LoadedTeam(1);
    club.Set(records::team::Wins, played);
    club.Set(records::team::Losses, 0);
    Batter().Batting(5).Set(bl::AtBats, replay);
    std::vector<std::string> his;
    for (const std::string& line : UsageAlertLines({1, 1}))
      if (line.rfind("Orrin Pellow", 0) == 0) his.push_back(line.substr(12));
    return his;
  }
  FixtureLeague league_;
};

TEST_F(UsageAlertsTest, SeasonProgressScalingAndLimitsDecideTheBattingLines) {
  const std::string pace = " is on pace to exceed his real life AB.", over = " has exceeded his real life AB.";
  struct Case {
    int season, real, played, replay;
    std::string said;
  } cases[] = {
      {162, 162, 30, 200, ""},     // a fifth of the season gone: no pace yet
      {162, 162, 50, 150, pace},   // past a fifth: 1.5 times the progress
      {162, 162, 50, 130, ""},
      {162, 162, 81, 220, pace},   // past two fifths: 1.4 times
      {162, 162, 81, 200, ""},
      {162, 162, 100, 301, over},  // exceeded, and then not also on pace
      {60, 162, 10, 112, over},    // scaled to 111 at bats
      {162, 140, 10, 301, over},   // a factor above 1.1 counts as 1
      {0, 162, 10, 301, over},     // no league season: the real one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.season) + "/" + std::to_string(c.real) + " " + std::to_string(c.played) + " " +
                 std::to_string(c.replay));
    const auto lines = Alerts(c.season, c.real, c.played, c.replay);
    if (c.said.empty()) {
      EXPECT_TRUE(lines.empty()) << lines.front();
    } else {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0], c.said);
    }
  }
  // A real use of 30 at most is never exceeded; nor is it by one who pitched in 4 real games.
  Batter().Batting(4).Set(bl::AtBats, 30);
  EXPECT_TRUE(Alerts(162, 162, 10, 31).empty());
  Batter().Batting(4).Set(bl::AtBats, 300);
  Batter().Pitching(1).Set(records::pitching_line::Games, 4);
  EXPECT_TRUE(Alerts(162, 162, 10, 301).empty());
  Batter().Pitching(1).Set(records::pitching_line::Games, 0);
  league::League().rules.LeagueRules.Set(lr::AbPa, 2);
  EXPECT_TRUE(Alerts(162, 162, 100, 301).empty()) << "no batting usage outside AB and PA";
}

TEST_F(UsageAlertsTest, RestLinesFollowTheirSwitchAndTheHeadingNamesTheClub) {
  Batter().Set(pl::InjuredUntilMonth, 102);
  EXPECT_TRUE(Alerts(162, 162, 10, 0).empty());
  league::League().rules.LeagueRules.Set(lr::WarningRest, 1);
  EXPECT_EQ(Alerts(162, 162, 10, 0), std::vector<std::string>{" REALLY needs a day off."});
  Batter().Set(pl::InjuredUntilMonth, 99);
  EXPECT_EQ(Alerts(162, 162, 10, 0), std::vector<std::string>{" needs a day off."});
  EXPECT_EQ(UsageAlertLines({1, 1}).front(), "Harrowgate Usage Report");
}

TEST_F(UsageAlertsTest, TheRestDayShiftsEveryPitchCountOneDateBackOutsideAGame) {
  auto& p = FixtureLeague::Loaded(1);
  for (std::size_t k = 0; k <= 4; ++k) p.Set(pl::RecentPitches, k, static_cast<std::uint8_t>(10 + k));
  ASSERT_TRUE(RestAllPitchersOneDay({1, 1}));
  EXPECT_EQ(p.Get(pl::RecentPitches, 0), 10) << "element 0 is not a date";
  EXPECT_EQ(p.Get(pl::RecentPitches, 1), 0);
  EXPECT_EQ(p.Get(pl::RecentPitches, 2), 11);
  EXPECT_EQ(p.Get(pl::RecentPitches, 4), 13);
  league::Game().GameInProgress = true;
  EXPECT_FALSE(RestAllPitchersOneDay({1, 1}));
  EXPECT_TRUE(league_.dialogs.Mentions("This function is not available during a game!"));
}

}  // namespace
}  // namespace halvar::rosters
