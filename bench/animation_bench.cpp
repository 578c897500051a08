// The on-field animation's step at speed 0: its own work (the moves of a
// pitch and a fly out, a replay frame a step) on a scene that draws nothing,
// and, where Qt is there, a step on the game screen at 1280 x 800 with its
// offscreen repaint. Items are frames, so items per second are frames a second.
#include <benchmark/benchmark.h>

#include "game/animation/animation.h"
#include "platform/display_random.h"

#ifdef HALVAR_BENCH_WINDOWS
#include <QApplication>

#include "formulas/random.h"
#include "installed_league.h"
#include "league/files/league_state.h"
#include "records/game_setup_record.h"
#include "ui/gamescreen/field_animator.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/screen_painter.h"
#include "ui/gamescreen/play_presenter.h"
#endif

namespace {

using namespace halvar;
namespace an = game::animation;

void LayOut(an::SceneFrame& s) {
  s.parkWidth = 20533;
  s.parkHeight = 11118;
  s.windowWidth = 21000;
  s.windowHeight = 12000;
  const int spots[10][2] = {{0, 0},       {10000, 7600}, {10000, 10200}, {12200, 7400}, {11400, 6000},
                            {7800, 7400}, {8600, 6000},  {5000, 3800},   {10000, 2600}, {15000, 3800}};
  for (int p = 1; p <= 9; ++p) s.Fielder(p) = {spots[p][0], spots[p][1], 600, 250, true, 0};
  for (int b = 1; b <= 3; ++b) s.Runner(b) = {12600 - 2600 * (b - 1), b == 2 ? 5400 : 7900, 600, 250, true, 0};
  s.Batter(2) = {10500, 9900, 600, 250, true, 0};
  s.Ball() = {10100, 7600, 90, 90, true, 0xFFFFFF};
}

void AnimationStep(benchmark::State& state) {
  platform::SeedDisplayRandom(1);
  an::AnimationScene scene;
  an::ReplayRecorder recorder;
  an::OnFieldAnimation animation(scene, recorder);
  an::AnimationSettings settings;
  settings.speed = 0;
  animation.SetSettings(settings);
  std::int64_t frames = 0;
  for (auto _ : state) {
    LayOut(scene.Frame());
    recorder.StartPlay();
    an::FieldMarks marks;
    marks.leftBatterX = 9300;
    marks.rightBatterEdgeX = 11100;
    animation.CaptureFieldPositions(marks);
    an::PlaySnapshot play;
    play.result = "FO";
    play.ballFielder = play.ballLocation = 8;
    play.hitDepth = "L";
    play.cue[1] = 1;
    play.cue[2] = 2;
    play.lineCount = 2;
    animation.AnimatePitch(play, 1);
    animation.AnimateBattedBall(play, 2);
    frames += recorder.FrameCount();
  }
  state.SetItemsProcessed(frames);
}
BENCHMARK(AnimationStep)->Unit(benchmark::kMicrosecond);

#ifdef HALVAR_BENCH_WINDOWS
void EnsureApp() {
  if (qApp) return;
  static int argc = 1;
  static char name[] = "halvar-bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
}

// One step on the game screen: the ball and a fielder moved, the frame
// recorded and the park repainted offscreen.
void AnimationStepOnScreen(benchmark::State& state) {
  EnsureApp();
  static bench::InstalledLeague league("animation", "1927", "AL");
  if (!league.ready) {
    state.SkipWithError("the 1927 league could not be installed");
    return;
  }
  ui::SetPlayWaitScale(0);
  league::League().setup.GameSetup.Set(records::game_setup::VideoSpeed, std::uint8_t{0});
  league::League().setup.GameSetup.Set(records::game_setup::ShowChalkboard, std::uint8_t{1});
  formulas::SeedRandom(7);
  ui::GameScreenWindow screen;
  if (!screen.Session().SetUpExhibition(1, 2, game::Managed::Home).empty()) {
    state.SkipWithError("no game");
    return;
  }
  screen.SetAskPreferences(false);
  screen.resize(1280, 800);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  ui::FieldAnimator& animator = screen.Animator();
  animator.DrawFieldIcons();
  int k = 0;
  for (auto _ : state) {
    an::SceneFrame& f = animator.Frame();
    f.Ball().left = 8000 + (k % 200) * 20;
    f.Ball().top = 4000 + (k % 200) * 10;
    f.Fielder(8).top = 2600 + (k % 100) * 5;
    ++k;
    animator.Animation().StepAnimationFrame();
    screen.Field()->repaint();
  }
  animator.PlayShown();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(AnimationStepOnScreen)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
