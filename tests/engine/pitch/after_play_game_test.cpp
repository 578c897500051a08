// Seeded games of two 1927 clubs through the whole step, with simple result
// procedures standing in for the real ones: three outs end each half-inning,
// sides switch, the line score adds up to the runs, extra innings start with
// their runner on second when the rule is on, and every game ends.
#include <gtest/gtest.h>

#include "engine/core/after_play_view.h"
#include "engine/core/game_state.h"
#include "engine/pitch/pitch_step.h"
#include "formulas/random.h"
#include "engine/pitch/result_dispatch.h"
#include "engine/pitch/step_view.h"
#include "league/files/league_state.h"
#include "records/league_rules_record.h"
#include "support/game_fixture.h"
#include "support/stub_results.h"
#include "support/fresh_state.h"
#include "support/game_state_checks.h"

namespace halvar::engine {
namespace {

std::size_t S(int i) { return static_cast<std::size_t>(i); }

struct GameCase {
  std::uint64_t seed;
  int runnerRule;
  int pitchByPitch;
};

class SeasonGameStepTest : public halvar::testing::FreshStateTestWithParam<GameCase> {
 protected:
  halvar::testing::SeasonGame season_;
};

TEST_P(SeasonGameStepTest, PlaysToTheEndKeepingTheInningRules) {
  const GameCase c = GetParam();
  ASSERT_TRUE(season_.Installed());
  ASSERT_TRUE(season_.Start(5, 1));
  league::League().rules.LeagueRules.Set(records::league_rules::ExtraInningsRunnerOnSecond,
                                         static_cast<std::uint8_t>(c.runnerRule));
  DispatchStandIns standIns;
  halvar::testing::PutStubResultProcedures(standIns);
  formulas::SeedRandom(c.seed);
  auto& g = TheGame();
  g.ScreenlessPlay = 1;
  g.PitchByPitchMode = c.pitchByPitch;
  int halfInnings = 1, steps = 0, extraHalves = 0;
  while (!g.GameOver && steps < 5000) {
    const int side = g.BattingSide, inning = g.Inning;
    PlayNextPitch();
    ++steps;
    ASSERT_TRUE(halvar::testing::GameStateIsValid()) << "step " << steps << " code " << g.ResultCode;
    if (g.GameOver) break;
    ASSERT_LT(g.Outs, 3) << "step " << steps;
    if (g.BattingSide == side) {
      ASSERT_EQ(g.Inning, inning);
      continue;
    }
    ++halfInnings;
    EXPECT_EQ(g.Outs, 0);
    EXPECT_EQ(g.Balls + g.Strikes, 0);
    EXPECT_EQ(g.Inning, side == 2 ? inning + 1 : inning);
    if (g.Inning > g.RegulationInnings && c.runnerRule == 1) {
      ++extraHalves;
      EXPECT_GT(g.RunnerOnBase[2], 0) << "inning " << g.Inning;
      EXPECT_EQ(g.BasesOccupied, "2");
    } else {
      EXPECT_TRUE(g.BasesOccupied.empty()) << "inning " << g.Inning;
    }
  }
  ASSERT_TRUE(g.GameOver) << "no end after " << steps << " steps";
  if (g.ResultCode == ResultCode::RainedOut) return;
  EXPECT_GE(g.Inning, g.RegulationInnings);
  EXPECT_NE(g.RunsBySide[1], g.RunsBySide[2]);
  // A game over in the top half means the home side led after it.
  if (g.BattingSide == 1) {
    EXPECT_GT(g.RunsBySide[2], g.RunsBySide[1]);
  }
  EXPECT_GE(halfInnings, 2 * g.RegulationInnings - 1);
  for (int side = 1; side <= 2; ++side) {
    int sum = 0;
    for (int i = 1; i <= kMaxInnings; ++i) sum += g.RunsByInning[S(side)][S(i)];
    EXPECT_EQ(sum, g.RunsBySide[S(side)]) << side;
  }
}

// Nine scoreless innings, then a double in the top of the 10th: both halves
// of the 10th start with a runner on second, and the game ends after the
// bottom half with the visitors ahead.
TEST_F(SeasonGameStepTest, ATieGoesToExtraInningsWithTheRunnerOnSecond) {
  ASSERT_TRUE(season_.Installed());
  ASSERT_TRUE(season_.Start(5, 1));
  league::League().rules.LeagueRules.Set(records::league_rules::ExtraInningsRunnerOnSecond, std::uint8_t{1});
  DispatchStandIns standIns;
  halvar::testing::PutStubResultProcedures(standIns);
  auto& g = TheGame();
  g.ScreenlessPlay = 1;
  bool doubled = false;
  std::vector<int> runnersAtExtraHalfStart;
  // The steps count scripted plate appearances: no throw-over, steal, pitchout or
  // intentional walk of the computer manager in between.
  const platform::ScopedSeam noPickoff(step_seam::DecidePickoff, [] {});
  const platform::ScopedSeam noIntentionalWalk(step_seam::DecideIntentionalWalk, [] {});
  const platform::ScopedSeam noSteal(step_seam::DecideSteal, [] {});
  const platform::ScopedSeam noPitchout(after_play_seam::SetDefensiveAlignment, [] {});
  const platform::ScopedSeam scripted(step_seam::FindResult, [&] {
    if (g.Inning == 10 && g.BattingSide == 1 && !doubled) {
      doubled = true;
      g.ResultCode = ResultCode::Double;
    } else {
      g.ResultCode = ResultCode::Strikeout;
    }
  });
  int steps = 0, side = g.BattingSide;
  while (!g.GameOver && steps < 200) {
    PlayNextPitch();
    ++steps;
    ASSERT_TRUE(halvar::testing::GameStateIsValid());
    if (g.BattingSide != side && !g.GameOver) {
      side = g.BattingSide;
      if (g.Inning > 9) runnersAtExtraHalfStart.push_back(g.RunnerOnBase[2]);
    }
  }
  ASSERT_TRUE(g.GameOver);
  EXPECT_EQ(g.Inning, 10);
  EXPECT_EQ(g.RunsBySide[1], 1);
  EXPECT_EQ(g.RunsBySide[2], 0);
  EXPECT_EQ(g.RunsByInning[1][10], 1);
  ASSERT_EQ(runnersAtExtraHalfStart.size(), 2u);
  EXPECT_GT(runnersAtExtraHalfStart[0], 0);
  EXPECT_GT(runnersAtExtraHalfStart[1], 0);
  EXPECT_EQ(steps, 9 * 6 + 1 + 6);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeasonGameStepTest,
                         ::testing::Values(GameCase{1927, 0, 0}, GameCase{7, 1, 0}, GameCase{31, 1, 0},
                                           GameCase{44, 1, 1}, GameCase{5, 0, 1}));

}  // namespace
}  // namespace halvar::engine
