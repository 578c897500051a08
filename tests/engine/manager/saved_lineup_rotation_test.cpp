// A club that keeps two saved lineups for each hand and rotates them plays
// a short seeded run of league games: the lineup applied in a game is the one
// the reset before each play moves on from, so the club goes from one saved
// lineup to the next instead of playing the first every day.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/manager/game_end_step.h"
#include "engine/manager/saved_lineups_builder.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/team_saver.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"
#include "season/setup/off_schedule_game.h"

namespace halvar::engine {
namespace {

namespace pr = records::player;
namespace mr = records::manager;
constexpr int kClub = 5;
constexpr int kOpponent = 1;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

class SavedLineupRotationTest : public halvar::testing::FreshStateTest {
 protected:
  // The computer's saved lineups 1 and 6 of the club, copied into 2 and 7,
  // with rotation on.
  bool GiveTheClubTwoLineupsAHand() {
    if (!season_.LoadClub(1, kClub) || !BuildComputerSavedLineups(1)) return false;
    auto& players = league::TeamLoader().GamePlayers[1];
    int placed = 0;
    for (int p = 1; p < league::kPlacesPerSlot; ++p) {
      auto& rec = players[Z(p)];
      if (rec.Get(pr::TeamNumber) != kClub) continue;
      for (const auto& [from, to] : {std::pair{1, 2}, std::pair{6, 7}}) {
        rec.Set(pr::SavedLineupOrder, Z(to), rec.Get(pr::SavedLineupOrder, Z(from)));
        rec.Set(pr::SavedLineupPosition, Z(to), rec.Get(pr::SavedLineupPosition, Z(from)));
      }
      if (rec.Get(pr::SavedLineupOrder, 6) != 0) ++placed;
    }
    auto& m = league::League().teams.ManagerTable[Z(kClub)];
    m.Set(mr::RotateNextLineup, std::uint8_t{1});
    m.Set(mr::NextLineupVsLeft, std::uint8_t{1});
    m.Set(mr::NextLineupVsRight, std::uint8_t{6});
    EXPECT_GE(placed, 8);
    return placed >= 8 && league::SaveTeam(kClub, 1);
  }

  // One seeded league game of the club at the opponent's park, played to its
  // end and closed with both clubs saved; the saved lineup the club played.
  int PlayOne(std::uint64_t seed) {
    formulas::SeedRandom(seed);
    EXPECT_TRUE(season::SetUpOffScheduleGame({.visitor = kClub, .home = kOpponent, .leagueGame = true, .reviewRosters = true}).Ok());
    EXPECT_GT(PlayHeadlessGame(2000), 0);
    const int used = Finder().SavedLineupInUse[1];
    EXPECT_TRUE(TheGame().GameOver);
    EXPECT_TRUE(league::SaveTeam(kClub, 1));
    EXPECT_TRUE(league::SaveTeam(kOpponent, 2));
    CloseFinishedGame();
    return used;
  }
  halvar::testing::SeasonGame season_;
};

TEST_F(SavedLineupRotationTest, AClubWithTwoLineupsAHandPlaysBoth) {
  if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  ASSERT_TRUE(GiveTheClubTwoLineupsAHand());
  std::vector<int> used;
  for (std::uint64_t seed = 1; seed <= 4; ++seed) used.push_back(PlayOne(seed));
  // Every game played a saved lineup of the pair for its starter's hand, and
  // a hand that came up again played the other one of its pair.
  int lastLeft = 0, lastRight = 0;
  for (const int n : used) {
    ASSERT_TRUE(n == 1 || n == 2 || n == 6 || n == 7) << n;
    int& last = n <= 5 ? lastLeft : lastRight;
    EXPECT_NE(n, last);
    last = n;
  }
  EXPECT_GT(std::set<int>(used.begin(), used.end()).size(), 1u);
}

}  // namespace
}  // namespace halvar::engine
