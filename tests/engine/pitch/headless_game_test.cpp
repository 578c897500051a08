// Headless games of the bundled 1927 American League: the set-up of two clubs,
// a refused set-up, and seeded computer-versus-computer games played to the
// end with simple result procedures, checking the game's invariants.
#include "engine/pitch/headless_game.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/game_state.h"
#include "engine/pitch/pitch_step.h"
#include "formulas/random.h"
#include "engine/pitch/result_dispatch.h"
#include "engine/pitch/step_view.h"
#include "league/files/game_globals.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "support/game_fixture.h"
#include "support/stub_results.h"
#include "support/fresh_state.h"
#include "season/setup/off_schedule_game.h"
#include "support/game_state_checks.h"

namespace halvar::engine {
namespace {

std::size_t S(int i) { return static_cast<std::size_t>(i); }

class HeadlessGameTest : public halvar::testing::FreshStateTest {
 protected:
  halvar::testing::SeasonGame season_;
};

TEST_F(HeadlessGameTest, SetsUpTwoClubsComputerManagedAndInstant) {
  ASSERT_TRUE(season_.Installed());
  ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 5, .home = 1, .reviewRosters = true}).Ok());
  const auto& g = TheGame();
  EXPECT_TRUE(league::Game().GameInProgress);
  EXPECT_EQ(league::Game().SideTeamNumber[1], 5);
  EXPECT_EQ(league::Game().SideTeamNumber[2], 1);
  EXPECT_TRUE(g.ManagerKind[1] == league::ManagerKind::Computer && g.ManagerKind[2] == league::ManagerKind::Computer);
  EXPECT_EQ(g.ScreenlessPlay, 1);
  EXPECT_FALSE(g.GameOver);
  for (int side = 1; side <= 2; ++side)
    for (int position = 1; position <= 9; ++position)
      EXPECT_GT(g.FieldersByPosition[S(side)][S(position)], 0) << side << " " << position;
}

// Both clubs come with more active players than the limit of 25: each
// general manager trims his before the lineups are picked, and the lineups
// take active players only. A game set up without the reviews keeps them.
TEST_F(HeadlessGameTest, EachGeneralManagerBringsHisClubToTheLimitBeforeTheLineups) {
  ASSERT_TRUE(season_.Installed());
  namespace player = records::player;
  const auto active = [](int side) {
    int n = 0;
    const int team = league::Game().SideTeamNumber[S(side)];
    for (int p = 1; p <= league::kRosterPlaceCount; ++p) {
      const auto& rec = league::TeamLoader().GamePlayers[S(side)][S(p)];
      if (rec.Get(player::TeamNumber) == team && rec.Get(player::Inactive) == 0) ++n;
    }
    return n;
  };
  GameSetUp plain;
  plain.visitor = 1;
  plain.home = 8;
  ASSERT_TRUE(SetUpGame(plain).Ok());
  const int before[] = {0, active(1), active(2)};
  ASSERT_GT(before[1], 25);
  ASSERT_GT(before[2], 25);

  formulas::SeedRandom(1927);
  ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 1, .home = 8, .reviewRosters = true}).Ok());
  const auto& g = TheGame();
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    EXPECT_EQ(active(side), 25);
    for (int k = 1; k <= 9; ++k) {
      const int batter = g.BattingOrder[S(side)][S(k)];
      const int fielder = g.FieldersByPosition[S(side)][S(k)];
      EXPECT_EQ(league::TeamLoader().GamePlayers[S(side)][S(batter)].Get(player::Inactive), 0) << "slot " << k;
      EXPECT_EQ(league::TeamLoader().GamePlayers[S(side)][S(fielder)].Get(player::Inactive), 0) << "position " << k;
    }
  }
}

TEST_F(HeadlessGameTest, RefusesAClubThatIsNotInTheLeague) {
  ASSERT_TRUE(season_.Installed());
  league::Game().GameInProgress = false;
  EXPECT_EQ(season::SetUpOffScheduleGame({.visitor = 5, .home = 77, .reviewRosters = true}).fault,
            GameSetUpFault::NoSuchClub);
  EXPECT_EQ(season::SetUpOffScheduleGame({.visitor = 5, .home = 5, .reviewRosters = true}).fault, GameSetUpFault::SameClub);
  EXPECT_FALSE(league::Game().GameInProgress);
}

TEST_F(HeadlessGameTest, WithNoResultProceduresAStepPlaysNothingAndSaysSo) {
  ASSERT_TRUE(season_.Installed());
  ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 5, .home = 1, .reviewRosters = true}).Ok());
  DispatchStandIns standIns;
  standIns.EmptyAll();
  season_.Dialogs().messages.clear();
  const platform::ScopedSeam strikeouts(step_seam::FindResult, [] { TheGame().ResultCode = ResultCode::Strikeout; });
  PlayNextPitch();
  PlayNextPitch();
  EXPECT_EQ(season_.Dialogs().messages.size(), 1u);
  EXPECT_EQ(TheGame().Outs, 0);
  EXPECT_TRUE(halvar::testing::GameStateIsValid());
}

// The third out of either half: the sides change, the count, outs and bases
// start afresh, and the inning goes on only after the home half.
TEST_F(HeadlessGameTest, TheThirdOutEndsTheHalfInning) {
  ASSERT_TRUE(season_.Installed());
  struct Case {
    const char* half;
    int battingSide;
    int inningAfter;
  };
  const Case cases[] = {{"top of the 3rd", 1, 3}, {"bottom of the 3rd", 2, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.half);
    ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 5, .home = 1, .reviewRosters = true}).Ok());
    DispatchStandIns standIns;
    halvar::testing::PutStubResultProcedures(standIns);
    std::optional<platform::ScopedSeam<void()>> finder;
    finder.emplace(step_seam::FindResult, [] { TheGame().ResultCode = ResultCode::Strikeout; });
    auto& g = TheGame();
    g.Inning = 3;
    g.BattingSide = c.battingSide;
    g.FieldingSide = 3 - c.battingSide;
    g.Outs = 2;
    g.Balls = 1;
    g.Strikes = 2;
    g.RunnerOnBase[2] = g.BattingOrder[S(c.battingSide)][1];
    g.BasesOccupied = "2";
    PlayNextPitch();
    EXPECT_FALSE(g.GameOver);
    EXPECT_TRUE(g.HalfInningOver);
    EXPECT_EQ(g.BattingSide, 3 - c.battingSide);
    EXPECT_EQ(g.FieldingSide, c.battingSide);
    EXPECT_EQ(g.Inning, c.inningAfter);
    EXPECT_EQ(g.Outs, 0);
    EXPECT_EQ(g.Balls + g.Strikes, 0);
    EXPECT_EQ(g.RunnerOnBase[2], 0);
    EXPECT_TRUE(g.BasesOccupied.empty());
    EXPECT_TRUE(halvar::testing::GameStateIsValid());
    // The next step is the new half's first: it does not end it again.
    finder.emplace(step_seam::FindResult, [] { TheGame().ResultCode = ResultCode::Ball; });
    PlayNextPitch();
    EXPECT_FALSE(g.HalfInningOver);
    EXPECT_EQ(g.BattingSide, 3 - c.battingSide);
  }
}

// Seeded games with the simple procedures: every step keeps the invariants,
// three outs end each half-inning and the game ends after the regulation
// innings with a winner.
TEST_F(HeadlessGameTest, SeededComputerGamesRunToTheEnd) {
  ASSERT_TRUE(season_.Installed());
  for (std::uint64_t seed : {1927u, 7u}) {
    ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 5, .home = 1, .reviewRosters = true}).Ok());
    DispatchStandIns standIns;
    halvar::testing::PutStubResultProcedures(standIns);
    const platform::ScopedSeam drawn(step_seam::FindResult, halvar::testing::DrawPlateAppearance);
    formulas::SeedRandom(seed);
    auto& g = TheGame();
    int steps = 0;
    while (!g.GameOver && steps < 2000) {
      const int side = g.BattingSide;
      const int inning = g.Inning;
      PlayNextPitch();
      ++steps;
      ASSERT_TRUE(halvar::testing::GameStateIsValid()) << "step " << steps << " code " << g.ResultCode;
      if (g.GameOver) break;
      // The third out closes the half-inning in the step that makes it.
      ASSERT_LT(g.Outs, 3) << "step " << steps;
      const bool switched = g.BattingSide != side;
      EXPECT_EQ(g.HalfInningOver, switched) << "step " << steps;
      if (switched) {
        EXPECT_EQ(g.Outs, 0);
        EXPECT_TRUE(g.BasesOccupied.empty());
        EXPECT_EQ(g.Inning, side == 2 ? inning + 1 : inning);
      }
    }
    ASSERT_TRUE(g.GameOver) << "seed " << seed << ": no end after " << steps << " steps";
    if (g.ResultCode != ResultCode::RainedOut) {
      EXPECT_GE(g.Inning, g.RegulationInnings);
      EXPECT_NE(g.RunsBySide[1], g.RunsBySide[2]);
    }
    EXPECT_FALSE(LineScoreText().empty());
  }
}

}  // namespace
}  // namespace halvar::engine
