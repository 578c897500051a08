// A clean game, finder and league state for the bookkeeping tests, and the
// draw helpers that script the random numbers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/finder_state.h"
#include "engine/game_state.h"
#include "engine/random.h"
#include "league/daily_status.h"
#include "league/game_globals.h"
#include "league/game_session.h"
#include "league/league_state.h"
#include "league/load_pitch_counts.h"
#include "league/team_slots.h"

namespace halvar::engine::testing {

// The uniform value that makes RandomNumber(n) return k.
inline double Draw(int k, int n) { return (k - 0.5) / n; }

class BookkeepingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fresh states in place, so the references below stay valid.
    TheGame() = std::move(*std::make_unique<GameState>());
    Finder() = std::move(*std::make_unique<FinderState>());
    league::ResetLeagueState();
    league::ResetTeamLoader();
    league::ResetDailyStatus();
    league::ResetGameSession();
    league::ResetGameGlobals();
    league::ResetPitchCountLoad();
    ClearQueuedRandomValues();
    ResetRandomDrawCount();
  }
  void TearDown() override { ClearQueuedRandomValues(); }

  static void Queue(const std::vector<double>& values) { QueueRandomValues(values); }
  static records::PlayerRecord& Player(int side, int index) {
    return league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)];
  }

  GameState& g = TheGame();
  FinderState& f = Finder();
};

}  // namespace halvar::engine::testing
