// Whole plays of a bundled season's game with the real hit results, stepped
// through the pitch step: a seeded game repeats exactly, its first hits are
// pinned line by line (so a change in the order of the draws shows), and every
// hit leaves a sound game state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/phrasing/play_lines.h"
#include "engine/pitch/game_setup.h"
#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "engine/pitch/pitch_step.h"
#include "engine/results/hits/hits.h"
#include "formulas/random.h"
#include "support/quiet_commentary.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"
#include "support/stub_results.h"
#include "support/game_state_checks.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

class HitGameTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    halvar::testing::PutStubResultProcedures(standIns_);
    constexpr ResultCode kHits[] = {Single, Double, Triple, HomeRun};
    standIns_.PutBuiltIn(kHits);
  }

  // The hit plays of a seeded game of the 1927 Yankees at Boston, each as its
  // code, bases after, runs and lines, until `hits` of them were played.
  static std::vector<std::string> HitPlays(std::uint64_t seed, int hits) {
    GameSetUp setUp;
    setUp.visitor = 5;
    setUp.home = 1;
    formulas::SeedRandom(seed);  // the computer manager draws at the set-up too
    EXPECT_TRUE(SetUpGame(setUp).Ok());
    formulas::SeedRandom(seed);
    std::vector<std::string> plays;
    auto& g = TheGame();
    for (int step = 0; step < 2000 && static_cast<int>(plays.size()) < hits && !g.GameOver; ++step) {
      PlayNextPitch();
      if (!codes::IsOneOf(g.ResultCode, {Single, Double, Triple, HomeRun})) continue;
      EXPECT_TRUE(halvar::testing::GameStateIsValid()) << "step " << step;
      EXPECT_EQ(g.ContinuationCode, None) << "step " << step;
      std::string play = std::string(ResultCodeWord(g.ResultCode)) + " [" + g.BasesOccupied + "] " +
                         std::to_string(g.RunsBySide[1]) + "-" + std::to_string(g.RunsBySide[2]);
      for (int line = 1; line <= g.PlayLineCount; ++line) play += " | " + PlayLineText(line);
      plays.push_back(play);
    }
    return plays;
  }

  halvar::testing::SeasonGame season_;
  halvar::testing::QuietCommentary quiet_;  // these traces pin the results alone
  DispatchStandIns standIns_;
};

TEST_F(HitGameTest, ASeededGameWithTheRealHitsRepeatsExactly) {
  // The clubs' first load builds their depth charts and usage marks, which the
  // computer manager reads; the games compared come after it.
  HitPlays(1, 1);
  const auto first = HitPlays(1927, 1000);
  ASSERT_GT(first.size(), 5u);
  const std::string score = LineScoreText();
  EXPECT_EQ(HitPlays(1927, 1000), first);
  EXPECT_EQ(LineScoreText(), score);
}

TEST_F(HitGameTest, TheFirstHitsOfASeededGameArePinned) {
  const std::vector<std::string> expected = {
      "S [1] 0-0 | Combs lines a single | Flagstead fires it back in",
      "HR [] 1-0 | long fly ball towards right | it's got a chance | racing back is Tobin.. | .. | at the wall | gone! | Meusel's first Home Run | that one measured 326 feet | ",
      "S [1] 1-0 | it's drilled | base hit for Shaner | Combs tosses it back in",
  };

  EXPECT_EQ(HitPlays(1927, 3), expected);
}

}  // namespace
}  // namespace halvar::engine
