// Speed of the league-file layer: record reads and writes, and a load and save
// of every league file of a league folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <random>

#include "formulas/random.h"
#include "league/files/era.h"
#include "league/files/folders.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/phrases.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "league/files/startup.h"
#include "league/files/teams.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/test_dialogs.h"
#include "platform/state_reset.h"

namespace {

namespace fs = std::filesystem;
using namespace halvar;

void BM_RecordWriteRead(benchmark::State& state) {
  auto path = fs::temp_directory_path() / "halvar-bench-records";
  platform::RecordFile f(path, 1200);
  std::array<std::uint8_t, 1200> image{};
  for (auto _ : state) {
    for (int n = 1; n <= 300; ++n) {
      image[0] = static_cast<std::uint8_t>(n);
      f.Write(n, image);
    }
    for (int n = 1; n <= 300; ++n) f.Read(n, image);
    benchmark::DoNotOptimize(image);
  }
  f.Close();
  fs::remove(path);
}
BENCHMARK(BM_RecordWriteRead);

// One league folder, created by a first start and a switch to it, then every
// league and program file loaded and saved again per iteration.
void BM_LoadAndSaveLeagueFolder(benchmark::State& state) {
  platform::ResetAllState();
  testing::TestDialogs quiet;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), quiet};
  fs::path root = fs::temp_directory_path() / ("halvar-bench-league-" + std::to_string(std::random_device{}()));
  platform::SetDriveRoot(root);
  formulas::SeedRandom(1);
  league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
  league::SwitchLeague(league::SeasonsFolderPath() + "Bench League\\");
  for (auto _ : state) {
    league::LoadGameSetup();
    league::SaveGameSetup();
    league::LoadLeagueRules();
    league::SaveLeagueRules();
    league::LoadLeagueTeams();
    league::SaveLeagueTeams();
    league::LoadSchedule();
    league::SaveSchedule();
    league::LoadLeagueRecords();
    league::SaveLeagueRecords();
    league::LoadEraTable();
    league::SaveEraTable();
    league::LoadParks();
    league::SaveParks();
    league::LoadPlayByPlayPhrases();
    league::SavePlayByPlayPhrases();
  }
  platform::ResetAllState();
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_LoadAndSaveLeagueFolder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
