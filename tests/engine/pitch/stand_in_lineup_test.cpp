// The stand-in lineups of a real season's clubs and the game fixture built on them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/game_state.h"
#include "engine/pitch/stand_in_lineup.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"
#include "support/game_state_checks.h"

namespace halvar::engine {
namespace {

class StandInLineupTest : public halvar::testing::FreshStateTest {};

TEST_F(StandInLineupTest, RealClubsFieldNineDistinctPlayersWithThePitcherBattingNinth) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  ASSERT_TRUE(season.Start(1, 2));
  const GameState& g = TheGame();
  for (int side = 1; side <= 2; ++side) {
    std::set<int> players;
    std::set<int> positions;
    for (int slot = 1; slot <= 9; ++slot) {
      players.insert(g.BattingOrder[side][slot]);
      positions.insert(g.SlotPositions[side][slot]);
      EXPECT_EQ(g.FieldersByPosition[side][g.SlotPositions[side][slot]], g.BattingOrder[side][slot]);
    }
    EXPECT_EQ(players.size(), 9u) << "side " << side;
    EXPECT_EQ(positions.size(), 9u);
    EXPECT_FALSE(players.count(0));
    EXPECT_EQ(g.SlotPositions[side][9], 1);
  }
  EXPECT_EQ(g.CurrentPitcher, g.FieldersByPosition[2][1]);
  EXPECT_EQ(g.CurrentBatter, g.BattingOrder[1][1]);
  EXPECT_TRUE(league::Game().GameInProgress);
  EXPECT_TRUE(halvar::testing::GameStateIsValid());
}

// Fielders by their real time at each position: innings where the record has
// them, games where it does not (seasons before 1954), so a heavy hitter who
// never caught does not go behind the plate.
TEST_F(StandInLineupTest, EachPositionGoesToWhoPlayedItMostInInningsElseGames) {
  struct Case {
    const char* what;
    bool innings;  // the records keep innings
    int catcher;   // roster place expected behind the plate
  } cases[] = {
      {"games only: the catcher, not the slugger who never caught", false, 2},
      {"innings: the catcher of more innings in fewer games", true, 10},
  };
  namespace pl = records::player;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    league::ResetTeamLoader();
    ClearGameState();
    auto& slot = league::TeamLoader().GamePlayers[1];
    for (int i = 1; i <= 10; ++i) {
      auto& p = slot[static_cast<std::size_t>(i)];
      p.Set(pl::LastName, "Player" + std::to_string(i));
      p.Set(pl::TeamNumber, 1);
      p.BattingVsLeft(1).Set(records::batting_line::AtBats, i == 10 ? 600 : 200);
      if (i == 1) {
        p.Pitching(1).Set(records::pitching_line::Games, 30);
        p.Pitching(1).Set(records::pitching_line::GamesStarted, 30);
      } else if (i <= 9) {  // place i plays position i (2 to 9)
        p.Fielding(i, 1).Set(records::fielding_line::Games, 120);
        if (c.innings) p.Set(pl::InningsAtPosition, static_cast<std::size_t>(i), 600);
      }
    }
    if (c.innings) {  // place 10 caught fewer games but more innings
      slot[10].Fielding(2, 1).Set(records::fielding_line::Games, 90);
      slot[10].Set(pl::InningsAtPosition, 2, 800);
    }
    ASSERT_TRUE(PickStandInLineup(1));
    const GameState& g = TheGame();
    EXPECT_EQ(g.FieldersByPosition[1][2], c.catcher);
    for (int pos = 3; pos <= 9; ++pos) EXPECT_EQ(g.FieldersByPosition[1][pos], pos) << "position " << pos;
  }
}

// In the bundled seasons the catcher caught at least a third of his club's
// games and every fielder played his position that season.
TEST_F(StandInLineupTest, RealClubsPutACatcherBehindThePlate) {
  struct Case {
    const char* year;
    const char* league;
    int club, other;
  } cases[] = {{"2019", "AL", 21, 22}, {"1968", "AL", 6, 1}, {"1927", "AL", 5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.year) + " " + c.league + " club " + std::to_string(c.club));
    testing::SeasonGame season(c.year, c.league);
    ASSERT_TRUE(season.Installed());
    ASSERT_TRUE(season.Start(c.club, c.other));
    const GameState& g = TheGame();
    const auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(c.club)];
    const int clubGames = club.Get(records::team::RealWins) + club.Get(records::team::RealLosses);
    const auto& roster = league::TeamLoader().GamePlayers[1];
    for (int pos = 2; pos <= 9; ++pos) {
      const auto& p = roster[static_cast<std::size_t>(g.FieldersByPosition[1][pos])];
      const int games = p.Fielding(pos, 1).Get(records::fielding_line::Games);
      EXPECT_GT(games, 0) << platform::Trim(p.Get(records::player::LastName)) << " at position " << pos;
      if (pos == 2) {
        EXPECT_GE(3 * games, clubGames) << platform::Trim(p.Get(records::player::LastName));
      }
    }
    if (std::string(c.year) == "2019") {
      // Houston's catcher, where the left fielder once stood.
      EXPECT_EQ(platform::Trim(roster[static_cast<std::size_t>(g.FieldersByPosition[1][2])].Get(records::player::LastName)),
                "Chirinos");
    }
  }
}

TEST_F(StandInLineupTest, AnEmptySlotGivesNoLineup) {
  EXPECT_FALSE(PickStandInLineup(1));
  EXPECT_FALSE(PickStandInLineup(0));
  EXPECT_FALSE(PickStandInLineup(3));
}

}  // namespace
}  // namespace halvar::engine
