// The roster form against the rest of the league on bundled seasons: a
// starter made inactive and saved does not start the next seeded autoplay
// day, and the limit command builds the roster the pre-game review builds.
#include <gtest/gtest.h>

#include <array>

#include "engine/manager/manager_state.h"
#include "engine/core/game_state.h"
#include "engine/manager/roster_review.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "rosters/roster_form.h"
#include "rosters/roster_form_state.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "support/game_fixture.h"

namespace halvar::rosters {
namespace {

namespace pl = records::player;

// Runs the roster form on bundled seasons and checks its results against seeded autoplay and the
// pre-game review. Both tests work on slot 1 of the team loader: a club is loaded there, changed
// there and its places read from there. An edit has to be saved before a day is played, and the
// club loaded again afterwards to see what the day did. Loading it again without saving throws an
// edit away, which the second test relies on.
bool LoadInFormSlot(int team) {
  league::Game().SideTeamNumber[1] = team;
  return league::LoadTeam(team, 1, engine::TheGame().Today);
}

// Gives false for a failed run and also for a day without games, so a test cannot pass on a day
// when nobody pitched.
bool PlaySeededDay() {
  season::Autoplay().Seeded = true;
  season::Autoplay().Seed = 1927;
  const season::RunReport r = season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Days, .days = 1});
  return !r.failed && r.gamesPlayed > 0;
}

// The places of the club's pitchers who started in the replay.
std::vector<int> ReplayStarters() {
  std::vector<int> out;
  for (int p = 1; p <= league::kRosterPlaceCount; ++p)
    if (league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)].Pitching(2).Get(
            records::pitching_line::GamesStarted) > 0)
      out.push_back(p);
  return out;
}

// The first pass only finds out who starts. The second repeats the same season and seed with that
// one pitcher inactive, so a different starter comes from the roster change.
TEST(RosterFormLeague, AStarterMadeInactiveDoesNotStartTheNextSeededDay) {
  int home = 0, starter = 0;
  {
    // The block ends the first season before the second is set up; only the club and the starter's
    // place outlive it.
    testing::SeasonGame season{"1927", "AL"};
    ASSERT_TRUE(season.Installed());
    home = league::League().schedule.ScheduleTable[1].Get(records::schedule_game::HomeTeam);
    ASSERT_TRUE(PlaySeededDay());
    ASSERT_TRUE(LoadInFormSlot(home));
    const auto started = ReplayStarters();
    ASSERT_EQ(started.size(), 1u);
    starter = started[0];
  }
  testing::SeasonGame season{"1927", "AL"};
  ASSERT_TRUE(season.Installed());
  ASSERT_TRUE(LoadInFormSlot(home));
  RosterForm().HighlightedPlayer = starter;
  ASSERT_TRUE(ToggleActive(1));
  ASSERT_TRUE(league::SaveTeam(home, 1));
  ASSERT_TRUE(PlaySeededDay());
  ASSERT_TRUE(LoadInFormSlot(home));
  const auto started = ReplayStarters();
  ASSERT_EQ(started.size(), 1u) << "another pitcher started";
  EXPECT_NE(started[0], starter);
  // Zero games, not just zero starts, rules out relief work too.
  EXPECT_EQ(league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(starter)].Pitching(2).Get(
                records::pitching_line::Games),
            0);
}

TEST(RosterFormLeague, TheLimitCommandAndThePreGameReviewGiveOneRoster) {
  testing::SeasonGame season{"2019", "AL"};
  ASSERT_TRUE(season.Installed());
  constexpr int kHouston = 21;
  auto active = [] {
    // These are the Inactive flags, so a set entry means a player who is down. Places count from 1
    // and entry 0 stays zero.
    std::array<int, league::kRosterPlaceCount + 1> flags{};
    for (int p = 1; p <= league::kRosterPlaceCount; ++p)
      flags[static_cast<std::size_t>(p)] = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)].Get(pl::Inactive);
    return flags;
  };
  ASSERT_TRUE(LoadInFormSlot(kHouston));
  const auto before = active();
  ASSERT_TRUE(RosterLimitByComputerGM({1, kHouston}, 1));
  const auto byCommand = active();
  EXPECT_NE(byCommand, before) << "45 players to an opening-day limit: some go down";

  ASSERT_TRUE(LoadInFormSlot(kHouston));
  // Without this reload the review would start from the roster the command had already cut.
  ASSERT_EQ(active(), before) << "nothing was saved";
  engine::ComputerManager().gm.ForceComputerGM = 1;
  engine::ReviewRostersBeforeGame(true, false);
  engine::ComputerManager().gm.ForceComputerGM = 0;
  EXPECT_EQ(active(), byCommand);
}

}  // namespace
}  // namespace halvar::rosters
