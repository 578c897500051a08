// Clear Playoffs on the bundled 1927 American League after a few league days
// and two playoff games: the playoff games leave the scores, no league game
// moves, so every league game's box still opens from its score; each series'
// games are planned for October 3 on; the playoff statistics lose their
// figures only.
#include <gtest/gtest.h>

#include <algorithm>

#include "league/files/league_state.h"
#include "league/files/playoffs.h"
#include "league/files/schedule.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_score_record.h"
#include "records/manager_record.h"
#include "records/playoff_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_command.h"
#include "season/box/box_state.h"
#include "season/box/game_reports.h"
#include "season/box/stored_game.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_play.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

namespace po = records::playoff;
namespace gs = records::game_score;
namespace sg = records::schedule_game;

TEST(ClearPlayoffs, LeagueGamesKeepTheirNumbersAndBoxesAndGamesArePlannedFromOctoberThird) {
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

  // What the statistics file keeps: each record's pitching text and its fielding lines' last bytes.
  const auto statsPath = platform::HostPath(league::League().folders.LeagueFolder + "BBPLAYER-Playoff");
  std::string stats = platform::ReadWholeFile(statsPath).value_or("");
  ASSERT_GE(stats.size(), 500u);
  for (std::size_t at = 0; at + 500 <= stats.size(); at += 500) {
    stats.replace(at + 295, 3, "ABC");
    for (std::size_t k = 0; k < 9; ++k) stats[at + 298 + 10 * k + 9] = '\x07';
  }
  ASSERT_TRUE(platform::WriteFileAtomically(statsPath, stats));
  // A spare series value left in another block goes with the pairings.
  league::League().playoffs.PlayoffTable[3].Set(po::SpareSeriesValues, 6, 77);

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
  EXPECT_EQ(league::League().playoffs.PlayoffTable[3].Get(po::SpareSeriesValues, 6), 0);
  const std::string after = platform::ReadWholeFile(statsPath).value_or("");
  ASSERT_EQ(after.size(), stats.size());
  for (std::size_t at = 0; at + 500 <= after.size(); at += 500) {
    EXPECT_EQ(after.substr(at + 295, 3), "ABC") << "record " << at / 500 + 1;
    EXPECT_EQ(after[at + 298 + 9], '\x07');
    EXPECT_EQ(after.substr(at, 34), std::string(34, '\0')) << "the batting figures go";
    EXPECT_EQ(after.substr(at + 272, 23), std::string(23, '\0')) << "the pitching figures go";
  }
  // Every series' games planned for October 3, 4, 6, 7, 9, 10, 12, 13 and 15, in every block.
  const int days[] = {3, 4, 6, 7, 9, 10, 12, 13, 15};
  for (int b = 1; b <= po::kBrackets; ++b)
    for (int game = 1; game <= po::kGamesPerSeries; ++game) {
      const auto& block = league::League().playoffs.PlayoffTable[static_cast<std::size_t>(b)];
      EXPECT_EQ(block.Get(po::ScheduledMonths(7, game)), 10);
      EXPECT_EQ(block.Get(po::ScheduledDays(7, game)), days[game - 1]) << "block " << b << " game " << game;
    }
}

// A playoff game's start sets the league date's year with its month and day:
// club 1's season, whether it plays or not, which the reports' line score names.
TEST(PlayoffGameStart, TheDateTakesClubOnesYear) {
  testing::SeasonGame season("1927", "AL");
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  league::LoadPlayoffs();
  ASSERT_EQ(SeedPlayoffBlock(1, {2}, {3}), "");
  for (int round = 1; round <= 4; ++round) ASSERT_EQ(SetPlayoffRoundLength(1, round, 1), "");
  ASSERT_EQ(SetPlayoffPairings(1), "");
  league::League().teams.TeamTable[1].Set(records::team::Year, std::int16_t{1931});
  Box().GameYear = 1927;  // the last box written
  ASSERT_EQ(SetUpPlayoffGameForScreen(1, 15), "");
  EXPECT_EQ(engine::TheGame().Today.year, 1931);
  const std::string date = "Oct " + std::to_string(engine::TheGame().Today.day) + ", 1931";
  EXPECT_EQ(PlayByPlayLines(true).front().rfind(date, 0), 0u) << PlayByPlayLines(true).front();
  EXPECT_EQ(ScorecardLines().front().rfind(date, 0), 0u) << ScorecardLines().front();
  EndPlayoffGameForScreen();
}

}  // namespace
}  // namespace halvar::season
