// The second screen's refreshes, which follow every pitch: the game view
// built from a fresh snapshot, and a leader tab, on a game of the bundled
// 1927 American League.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "engine/pitch/pitch_step.h"
#include "formulas/random.h"
#include "game/second_screen/game_snapshot.h"
#include "game/second_screen/game_view.h"
#include "game/second_screen/report_tabs.h"
#include "installed_league.h"
#include "season/setup/off_schedule_game.h"

namespace {

using namespace halvar;
namespace ss = game::second_screen;

// A game thirty pitches in, set up once.
bool GameUnderWay() {
  static const bool ready = [] {
    static bench::InstalledLeague league{"second-screen", "1927", "AL"};
    if (!league.ready) return false;
    formulas::SeedRandom(1927);
    if (!season::SetUpOffScheduleGame({.visitor = 1, .home = 2, .reviewRosters = true}).Ok()) return false;
    for (int k = 0; k < 30 && !engine::TheGame().GameOver; ++k) engine::PlayNextPitch();
    return !engine::TheGame().GameOver;
  }();
  return ready;
}

void BM_SecondScreenGameViewRefresh(benchmark::State& state) {
  if (!GameUnderWay()) {
    state.SkipWithError("the game could not be set up");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(ss::BuildGameView(ss::TakeGameSnapshot()));
}
BENCHMARK(BM_SecondScreenGameViewRefresh)->Unit(benchmark::kMillisecond);

void BM_SecondScreenBattingLeadersRefresh(benchmark::State& state) {
  if (!GameUnderWay()) {
    state.SkipWithError("the game could not be set up");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(ss::ReportTabRows(ss::Tab::BattingLeaders));
}
BENCHMARK(BM_SecondScreenBattingLeadersRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
