// A bare match-up for the situation stages: batter 1 of side 1 against
// pitcher 1 of side 2, both right-handed, with lines and values set by hand.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/finder/finder.h"
#include "engine/finder/stages.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "support/fresh_state.h"

namespace halvar::engine::testing_situation {

namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace lr = records::league_rules;
namespace pr = records::player;

// The seven values in the order Hits, Doubles, Triples, HomeRuns, Walks, HitByPitch, Strikeouts.
struct Values {
  double hits, doubles, triples, homeRuns, walks, hitByPitch, strikeouts;
};

inline void SetValues(const Values& v) {
  FinderState& f = Finder();
  f.HitsPer1000 = v.hits;
  f.DoublesPer1000 = v.doubles;
  f.TriplesPer1000 = v.triples;
  f.HomeRunsPer1000 = v.homeRuns;
  f.WalksPer1000 = v.walks;
  f.HitByPitchPer1000 = v.hitByPitch;
  f.StrikeoutsPer1000 = v.strikeouts;
}

inline Values GetValues() {
  const FinderState& f = Finder();
  return {f.HitsPer1000,  f.DoublesPer1000,    f.TriplesPer1000,   f.HomeRunsPer1000,
          f.WalksPer1000, f.HitByPitchPer1000, f.StrikeoutsPer1000};
}

inline void ExpectValues(const Values& expected, double tolerance = 1e-9) {
  const Values got = GetValues();
  EXPECT_NEAR(got.hits, expected.hits, tolerance) << "hits";
  EXPECT_NEAR(got.doubles, expected.doubles, tolerance) << "doubles";
  EXPECT_NEAR(got.triples, expected.triples, tolerance) << "triples";
  EXPECT_NEAR(got.homeRuns, expected.homeRuns, tolerance) << "home runs";
  EXPECT_NEAR(got.walks, expected.walks, tolerance) << "walks";
  EXPECT_NEAR(got.hitByPitch, expected.hitByPitch, tolerance) << "hit by pitch";
  EXPECT_NEAR(got.strikeouts, expected.strikeouts, tolerance) << "strikeouts";
}

inline bool AllFinite() {
  const Values v = GetValues();
  for (double x : {v.hits, v.doubles, v.triples, v.homeRuns, v.walks, v.hitByPitch, v.strikeouts})
    if (!std::isfinite(x)) return false;
  return true;
}

// Queues draws so that formulas::RandomNumber(n) returns k, for each {k, n} in order.
inline void QueueDraws(std::initializer_list<std::pair<int, int>> draws) {
  for (const auto& [k, n] : draws) formulas::QueueRandomValues({(k - 0.5) / n});
}

// A line's counts: at bats, hits, doubles, triples, home runs, walks, strikeouts, hit by pitch.
struct Line {
  int atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0, hitByPitch = 0;
};

inline void SetLine(records::BattingLineView view, const Line& l) {
  view.Set(bl::AtBats, l.atBats);
  view.Set(bl::Hits, l.hits);
  view.Set(bl::Doubles, l.doubles);
  view.Set(bl::Triples, l.triples);
  view.Set(bl::HomeRuns, l.homeRuns);
  view.Set(bl::Walks, l.walks);
  view.Set(bl::Strikeouts, l.strikeouts);
  view.Set(bl::HitByPitch, l.hitByPitch);
}

class SituationTest : public halvar::testing::FreshStateTest {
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
    Batter().Set(pr::Bats, "R");
    Pitcher().Set(pr::Throws, "R");
    Batter().Set(pr::Year, 1927);
    Pitcher().Set(pr::Year, 1927);
    Batter().Set(pr::League, 1);
    Pitcher().Set(pr::League, 1);
    // Neutral bunting and running ratings (stored as 100 + rating).
    Batter().Set(pr::BuntHitRating, 100);
    Batter().Set(pr::BuntSacRating, 100);
  }

  static records::PlayerRecord& Batter() { return league::TeamLoader().GamePlayers[1][1]; }
  static records::PlayerRecord& Pitcher() { return league::TeamLoader().GamePlayers[2][1]; }
  static records::LeagueRulesRecord& Rules() { return league::League().rules.LeagueRules; }
  static FinderState& F() { return Finder(); }
  static GameState& G() { return TheGame(); }
};

}  // namespace halvar::engine::testing_situation
