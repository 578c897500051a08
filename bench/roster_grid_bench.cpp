// The roster window's grid fill a tab change waits for: each upper tab and
// the depth charts over the 2019 Houston club of the bundled American League.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "devtools/season_import_commands.h"
#include "engine/pitch/game_setup.h"
#include "league/files/folders.h"
#include "league/files/startup.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "rosters/depth_displays.h"
#include "rosters/roster_displays.h"
#include "rosters/roster_form_charts.h"
#include "rosters/roster_form_daily.h"
#include "rosters/team_tab.h"
#include "installed_league.h"
#include "support/test_dialogs.h"

namespace {

namespace fs = std::filesystem;
using namespace halvar;

constexpr int kHouston = 21;

// Keeps one club loaded in slot 1 for all the benchmarks below, which pass the same slot and club
// number to the builders.
class RosterClub {
 public:
  static RosterClub& Get() {
    static RosterClub c;
    return c;
  }
  bool ready = false;

 private:
  // The && stops a club from being loaded out of a league that failed to install. league_ is
  // already built here, because member initializers run before the constructor's body.
  RosterClub() { ready = league_.ready && engine::LoadGameClub(1, kHouston); }
  bench::InstalledLeague league_{"roster", "2019", "AL"};
};

// Measures one tab per run; the benchmark argument is the tab's index, both for the view and for
// its label in kRosterTabs.
void BM_RosterGridFill(benchmark::State& state) {
  if (!RosterClub::Get().ready) {
    state.SkipWithError("the club could not be loaded");
    return;
  }
  rosters::RosterView view;
  view.team = kHouston;
  view.tab = static_cast<int>(state.range(0));
  view.displayMonth = 5;
  view.displayDay = 1;
  view.sortColumn = 3;
  view.sortOrder = rosters::kSortAscending;
  std::size_t rows = 0;
  for (auto _ : state) {
    const rosters::RosterGridResult r = rosters::BuildRosterGrid(view);
    // Rows are summed over the iterations and divided by their number at the end, so 40 rows in
    // each of 1000 builds are reported as 40, not 40000.
    rows += r.grid.rows.size();
    benchmark::DoNotOptimize(r.grid.rows.data());
  }
  state.SetLabel(std::string(rosters::kRosterTabs[static_cast<std::size_t>(view.tab)]));
  state.counters["rows"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
}
// DenseRange includes both ends, so tabs 0 to 7 and then tab 12 give nine runs. A new argument
// must be a valid index into kRosterTabs.
BENCHMARK(BM_RosterGridFill)->DenseRange(0, 7)->Arg(12)->Unit(benchmark::kMicrosecond);

void BM_DepthChartsFill(benchmark::State& state) {
  if (!RosterClub::Get().ready) {
    state.SkipWithError("the club could not be loaded");
    return;
  }
  for (auto _ : state) {
    // Building the charts anew is the whole measured step; the club itself stays loaded from one
    // iteration to the next.
    const rosters::DepthCharts charts = rosters::BuildDepthCharts(1, kHouston, 1, 0);
    benchmark::DoNotOptimize(charts.rotation.rows.data());
  }
}
BENCHMARK(BM_DepthChartsFill)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Uses the club loaded by RosterClub, so the time covers building the tab and not reading the club
// in.
void BM_TeamTabFill(benchmark::State& state) {
  if (!RosterClub::Get().ready) {
    state.SkipWithError("the club could not be loaded");
    return;
  }
  for (auto _ : state) {
    const rosters::TeamTab tab = rosters::BuildTeamTab(1, kHouston);
    benchmark::DoNotOptimize(tab.batting.rows.data());
  }
}
BENCHMARK(BM_TeamTabFill)->Unit(benchmark::kMicrosecond);

// The daily-lineups page: the game list, then one game's slots with the
// planned starts counted over the whole schedule.
void BM_DailyLineupsFill(benchmark::State& state) {
  if (!RosterClub::Get().ready) {
    state.SkipWithError("the club could not be loaded");
    return;
  }
  for (auto _ : state) {
    const rosters::DailyLineupGames games = rosters::BuildDailyLineupGames(1, kHouston);
    // The choice has to come before the slots are built: the next call receives only the slot and
    // club, so the chosen game reaches it through shared state.
    rosters::ChooseDailyGame(games, 0);
    const rosters::DailySlotList slots = rosters::DisplayDailyStartsByPosition({1, kHouston});
    benchmark::DoNotOptimize(slots.lines.data());
  }
}
BENCHMARK(BM_DailyLineupsFill)->Unit(benchmark::kMicrosecond);

// A lineup-rule click: both manager records in one journal commit.
void BM_LineupRuleCommit(benchmark::State& state) {
  if (!RosterClub::Get().ready) {
    state.SkipWithError("the club could not be loaded");
    return;
  }
  // Flipped before each write so that successive commits carry a different value; the first one
  // turns the rule on. An even number of iterations ends with it off.
  bool on = false;
  for (auto _ : state) {
    on = !on;
    // A refused write ends the benchmark at once, so failed commits do not enter the average as
    // fast ones.
    if (!rosters::SetLineupRule({1, kHouston}, rosters::LineupRule::SubForTiredCatchers, on)) {
      state.SkipWithError("the rule was not written");
      return;
    }
  }
}
BENCHMARK(BM_LineupRuleCommit)->Unit(benchmark::kMillisecond);

}  // namespace
