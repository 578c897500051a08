// A small field for the phrase picker tests: named players in both slots, a
// phrase table whose variants say which group and variant they are, and draws
// queued by the value they are to give.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "formulas/random.h"
#include "league/loader/daily_status.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "support/fresh_state.h"

namespace halvar::engine::testing {

// One draw: R(n) = value, or the phrase variant `value` when n is 0.
struct Draw {
  int value;
  int n;
};

inline void QueueDraws(const std::vector<Draw>& draws) {
  std::vector<double> values;
  for (const Draw& d : draws) {
    if (d.n == 0) {
      values.push_back(0.0);  // the spread's first roll: variant 1 in one draw
    } else {
      values.push_back((d.value - 0.5) / d.n);
    }
  }
  formulas::ClearQueuedRandomValues();
  formulas::QueueRandomValues(std::span<const double>(values));
  formulas::ResetRandomDrawCount();
}

inline constexpr Draw Spread{1, 0};

class PhrasePickerTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    platform::ResetAllState();  // the tests call SetUp again to start a case afresh
    formulas::SeedRandom(7);
    auto& phrases = league::League().phrases.PlayByPlayPhrases;
    for (int g = 1; g < static_cast<int>(phrases.size()); ++g)
      for (int v = 1; v <= 10; ++v) phrases.Set(g, v, "S" + std::to_string(g) + (v == 1 ? "" : "v" + std::to_string(v)));
    auto& game = TheGame();
    game.BattingSide = 1;
    game.FieldingSide = 2;
    game.Inning = 1;
    for (int side = 1; side <= 2; ++side) game.ScorecardColumn[side] = 1;
    // Fielders of the home side: player p plays position p.
    static const char* kLast[] = {"", "Pitcher", "Catcher", "Firstman", "Second", "Third", "Short", "Left", "Center", "Right"};
    for (int p = 1; p <= 9; ++p) {
      Name(2, p, "F" + std::to_string(p), kLast[p]);
      game.FieldersByPosition[2][p] = p;
      game.FielderNameByPosition[p] = kLast[p];
    }
    Name(1, 4, "Ben", "Batter");
    game.CurrentBatter = 4;
    game.CurrentPitcher = 1;
    Finder().BatterName = "Batter";
    Finder().PitcherName = "Pitcher";
  }

  static records::PlayerRecord& Player(int side, int p) { return league::TeamLoader().GamePlayers[side][p]; }
  static void Name(int side, int p, const std::string& first, const std::string& last) {
    Player(side, p).Set(records::player::FirstName, first);
    Player(side, p).Set(records::player::LastName, last);
  }
  // The chasing fielder at a position, with the ball at `location`.
  static void Chase(int position, int location) {
    auto& game = TheGame();
    game.BallFielder = position;
    game.BallLocation = location;
    game.ChasingFielderName = game.FielderNameByPosition[position];
  }
  static std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (int i = 1; i <= TheGame().PlayLineCount; ++i) out.push_back(PlayLineText(i));
    return out;
  }
};

}  // namespace halvar::engine::testing
