// The game screen's step between plays: a person's call of the home club's
// defence and what follows it until his next call, on the bundled 1927
// American League, through the game session the window plays a game with.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "devtools/season_import_commands.h"
#include "formulas/random.h"
#include "game/game_session.h"
#include "league/files/folders.h"
#include "league/files/startup.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "installed_league.h"
#include "support/test_dialogs.h"

namespace {

namespace fs = std::filesystem;
using namespace halvar;

class SessionSeason {
 public:
  static SessionSeason& Get() {
    static SessionSeason s;
    return s;
  }
  bool ready = false;

 private:
  SessionSeason() { ready = league_.ready; }
  bench::InstalledLeague league_{"session", "1927", "AL"};
};

// One person's call and the steps and pitches after it, to the next call;
// a game that ends is set up afresh outside the timing.
void BM_PersonsCallToTheNextCall(benchmark::State& state) {
  if (!SessionSeason::Get().ready) {
    state.SkipWithError("the season could not be set up");
    return;
  }
  std::uint64_t seed = 1927;
  auto session = std::make_unique<game::GameSession>();
  const auto fresh = [&] {
    session = std::make_unique<game::GameSession>();
    formulas::SeedRandom(seed++);
    session->SetUpExhibition(1, 2, game::Managed::Home);
    session->Activate();
    session->ConfirmPreferences();
    session->Activate();
  };
  fresh();
  for (auto _ : state) {
    if (session->Over() || !session->CallAwaited()) {
      state.PauseTiming();
      fresh();
      state.ResumeTiming();
    }
    session->CallButton(1);
    while (!session->Over() && !session->CallAwaited() && session->StepWatched()) {
    }
  }
}
BENCHMARK(BM_PersonsCallToTheNextCall)->Unit(benchmark::kMicrosecond);

}  // namespace
