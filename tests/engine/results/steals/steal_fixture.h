// A small game for the running-game tests: the draws of the per-play reset
// the steal and the pickoff make first, a script built stage by stage, the
// runners' steal chances, and a stand-in walk for ball four.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/game_state.h"
#include "platform/seam.h"
#include "engine/results/count/count_results.h"
#include "engine/core/play_values.h"
#include "engine/results/steals/steals.h"
#include "formulas/random.h"
#include "support/result_fixture.h"

namespace halvar::testing {

class StealTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    walkCalls = 0;
    walk_.emplace(engine::seam::ResolveWalk, &StandInWalk);
  }
  void TearDown() override {
    walk_.reset();
    ResultTest::TearDown();
  }

  // The per-play reset's draws: the replay-overturn chance (two 30s, no
  // second pair, no wild draw) and the weather's two.
  static std::vector<Draws> ResetDraws() {
    return {R(30, 15), R(30, 15), R(3, 2), R(10, 2), R(2, 2), R(5, 1)};
  }

  // Queues the stages in order; the draws past them come from the seed.
  void ScriptStages(std::initializer_list<std::vector<Draws>> stages) {
    std::vector<double> values;
    for (const auto& stage : stages)
      for (const Draws& d : stage) values.insert(values.end(), d.values.begin(), d.values.end());
    formulas::ClearQueuedRandomValues();
    formulas::QueueRandomValues(std::span<const double>(values));
    formulas::ResetRandomDrawCount();
    staged_ = values.size();
  }
  std::uint64_t StagedDraws() const { return staged_; }

  static void SetChance(int base, int chance) { G().StealSuccessChance[Z(base)] = chance; }
  static engine::Ruling RunnerSafe() { return engine::SharedPlay().RunnerSafe; }

  // The walk as its own subsystem plays it, in the simplest way: the batter
  // to first with the forced runners moved up.
  static inline int walkCalls = 0;
  static void StandInWalk() {
    ++walkCalls;
    auto& g = G();
    for (int b = 3; b >= 1; --b) {
      bool forced = true;
      for (int k = 1; k < b; ++k) forced = forced && g.RunnerOnBase[Z(k)] > 0;
      if (g.RunnerOnBase[Z(b)] > 0 && forced && b < 3) {
        g.RunnerOnBase[Z(b + 1)] = g.RunnerOnBase[Z(b)];
        g.RunnerOnBase[Z(b)] = 0;
      }
    }
    g.RunnerOnBase[1] = g.CurrentBatter;
  }

 private:
  std::optional<platform::ScopedSeam<void()>> walk_;
  std::size_t staged_ = 0;
};

}  // namespace halvar::testing
