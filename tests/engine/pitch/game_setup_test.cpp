// The one game set-up: a refused set-up changes nothing, and a seeded game
// plays the same after other games (of other clubs and of the same ones) were set
// up and played in the process.
#include "engine/pitch/game_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/daily_status.h"
#include "league/loader/finish_roster_services.h"
#include "records/team_record.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"
#include "support/stub_results.h"

namespace halvar::engine {
namespace {

class GameSetUpTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    halvar::testing::PutStubResultProcedures(standIns_);
  }

  // The line score and the steps of a seeded game of `visitor` at `home`.
  static std::string PlaySeeded(int visitor, int home, std::uint64_t seed) {
    // Seeded first: loading the clubs draws too.
    formulas::SeedRandom(seed);
    GameSetUp setUp;
    setUp.visitor = visitor;
    setUp.home = home;
    EXPECT_TRUE(SetUpGame(setUp).Ok()) << visitor << " at " << home;
    const int steps = PlayHeadlessGame(5000);
    return LineScoreText() + "steps " + std::to_string(steps);
  }

  halvar::testing::SeasonGame season_;
  DispatchStandIns standIns_;
};

TEST_F(GameSetUpTest, ASeededGameRepeatsAfterOtherSetUps) {
  // The clubs' first loads build their depth charts and usage marks, which the
  // computer manager reads; the games compared come after them.
  PlaySeeded(5, 1, 1);
  PlaySeeded(3, 7, 1);
  const std::string first = PlaySeeded(5, 1, 1927);
  ASSERT_EQ(first.find("steps -1"), std::string::npos) << first;
  PlaySeeded(3, 7, 1927);
  PlaySeeded(5, 1, 88);  // the same clubs, another game
  EXPECT_EQ(PlaySeeded(5, 1, 1927), first);
}

// The clubs are loaded for the game in progress, so every pitcher of both
// sides has the day's pitch count he tires at: loaded outside a game, every
// count stayed 0 and each starter pitched as past his count from his first pitch.
TEST_F(GameSetUpTest, BothClubsPitchersHaveTheirCountsForTheGame) {
  GameSetUp setUp;
  setUp.visitor = 5;
  setUp.home = 1;
  setUp.month = 4;
  setUp.day = 12;
  ASSERT_TRUE(SetUpGame(setUp).Ok());
  const auto& daily = league::DailyStatus();
  for (int side = 1; side <= 2; ++side) {
    int counted = 0;
    for (int p = 1; p <= 100; ++p)
      if (daily.GameEPC[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] > 0) ++counted;
    EXPECT_GE(counted, 5) << "side " << side;
  }
  const int starter = TheGame().FieldersByPosition[2][1];
  EXPECT_GT(daily.GameEPC[2][static_cast<std::size_t>(starter)], 0);
}

// Once set up for a game the two clubs count as prepared: a later load of
// either during a game keeps the records the game has instead of correcting them
// again; other clubs are not marked.
TEST_F(GameSetUpTest, TheClubsOfAGameSetUpCountAsPrepared) {
  const auto& prepared = league::RosterFinish().TeamPreparedForGame;
  EXPECT_EQ(prepared[5], 0);
  GameSetUp setUp;
  setUp.visitor = 5;
  setUp.home = 1;
  ASSERT_TRUE(SetUpGame(setUp).Ok());
  EXPECT_EQ(prepared[5], 1);
  EXPECT_EQ(prepared[1], 1);
  EXPECT_EQ(prepared[3], 0);
}

// The reset reads the kind of the game being set up, not the last game's: a
// league game after an exhibition is reset as a league game (its replay
// balance and ticker day), an exhibition after a league game as an exhibition.
TEST_F(GameSetUpTest, TheResetTakesTheKindOfTheGameBeingSetUp) {
  for (const auto& [last, now] : {std::pair{league::GameKind::Exhibition, league::GameKind::League},
                                 std::pair{league::GameKind::League, league::GameKind::Exhibition}}) {
    TheGame().GameType = last;
    league::League().teams.GameType = now;
    GameSetUp setUp;
    setUp.visitor = 5;
    setUp.home = 1;
    ASSERT_TRUE(SetUpGame(setUp).Ok());
    EXPECT_EQ(TheGame().GameType, now);
  }
}

TEST_F(GameSetUpTest, AClubOutsideTheLeagueIsRefusedBeforeAnythingChanges) {
  GameSetUp good;
  good.visitor = 5;
  good.home = 1;
  ASSERT_TRUE(SetUpGame(good).Ok());
  const int batter = TheGame().CurrentBatter;
  for (const auto& [visitor, home, side] : {std::tuple{77, 1, 1}, std::tuple{5, 0, 2}}) {
    GameSetUp bad;
    bad.visitor = visitor;
    bad.home = home;
    const GameSetUpResult r = SetUpGame(bad);
    EXPECT_EQ(r.fault, GameSetUpFault::NoSuchClub);
    EXPECT_EQ(r.side, side);
  }
  EXPECT_TRUE(league::Game().GameInProgress);
  EXPECT_EQ(league::Game().SideTeamNumber[1], 5);
  EXPECT_EQ(TheGame().CurrentBatter, batter);
}

}  // namespace
}  // namespace halvar::engine
