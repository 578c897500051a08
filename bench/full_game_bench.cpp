// Whole computer-versus-computer games a second: the bundled 1968 National
// League, every installed result procedure and both computer managers, each
// game set up afresh and played through the chain of steps to its end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "devtools/season_import_commands.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/folders.h"
#include "league/files/startup.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "support/test_dialogs.h"
#include "season/setup/off_schedule_game.h"

namespace {

namespace fs = std::filesystem;
using namespace halvar;

// Holds the installed league for the process. Its constructor makes a private drive, loads the
// program, installs the season and switches to it, in that order, as each step uses the one
// before. The destructor deletes the folder.
class FullGameSeason {
 public:
  // The static is built on the first call, so the installation happens once, before any timing,
  // even if the library calls the benchmark again.
  static FullGameSeason& Get() {
    static FullGameSeason s;
    return s;
  }
  bool ready = false;

 private:
  FullGameSeason() {
    platform::ResetAllState();
    static testing::TestDialogs dialogs;
    std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    root_ = fs::temp_directory_path() / ("halvar-bench-game-" + std::to_string(std::random_device{}()));
    fs::create_directories(root_);
    platform::SetDriveRoot(root_);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    std::fflush(stdout);
    // An early return leaves ready false, which the benchmark reports as an error rather than
    // playing without a league.
    if (devtools::InstallSeasonCommand({"install-season", "1968", "NL"}, HALVAR_SOURCE_DATA "/seasons") != 0) return;
    league::SwitchLeague(league::SeasonsFolderPath() + "BB1968NationalLeague");
    ready = true;
  }
  ~FullGameSeason() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  fs::path root_;
};

void BM_FullComputerGame(benchmark::State& state) {
  if (!FullGameSeason::Get().ready) {
    state.SkipWithError("the season could not be set up");
    return;
  }
  // Counts up by one a game, so the games differ from each other but a run of the same length
  // repeats them.
  std::uint64_t seed = 1968;
  std::int64_t pitches = 0;
  for (auto _ : state) {
    state.PauseTiming();
    formulas::SeedRandom(seed++);
    // The seed has already moved on here. The first game draws with 1968 but is paired from 1969:
    // 1969 % 5 is 4, so club 5 visits club 10. The next is paired from 1970, and club 1 visits
    // club 6.
    const int visitor = static_cast<int>(seed % 5) + 1;  // ten clubs: 1 to 5 visit 6 to 10
    // Setting up the game falls in the paused part, so the time covers play alone.
    if (!season::SetUpOffScheduleGame({.visitor = visitor, .home = visitor + 5, .reviewRosters = true}).Ok()) {
      state.SkipWithError("a game could not be set up");
      break;
    }
    state.ResumeTiming();
    // The return value is added up as the pitches of the game.
    pitches += engine::PlayHeadlessGame(5000);
  }
  state.SetItemsProcessed(state.iterations());
  // kIsRate divides the total by the measured time, which gives pitches a second beside the games
  // a second from the items.
  state.counters["pitches"] = benchmark::Counter(static_cast<double>(pitches), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullComputerGame)->Unit(benchmark::kMillisecond);

}  // namespace
