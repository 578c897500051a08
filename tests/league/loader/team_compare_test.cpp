// Teams > Team Compare's rebuild: every present club of a bundled league,
// loaded in turn, gets its real-life totals from its players again.
#include <gtest/gtest.h>

#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_totals.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/game_fixture.h"

namespace halvar::league {
namespace {

namespace team = records::team;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;

TEST(TeamCompareTest, EveryPresentClubsRealTotalsAreTheSumOfItsPlayers) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  auto& clubs = League().teams.TeamTable;
  int present = 0;
  for (int n = 1; n <= team::kLeagueTeams; ++n) {
    auto& club = clubs[static_cast<std::size_t>(n)];
    if (club.Get(team::Active) != 1) continue;
    ++present;
    for (int hand = 1; hand <= 2; ++hand) club.Set(team::BattingSplits(team::kSplitAtBats, 1, hand), 0);
    club.TeamPitching(1).Set(records::team_pitching::BattersFaced, 0);
  }
  ASSERT_EQ(present, 8);

  EXPECT_EQ(SumEveryActiveTeamsTotals(), 0);
  // The rebuilt totals, before the check's own loads read the clubs again.
  const auto rebuilt = clubs;

  auto& loader = TeamLoader();
  for (int n = 1; n <= team::kLeagueTeams; ++n) {
    const auto& club = rebuilt[static_cast<std::size_t>(n)];
    if (club.Get(team::Active) != 1) continue;
    loader.TeamSlot = 1;
    loader.CurrentTeamNumber = n;
    ASSERT_TRUE(LoadTeam()) << n;
    long long atBats = 0, faced = 0;
    for (int place = 1; place <= kRosterPlaceCount; ++place) {
      const auto& p = loader.GamePlayers[1][static_cast<std::size_t>(place)];
      if (p.Get(records::player::TeamNumber) != n) continue;
      atBats += p.BattingVsLeft(1).Get(bl::AtBats) + p.BattingVsRight(1).Get(bl::AtBats);
      faced += p.Pitching(1).Get(pl::BattersFaced);
    }
    EXPECT_GT(atBats, 4000) << n;
    EXPECT_EQ(club.Get(team::BattingSplits(team::kSplitAtBats, 1, 1)) +
                  club.Get(team::BattingSplits(team::kSplitAtBats, 1, 2)),
              atBats)
        << n;
    EXPECT_EQ(club.TeamPitching(1).Get(records::team_pitching::BattersFaced), faced) << n;
  }
}

}  // namespace
}  // namespace halvar::league
