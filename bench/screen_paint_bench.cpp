// Speed of the painted game screen: the painted screen worked out from a
// game (every pitch), a whole repaint of the window at 1280 x 800, and the
// park maker's three pictures of a park (a person waits for them at the
// first game in a park).
#include <benchmark/benchmark.h>

#include "game/game_session.h"
#include "game/screen_paint_screen.h"
#include "installed_league.h"

#ifdef HALVAR_BENCH_WINDOWS
#include <QApplication>
#include <QImage>

#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/park_maker.h"
#include "ui/gamescreen/screen_painter.h"
#endif

namespace {

using namespace halvar;

// Installed on the first call and shared by the benchmarks that set up a game.
bench::InstalledLeague& League() {
  static bench::InstalledLeague league("paint", "1927", "AL");
  return league;
}

void PaintedScreenOfAPitch(benchmark::State& state) {
  if (!League().ready) {
    state.SkipWithError("the 1927 league could not be installed");
    return;
  }
  game::GameSession session;
  // The order is fixed: set up the game, activate it, which must ask for the preferences, then
  // confirm them. Each || stops at the first step that fails.
  if (!session.SetUpExhibition(1, 2, game::Managed::Both).empty() ||
      session.Activate() != game::Activation::ShowPreferences || !session.ConfirmPreferences()) {
    state.SkipWithError("no game");
    return;
  }
  // The first Activate stopped at the preferences, so the session is activated again now that they
  // are confirmed.
  session.Activate();
  // Kept across iterations, so only the first paint starts with an empty memory; the later ones
  // measure a repeated paint.
  game::PaintMemory memory;
  const game::Rect park{3000, 0, 11520, 8640};
  for (auto _ : state) benchmark::DoNotOptimize(game::PaintGameScreen(memory, park));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PaintedScreenOfAPitch)->Unit(benchmark::kMicrosecond);

#ifdef HALVAR_BENCH_WINDOWS
// Creates the application once. The variables are static because QApplication refers to argc and
// argv as long as it lives, and the platform is set before its constructor reads it.
QApplication& App() {
  static int argc = 1;
  static char name[] = "halvar-bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

void FullRepaintAt1280x800(benchmark::State& state) {
  // Must come before the window is made: Qt ends the program when a widget is created without a
  // QApplication.
  App();
  if (!League().ready) {
    state.SkipWithError("the 1927 league could not be installed");
    return;
  }
  ui::GameScreenWindow screen;
  if (!screen.Session().SetUpExhibition(1, 2, game::Managed::Both).empty()) {
    state.SkipWithError("no game");
    return;
  }
  // Nobody is there to answer the preferences, so asking is turned off before Activate.
  screen.SetAskPreferences(false);
  screen.resize(1280, 800);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  // Made after the resize so that it has the window's size, and reused so that its allocation is
  // not measured. Premultiplied ARGB is a format Qt's raster painter handles quickly.
  QImage target(screen.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    // The refresh is measured together with the render, so an iteration does more than copy an
    // already prepared picture.
    screen.Field()->RefreshGameScreen();
    screen.render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FullRepaintAt1280x800)->Unit(benchmark::kMillisecond);

void ParkThreePictures(benchmark::State& state) {
  App();
  game::ParkShape shape;
  // Both lists hold five values matched by position: the last fence stands at 314 feet and is 28
  // feet high.
  shape.fenceFeet = {318, 379, 408, 375, 314};
  shape.fenceHeightFeet = {8, 8, 8, 8, 28};
  for (auto _ : state) {
    for (ui::ParkVersion v : {ui::ParkVersion::Day, ui::ParkVersion::Night, ui::ParkVersion::Alternate})
      benchmark::DoNotOptimize(ui::ParkPictureBytes(shape, v));
  }
  // One item is a park with its three pictures, so the reported rate is parks a second, not
  // pictures.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ParkThreePictures)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
