// The draft over the bundled 2019 season's players: one computer pick (the
// suggestion and its commit) and a whole 30-club, 26-round draft committed
// a round at a time.
#include <benchmark/benchmark.h>

#include "devtools/season_import_commands.h"
#include "draft/draft_order.h"
#include "draft/draft_run.h"
#include "draft/draft_state.h"
#include "draft/managers.h"
#include "draft/new_league.h"
#include "draft/pool.h"
#include "draft/suggestion.h"
#include "installed_league.h"

namespace {

using namespace halvar;
namespace lf = halvar::draft::log_fields;

// A new draft league of the whole 2019 season; `name` tells each one apart.
bool NewLeague(const std::string& name, int rounds) {
  // Both statics are set up on the first call and kept for the process, so later leagues skip the
  // installation. A failure is kept too: from then on the function returns false at once.
  static bench::InstalledLeague installed{"draft", "2019", "AL"};
  static const bool whole =
      installed.ready && devtools::InstallSeasonCommand({"install-season", "2019"}, HALVAR_SOURCE_DATA "/seasons") == 0;
  if (!whole) return false;
  draft::NewLeagueOptions o;
  o.name = name;
  o.year = 2019;
  o.teamsFrom = "BB2019MajorLeagues";
  o.playersFrom = "BB2019MajorLeagues";
  // The steps depend on their order, and the first to fail ends the chain. The log is read only
  // once the league exists, and the settings below go into that log in memory until WriteDraftLog
  // saves them.
  if (!draft::CreateNewDraftLeague(o).done || !draft::ReadDraftLog() || !draft::LoadAgents()) return false;
  auto& log = draft::Draft().Log;
  log.Set(lf::RoundCount, rounds);
  log.Set(lf::PauseMode, lf::kPauseAfterDraft);
  draft::FillOrderByCity();
  // With a computer manager at each active club, ContinueDraft can go from the first round to the
  // last without a person choosing.
  draft::AllActiveClubs(lf::kComputerManager);
  return draft::WriteDraftLog();
}

// Each iteration uses up one pick of the same league, so the league must hold more picks than
// there are iterations: 30 clubs over 50 rounds give 1500, against the 300 run here.
void BM_DraftComputerPick(benchmark::State& state) {
  if (!NewLeague("DraftPick", 50)) {
    state.SkipWithError("the draft league could not be made");
    return;
  }
  // A reference to the shared draft state: the scan and the suggestion leave their results there,
  // and MakePick is given them from it.
  auto& d = draft::Draft();
  for (auto _ : state) {
    draft::ScanForOpenPick();
    // Team number 0 after the scan means that no open pick was found.
    if (d.DraftTeamNumber == 0) {
      state.SkipWithError("the draft ran out of picks");
      return;
    }
    draft::ComputerSuggestPlayer();
    if (draft::MakePick(d.DraftRound, d.DraftPick, d.DraftTeamNumber, d.SuggestedPlayer) != draft::Placement::Placed) {
      state.SkipWithError("the pick was not made");
      return;
    }
  }
}
BENCHMARK(BM_DraftComputerPick)->Unit(benchmark::kMillisecond)->Iterations(300);

// A finished draft can't be run again, so each iteration makes a new league under its own name
// (DraftWhole1, DraftWhole2) with the timer stopped; only ContinueDraft is measured.
void BM_DraftWhole2019(benchmark::State& state) {
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!NewLeague("DraftWhole" + std::to_string(++n), 26)) {
      state.SkipWithError("the draft league could not be made");
      return;
    }
    state.ResumeTiming();
    const draft::RunResult r = draft::ContinueDraft();
    if (r.stop != draft::RunStop::Complete) {
      state.SkipWithError(r.message.c_str());
      return;
    }
  }
}
BENCHMARK(BM_DraftWhole2019)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
