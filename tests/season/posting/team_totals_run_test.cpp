// A run of seeded games posted for real: each club's replay totals are the
// sum of its players' lines, whoever played, and most runs are earned.
#include <gtest/gtest.h>

#include "league/files/league_state.h"
#include "engine/core/game_state.h"
#include "league/loader/team_loader.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "season/posting/posting_driver.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

namespace team = records::team;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;

// Columns of a team split: the batting line's items in order.
constexpr int kAtBatsColumn = 1;
constexpr int kHitsColumn = 5;

TEST(TeamTotalsRunTest, ClubReplayTotalsStayTheSumOfTheirPlayersLines) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  // The seed has to be set before the run starts, so the same games are played each time and a
  // failure can be repeated.
  Autoplay().Seeded = true;
  Autoplay().Seed = 11;
  // Eight clubs make four games on a full day, 16 in four days without doubleheaders; asking for
  // 12 leaves room for idle days.
  const RunReport report = RunHeadlessAutoplay({.kind = RunRequest::Kind::Days, .days = 4});
  ASSERT_FALSE(report.failed);
  ASSERT_GE(report.gamesPlayed, 12);

  auto& loader = league::TeamLoader();
  int clubsSeen = 0;
  long long runsAllowed = 0, earnedRuns = 0;
  for (int club = 1; club <= 8; ++club) {
    // Loading puts the club on side 1 in place of the one before, which is why the players below
    // are read from side 1 on each pass.
    ASSERT_TRUE(league::LoadTeam(club, 1, engine::TheGame().Today)) << "club " << club;
    const auto& record = league::League().teams.TeamTable[static_cast<std::size_t>(club)];
    const int games = record.Get(team::Wins) + record.Get(team::Losses);
    // A club without a decision is passed over here but still fails the test, since the count at
    // the end must reach 8.
    if (games == 0) continue;
    ++clubsSeen;
    long long clubAtBats = 0, clubHits = 0, playerAtBats = 0, playerHits = 0;
    for (int hand = 1; hand <= 2; ++hand) {
      clubAtBats += record.Get(team::BattingSplits(kAtBatsColumn, team::kReplaySet, hand));
      clubHits += record.Get(team::BattingSplits(kHitsColumn, team::kReplaySet, hand));
    }
    for (int place = 1; place <= league::kRosterPlaceCount; ++place) {
      const auto& p = loader.GamePlayers[1][static_cast<std::size_t>(place)];
      // Only players carrying this club's number count; any other place would add figures the
      // club's record does not hold.
      if (p.Get(records::player::TeamNumber) != club) continue;
      runsAllowed += p.Pitching(records::stat_set::kReplay).Get(pl::RunsAllowed);
      earnedRuns += p.Pitching(records::stat_set::kReplay).Get(pl::EarnedRuns);
      for (int set : {2, 5}) {
        playerAtBats += p.Batting(static_cast<std::size_t>(set)).Get(bl::AtBats);
        playerHits += p.Batting(static_cast<std::size_t>(set)).Get(bl::Hits);
      }
    }
    EXPECT_EQ(clubAtBats, playerAtBats) << "club " << club << " after " << games << " games";
    EXPECT_EQ(clubHits, playerHits) << "club " << club;
    // The equalities above would still hold if a game were posted twice to club and players alike.
    // This ceiling catches that: after 4 games a club must stand below 240 at bats.
    EXPECT_LT(clubAtBats, 60LL * games) << "club " << club;
  }
  EXPECT_EQ(clubsSeen, 8);
  // Most runs are earned: an error's prevented out belongs to its half-inning only.
  EXPECT_LE(earnedRuns, runsAllowed);
  // More than six runs in ten must be earned, kept in whole numbers: of 100 runs, 61 pass (610
  // over 600) and 60 do not. A run that charged no runs at all fails too, as 0 is not above 0.
  EXPECT_GT(earnedRuns * 10, runsAllowed * 6) << earnedRuns << " of " << runsAllowed;
}

}  // namespace
}  // namespace halvar::season
