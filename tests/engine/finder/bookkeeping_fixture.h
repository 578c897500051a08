// A clean game, finder and league state for the bookkeeping tests, and the
// draw helpers that script the random numbers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/load_pitch_counts.h"
#include "league/files/team_slots.h"
#include "support/fresh_state.h"

namespace halvar::engine::testing {

// The uniform value that makes formulas::RandomNumber(n) return k.
inline double Draw(int k, int n) { return (k - 0.5) / n; }

class BookkeepingTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    platform::ResetAllState();  // the tests call SetUp again to start a case afresh
    // Fresh states in place, so the references below stay valid.
    TheGame() = std::move(*std::make_unique<GameState>());
    Finder() = std::move(*std::make_unique<FinderState>());
  }

  static void Queue(const std::vector<double>& values) { formulas::QueueRandomValues(values); }
  static records::PlayerRecord& Player(int side, int index) {
    return league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)];
  }

  GameState& g = TheGame();
  FinderState& f = Finder();
};

}  // namespace halvar::engine::testing
