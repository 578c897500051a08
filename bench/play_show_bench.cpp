// A game film of 300 entries read and its first entry laid into the viewer's
// rows; and, where Qt is there, a play of twelve lines shown on the game
// screen of the bundled 1927 American League at play speed 0, its waits aside.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "game/films.h"
#include "installed_league.h"
#include "records/film_entry_record.h"

#ifdef HALVAR_BENCH_WINDOWS
#include <QApplication>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "records/game_setup_record.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/play_presenter.h"
#endif

namespace {

using namespace halvar;
namespace fs = std::filesystem;
namespace fe = records::film_entry;

// Builds one film file in a temporary folder, then times loading the whole file and laying out one
// entry from it. The writing and the folder's removal lie outside the measured loop.
void FilmOf300EntriesOpened(benchmark::State& state) {
  // The random suffix keeps two runs, or a folder left by an earlier one, from sharing files.
  const fs::path folder = fs::temp_directory_path() / ("halvar-bench-film-" + std::to_string(std::random_device{}()));
  fs::create_directories(folder);
  {
    // The stream lives in an inner scope so that it is closed, and its bytes flushed, before the
    // first load opens the same file.
    std::ofstream out(folder / "0405 Apr 5 Here at There.flm", std::ios::binary);
    for (int n = 1; n <= 300; ++n) {
      records::FilmEntryRecord e;
      e.Set(fe::Heading, "HAR 3 PEL 4  7th  2 out  1st & 3rd");
      for (int i = 1; i <= fe::kLines; ++i)
        e.Set(fe::Lines, static_cast<std::size_t>(i), i <= 6 ? "Play " + std::to_string(n) + ", line " + std::to_string(i) : "-");
      // Each record repeats the total, which has to stay equal to the loop's upper bound.
      e.Set(fe::EntryCount, std::int16_t{300});
      // The record is padded with zero bytes to kRecordLength, so record n starts at (n - 1) *
      // kRecordLength. The copy relies on e.bytes being no longer than that.
      std::string record(fe::kRecordLength, '\0');
      std::copy(e.bytes.begin(), e.bytes.end(), record.begin());
      out << record;
    }
  }
  for (auto _ : state) {
    const game::GameFilmFile film = game::LoadGameFilm(folder, "0405 Apr 5 Here at There.flm");
    benchmark::DoNotOptimize(game::FilmGridRows(film.entries[1]));
  }
  // The error_code overload reports a failed removal without throwing, so leftover files cannot
  // end the benchmark run.
  std::error_code ec;
  fs::remove_all(folder, ec);
}
BENCHMARK(FilmOf300EntriesOpened)->Unit(benchmark::kMicrosecond);

#ifdef HALVAR_BENCH_WINDOWS
// Creates the application on the first call and leaves it alive until the process ends. The
// argument variables are static because QApplication keeps references to them for its whole life.
void EnsureApp() {
  if (qApp) return;
  static int argc = 1;
  static char name[] = "halvar-bench";
  static char* argv[] = {name, nullptr};
  // The platform has to be chosen before the constructor reads it; "offscreen" lets the window run
  // without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
}

bench::InstalledLeague& League() {
  static bench::InstalledLeague league("plays", "1927", "AL");
  return league;
}

void PlayShownAtSpeedZero(benchmark::State& state) {
  EnsureApp();
  if (!League().ready) {
    state.SkipWithError("the 1927 league could not be installed");
    return;
  }
  ui::SetPlayWaitScale(0);
  // The qualified name matters: the plain League() in this namespace is the installed benchmark
  // league, while league::League() is the program's own state.
  league::League().setup.GameSetup.Set(records::game_setup::PlaySpeed, std::int16_t{0});
  formulas::SeedRandom(7);
  ui::GameScreenWindow screen;
  // An empty result means the game was set up; anything else is treated as a failure.
  if (!screen.Session().SetUpExhibition(1, 2, game::Managed::Home).empty()) {
    state.SkipWithError("no game");
    return;
  }
  screen.SetAskPreferences(false);
  screen.resize(1280, 800);
  screen.show();
  screen.Activate();
  // Handles the pending show and resize events now, so that they do not fall into the first
  // measured iteration.
  QApplication::processEvents();
  auto& g = engine::TheGame();
  // The play is written straight into the game state instead of being played. Lines are numbered
  // from 1, so PlayLineCount is also the index of the last one.
  g.PlayLineCount = 12;
  for (int n = 1; n <= 12; ++n) g.PlayLines[static_cast<std::size_t>(n)].Text = "line " + std::to_string(n) + " of the play";
  g.BattedBallLine = 2;
  for (auto _ : state) screen.Presenter().ShowWatchedPlay();
}
BENCHMARK(PlayShownAtSpeedZero)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
