// Whole plays of the running game through the pitch step, in a bundled 1927
// league game set up the one way games are: a seeded game repeats play for
// play, and the first steal's lines pin the order of its draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "engine/pitch/pitch_step.h"
#include "engine/core/result_codes.h"
#include "engine/core/runner_slots.h"
#include "formulas/random.h"
#include "support/quiet_commentary.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"

namespace halvar::engine {
namespace {

class StealTraceTest : public halvar::testing::FreshStateTest {
 protected:
  // Puts a runner of the batting side on first for the pitcher on the mound.
  static void RunnerOnFirst() {
    auto& g = TheGame();
    const int side = g.BattingSide;
    const int pitcher = g.FieldersByPosition[static_cast<std::size_t>(g.FieldingSide)][1];
    int slot = g.BattingSlot[static_cast<std::size_t>(side)] - 1;
    if (slot < 1) slot = 9;
    WriteRunnerSlot(g, 1, {.Runner = g.BattingOrder[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)],
                           .ResponsiblePitcher = pitcher,
                           .ChargedPitcher = pitcher});
  }

  // A few plays with the lead runner sent on each pitch; each play's code,
  // lines, bases, outs, count and the draws it took.
  std::vector<std::string> PlaySteals(std::uint64_t seed, int plays) {
    formulas::SeedRandom(seed);  // the computer manager draws at the set-up too
    EXPECT_TRUE(season_.Start(5, 1));
    auto& g = TheGame();
    g.PitchByPitchMode = 1;
    formulas::SeedRandom(seed);
    std::vector<std::string> trace;
    for (int n = 0; n < plays && !g.GameOver; ++n) {
      if (g.RunnerOnBase[1] == 0 && g.RunnerOnBase[2] == 0) RunnerOnFirst();
      g.StealOn = engine::CallState::On;
      g.RunnersGoing = {};
      g.RunnersGoing[g.RunnerOnBase[1] > 0 ? 1 : 2] = 1;
      formulas::ResetRandomDrawCount();
      PlayNextPitch();
      std::string entry = std::string(ResultCodeWord(g.ResultCode)) + " |";
      for (int line = 1; line <= g.PlayLineCount; ++line)
        entry += " " + platform::RTrim(g.PlayLines[static_cast<std::size_t>(line)].Text) + " /";
      entry += " bases " + g.BasesOccupied + " outs " + std::to_string(g.Outs) + " count " +
               std::to_string(g.Balls) + "-" + std::to_string(g.Strikes) + " draws " +
               std::to_string(formulas::RandomDrawCount());
      trace.push_back(entry);
    }
    return trace;
  }

  halvar::testing::SeasonGame season_;
  halvar::testing::QuietCommentary quiet_;  // these traces pin the results alone
};

TEST_F(StealTraceTest, ASeededGameOfStealsRepeatsPlayForPlayAndKeepsItsDrawOrder) {
  ASSERT_TRUE(season_.Installed());
  // The clubs' first load builds their depth charts and usage marks, which the
  // computer manager reads; the games compared come after it.
  PlaySteals(1, 1);
  const auto first = PlaySteals(1927, 6);
  const std::vector<std::string> expected = {
      "BALL | Hoyt can't get a jump / low and outside / ball one / bases 1 outs 0 count 1-0 draws 873",
      "PICKOFF | Wiltse throws to first / Hoyt is back well ahead of the throw / bases 1 outs 0 count 1-0 draws 1558",
      "STEAL | Hoyt is breaking for 2nd / the pitch is a strike / Hartley fires to 2nd / they've got him / Myer slaps the tag on him / out / he never had a chance / bases  outs 1 count 1-1 draws 1528",
      "PICKOFF | Wiltse throws to first / a throw up high / and it gets past Todt! / Hoyt goes to second / that's an error on Wiltse / bases 2 outs 1 count 1-1 draws 1570",
      "STEAL | Hoyt is going for 3rd / called strike / Hartley fires down to 3rd / out / bases  outs 2 count 1-2 draws 1516",
      "K | Hoyt is going for 2nd / strike / strikeout / bases  outs 0 count 0-0 draws 1372",
  };
  EXPECT_EQ(first, expected);
  EXPECT_EQ(PlaySteals(1927, 6), first);
}

}  // namespace
}  // namespace halvar::engine
