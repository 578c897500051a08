// Whole seeded games of a bundled season with the ground-ball results in
// place (the other results stand in): every play keeps the game state valid,
// and a seeded game repeats exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/manager/next_play.h"
#include "engine/manager/next_play_state.h"
#include "engine/pitch/game_setup.h"
#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "engine/pitch/pitch_step.h"
#include "engine/results/grounders/grounders.h"
#include "formulas/random.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"
#include "support/stub_results.h"
#include "support/game_state_checks.h"

namespace halvar::engine {
namespace {

class GroundBallGameTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    halvar::testing::PutStubResultProcedures(standIns_);
    // A steal that nothing resolves is called again on every pitch of the count.
    standIns_.Put(ResultCode::Steal, halvar::testing::stub_results::Out);
    using enum ResultCode;
    constexpr ResultCode kGroundBalls[] = {GroundBall, GroundBallError, BangBang, HitRunner, RundownGroundBall};
    standIns_.PutBuiltIn(kGroundBalls);
    for (const ExtraProcedure which : {ExtraProcedure::TriplePlay, ExtraProcedure::PoppedBuntSingle})
      standIns_.PutBuiltIn(which);
  }
  halvar::testing::SeasonGame season_;
  DispatchStandIns standIns_;
};

TEST_F(GroundBallGameTest, SeasonGamesStayValid) {
  for (int seed = 1; seed <= 40; ++seed) {
    ASSERT_TRUE(season_.Start(1 + seed % 8, 1 + (seed + 3) % 8 == 1 + seed % 8 ? 2 : 1 + (seed + 3) % 8));
    formulas::SeedRandom(static_cast<std::uint64_t>(seed));
    // The step between plays runs before each pitch, as in a played game: it
    // takes the defence's turn that a pinch hitter hands back.
    auto& next = NextPlay();
    int steps = 0;
    bool pitchDue = SetUpNextPlay() == NextPlayOutcome::PitchDue;
    while (pitchDue && !TheGame().GameOver && steps < 3000) {
      const int stepsBefore = next.SetUpsRun;
      PlayNextPitch();
      ++steps;
      ASSERT_TRUE(halvar::testing::GameStateIsValid()) << "seed " << seed << " step " << steps;
      if (next.SetUpsRun != stepsBefore) pitchDue = next.PitchDue == 1;
      else pitchDue = SetUpNextPlay() == NextPlayOutcome::PitchDue;
    }
    EXPECT_TRUE(TheGame().GameOver) << seed;
    EXPECT_LT(steps, 3000) << seed;
  }
}

TEST_F(GroundBallGameTest, ASeededGameRepeatsPlayForPlay) {
  const auto play = [this](std::uint64_t seed) {
    formulas::SeedRandom(seed);  // the computer manager draws at the set-up too
    EXPECT_TRUE(season_.Start(3, 6));
    formulas::SeedRandom(seed);
    std::vector<std::string> told;
    for (int steps = 0; !TheGame().GameOver && steps < 3000; ++steps) {
      PlayNextPitch();
      const auto& g = TheGame();
      told.push_back(g.PlayDescription + "|" + std::to_string(g.RunsBySide[1]) + "-" + std::to_string(g.RunsBySide[2]) +
                     "|" + std::to_string(g.Outs));
    }
    return told;
  };
  for (const std::uint64_t seed : {7u, 19u}) {
    const auto first = play(seed);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(play(seed), first) << seed;
  }
}

}  // namespace
}  // namespace halvar::engine
