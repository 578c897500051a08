// Result procedures standing in for the real ones in tests and benchmarks:
// they move the count, the bases, the outs and the line score the simplest
// way, so a game can be stepped to its end.
#pragma once

#include <cstddef>

#include "engine/core/game_state.h"
#include "engine/pitch/pitch_step.h"
#include "engine/core/result_codes.h"
#include "engine/pitch/result_dispatch.h"
#include "formulas/random.h"

namespace halvar::testing {

// Registers `procedure` for `code`: the one place that knows how the dispatch
// is keyed.
inline void RegisterStub(engine::ResultCode code, engine::ResultProcedure procedure) {
  engine::RegisterResultProcedure(code, procedure);
}
inline void RegisterStub(engine::ExtraProcedure which, engine::ResultProcedure procedure) {
  engine::RegisterResultProcedure(which, procedure);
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
  using enum engine::ResultCode;
  using engine::ExtraProcedure;
  for (const engine::ResultCode code : {Strikeout, StrikeoutReached, StrikeoutReachedSecond, GroundBall, FlyOut,
                                        LineOut, PopOut, BangBang, RundownGroundBall, HitRunner, OddEmptyOut,
                                        InfieldChance, OutfieldChance})
    RegisterStub(code, stub_results::Out);
  RegisterStub(ExtraProcedure::TriplePlay, stub_results::Out);
  for (const engine::ResultCode code : {Walk, IntentionalWalk, HitByPitch, CatcherInterference, GroundBallError,
                                        FlyOutError, PopOutError})
    RegisterStub(code, stub_results::Walk);
  for (const engine::ResultCode code : {Single, WackyEmptySingleOrGrounder, OddEmptyHit})
    RegisterStub(code, [] { Hit(1); });
  RegisterStub(ExtraProcedure::PoppedBuntSingle, [] { Hit(1); });
  for (const engine::ResultCode code : {Double, OddEmptyExtra}) RegisterStub(code, [] { Hit(2); });
  RegisterStub(Triple, [] { Hit(3); });
  RegisterStub(HomeRun, [] { Hit(4); });
  for (const engine::ResultCode code : {Ball, Strike, Foul, FoulError, Steal, Pickoff, Pitchout, WildPitch, PassedBall,
                                        Balk, BallWildPitch, BallPassedBall, Time, RainDelay, MiscDelay, RainedOut,
                                        Hidden, HiddenFailed, CatcherPickoff, CatcherDinged})
    RegisterStub(code, [] {});
}

// A plate appearance drawn from a fixed mix, so a game's course is the step's
// and not the result finder's.
inline void DrawPlateAppearance() {
  const int r = formulas::RandomNumber(100);
  using C = engine::ResultCode;
  engine::TheGame().ResultCode = r <= 22   ? C::Strikeout
                                 : r <= 45 ? C::GroundBall
                                 : r <= 62 ? C::FlyOut
                                 : r <= 70 ? C::Walk
                                 : r <= 88 ? C::Single
                                 : r <= 94 ? C::Double
                                 : r <= 96 ? C::Triple
                                           : C::HomeRun;
}

}  // namespace halvar::testing
