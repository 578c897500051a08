// Leaders by date over a whole played season: the bundled 2019 American League
// played once with seeded chance and posted as the program posts it (box
// files included), then every box of the season summed and ranked.
#include <benchmark/benchmark.h>

#include "installed_league.h"
#include "reports/leaders/leaders_by_date.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"

namespace {

using namespace halvar;

struct PlayedSeason {
  bench::InstalledLeague installed{"leaders-by-date", "2019", "AL"};
  bool ready = false;
  PlayedSeason() {
    if (!installed.ready) return;
    season::Autoplay().Seeded = true;
    season::Autoplay().Seed = 1;
    const auto report = season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Season});
    ready = !report.failed && report.gamesPlayed == report.gamesToPlay && report.gamesPlayed > 0;
  }
};

void BM_LeadersByDateSeason2019(benchmark::State& state) {
  static PlayedSeason played;
  if (!played.ready) {
    state.SkipWithError("the 2019 season could not be installed and played");
    return;
  }
  const auto table = reports::leaders::LoadLeaderTable();
  if (!table) {
    state.SkipWithError("the player table could not be read");
    return;
  }
  reports::leaders::LeadersByDateChoice choice;
  choice.range = {3, 1, 10, 31};
  std::size_t rows = 0;
  for (auto _ : state) {
    std::string message;
    const auto leaders = reports::leaders::ComputeLeadersByDate(*table, choice, &message);
    if (!leaders) {
      state.SkipWithError(message.c_str());
      return;
    }
    rows += leaders->batting.rows.size() + leaders->pitching.rows.size();
  }
  benchmark::DoNotOptimize(rows);
  state.counters["rows"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LeadersByDateSeason2019)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
