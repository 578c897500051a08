// Clear Playoffs on the bundled 1927 American League after a few league days
// and two playoff games: the playoff games leave the scores, no league game
// moves, so every league game's box still opens from its score; each series'
// first game is dated three days after the season's last game.
#include <gtest/gtest.h>

#include <algorithm>

#include "league/files/league_state.h"
#include "league/files/playoffs.h"
#include "league/files/schedule.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "records/game_score_record.h"
#include "records/manager_record.h"
#include "records/playoff_record.h"
#include "records/schedule_game_record.h"
#include "season/autoplay/autoplay_command.h"
#include "season/box/stored_game.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_play.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

namespace po = records::playoff;
namespace gs = records::game_score;
namespace sg = records::schedule_game;

TEST(ClearPlayoffs, LeagueGamesKeepTheirNumbersAndBoxesAndGamesAreDatedFromTheSeasonsEnd) {
  testing::SeasonGame season("1927", "AL");
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  ASSERT_EQ(AutoplayCommand({"autoplay", "--days", "2"}, 27), 0);
  auto& s = league::League().schedule;
  league::LoadScores();
  const int leagueGames = s.ScoresCount;
  ASSERT_GT(leagueGames, 0);
  std::vector<std::string> headlines;
  for (int k = 1; k <= leagueGames; ++k) headlines.push_back(s.ScoresTable[static_cast<std::size_t>(k)].Get(gs::Headline));

  league::LoadPlayoffs();
  ASSERT_EQ(SeedPlayoffBlock(1, {1, 2}, {3, 4}), "");
  for (int round = 1; round <= 4; ++round) ASSERT_EQ(SetPlayoffRoundLength(1, round, 1), "");
  ASSERT_EQ(SetPlayoffPairings(1), "");
  int played = 0;
  for (int series = 1; series <= po::kSeries && played < 2; ++series)
    if (PlayPlayoffGame(1, series, 5).played) ++played;
  ASSERT_EQ(played, 2);
  league::LoadScores();
  ASSERT_EQ(s.ScoresCount, leagueGames + 2);
  const auto playoffDecisions = [] {
    int n = 0;
    for (int t = 1; t <= 80; ++t) {
      const auto& m = league::League().teams.ManagerTable[static_cast<std::size_t>(t)];
      n += m.Get(records::manager::PlayoffWins) + m.Get(records::manager::PlayoffLosses);
    }
    return n;
  };
  league::LoadLeagueTeams();
  ASSERT_EQ(playoffDecisions(), 4) << "each game a win and a loss for the clubs' managers";

  const ClearedPlayoffs cleared = ClearPlayoffs();
  ASSERT_TRUE(cleared.done) << cleared.message;
  league::LoadScores();
  EXPECT_EQ(s.ScoresCount, leagueGames) << "the two playoff games are gone";
  EXPECT_EQ(playoffDecisions(), 0) << "the managers' playoff won-lost cleared in memory";
  league::LoadLeagueTeams();
  EXPECT_EQ(playoffDecisions(), 0) << "and in the manager file";
  for (int k = 1; k <= leagueGames; ++k) {
    EXPECT_EQ(s.ScoresTable[static_cast<std::size_t>(k)].Get(gs::Headline), headlines[static_cast<std::size_t>(k - 1)]);
    const StoredGameReport box = UseStoredGame(LeagueGameBox(k), StoredReport::BoxScore, [](StoredGameReport&) {});
    EXPECT_TRUE(box.ok) << "game " << k << ": " << box.message;
  }
  const auto& r = league::League().playoffs.PlayoffTable[1];
  for (int series = 1; series <= po::kSeries; ++series) {
    EXPECT_EQ(r.Get(po::FirstEntrantWins, static_cast<std::size_t>(series)) +
                  r.Get(po::SecondEntrantWins, static_cast<std::size_t>(series)),
              0);
    EXPECT_TRUE(platform::Trim(r.Get(po::GameBoxFiles, po::GameIndex(series, 1))).empty());
  }
  // The season's last game, planned or played, and three days on.
  int last = 0;
  for (int i = 1; i <= s.GamesInTable(); ++i) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    last = std::max(last, g.Get(sg::Month) * 100 + g.Get(sg::Day));
  }
  const league::PlayoffDate start = league::AddPlayoffDays({last / 100, last % 100}, 3);
  EXPECT_EQ(r.Get(po::ScheduledMonths(1, 1)), start.month);
  EXPECT_EQ(r.Get(po::ScheduledDays(1, 1)), start.day);
  EXPECT_GE(start.month, 10) << "after the 1927 season, not October 3 of any season";
}

}  // namespace
}  // namespace halvar::season
