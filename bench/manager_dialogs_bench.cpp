// Speed of the manager's two busiest dialogs on a full 1927 roster: the quick
// bullpen's two grids and the pinch hitter's three bench grids, each filled
// as an opening fills it (a person waits for them; the aim is 30 ms).
#include <benchmark/benchmark.h>

#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "engine/pitch/pitch_step.h"
#include "formulas/random.h"
#include "game/dialogs/bench.h"
#include "game/dialogs/bullpen.h"
#include "installed_league.h"
#include "season/setup/off_schedule_game.h"

namespace {

using namespace halvar;

bench::InstalledLeague& League() {
  static bench::InstalledLeague league("dialogs", "1927", "AL");
  return league;
}

bool GameUnderWay() {
  if (!League().ready) return false;
  formulas::SeedRandom(3);
  if (!season::SetUpOffScheduleGame({.visitor = 1, .home = 2, .reviewRosters = true}).Ok()) return false;
  for (int k = 0; k < 30; ++k) engine::PlayNextPitch();
  return true;
}

void BullpenFill(benchmark::State& state) {
  if (!GameUnderWay()) {
    state.SkipWithError("no game");
    return;
  }
  const int side = engine::TheGame().FieldingSide;
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::dialogs::BullpenRows(side, 1, true));
    benchmark::DoNotOptimize(game::dialogs::BullpenRows(side, 2, true));
  }
}
BENCHMARK(BullpenFill)->Unit(benchmark::kMillisecond);

void PinchHitterFill(benchmark::State& state) {
  if (!GameUnderWay()) {
    state.SkipWithError("no game");
    return;
  }
  const int side = engine::TheGame().BattingSide;
  for (auto _ : state) {
    for (int group = 1; group <= 3; ++group)
      benchmark::DoNotOptimize(game::dialogs::PinchHitterRows(side, group, true));
    benchmark::DoNotOptimize(game::dialogs::PitcherPanel());
    benchmark::DoNotOptimize(game::dialogs::BatterPanel());
  }
}
BENCHMARK(PinchHitterFill)->Unit(benchmark::kMillisecond);

}  // namespace
