// Whole air-ball plays through PlayNextPitch in a game of the bundled 1927
// league: a seeded game repeats them draw for draw, the trace of its first
// air balls pins their draw order, and seeded games played to their end with
// these results keep the game state valid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/phrasing/play_lines.h"
#include "engine/pitch/game_setup.h"
#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "engine/pitch/pitch_step.h"
#include "engine/pitch/result_dispatch.h"
#include "engine/results/air_outs/air_outs.h"
#include "formulas/random.h"
#include "support/quiet_commentary.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"
#include "support/stub_results.h"
#include "support/game_state_checks.h"

namespace halvar::testing {
namespace {

using engine::ResultCode;

std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

// What an air ball did: its code, the draws it took, the outs and bases it
// left, its notation and its result text.
template <engine::ResultProcedure Play>
void Traced() {
  auto& g = engine::TheGame();
  const ResultCode code = g.ResultCode;
  const auto before = formulas::RandomDrawCount();
  Play();
  const std::string* cell = engine::CurrentSlotCell(g, g.BattingSide);
  Trace().push_back(std::string(engine::ResultCodeWord(code)) + " draws " +
                    std::to_string(formulas::RandomDrawCount() - before) + " outs " + std::to_string(g.Outs) +
                    " bases " + engine::OccupiedBasesText() + " [" + (cell ? *cell : std::string()) + "] " +
                    g.PlayDescription);
}

class AirBallGameTest : public FreshStateTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    PutStubResultProcedures(standIns_);
    using enum ResultCode;
    standIns_.Put(FlyOut, &Traced<engine::ResolveFlyOut>);
    standIns_.Put(LineOut, &Traced<engine::ResolveLineOut>);
    standIns_.Put(PopOut, &Traced<engine::ResolvePopOut>);
    standIns_.Put(PopOutError, &Traced<engine::ResolvePopOutError>);
    standIns_.Put(Foul, &Traced<engine::ResolveFoulBall>);
    standIns_.Put(FoulError, &Traced<engine::ResolveFoulError>);
    standIns_.Put(FlyOutError, &Traced<engine::ResolveFlyBallError>);
  }

  static bool Start(int visitor, int home, std::uint64_t seed) {
    engine::GameSetUp setUp;
    setUp.visitor = visitor;
    setUp.home = home;
    setUp.pitchByPitchMode = 1;
    formulas::SeedRandom(seed);  // the computer manager draws at the set-up too
    if (!engine::SetUpGame(setUp).Ok()) return false;
    formulas::SeedRandom(seed);
    Trace().clear();
    return true;
  }

  // The first `plays` air balls of a seeded game.
  static std::vector<std::string> FirstAirBalls(std::uint64_t seed, std::size_t plays) {
    EXPECT_TRUE(Start(5, 1, seed));
    for (int step = 0; step < 2000 && Trace().size() < plays && !engine::TheGame().GameOver; ++step)
      engine::PlayNextPitch();
    return Trace();
  }

  SeasonGame season_;
  halvar::testing::QuietCommentary quiet_;  // these traces pin the results alone
  engine::DispatchStandIns standIns_;
};

TEST_F(AirBallGameTest, ASeededGamePlaysItsAirBallsTheSameDrawForDraw) {
  // The clubs' first load builds their depth charts and usage marks, which the
  // computer manager reads; the games compared come after it.
  FirstAirBalls(1, 1);
  const auto first = FirstAirBalls(1927, 12);
  ASSERT_EQ(first.size(), 12u);
  EXPECT_EQ(FirstAirBalls(1927, 12), first);
  // The pinned order: a change in what these plays draw, or when, shows here.
  const std::vector<std::string> pinned = {
      "FOUL draws 19 outs 2 bases 1 [  ] ",
      "FO draws 79 outs 3 bases 1 [  Fd7 ] Flagstead flied to deep left center",
      "FO draws 77 outs 1 bases  [2>F9 ] Shaner flied down the right field line",
      "FO draws 89 outs 2 bases 1 [  F7 ] Hartley flied to left",
      "LO draws 120 outs 3 bases 12 [  L4 ] Wiltse lined to second",
      "LO draws 107 outs 1 bases  [3>L7 ] Gehrig lined to left",
      "FO draws 183 outs 3 bases  [  Fvd9/94 ] Ruth flied to very deep right, Lazzeri out at 2nd",
      "PO draws 28 outs 2 bases  [  P5 ] Myer popped to third",
      "FO draws 64 outs 2 bases  [  Fd7 ] Meusel flied to deep left center",
      "FO draws 87 outs 1 bases 1 [  F8 ] Shaner flied to left center",
      "FO draws 67 outs 3 bases 1 [  Fd8 ] Hartley flied to deep center",
      "FO draws 71 outs 3 bases 123 [  Fd8 ] Meusel flied to deep center",
  };

  EXPECT_EQ(first, pinned);
}

TEST_F(AirBallGameTest, SeededGamesWithTheAirBallsPlayToTheirEndWithAValidState) {
  for (const auto& [visitor, home, seed] : {std::tuple{5, 1, 1u}, std::tuple{3, 7, 2u}, std::tuple{2, 6, 3u}}) {
    ASSERT_TRUE(Start(visitor, home, seed));
    int steps = 0;
    for (; steps < 6000 && !engine::TheGame().GameOver; ++steps) {
      engine::PlayNextPitch();
      ASSERT_TRUE(halvar::testing::GameStateIsValid()) << visitor << " at " << home << " step " << steps;
    }
    EXPECT_TRUE(engine::TheGame().GameOver) << visitor << " at " << home;
    // A whole game plays air balls; seeded games here make 16 to 32 of them.
    EXPECT_GT(Trace().size(), 10u) << visitor << " at " << home;
  }
}

}  // namespace
}  // namespace halvar::testing
