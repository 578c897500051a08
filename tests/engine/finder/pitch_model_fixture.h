// A bare match-up for the pitch model, the late adjustments and the roll:
// batter 1 of slot 1 (bats right) against pitcher 1 of slot 2 (throws right),
// both of 2000 in league 1 with one era row, no pitch-count data, the score
// tied in the first inning. Tests set the inputs they need directly.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/finder/pitch_model_inputs.h"
#include "engine/finder/setup.h"
#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/load_pitch_counts.h"
#include "league/files/team_slots.h"
#include "records/era_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "support/fresh_state.h"

namespace halvar::engine::testing {

namespace er = records::era;
namespace bl = records::batting_line;

class PitchModelFixture : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    platform::ResetAllState();  // the tests call SetUp again to start a case afresh
    GameState& g = TheGame();
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.CurrentBatter = 1;
    g.CurrentPitcher = 1;
    g.BatterHand = 2;
    g.PitcherHand = 2;
    g.BattingSlot[1] = 1;
    g.BallsForWalk = 4;
    g.StrikesForStrikeout = 3;
    FinderState& f = Finder();
    f.ChancesOnly = engine::FinderCall::Play;
    f.BatterYear = f.PitcherYear = 2000;
    f.BatterLeague = f.PitcherLeague = 1;
    SetEra(2000, 1, 90, 150);
    for (records::PlayerRecord* p : {&Batter(), &Pitcher()}) {
      p->Set(records::player::Year, 2000);
      p->Set(records::player::League, 1);
    }
    // A pitcher with a long real record: no short-record damping in the roll.
    Pitcher().Pitching(1).Set(records::pitching_line::OutsPitched, 600);
  }

  static void SetEra(int year, int league, double walks, double strikeouts) {
    records::EraRecord& row = league::League().era.At(year, league);
    row.Set(er::Hits, 250);
    row.Set(er::Walks, walks);
    row.Set(er::Strikeouts, strikeouts);
  }

  // The game-era rule in force (as the game started) and the season it names.
  static void SetGameEra(int rule) {
    TheGame().GameEraCode = rule;
    DeriveGameEraSeason();
  }

  static records::PlayerRecord& Player(int slot, int index) {
    return league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)];
  }
  static records::PlayerRecord& Batter() { return Player(1, 1); }
  static records::PlayerRecord& Pitcher() { return Player(2, 1); }

  static void SetLine(records::BattingLineView line, int atBats, int walks, int strikeouts) {
    line.Set(bl::AtBats, atBats);
    line.Set(bl::Walks, walks);
    line.Set(bl::Strikeouts, strikeouts);
  }

  static void SetValues(double h, double d, double t, double hr, double w, double hbp, double k) {
    FinderState& f = Finder();
    f.HitsPer1000 = h;
    f.DoublesPer1000 = d;
    f.TriplesPer1000 = t;
    f.HomeRunsPer1000 = hr;
    f.WalksPer1000 = w;
    f.HitByPitchPer1000 = hbp;
    f.StrikeoutsPer1000 = k;
  }

  static void SetRule(records::At<std::uint8_t> field, int value) {
    league::League().rules.LeagueRules.Set(field, static_cast<std::uint8_t>(value));
  }

  // The uniform that makes formulas::RandomNumber(n) give k.
  static double DrawFor(int k, int n) { return (k - 0.5) / n; }

  static void Queue(std::initializer_list<double> values) { formulas::QueueRandomValues(values); }

  FinderState& F() { return Finder(); }
  GameState& G() { return TheGame(); }
};

}  // namespace halvar::engine::testing
