// Speed of building the day-game list over the seasons 1935 to 2013: from the
// real schedule texts when the shared data are there (HALVAR_SHARED_DATA, or
// beside the sources), else from made-up texts of the same size.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "devtools/imports/day_game_list.h"

namespace {

namespace fs = std::filesystem;
namespace im = halvar::devtools::imports;

fs::path ScheduleTexts() {
  const char* named = std::getenv("HALVAR_SHARED_DATA");
  const fs::path shared = named && *named ? fs::path(named) : fs::path(HALVAR_SOURCE_DATA) / ".." / ".." / "shared" / "data";
  std::error_code ec;
  if (fs::is_directory(shared / "schedules", ec)) return shared / "schedules";
  // 2430 games a season, a third of them by day.
  const fs::path made = fs::temp_directory_path() / "halvar-bench-day-games";
  fs::create_directories(made);
  const char* clubs[] = {"NYA", "BOS", "DET", "CLE", "CHA", "SLN", "CHN", "PHI", "PIT", "CIN"};
  for (int y = im::kFirstDayGameYear; y <= im::kLastDayGameYear; ++y) {
    std::ofstream out(made / (std::to_string(y) + "SKED.TXT"), std::ios::binary);
    for (int g = 0; g < 2430; ++g) {
      const int month = 4 + g / 405, day = 1 + (g / 15) % 27;
      char date[16];
      std::snprintf(date, sizeof date, "%04d%02d%02d", y, month, day);
      out << '"' << date << "\",\"0\",\"Mon\",\"" << clubs[g % 10] << "\",\"AL\",1,\"" << clubs[(g + 3) % 10]
          << "\",\"NL\",1,\"" << (g % 3 == 0 ? 'D' : 'N') << "\",\"\",\"\"\n";
    }
  }
  return made;
}

void BM_BuildDayGameList(benchmark::State& state) {
  const fs::path texts = ScheduleTexts();
  std::int64_t records = 0;
  for (auto _ : state) {
    std::string error;
    auto list = im::BuildDayGameList(texts, im::kFirstDayGameYear, im::kLastDayGameYear, &error);
    if (!list) {
      state.SkipWithError(error.c_str());
      return;
    }
    records = list->records;
    benchmark::DoNotOptimize(list->bytes.data());
  }
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_BuildDayGameList)->Unit(benchmark::kMillisecond);

}  // namespace
