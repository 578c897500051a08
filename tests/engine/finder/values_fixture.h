// A bare match-up for the value stages: batter 1 of slot 1 against pitcher 1
// of slot 2, seasons of 2000 in league 1, one era row, every other input at
// its start value. Tests set the inputs they need directly.
#pragma once

#include <gtest/gtest.h>

#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "records/era_record.h"
#include "records/player_record.h"
#include "support/fresh_state.h"

namespace halvar::engine::testing {

namespace er = records::era;

struct EraRow {
  double h = 0, d = 0, t = 0, hr = 0, w = 0, k = 0, hbp = 0;
};

inline void SetEra(int year, int league, EraRow r) {
  records::EraRecord& row = league::League().era.At(year, league);
  row.Set(er::Hits, r.h);
  row.Set(er::Doubles, r.d);
  row.Set(er::Triples, r.t);
  row.Set(er::HomeRuns, r.hr);
  row.Set(er::Walks, r.w);
  row.Set(er::Strikeouts, r.k);
  row.Set(er::HitByPitch, r.hbp);
}

class FinderValuesFixture : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    GameState& g = TheGame();
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.CurrentBatter = 1;
    g.CurrentPitcher = 1;
    g.BatterHand = 2;
    g.PitcherHand = 2;
    FinderState& f = Finder();
    f.ChancesOnly = engine::FinderCall::ChancesOnly;
    f.BatterYear = f.PitcherYear = 2000;
    f.BatterLeague = f.PitcherLeague = 1;
    SetEra(2000, 1, {250, 45, 5, 25, 90, 150, 8});
    for (records::PlayerRecord* p : {&BatterRecord(), &PitcherRecord()}) {
      p->Set(records::player::Year, 2000);
      p->Set(records::player::League, 1);
    }
  }

  static records::PlayerRecord& Player(int slot, int index) {
    return league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)];
  }
  static records::PlayerRecord& BatterRecord() { return Player(1, 1); }
  static records::PlayerRecord& PitcherRecord() { return Player(2, 1); }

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

  // Taken after the states are made afresh (each clear builds a new one).
  FinderState& F() { return Finder(); }
  GameState& G() { return TheGame(); }
};

}  // namespace halvar::engine::testing
