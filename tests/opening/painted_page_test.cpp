#include <gtest/gtest.h>

#include <string>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "opening/league_upkeep.h"
#include "opening/news_panel.h"
#include "opening/news_tables.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "support/game_fixture.h"

namespace halvar::opening {
namespace {

// Every view of the games grid and both snapshot pages, as a window paints them.
void Paint() {
  for (int view : {2, 0, 1}) BuildNewsModel(view);
  const NewsTables tables = BuildNewsTables();
  for (const char* page : {"Snapshot", "Leaders"}) BuildSnapshotPage(tables, page, 7620, 8957);
}

// The league's scores and players after two seeded days of the bundled 1927
// season, one at a time, with the page painted before each or not at all.
std::string PlayedLeague(bool painted) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) return "not installed";
  RunLeagueUpkeep();
  season::Autoplay().Seeded = true;
  season::Autoplay().Seed = 1927;
  for (int day = 1; day <= 2; ++day) {
    if (painted) Paint();
    const auto report = season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Days, .days = 1});
    if (report.failed || report.gamesPlayed == 0) return "not played";
  }
  std::string files;
  for (const char* name : {"BBSCORES", "BBPLAYER", "BBPLAYER2", "Teamdata", "QVT.txt"})
    files += platform::ReadWholeFile(platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, name)))
                 .value_or(std::string("missing ") + name);
  return files;
}

TEST(PaintedPage, ASeededRunPlaysTheSameWhetherOrNotThePageWasPainted) {
  const std::string plain = PlayedLeague(false);
  const std::string painted = PlayedLeague(true);
  ASSERT_GT(plain.size(), 1000u) << plain;
  EXPECT_TRUE(plain == painted);
}

// A refresh of the page leaves two changes in the league's tables, for the
// rest of the run: a club's damaged pitching and fielding totals are cleared
// (to reach the club file at its next save), and with "Display League
// Standings As One Division" the clubs' divisions become 1 and 2. A window
// that only shows the tables beside a game repairs a copy.
TEST(PaintedPage, TheRefreshRepairsTheLeaguesClubsAndKeepsOneDivision) {
  testing::SeasonGame season{"1927", "AL"};
  ASSERT_TRUE(season.Installed());
  auto& lg = league::League();
  int club = 0;
  for (int t = 1; t <= records::team::kLeagueTeams && club == 0; ++t)
    if (lg.teams.TeamTable[static_cast<std::size_t>(t)].Get(records::team::Active) == 1) club = t;
  ASSERT_GT(club, 0);
  auto& record = lg.teams.TeamTable[static_cast<std::size_t>(club)];
  const int set = ShownStatisticSet(lg.teams.TeamTable, false);
  record.TeamPitching(set).Set(records::team_pitching::EarnedRuns, 3000);
  record.TeamFielding(set).Set(records::team_fielding::Errors, 40);
  BuildNewsTables(ClubRepairs::kOnCopy);
  EXPECT_EQ(record.TeamPitching(set).Get(records::team_pitching::EarnedRuns), 3000) << "the copy alone";
  BuildNewsTables();
  EXPECT_EQ(record.TeamPitching(set).Get(records::team_pitching::EarnedRuns), 0);
  EXPECT_EQ(record.TeamFielding(set).Get(records::team_fielding::Errors), 0);

  lg.rules.LeagueRules.Set(records::league_rules::StandingsAsOneDivision, std::uint8_t{1});
  BuildNewsModel(0);
  lg.rules.LeagueRules.Set(records::league_rules::StandingsAsOneDivision, std::uint8_t{0});
  for (int t = 1; t <= records::team::kLeagueTeams; ++t) {
    const bool active = lg.teams.TeamTable[static_cast<std::size_t>(t)].Get(records::team::Active) == 1;
    EXPECT_EQ(lg.teams.TeamDivision[static_cast<std::size_t>(t)], active ? (t >= 41 ? 2 : 1) : 0) << t;
  }
}

}  // namespace
}  // namespace halvar::opening
