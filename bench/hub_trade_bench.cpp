// The league hub's list rebuilt (the tables reloaded and the boxes worked
// out, as every activation does) and a one-player trade committed, on the
// bundled 2019 American League.
#include <benchmark/benchmark.h>

#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "rosters/hub/hub_list.h"
#include "rosters/transactions/trade.h"
#include "installed_league.h"

namespace {

using namespace halvar;

bench::InstalledLeague& League() {
  static bench::InstalledLeague league{"hub", "2019", "AL"};
  return league;
}

void BM_HubListRebuild(benchmark::State& state) {
  if (!League().ready) {
    state.SkipWithError("the league could not be installed");
    return;
  }
  int boxes = 0;
  for (auto _ : state) {
    const rosters::hub::HubList h = rosters::hub::BuildTeamList();
    boxes += h.labelTeams[1];
  }
  benchmark::DoNotOptimize(boxes);
}
BENCHMARK(BM_HubListRebuild)->Unit(benchmark::kMillisecond);

// Trades the first player of one club to the next and back, one commit
// each; every trade leaves a former-player record behind, so the clubs fill
// slowly, as a season of trades would.
void BM_OnePlayerTrade(benchmark::State& state) {
  if (!League().ready) {
    state.SkipWithError("the league could not be installed");
    return;
  }
  constexpr int kA = 21, kB = 22;
  int from = kA, to = kB;
  for (auto _ : state) {
    state.PauseTiming();
    if (!rosters::LoadClubInto(from, 1)) {
      state.SkipWithError("the club could not be loaded");
      return;
    }
    int place = 0;
    for (int p = 1; p <= 100 && place == 0; ++p)
      if (league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)].Get(records::player::TeamNumber) == from) place = p;
    state.ResumeTiming();
    const auto out = rosters::TradePlayers({.fromTeam = from, .places = {place}, .toTeam = to});
    if (!out.done) {
      state.SkipWithError(out.message.c_str());
      return;
    }
    std::swap(from, to);
  }
}
BENCHMARK(BM_OnePlayerTrade)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
