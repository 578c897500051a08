// A bundled 1927 game stepped through the pitch engine with odd plays forced
// at the finder's developer switch: the trace of each step pins the order of
// the draws from the step into the odd plays and back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/finder_state.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_state.h"
#include "engine/pitch/pitch_step.h"
#include "engine/results/odd_plays/odd_plays.h"
#include "formulas/random.h"
#include "support/quiet_commentary.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"
#include "support/stub_results.h"

namespace halvar::engine {
namespace {

class OddPlaysTraceTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override { ASSERT_TRUE(season_.Installed()); }

  // Steps the game of the Yankees' 1927 rivals with the forced results, one a
  // step, and writes what each step left.
  std::string Trace(std::uint64_t seed) {
    formulas::SeedRandom(seed);  // the computer manager draws at the set-up too
    EXPECT_TRUE(season_.Start(5, 1));
    DispatchStandIns standIns;
    halvar::testing::PutStubResultProcedures(standIns);
    using enum ResultCode;
    constexpr ResultCode kOddPlays[] = {MiscDelay,     RainDelay,  RainedOut,      OddEmptyHit,   OddEmptyOut,
                                        OddEmptyExtra, WackyEmptySingleOrGrounder, OutfieldChance, InfieldChance, Time};
    standIns.PutBuiltIn(kOddPlays);
    auto& g = TheGame();
    g.ShowComputerPlays = 1;  // the game is shown: the developer's forced results apply
    Finder().FakeResultsVisible = true;
    formulas::SeedRandom(seed);
    formulas::ResetRandomDrawCount();
    std::ostringstream out;
    for (const char* word : {"ODD-BASES-EMPTY-OUT", "TIME", "MISCDELAY", "ODD-BASES-EMPTY-EXTRA", "RAINDELAY",
                             "ODD-BASES-EMPTY-HIT", "OF-CHANCE"}) {
      Finder().FakeText = word;
      PlayNextPitch();
      out << word << ": " << ResultCodeWord(g.ResultCode) << " lines " << g.PlayLineCount << " [" << PlayLineText(1)
          << "] outs " << g.Outs << " on " << OccupiedBasesText() << " runs " << g.RunsBySide[1] << "-"
          << g.RunsBySide[2] << " draws " << formulas::RandomDrawCount() << "\n";
    }
    return out.str();
  }

  halvar::testing::SeasonGame season_;
  halvar::testing::QuietCommentary quiet_;  // these traces pin the results alone
};

// A change in the draws of an odd play, or of the step around it, shows here
// first: the counts are the draws taken since the first pitch.
TEST_F(OddPlaysTraceTest, ASeededGameOfOddPlaysDrawsInItsOwnOrder) {
  // The clubs' first load builds their depth charts and usage marks, which the
  // computer manager reads; the games compared come after it.
  Trace(1);
  // A seed whose runners stay put until the outfield chance, so every forced
  // play is reached (the computer manager may send a runner otherwise).
  const std::string trace = Trace(1901);
  EXPECT_EQ(trace,
            "ODD-BASES-EMPTY-OUT: ODD-BASES-EMPTY-OUT lines 5 [high hopper towards the mound] outs 1 on  runs 0-0 draws 334\n"
            "TIME: TIME lines 12 [Gehrig launches a deep fly] outs 1 on  runs 0-0 draws 1385\n"
            "MISCDELAY: MISCDELAY lines 6 [the second base umpire appears to be ill] outs 1 on  runs 0-0 draws 3071\n"
            "ODD-BASES-EMPTY-EXTRA: D lines 17 [lined] outs 1 on 3 runs 0-0 draws 5659\n"
            "RAINDELAY: RAINDELAY lines 5 [we're now under a rain delay] outs 1 on 3 runs 0-0 draws 7375\n"
            "ODD-BASES-EMPTY-HIT: ODD-BASES-EMPTY-HIT lines 4 [high hopper towards the mound] outs 1 on 13 runs 0-0 draws 9259\n"
            "OF-CHANCE: S lines 9 [it's drilled..] outs 1 on 12 runs 1-0 draws 11151\n");
  EXPECT_EQ(Trace(1901), trace);  // and the same seed plays it again
}

}  // namespace
}  // namespace halvar::engine
