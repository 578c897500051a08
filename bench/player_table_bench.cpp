// The league player table's display over 35000 players (the 1927 league's
// players repeated), in Basic Batting with the batting minimum off: every
// entry is tested, the 5000-row cap raises the floor until it holds.
#include <benchmark/benchmark.h>

#include "installed_league.h"
#include "league/files/league_state.h"
#include "maintenance/player_table_view.h"
#include "reports/league_lists.h"

namespace {

using namespace halvar;
namespace pt = maintenance::player_table;

constexpr int kEntries = 35000;

class BigTable {
 public:
  static BigTable& Get() {
    static BigTable t;
    return t;
  }
  bool ready = false;

 private:
  BigTable() {
    if (!league_.ready || !reports::LoadLeaguePlayerTable()) return;
    auto& rules = league::League().rules;
    const int real = rules.DatabasePlayerCount;
    if (real < 1) return;
    for (int e = real + 1; e <= kEntries; ++e) {
      records::PlayerRecord p = rules.DatabasePlayers[static_cast<std::size_t>((e - 1) % real + 1)];
      p.Set(records::player::RecordNumber, static_cast<std::int16_t>(e));
      rules.DatabasePlayers.push_back(p);
    }
    rules.DatabasePlayerCount = kEntries;
    pt::LoadTablePlayoffStats();
    ready = true;
  }
  bench::InstalledLeague league_{"player-table", "1927", "AL"};
};

void BM_PlayerTableDisplay(benchmark::State& state) {
  auto& t = BigTable::Get();
  if (!t.ready) {
    state.SkipWithError("the league could not be installed");
    return;
  }
  pt::Filters f = pt::FiltersFor(0, 1, 0);
  f.batMin = 0;
  int rows = 0;
  for (auto _ : state) rows = pt::DisplayData(f).Players();
  state.counters["rows"] = rows;
}
BENCHMARK(BM_PlayerTableDisplay)->Unit(benchmark::kMillisecond);

}  // namespace
