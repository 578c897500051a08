// The computer manager's tests: the result fixture's two clubs in a game in
// progress (players 1 to 9 in the lineup, 10 to 14 on the bench, nobody with
// any real figures until a case gives them some).
#pragma once

#include <cstdint>

#include "engine/manager/manager_state.h"
#include "engine/core/club_summary.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "support/result_fixture.h"

namespace halvar::testing {

class TacticsTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    InGame({});
  }

  // A fresh game under way in the situation. Set up by hand, it tells the
  // game's roster summary it is a new game, as the game set-up does.
  void InGame(const BaseOut& s) {
    engine::NoteGameSetUp();
    Situation(s);
    league::Game().GameInProgress = true;
    G().GameUnderway = true;
    engine::ResetComputerManagerState();
  }
  // The same clubs before a game: nobody placed, the lineup empty.
  void BeforeGame() {
    Situation({});
    league::Game().GameInProgress = false;
    G().GameUnderway = false;
    engine::ResetComputerManagerState();
    for (int side = 1; side <= 2; ++side) {
      G().BattingOrder[Z(side)] = {};
      G().SlotPositions[Z(side)] = {};
      G().FieldersByPosition[Z(side)] = {};
    }
  }

  static void RealGamesAt(int side, int p, int pos, int games) {
    P(side, p).Fielding(pos, 1).Set(records::fielding_line::Games, static_cast<std::uint8_t>(games));
  }
  static void RealBatting(int side, int p, int atBats, int hits, int games = 0) {
    auto line = P(side, p).RealBattingTotals();
    line.Set(records::batting_line::AtBats, static_cast<std::int16_t>(atBats));
    line.Set(records::batting_line::Hits, static_cast<std::int16_t>(hits));
    P(side, p).BattingExtra(1).Set(records::batting_extras::Games, static_cast<std::int16_t>(games));
  }
  static void RealPitching(int side, int p, int games, int outs = 0, int starts = 0) {
    auto line = P(side, p).Pitching(1);
    line.Set(records::pitching_line::Games, static_cast<std::uint8_t>(games));
    line.Set(records::pitching_line::OutsPitched, static_cast<std::int16_t>(outs));
    line.Set(records::pitching_line::GamesStarted, static_cast<std::uint8_t>(starts));
  }
  static void Depth(int side, int p, int pos, int vsLeft, int vsRight) {
    P(side, p).Set(records::player::PositionDepth(pos, 1), static_cast<std::uint8_t>(vsLeft));
    P(side, p).Set(records::player::PositionDepth(pos, 2), static_cast<std::uint8_t>(vsRight));
  }
  static void Range(int side, int p, int pos, int range) {
    P(side, p).Set(records::player::RangeRating, Z(pos), static_cast<std::uint8_t>(range));
  }
  static void Flag(int side, int p, records::At<std::uint8_t> field, int v = 1) {
    P(side, p).Set(field, static_cast<std::uint8_t>(v));
  }
  static void Rule(records::At<std::uint8_t> field, int v) {
    league::League().rules.LeagueRules.Set(field, static_cast<std::uint8_t>(v));
  }
  static engine::ComputerManagerState& M() { return engine::ComputerManager(); }
};

}  // namespace halvar::testing
