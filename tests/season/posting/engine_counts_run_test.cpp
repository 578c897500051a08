// The engine's fielding and designated-hitter counts as a seeded stretch of
// autoplay leaves them in the clubs' extra records: great catches at the
// wall with the home runs they rob, outfield advances, plays out of a
// fielder's zone, the catcher's plays, the plus-minus of missed chances,
// and the designated hitter's starts and games (his game marks are cleared
// as the next game begins).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "records/extra_player_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "support/club_players.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

namespace px = records::player_extra;
constexpr int kReplay = 2;

// Every club's players' replay counts, summed by name.
std::map<std::string, long long> Counts() {
  std::map<std::string, long long> c;
  testing::ForEachClubPlayer([&](int, const auto&, const auto& x) {
    for (int of = 7; of <= 9; ++of) {
      c["great catches"] += x.Get(px::GreatCatches(of, kReplay));
      c["hr robbed"] += x.Get(px::HomeRunsRobbed(of, kReplay));
      c["outfield advances"] += x.Get(px::OutfieldAdvances(of, kReplay));
    }
    for (int pos = 1; pos <= 9; ++pos) {
      c["out of zone"] += x.Get(px::OffSpotPlays(pos, kReplay));
      c["plus-minus"] += x.Get(px::PlusMinus(pos, kReplay));
    }
    c["catcher plays"] += x.Get(px::CatcherFieldingPlays(kReplay));
    c["dh starts"] += x.Get(px::DesignatedHitterStarts);
    c["dh games"] += x.Get(px::DesignatedHitterGames);
  });
  return c;
}

std::string Shown(const std::map<std::string, long long>& c) {
  std::string s;
  for (const auto& [name, n] : c) s += name + "=" + std::to_string(n) + " ";
  return s;
}

RunReport PlayDays(int days) {
  Autoplay().Seeded = true;
  Autoplay().Seed = 1928;
  return RunHeadlessAutoplay({.kind = RunRequest::Kind::Days, .days = days});
}

TEST(EngineCountsRunTest, ASeededStretchCountsTheFieldersPlays) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  const RunReport report = PlayDays(90);
  ASSERT_FALSE(report.failed);
  ASSERT_GT(report.gamesPlayed, 100);
  const auto c = Counts();
  EXPECT_GT(c.at("great catches"), 0) << Shown(c);
  // Each great catch at the wall takes a home run away.
  EXPECT_EQ(c.at("hr robbed"), c.at("great catches")) << Shown(c);
  EXPECT_GT(c.at("outfield advances"), 0) << Shown(c);
  EXPECT_GT(c.at("out of zone"), 0) << Shown(c);
  EXPECT_GT(c.at("catcher plays"), 0) << Shown(c);
  EXPECT_LT(c.at("plus-minus"), 0) << Shown(c);
  // No designated hitter in 1927.
  EXPECT_EQ(c.at("dh starts"), 0);
  EXPECT_EQ(c.at("dh games"), 0);
}

TEST(EngineCountsRunTest, TheDesignatedHittersStartsAndGamesIn2019) {
  testing::SeasonGame season{"2019", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  const RunReport report = PlayDays(60);
  ASSERT_FALSE(report.failed);
  ASSERT_GT(report.gamesPlayed, 50);
  const auto c = Counts();
  // Every American League game has two designated hitters who start it.
  EXPECT_GE(c.at("dh starts"), 2 * report.gamesPlayed) << Shown(c);
  EXPECT_GE(c.at("dh games"), c.at("dh starts")) << Shown(c);
  // Over a fence above ten feet no home run is taken away: the parks' own
  // walls leave fewer places for it, so the stretch is as long as 1927's.
  EXPECT_GT(c.at("great catches"), 0) << Shown(c);
}

}  // namespace
}  // namespace halvar::season
