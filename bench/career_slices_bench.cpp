// Speed of the career slices over the whole public data: every person's rows
// found through the by-person index, his seasons chosen, averaged and rated.
// The catalog is empty here, so every slice keeps its generated ratings.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "devtools/career_slices.h"
#include "devtools/csv_reader.h"
#include "devtools/history_folders.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"

namespace {

using namespace halvar;
namespace fs = std::filesystem;

void BM_CareerSlicesOfThePublicData(benchmark::State& state) {
  const fs::path shared = fs::path(HALVAR_SOURCE_DATA) / ".." / ".." / "shared" / "data";
  if (!fs::is_directory(shared / "pubdb")) {
    state.SkipWithError("no shared data folder beside the project");
    return;
  }
  std::random_device rd;
  const fs::path root = fs::temp_directory_path() / ("halvar-bench-" + std::to_string(rd()));
  fs::create_directories(root / "C" / "vantrel-data" / "baseball" / "seasons" / "BBPlayer-Catalog");
  fs::create_directories(root / "C" / "Halvar");
  // The shipped era table and parks rate and neutralise the seasons.
  for (const char* file : {"Baseball-Era.dat", "PARKS"})
    fs::copy_file(fs::path(HALVAR_SOURCE_DATA) / "program" / file, root / "C" / "Halvar" / file);
  platform::ResetAllState();
  platform::SetDriveRoot(root);
  platform::MapDrive("P:", shared / "pubdb");
  devtools::PublicDatabaseFolder = "P:\\";
  league::League().folders.ProgramFolder = "C:\\Halvar";
  league::League().folders.DataDrive = "C:";
  league::LoadEraTable();
  league::LoadParks();
  platform::WriteFileAtomically(platform::HostPath(devtools::CareerCatalogFile()), "");
  long long slices = 0;
  for (auto _ : state) {
    devtools::SliceBuild built;
    std::string error;
    if (!devtools::BuildCareerSlices(devtools::ShippedSliceNameTables(), &built, &error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    slices = built.masterCount;
    benchmark::DoNotOptimize(built.master);
  }
  state.counters["slices"] = static_cast<double>(slices);
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_CareerSlicesOfThePublicData)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
