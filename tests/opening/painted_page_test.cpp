#include <gtest/gtest.h>

#include <string>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "opening/league_upkeep.h"
#include "opening/news_panel.h"
#include "opening/news_tables.h"
#include "platform/files.h"
#include "platform/paths.h"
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

}  // namespace
}  // namespace halvar::opening
