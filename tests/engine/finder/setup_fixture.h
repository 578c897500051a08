// A hand-made match-up for the result finder's set-up tests: a batter of the
// visitors against the home side's pitcher and catcher, era rows set by the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/finder/finder.h"
#include "engine/finder/setup.h"
#include "engine/finder/stages.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/league_rules_record.h"
#include "support/fresh_state.h"

namespace halvar::engine::testing {

namespace bl = records::batting_line;
namespace lr = records::league_rules;
namespace era = records::era;
namespace pl = records::player;

// A batter (visitor, slot 1 index 1) against a pitcher (home, slot 2 index 1)
// with a catcher at index 2 of the home side, in a league whose era rows are
// set by the test.
class FinderSetupFixture : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    GameState& g = TheGame();
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.BattingSlot[1] = 1;
    g.BattingOrder[1][1] = 1;
    g.FieldersByPosition[2][1] = 1;
    g.FieldersByPosition[2][2] = 2;
    g.CurrentBatter = 1;
    g.CurrentPitcher = 1;
    Batter().Set(pl::LastName, "Batsman");
    Batter().Set(pl::Bats, "R");
    Batter().Set(pl::Year, 1950);
    Batter().Set(pl::League, 1);
    Pitcher().Set(pl::LastName, "Hurler");
    Pitcher().Set(pl::Throws, "R");
    Pitcher().Set(pl::Year, 1950);
    Pitcher().Set(pl::League, 1);
    Catcher().Set(pl::LastName, "Backstop");
    SetEra(1950, 1, 250, 80);
  }

  static records::PlayerRecord& Batter() { return league::TeamLoader().GamePlayers[1][1]; }
  static records::PlayerRecord& Pitcher() { return league::TeamLoader().GamePlayers[2][1]; }
  static records::PlayerRecord& Catcher() { return league::TeamLoader().GamePlayers[2][2]; }
  static void SetEra(int year, int leagueNo, double hits, double walks, double hbp = 0) {
    auto& row = league::League().era.At(year, leagueNo);
    row.Set(era::Hits, hits);
    row.Set(era::Walks, walks);
    row.Set(era::HitByPitch, hbp);
  }
  // A real-set line of plate appearances: at bats and walks.
  static void SetLine(records::BattingLineView v, int atBats, int hits, int walks, int strikeouts = 0) {
    v.Set(bl::AtBats, atBats);
    v.Set(bl::Hits, hits);
    v.Set(bl::Walks, walks);
    v.Set(bl::Strikeouts, strikeouts);
  }
};

}  // namespace halvar::engine::testing
