// Speed of a file transaction's commit as an autoplay run makes it: a week of
// games, each leaving a new box and film file in a league folder that holds a
// season's files already, and records changed here and there in a large file.
// Each iteration leaves its week's files (about 40 MB) until the end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <string>

#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"

namespace {

namespace fs = std::filesystem;
using namespace halvar;

constexpr int kGames = 120;
constexpr std::size_t kRecord = 5000;
constexpr std::size_t kRecords = 1200;

void BM_CommitWeekOfGames(benchmark::State& state) {
  platform::ResetAllState();
  const fs::path root = fs::temp_directory_path() / ("halvar-bench-commit-" + std::to_string(std::random_device{}()));
  platform::SetDriveRoot(root);
  const fs::path folder = root / "C" / "League";
  fs::create_directories(folder);
  for (int n = 0; n < 2000; ++n) std::ofstream(folder / ("OLD" + std::to_string(n) + ".BOX")) << "x";
  platform::WriteFileAtomically(folder / "PLAYERS", std::string(kRecord * kRecords, 'p'));
  // The waits for the disk are left out: they measure the machine, not the commit.
  platform::SetDiskSync(false);
  const std::string box(180000, 'b'), film(150000, 'f');
  int week = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The folder's names are read, as a lookup without case does.
    platform::HostPath("C:\\league\\none.dat");
    platform::BeginFileTransaction();
    platform::RecordFile players(folder / "PLAYERS", kRecord);
    std::string record(kRecord, 'p');
    for (int g = 0; g < kGames; ++g) {
      const std::string name = std::to_string(week) + "-" + std::to_string(g);
      platform::WriteFileAtomically(folder / ("BOX" + name + ".BOX"), box);
      platform::WriteFileAtomically(folder / (name + " game.flm"), film);
      for (int k = 0; k < 18; ++k) {
        record[static_cast<std::size_t>(k * 97 % kRecord)] = static_cast<char>('a' + (week + g) % 26);
        players.Write(1 + (g * 18 + k) * 7 % kRecords,
                      std::span(reinterpret_cast<const std::uint8_t*>(record.data()), record.size()));
      }
    }
    players.Close();
    state.ResumeTiming();
    benchmark::DoNotOptimize(platform::CommitFileTransaction(folder / "Posting.jnl").outcome);
    // The files stay, as a season's do: files removed here would make the
    // next week's slower to create than any run's.
    ++week;
  }
  platform::CloseFileJournal();
  platform::SetDiskSync(true);
  platform::ResetAllState();
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_CommitWeekOfGames)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
