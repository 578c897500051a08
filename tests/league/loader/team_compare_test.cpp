// Teams > Team Compare's rebuild: every present club of a bundled league,
// loaded in turn, gets its real-life totals from its players again.
#include <gtest/gtest.h>

#include <map>

#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_totals.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/club_players.h"
#include "support/game_fixture.h"

namespace halvar::league {
namespace {

namespace team = records::team;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;

// Zeroes the real at bats and batters faced of each present club in the table, runs the rebuild,
// and compares the outcome with sums taken straight from the player records.
TEST(TeamCompareTest, EveryPresentClubsRealTotalsAreTheSumOfItsPlayers) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  auto& clubs = League().teams.TeamTable;
  int present = 0;
  for (int n = 1; n <= team::kLeagueTeams; ++n) {
    auto& club = clubs[static_cast<std::size_t>(n)];
    if (club.Get(team::Active) != 1) continue;
    ++present;
    // Set 1 is split by hand in two halves, and the check below adds them, so both have to start
    // from 0.
    for (int hand = 1; hand <= 2; ++hand) club.Set(team::BattingSplits(team::kSplitAtBats, 1, hand), 0);
    club.TeamPitching(1).Set(records::team_pitching::BattersFaced, 0);
  }
  ASSERT_EQ(present, 8);

  EXPECT_EQ(SumEveryActiveTeamsTotals(GameDay{}), 0);
  // The rebuilt totals, before the check's own loads read the clubs again.
  const auto rebuilt = clubs;

  // A club gets its key only when one of its players is visited, so a club without players would
  // drop out of the loop below unnoticed; the size check rules that out.
  std::map<int, long long> atBats, faced;
  testing::ForEachClubPlayer([&](int club, const auto& p, const auto&) {
    atBats[club] += p.BattingVsLeft(1).Get(bl::AtBats) + p.BattingVsRight(1).Get(bl::AtBats);
    faced[club] += p.Pitching(1).Get(pl::BattersFaced);
  });
  ASSERT_EQ(atBats.size(), 8u);
  for (const auto& [n, sum] : atBats) {
    const auto& club = rebuilt[static_cast<std::size_t>(n)];
    // Without this floor the comparison would also hold for a club whose totals and players were
    // both 0.
    EXPECT_GT(sum, 4000) << n;
    EXPECT_EQ(club.Get(team::BattingSplits(team::kSplitAtBats, 1, 1)) +
                  club.Get(team::BattingSplits(team::kSplitAtBats, 1, 2)),
              sum)
        << n;
    EXPECT_EQ(club.TeamPitching(1).Get(records::team_pitching::BattersFaced), faced[n]) << n;
  }
}

}  // namespace
}  // namespace halvar::league
