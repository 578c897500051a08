// The box score search over a whole played 2019 season, and one box page
// laid out from a posted game's text.
#include <benchmark/benchmark.h>

#include "installed_league.h"
#include "reports/box_pages.h"
#include "reports/box_search.h"
#include "reports/box_view.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"

namespace halvar::bench {
namespace {

// Both leagues of 2019, every game played once for the run.
bool PlayedSeason() {
  static InstalledLeague league("box-search", "2019", "");
  static const bool played = [] {
    if (!league.ready) return false;
    season::Autoplay().Seeded = true;
    season::Autoplay().Seed = 2019;
    const auto report = season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Season});
    return !report.failed && report.gamesPlayed > 2000;
  }();
  return played;
}

void BM_SearchAWholeSeason(benchmark::State& state) {
  if (!PlayedSeason()) {
    state.SkipWithError("the 2019 season could not be played");
    return;
  }
  reports::BoxSearchCriteria c;
  c.items = {{"HR", "2"}, {"Team-R", "10"}};
  c.oneOrMore = true;
  c.teamListNumbers = reports::SearchTeamListNumbers();
  for (auto _ : state) benchmark::DoNotOptimize(reports::RunBoxSearch(c).matches);
}
BENCHMARK(BM_SearchAWholeSeason)->Unit(benchmark::kMillisecond);

void BM_LayOutABoxPage(benchmark::State& state) {
  if (!PlayedSeason()) {
    state.SkipWithError("the 2019 season could not be played");
    return;
  }
  reports::BoxView view = reports::LoadBoxView(1);
  if (!view.ok) {
    state.SkipWithError("the first box could not be read");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(reports::BuildBoxPage(view.input, "Complete").cells.size());
}
BENCHMARK(BM_LayOutABoxPage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halvar::bench
