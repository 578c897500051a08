// Every leader family of the bundled 2019 American League: the batting and
// pitching boards and the nine fielding positions, as the report builds them.
#include <benchmark/benchmark.h>

#include "installed_league.h"
#include "reports/leaders/leader_boards.h"

namespace {

using namespace halvar;

void BM_AllLeaderFamilies2019(benchmark::State& state) {
  static bench::InstalledLeague installed("leaders", "2019", "AL");
  if (!installed.ready) {
    state.SkipWithError("the 2019 season could not be installed");
    return;
  }
  const auto table = reports::leaders::LoadLeaderTable();
  if (!table) {
    state.SkipWithError("the player table could not be read");
    return;
  }
  const auto ctx = reports::leaders::CurrentBoardContext(*table, 1, 0);
  std::size_t rows = 0;
  for (auto _ : state) {
    rows += reports::leaders::BattingGrids(ctx).primary.rows.size();
    rows += reports::leaders::PitchingGrids(ctx).primary.rows.size();
    for (int pos = 1; pos <= 9; ++pos) rows += reports::leaders::FieldingGrids(ctx, pos).primary.rows.size();
  }
  benchmark::DoNotOptimize(rows);
}
BENCHMARK(BM_AllLeaderFamilies2019)->Unit(benchmark::kMillisecond);

}  // namespace
