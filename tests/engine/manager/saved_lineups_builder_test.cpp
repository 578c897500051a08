// The default manager's ten saved lineups, built on a bundled season's club,
// each on the rules its league's file holds.
#include "engine/manager/saved_lineups_builder.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/game_state.h"
#include "engine/manager/manager_state.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/team_slots.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"

namespace halvar::engine {
namespace {

namespace pr = records::player;
namespace lr = records::league_rules;
constexpr int kClub = 5;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

class DefaultSavedLineupsTest : public halvar::testing::FreshStateTest {
 protected:
  halvar::testing::SeasonGame season_;
};

TEST_F(DefaultSavedLineupsTest, EachLineupReadsTheRulesFileAgain) {
  ASSERT_TRUE(season_.Installed());
  ASSERT_TRUE(season_.LoadClub(1, kClub));
  auto& rules = league::League().rules.LeagueRules;
  rules.Set(lr::UseDH, 1, std::uint8_t{1});
  ASSERT_TRUE(league::SaveLeagueRules());
  rules.Set(lr::UseDH, 1, std::uint8_t{0});  // a change the file never got
  ASSERT_TRUE(BuildDefaultSavedLineups(1));
  for (int k = 1; k <= 10; ++k) {
    int hitters = 0;
    for (int p = 1; p <= league::kRosterPlaceCount; ++p)
      if (league::TeamLoader().GamePlayers[1][Z(p)].Get(pr::SavedLineupPosition, Z(k)) == 10) ++hitters;
    EXPECT_EQ(hitters, 1) << "lineup " << k;
  }
}

// The computer's two lineups are built as for a game not yet begun: an
// earlier game's entries and position texts keep nobody out, and they are
// emptied; the hand is left at the last lineup's, against right-handers.
TEST_F(DefaultSavedLineupsTest, TheComputersLineupsIgnoreAnEarlierGamesEntries) {
  ASSERT_TRUE(season_.Installed());
  ASSERT_TRUE(season_.LoadClub(1, kClub));
  auto lineups = [] {
    std::array<std::array<int, 11>, league::kRosterPlaceCount + 1> kept{};
    for (int p = 1; p <= league::kRosterPlaceCount; ++p)
      for (int k = 1; k <= 10; ++k) kept[Z(p)][Z(k)] = league::TeamLoader().GamePlayers[1][Z(p)].Get(pr::SavedLineupOrder, Z(k));
    return kept;
  };
  formulas::SeedRandom(7);
  ASSERT_TRUE(BuildComputerSavedLineups(1));
  const auto fresh = lineups();
  GameState& g = TheGame();
  for (int p = 1; p <= league::kRosterPlaceCount; ++p) {
    g.LineupEntryByPlayer[1][Z(p)] = 21;
    g.PositionsPlayedByPlayer[1][Z(p)] = "PH-LF";
    g.PlayingHurt[1][Z(p)] = "1";
  }
  ComputerManager().lineups.LineupHand = 1;
  formulas::SeedRandom(7);
  ASSERT_TRUE(BuildComputerSavedLineups(1));
  EXPECT_EQ(lineups(), fresh);
  for (int p = 1; p <= league::kRosterPlaceCount; ++p) {
    EXPECT_EQ(g.LineupEntryByPlayer[1][Z(p)], 0) << p;
    EXPECT_EQ(g.PositionsPlayedByPlayer[1][Z(p)], "") << p;
    EXPECT_EQ(g.PlayingHurt[1][Z(p)], "") << p;
  }
  EXPECT_EQ(ComputerManager().lineups.LineupHand, 2);
}

}  // namespace
}  // namespace halvar::engine
