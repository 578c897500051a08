// Speed of posting one finished game: both club saves with every file the
// posting writes, staged and committed, for seeded computer games of the
// bundled 1927 American League played with simple result procedures.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "devtools/season_import_commands.h"
#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "engine/pitch/result_dispatch.h"
#include "engine/pitch/step_view.h"
#include "formulas/random.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "league/loader/team_saver.h"
#include "league/files/team_slots.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "season/posting/post_game.h"
#include "support/stub_results.h"
#include "support/test_dialogs.h"
#include "season/setup/off_schedule_game.h"

namespace {

namespace fs = std::filesystem;
using namespace halvar;

// Holds the installed league in a temporary folder and plays games on it for the posting
// benchmark. It is built on the first Get(), and ready becomes true only after the last setup
// step.
class PostingSeason {
 public:
  static PostingSeason& Get() {
    static PostingSeason s;
    return s;
  }
  bool ready = false;

  // Plays club 5 at club 1 to the end and leaves the game unposted in the global state, where
  // SaveSlot picks it up. Returns false if the setup is refused or the headless game returns a
  // negative number.
  bool FinishedGame() {
    // The saves are timed here: the game's end leaves them to its driver.
    if (!season::SetUpOffScheduleGame({.visitor = 5, .home = 1, .reviewRosters = true}).Ok()) return false;
    // The game type is held in two places; the chained assignment keeps them equal, and it comes
    // after the setup and before play.
    league::League().teams.GameType = engine::TheGame().GameType = league::GameKind::League;
    static engine::DispatchStandIns standIns;
    standIns.EmptyAll();
    testing::PutStubResultProcedures(standIns);
    // The seam is bound to this local, so the replacement covers the whole headless game and ends
    // when the function returns.
    const platform::ScopedSeam drawn(engine::step_seam::FindResult, testing::DrawPlateAppearance);
    return engine::PlayHeadlessGame() >= 0;
  }

 private:
  PostingSeason() {
    platform::ResetAllState();
    static testing::TestDialogs dialogs;
    std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    root_ = fs::temp_directory_path() / ("halvar-bench-posting-" + std::to_string(std::random_device{}()));
    fs::create_directories(root_);
    // The drive root is set before the program is loaded and the season installed, so that their
    // paths resolve under the temporary folder.
    platform::SetDriveRoot(root_);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    std::fflush(stdout);
    if (devtools::InstallSeasonCommand({"install-season", "1927", "AL"}, HALVAR_SOURCE_DATA "/seasons") != 0) return;
    league::SwitchLeague(league::SeasonsFolderPath() + "BB1927AmericanLeague");
    ready = true;
  }
  // Runs at program exit, since the fixture is a static. The non-throwing overload matters here,
  // because an exception leaving a destructor would end the process.
  ~PostingSeason() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  fs::path root_;
};

bool SaveSlot(int slot) {
  return season::PostSideOfGame(season::GameInHand(), slot);
}

void BM_PostOneGame(benchmark::State& state) {
  PostingSeason& season = PostingSeason::Get();
  if (!season.ready) {
    state.SkipWithError("the season could not be set up");
    return;
  }
  // Seeded once per call and not per game: successive iterations play different games, but the
  // sequence starts from the same point each time.
  formulas::SeedRandom(1927);
  for (auto _ : state) {
    // Playing the game is kept off the clock; the two SaveSlot calls are what is measured. The
    // league is not put back in between, so each game is posted on top of the earlier ones.
    state.PauseTiming();
    if (!season.FinishedGame()) {
      state.SkipWithError("a game could not be played to its end");
      // SkipWithError does not leave the loop by itself, so the break is needed.
      break;
    }
    state.ResumeTiming();
    if (!SaveSlot(1) || !SaveSlot(2)) {
      state.SkipWithError("the game could not be posted");
      break;
    }
  }
  // One item is one game, with both of its sides posted.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PostOneGame)->Unit(benchmark::kMillisecond);

}  // namespace
