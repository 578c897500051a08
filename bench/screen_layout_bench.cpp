// Speed of the game screen's layout pass: whole passes a second, for both
// screen sizes and both play-call box types, on a reference-size window.
#include <benchmark/benchmark.h>

#include "game/screen_layout.h"

namespace {

using halvar::game::DisplayPlayCallPanel;
using halvar::game::ScreenLayout;

ScreenLayout LaidOutWindow(int screenSize, int boxType) {
  ScreenLayout l;
  l.settings.screenSize = screenSize;
  l.settings.playCallBoxType = boxType;
  l.settings.lineupBox = 2;
  l.settings.batterStatBox = 3;
  l.settings.pitcherStatBox = 2;
  l.game.gameUnderway = true;
  l.game.battingSide = 1;
  l.game.fieldingSide = 2;
  l.controls.window = {0, 0, 14400, 10800};
  l.controls.scorePicture.at = {0, 0, 3000, 700};
  l.controls.chanceGrid.at = {0, 0, 1500, 1100};
  for (auto& p : l.controls.picture1) p.at = {0, 0, 3000, 1506};
  return l;
}

void LayoutPass(benchmark::State& state) {
  ScreenLayout l = LaidOutWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    DisplayPlayCallPanel(l);
    benchmark::DoNotOptimize(l.controls.playCallPicture.at);
  }
  state.SetItemsProcessed(state.iterations());
}
// Arguments: screen size (0 three-quarter, 1 full), play-call box type (0 tall, 1 wide).
BENCHMARK(LayoutPass)->Args({0, 0})->Args({1, 0})->Args({1, 1});

}  // namespace
