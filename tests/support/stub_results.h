// Result procedures standing in for the real ones in tests and benchmarks:
// they move the count, the bases, the outs and the line score the simplest
// way, so a game can be stepped to its end.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/pitch/game_state.h"
#include "engine/pitch/pitch_step.h"
#include "engine/pitch/result_dispatch.h"

namespace halvar::testing {

// Registers `procedure` for the result code written `code`. The one place
// that knows the dispatch's key type.
inline void RegisterStub(std::string_view code, std::function<void()> procedure) {
  engine::RegisterResultProcedure(std::string(code), std::move(procedure));
}

namespace stub_results {

inline std::size_t S(int i) { return static_cast<std::size_t>(i); }

// `runs` for the side at bat, in its total and its line score.
inline void Score(int runs) {
  auto& g = engine::TheGame();
  g.RunsBySide[S(g.BattingSide)] += runs;
  g.RunsByInning[S(g.BattingSide)][S(g.Inning)] += runs;
}

// A hit of `bases`: every runner and the batter move `bases` (4 scores him).
inline void Hit(int bases) {
  auto& g = engine::TheGame();
  int runs = 0;
  for (int b = 3; b >= 1; --b) {
    const int runner = g.RunnerOnBase[S(b)];
    if (runner == 0) continue;
    g.RunnerOnBase[S(b)] = 0;
    if (b + bases > 3)
      ++runs;
    else
      g.RunnerOnBase[S(b + bases)] = runner;
  }
  if (bases >= 4)
    ++runs;
  else
    g.RunnerOnBase[S(bases)] = g.CurrentBatter;
  g.HitsByInning[S(g.BattingSide)][S(g.Inning)] += 1;
  Score(runs);
  g.BasesOccupied = engine::OccupiedBasesText();
}

// The batter to first, forced runners ahead of him.
inline void Walk() {
  auto& g = engine::TheGame();
  auto& r = g.RunnerOnBase;
  if (r[1] != 0) {
    if (r[2] != 0) {
      if (r[3] != 0) Score(1);
      r[3] = r[2];
    }
    r[2] = r[1];
  }
  r[1] = g.CurrentBatter;
  g.BasesOccupied = engine::OccupiedBasesText();
}

inline void Out() { engine::TheGame().Outs += 1; }

}  // namespace stub_results

// Registers a stand-in for every result code a game can reach: outs, walks,
// hits of one to four bases, and nothing at all for pitches, delays and
// plays that leave the batter up.
inline void RegisterStubResultProcedures() {
  using namespace stub_results;
  for (const char* code : {"K", "KE", "KE2", "GB", "FO", "LO", "PO", "BANG", "RUNDOWN-GB", "HITRUNNER",
                           "ODD-BASES-EMPTY-OUT", "IF-CHANCE", "OF-CHANCE", "TRIPLE-PLAY"})
    RegisterStub(code, Out);
  for (const char* code : {"W", "IBB", "HBP", "CATCHERINT", "GBE", "FOE", "POE"}) RegisterStub(code, Walk);
  for (const char* code : {"S", "WACKY-EMPTY-SORGB", "ODD-BASES-EMPTY-HIT", "POPPED-BUNT-SINGLE"})
    RegisterStub(code, [] { Hit(1); });
  for (const char* code : {"D", "ODD-BASES-EMPTY-EXTRA"}) RegisterStub(code, [] { Hit(2); });
  RegisterStub("T", [] { Hit(3); });
  RegisterStub("HR", [] { Hit(4); });
  for (const char* code : {"BALL", "STRIKE", "FOUL", "FOULE", "STEAL", "PICKOFF", "PITCHOUT", "WP", "PB", "BK",
                           "BALL-WP", "BALL-PB", "TIME", "RAINDELAY", "MISCDELAY", "RAINEDOUT", "HIDDEN",
                           "HIDDEN-FAILED", "CATCHERPICKOFF", "CATCHER-DINGED"})
    RegisterStub(code, [] {});
}

}  // namespace halvar::testing
