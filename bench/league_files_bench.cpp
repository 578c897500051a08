// Speed of the league-file layer: record reads and writes.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/files.h"

namespace {

void BM_RecordWriteRead(benchmark::State& state) {
  auto path = std::filesystem::temp_directory_path() / "halvar-bench-records";
  halvar::platform::RecordFile f(path, 1200);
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
  std::filesystem::remove(path);
}
BENCHMARK(BM_RecordWriteRead);

}  // namespace

BENCHMARK_MAIN();
