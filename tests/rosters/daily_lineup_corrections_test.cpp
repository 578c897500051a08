// The built-in daily-lineup corrections over the bundled 1927 seasons: a
// stored lineup with its place empty, as the game logs' import leaves a
// nicknamed regular's, loads with him in it.
#include "rosters/roster_form_daily.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "engine/manager/lineups.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/game_fixture.h"

namespace halvar::rosters {
namespace {

namespace pl = records::player;

int ClubOf(const std::string& city) {
  for (int t = 1; t <= records::team::kLeagueTeams; ++t)
    if (platform::Trim(league::League().teams.TeamTable[static_cast<std::size_t>(t)].Get(records::team::City)) == city)
      return t;
  return 0;
}

TEST(BuiltInDailyLineupCorrections, EachPutsItsRegularInTheLoadedLineup) {
  struct Case {
    const char* league;
    const char* city;
    const char* last;
    int place;
    int emptySlot;  // left empty by the import in his start's lineup
    int slot, position;  // where the load puts him
  };
  const Case cases[] = {
      {"NL", "Brooklyn", "Statz", 29, 1, 1, 8},
      {"NL", "St. Louis", "Toporcer", 34, 2, 2, 5},
      {"AL", "St. Louis", "Melillo", 14, 6, 6, 4},
      {"AL", "Boston", "Wanninger", 32, 1, 1, 6},
      {"NL", "Philadelphia", "Ulrich", 29, 9, 9, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    testing::SeasonGame season("1927", c.league);
    ASSERT_TRUE(season.Installed());
    const int club = ClubOf(c.city);
    ASSERT_GT(club, 0);
    ASSERT_TRUE(season.LoadClub(1, club));
    league::Game().SideTeamNumber[1] = club;
    league::Game().GameInProgress = false;
    const auto& players = league::TeamLoader().GamePlayers[1];
    ASSERT_EQ(platform::Trim(players[static_cast<std::size_t>(c.place)].Get(pl::LastName)), c.last);
    // A stored lineup of nine others at their own places, his slot empty.
    auto& rules = league::League().rules;
    rules.LeagueRules.Set(records::league_rules::UseDailyLineups, 1);
    rules.RosterMonth = 6;
    rules.RosterDay = 15;
    engine::TheGame().Today = {6, 14};
    std::vector<int> positions;  // every other position, the pitcher last
    for (int position : {2, 3, 4, 5, 6, 7, 8, 9, 1})
      if (position != c.position) positions.push_back(position);
    int place = 1;
    std::size_t next = 0;
    for (int slot = 1; slot <= 9; ++slot) {
      if (slot == c.emptySlot) {
        SetDaily(club, 6, 15, slot, 1, {0, 0});
        continue;
      }
      while (place == c.place || players[static_cast<std::size_t>(place)].Get(pl::TeamNumber) != club) ++place;
      SetDaily(club, 6, 15, slot, 1, {place++, positions[next++]});
    }
    ASSERT_TRUE(RosterLoadDailyLineup({1, club}));
    const auto& g = engine::TheGame();
    EXPECT_EQ(g.BattingOrder[1][static_cast<std::size_t>(c.slot)], c.place);
    EXPECT_EQ(g.SlotPositions[1][static_cast<std::size_t>(c.slot)], c.position);
    EXPECT_EQ(g.FieldersByPosition[1][static_cast<std::size_t>(c.position)], c.place);

    // The computer's daily lineup of the same date puts the regulars in too;
    // the starter stored by the roster form's load is the form's alone.
    engine::TheGame().Today = {6, 15};
    engine::ApplyDailyLineup(1);
    const bool fielder = c.position != 1;
    EXPECT_EQ(g.BattingOrder[1][static_cast<std::size_t>(c.slot)], fielder ? c.place : 0) << "the computer's lineup";
    if (fielder) {
      EXPECT_EQ(g.FieldersByPosition[1][static_cast<std::size_t>(c.position)], c.place);
    }
  }
}

}  // namespace
}  // namespace halvar::rosters
