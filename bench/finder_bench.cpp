// Speed of the result finder: chance grids and real plate-appearance
// decisions per second for one match-up of the bundled 1927 American League.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "devtools/finder_commands.h"
#include "devtools/season_import_commands.h"
#include "engine/finder/finder.h"
#include "formulas/random.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "support/test_dialogs.h"
#include "platform/state_reset.h"

namespace {

namespace fs = std::filesystem;
using namespace halvar;

// Installs the season once and sets up the Yankees' Ruth against Boston's first pitcher.
class Matchup {
 public:
  // The first call installs the season and later calls return the same object, so both benchmarks
  // share one match-up and whichever runs first bears the set-up, outside its timed loop. The
  // folder is removed when the program ends.
  static Matchup& Get() {
    static Matchup m;
    return m;
  }
  // Stays false unless the season was installed and the match-up set up, so a benchmark has to
  // check it before it computes anything.
  bool ready = false;

 private:
  Matchup() {
    platform::ResetAllState();
    static testing::TestDialogs dialogs;
    std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    // The random number in the name keeps runs at the same time out of each other's folders.
    root_ = fs::temp_directory_path() / ("halvar-bench-finder-" + std::to_string(std::random_device{}()));
    fs::create_directories(root_);
    // The drive root must be in place before the program and the season are loaded, since their
    // files are found and written beneath it.
    platform::SetDriveRoot(root_);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    std::fflush(stdout);
    // Returning here leaves ready false, but the object still counts as built, so its destructor
    // runs and the folder is removed.
    if (devtools::InstallSeasonCommand({"install-season", "1927", "AL"}, HALVAR_SOURCE_DATA "/seasons") != 0) return;
    league::SwitchLeague(league::SeasonsFolderPath() + "BB1927AmericanLeague");
    devtools::MatchupRequest r;
    r.battingTeam = 5;
    r.batter = "Ruth";
    r.pitchingTeam = 1;
    r.pitcher = "1";
    // SetUpMatchup answers with a text, and an empty one means success.
    ready = devtools::SetUpMatchup(r).empty();
  }
  ~Matchup() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  fs::path root_;
};

void BM_ChanceGrid(benchmark::State& state) {
  if (!Matchup::Get().ready) {
    state.SkipWithError("the match-up could not be set up");
    return;
  }
  for (auto _ : state) {
    devtools::ComputeChances();
    // ComputeChances returns nothing used here; its result lies in the shared finder state, so a
    // value is read from there to keep the work alive.
    benchmark::DoNotOptimize(engine::Finder().HitsPer1000);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChanceGrid);

void BM_PlateAppearanceDecision(benchmark::State& state) {
  if (!Matchup::Get().ready) {
    state.SkipWithError("the match-up could not be set up");
    return;
  }
  // The library may call this function several times with growing iteration counts. Seeding here
  // starts each call on the same sequence of draws.
  formulas::SeedRandom(1927);
  devtools::MatchupDraws draws;
  for (auto _ : state) benchmark::DoNotOptimize(draws.Draw());
  // The match-up is shared with the chance grid, so the draws are wound up with Restore once the
  // loop is over, outside the timing.
  draws.Restore();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlateAppearanceDecision);

}  // namespace
