// Speed of importing one real season (the 1927 American League) from the public
// data already in memory: teams, players, ratings, era row and schedule.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "devtools/csv_reader.h"
#include "devtools/season_import.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "platform/paths.h"
#include "platform/state_reset.h"

namespace {

using namespace halvar;
namespace fs = std::filesystem;

// Sets up a temporary drive root with the shared data mapped as drives P: and Q:, reads the
// import's inputs once, then times repeated imports of the same season from them. The drives and
// folders must be in place before the inputs are read, because the devtools folder settings are
// Windows paths that go through those mappings. Without the shared data the benchmark is skipped
// before anything is created on disk.
void BM_ImportOneSeason(benchmark::State& state) {
  const fs::path shared = fs::path(HALVAR_SOURCE_DATA) / ".." / ".." / "shared" / "data";
  if (!fs::is_directory(shared / "pubdb") || !fs::is_directory(shared / "schedules")) {
    state.SkipWithError("no shared data folder beside the project");
    return;
  }
  std::random_device rd;
  // The random number keeps two runs on one machine from sharing a folder.
  const fs::path root = fs::temp_directory_path() / ("halvar-bench-" + std::to_string(rd()));
  fs::create_directories(root / "C" / "vantrel-data" / "baseball" / "Seasons");
  fs::create_directories(root / "C" / "Halvar");
  platform::ResetAllState();
  platform::SetDriveRoot(root);
  platform::MapDrive("P:", shared / "pubdb");
  platform::MapDrive("Q:", shared / "schedules");
  devtools::PublicDatabaseFolder = "P:\\";
  devtools::ScheduleFolder = "Q:\\";
  league::League().folders.ProgramFolder = "C:\\Halvar";
  league::League().folders.DataDrive = "C:";
  league::LoadEraTable();
  std::string error;
  auto inputs = devtools::ReadSeasonInputs(&error);
  if (!inputs) {
    state.SkipWithError(error.c_str());
    return;
  }
  const auto season = *devtools::SeasonFor(1927, "AL");
  for (auto _ : state) {
    auto result = devtools::ImportSeason(*inputs, season);
    benchmark::DoNotOptimize(result.players);
  }
  std::error_code ec;
  // With the error code passed in, a failed removal does not throw.
  fs::remove_all(root, ec);
}
BENCHMARK(BM_ImportOneSeason)->Unit(benchmark::kMillisecond);

}  // namespace
