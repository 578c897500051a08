// The computer manager's pitching tests: the tactics fixture's two clubs with
// a bullpen (bench places 10 to 14 are relievers with a day's pitch count) and
// the starters' pitch counts set, so a case changes only what it tests.
#pragma once

#include "engine/manager/pitching/pitching_state.h"
#include "engine/tactics/tactics_fixture.h"
#include "league/loader/daily_status.h"

namespace halvar::testing {

class PitchingTest : public TacticsTest {
 protected:
  void SetUp() override {
    TacticsTest::SetUp();
    Ready({});
  }

  // A fresh game in the situation, both bullpens ready.
  void Ready(const BaseOut& s) {
    InGame(s);
    engine::ResetPitchingManagerState();
    for (int side = 1; side <= 2; ++side) {
      RealPitching(side, 1, 30, 600, 30);
      Epc(side, 1, 100);
      for (int p = kBenchFirst; p <= kBenchLast; ++p) {
        RealPitching(side, p, 40, 150, 0);
        Epc(side, p, 30);
      }
    }
  }
  static void Epc(int side, int p, int count) {
    league::DailyStatus().PermanentEPC[Z(side)][Z(p)] = count;
    league::DailyStatus().GameEPC[Z(side)][Z(p)] = count;
  }
  static void Thrown(int side, int p, int pitches) { G().PitchesThrown[Z(side)][Z(p)] = pitches; }
  static void GameLine(int side, int p, int faced, int earnedRuns, int outs) {
    auto line = P(side, p).Pitching(3);
    line.Set(records::pitching_line::BattersFaced, static_cast<std::int16_t>(faced));
    line.Set(records::pitching_line::EarnedRuns, static_cast<std::int16_t>(earnedRuns));
    line.Set(records::pitching_line::OutsPitched, static_cast<std::int16_t>(outs));
  }
  // Makes `p` the side's pitcher on the mound, its `count`-th.
  static void OnMound(int side, int p, int count) {
    auto& g = G();
    g.FieldersByPosition[Z(side)][1] = p;
    g.BattingOrder[Z(side)][10] = p;
    g.PitchersUsedCount[Z(side)] = count;
    g.PitchersUsed[Z(side)][Z(count)] = p;
  }
  static int Mound(int side) { return G().FieldersByPosition[Z(side)][1]; }
  static int Left(int side, int p) { return league::TeamLoader().OutOfGame[Z(side)][Z(p)]; }
  static engine::PitchingManagerState& PM() { return engine::PitchingManager(); }
};

}  // namespace halvar::testing
