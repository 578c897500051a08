// Speed of the pitch step: steps per second (a plate appearance each) of a
// computer game of the bundled 1927 American League, with the real result
// finder and simple result procedures that move runners, outs and runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "devtools/season_import_commands.h"
#include "engine/manager/next_play.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "engine/pitch/pitch_step.h"
#include "formulas/random.h"
#include "engine/pitch/result_dispatch.h"
#include "engine/results/hits/hits.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
#include "support/test_dialogs.h"
#include "support/stub_results.h"
#include "platform/state_reset.h"
#include "season/setup/off_schedule_game.h"

namespace {

namespace fs = std::filesystem;
using namespace halvar;

// The real hit results in place of the simple ones (the second benchmark).
bool gRealHits = false;

void RegisterSimpleResults() {
  using enum engine::ResultCode;
  static engine::DispatchStandIns standIns;
  standIns.EmptyAll();
  testing::PutStubResultProcedures(standIns);
  constexpr engine::ResultCode kHits[] = {Single, Double, Triple, HomeRun};
  if (gRealHits) standIns.PutBuiltIn(kHits);
}

// Installs the season once; each game is set up again when the last one ended.
class Season {
 public:
  static Season& Get() {
    static Season s;
    return s;
  }
  bool ready = false;

  bool NewGame() {
    if (!season::SetUpOffScheduleGame({.visitor = 5, .home = 1, .reviewRosters = true}).Ok()) return false;
    RegisterSimpleResults();
    return true;
  }

 private:
  Season() {
    platform::ResetAllState();
    static testing::TestDialogs dialogs;
    std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    root_ = fs::temp_directory_path() / ("halvar-bench-step-" + std::to_string(std::random_device{}()));
    fs::create_directories(root_);
    platform::SetDriveRoot(root_);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    std::fflush(stdout);
    if (devtools::InstallSeasonCommand({"install-season", "1927", "AL"}, HALVAR_SOURCE_DATA "/seasons") != 0) return;
    league::SwitchLeague(league::SeasonsFolderPath() + "BB1927AmericanLeague");
    ready = NewGame();
  }
  ~Season() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  fs::path root_;
};

// Keeps a game going where the half-inning end does not take over: the side
// with three outs gives way.
void EndHalfInningIfLeft() {
  auto& g = engine::TheGame();
  if (g.Outs < 3) return;
  g.Outs = 0;
  g.RunnerOnBase = {};
  g.BasesOccupied.clear();
  if (g.BattingSide == 2) g.Inning = g.Inning < 9 ? g.Inning + 1 : 1;
  std::swap(g.BattingSide, g.FieldingSide);
}

// Argument 1 turns the league's replay reviews on: every step then keeps the
// play for a review to take back, the players of every hit with it.
void PlaySteps(benchmark::State& state, bool realHits) {
  Season& season = Season::Get();
  gRealHits = realHits;
  if (!season.ready || !season.NewGame()) {
    state.SkipWithError("the season could not be set up");
    return;
  }
  league::League().rules.LeagueRules.Set(records::league_rules::AllowReplayReviews,
                                         static_cast<std::uint8_t>(state.range(0)));
  formulas::SeedRandom(1927);
  for (auto _ : state) {
    engine::PlayNextPitch();
    state.PauseTiming();
    if (engine::TheGame().GameOver) {
      if (!season.NewGame()) {
        state.SkipWithError("a new game could not be set up");
        break;
      }
    } else {
      EndHalfInningIfLeft();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PitchStep(benchmark::State& state) { PlaySteps(state, false); }
BENCHMARK(BM_PitchStep)->Arg(0)->Arg(1);

// The same with the real singles, doubles, triples and home runs.
void BM_PitchStepWithHitResults(benchmark::State& state) { PlaySteps(state, true); }
BENCHMARK(BM_PitchStepWithHitResults)->Arg(0);

// One call's review of the fielding side's defence between two computer
// managers, as every call of a game makes it: the game is played into the
// fourth inning first, so the review meets a lineup in play with every place
// held (its common case) and the draws it makes as they fall there.
void BM_DefenceReview(benchmark::State& state) {
  Season& season = Season::Get();
  gRealHits = true;
  if (!season.ready || !season.NewGame()) {
    state.SkipWithError("the season could not be set up");
    return;
  }
  formulas::SeedRandom(1927);
  auto& g = engine::TheGame();
  while (!g.GameOver && g.Inning < 4) {
    engine::PlayNextPitch();
    EndHalfInningIfLeft();
  }
  if (g.GameOver || !g.GameUnderway) {
    state.SkipWithError("the game ended before the fourth inning");
    return;
  }
  if (g.ManagerKind[1] != league::ManagerKind::Computer || g.ManagerKind[2] != league::ManagerKind::Computer) {
    state.SkipWithError("the game's sides are not both the computer's");
    return;
  }
  for (auto _ : state) engine::ReviewComputerLineups();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DefenceReview);

// A whole game played through the chain of steps between plays and pitches.
void BM_HeadlessGame(benchmark::State& state) {
  Season& season = Season::Get();
  if (!season.ready) {
    state.SkipWithError("the season could not be set up");
    return;
  }
  formulas::SeedRandom(1927);
  std::int64_t pitches = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!season.NewGame()) {
      state.SkipWithError("a new game could not be set up");
      break;
    }
    state.ResumeTiming();
    pitches += engine::PlayHeadlessGame(5000);
  }
  state.counters["pitches"] = benchmark::Counter(static_cast<double>(pitches), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeadlessGame)->Unit(benchmark::kMillisecond);

}  // namespace
