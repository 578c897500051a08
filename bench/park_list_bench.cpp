// The ballpark editor's park list re-sorted after a rename: all 1000 parks.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "league/files/parks.h"
#include "platform/basic.h"
#include "records/park_record.h"

namespace {

void BM_ParkListResortOf1000Parks(benchmark::State& state) {
  std::vector<halvar::records::ParkRecord> table(halvar::league::kParkCount + 1);
  // Named parks in no order, a block of empty entries, and one renamed each pass.
  for (int n = 1; n <= halvar::league::kParkCount; ++n) {
    const std::string name = n > 800 ? "No Name" : "Park " + std::to_string((n * 7919) % 1009);
    table[static_cast<std::size_t>(n)].Set(halvar::records::park::ParkName, halvar::platform::FixedText(name, 30));
  }
  std::vector<std::string> keys;
  std::vector<std::int32_t> order;
  int pass = 0;
  for (auto _ : state) {
    table[17].Set(halvar::records::park::ParkName, halvar::platform::FixedText("Renamed " + std::to_string(pass++ % 97), 30));
    halvar::league::BuildParkNameList(table, keys, order);
    benchmark::DoNotOptimize(order.data());
  }
}
BENCHMARK(BM_ParkListResortOf1000Parks)->Unit(benchmark::kMillisecond);

}  // namespace
