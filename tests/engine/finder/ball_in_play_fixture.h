// A bare play for the ball-in-play stages: batter 1 of slot 1 against pitcher 1
// of slot 2, fielders 1..9 of slot 2 at positions 1..9, seasons of 2000, every
// balancing factor 1.0 and every fielder rated error-free. Tests set the rest.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/finder/ball_in_play.h"
#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/load_pitch_counts.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "support/fresh_state.h"

namespace halvar::engine::testing {

// The uniform value that makes formulas::RandomNumber(n) return k.
constexpr double Draw(int k, int n) { return (k - 0.5) / n; }

class BallInPlayFixture : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    platform::ResetAllState();  // the tests call SetUp again to start a case afresh
    formulas::SeedRandom(20261219);
    GameState& g = TheGame();
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.CurrentBatter = 1;
    g.CurrentPitcher = 1;
    g.BatterHand = 2;
    g.PitcherHand = 2;
    g.Inning = 5;
    g.ResultCode = ResultCode::GroundBall;
    for (int p = 1; p <= 9; ++p) g.FieldersByPosition[2][static_cast<std::size_t>(p)] = p;
    g.PositionBalanceFactors.fill(1.0);
    g.OutfieldBalanceFactors.fill(1.0);
    g.SingleBalanceFactors.fill(1.0);
    Batter().Set(records::player::Year, 2000);
    for (int p = 1; p <= 9; ++p) {
      Player(2, p).Set(records::player::Year, 2000);
      Player(2, p).Set(records::player::League, 1);
      for (int pos = 1; pos <= 9; ++pos) {
        FieldingValue(pos, p) = 1.0;
        Range(pos, p) = 6;
      }
    }
    FinderCore& core = ball_in_play::Core();
    core.BatterYear = core.PitcherYear = 2000;
    core.BatterLeague = core.PitcherLeague = 1;
    core.HomeRunsPer1000 = 30;
    core.HitsPer1000 = 250;
  }

  static records::PlayerRecord& Player(int slot, int index) {
    return league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)];
  }
  static records::PlayerRecord& Batter() { return Player(1, 1); }
  static records::PlayerRecord& Pitcher() { return Player(2, 1); }
  static records::PlayerRecord& FielderAt(int position) { return Player(2, position); }
  static double& FieldingValue(int position, int player) {
    return league::PositionRatings().PositionFieldingValues[static_cast<std::size_t>(position)][2]
                                                           [static_cast<std::size_t>(player)];
  }
  static std::int32_t& Range(int position, int player) {
    return league::PositionRatings().PositionRangeRatings[static_cast<std::size_t>(position)][2]
                                                         [static_cast<std::size_t>(player)];
  }

  // Runners of the batting side (player indexes 2..4 of slot 1) on the bases
  // named, and the base digits to match.
  static void PutRunners(const std::string& bases) {
    GameState& g = TheGame();
    for (int b = 1; b <= 3; ++b) g.RunnerOnBase[static_cast<std::size_t>(b)] = 0;
    for (char c : bases) g.RunnerOnBase[static_cast<std::size_t>(c - '0')] = 1 + (c - '0');
    g.BasesOccupied = bases;
  }

  static void Queue(std::initializer_list<double> values) { formulas::QueueRandomValues(values); }
  static void Queue(const std::vector<double>& values) { formulas::QueueRandomValues(values); }
};

}  // namespace halvar::engine::testing
