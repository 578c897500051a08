// Saving a game after a play and resuming it: the bundled 1927 American
// League, a game with a person's side part way through.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "devtools/season_import_commands.h"
#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "season/saves/resume_game.h"
#include "season/saves/saved_game.h"
#include "season/saves/saved_play.h"
#include "installed_league.h"
#include "support/test_dialogs.h"
#include "season/setup/off_schedule_game.h"

namespace {

namespace fs = std::filesystem;
using namespace halvar;

class SavedGameSeason {
 public:
  static SavedGameSeason& Get() {
    static SavedGameSeason s;
    return s;
  }
  bool ready = false;

  // A seeded game with the home side the person's, `plays` plays in and saved.
  bool StartGame(int plays) {
    formulas::SeedRandom(1927);
    if (!season::SetUpOffScheduleGame({.visitor = 1, .home = 2, .reviewRosters = true}).Ok()) return false;
    league::League().teams.GameType = engine::TheGame().GameType = league::GameKind::Exhibition;
    engine::TheGame().ManagerKind[2] = league::ManagerKind::Human;
    season::PersonStandIn standIn;
    if (!season::SaveGame().ok) return false;
    season::PlaySaving(plays);
    return !engine::TheGame().GameOver;
  }

 private:
  SavedGameSeason() { ready = league_.ready; }
  bench::InstalledLeague league_{"saves", "1927", "AL"};
};

// The save after a play: the undo copy, the film and the game, each whole.
void BM_SaveAfterAPlay(benchmark::State& state) {
  auto& season = SavedGameSeason::Get();
  if (!season.ready || !season.StartGame(40)) {
    state.SkipWithError("the game could not be set up");
    return;
  }
  platform::SetDiskSync(false);
  for (auto _ : state) benchmark::DoNotOptimize(season::SaveGame(true).ok);
  platform::SetDiskSync(true);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SaveAfterAPlay)->Unit(benchmark::kMicrosecond);

// A resume: the saved game read, both clubs loaded with their figures, the film read.
void BM_ResumeGame(benchmark::State& state) {
  auto& season = SavedGameSeason::Get();
  if (!season.ready || !season.StartGame(40)) {
    state.SkipWithError("the game could not be set up");
    return;
  }
  const std::string name = engine::TheGame().SavedGameFile;
  for (auto _ : state) benchmark::DoNotOptimize(season::ResumeGame(name).ok);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ResumeGame)->Unit(benchmark::kMillisecond);

}  // namespace
