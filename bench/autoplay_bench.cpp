// Speed of the autoplay: a whole bundled season played and posted on one
// core (every game set up, played through the step between plays and both
// clubs saved), in games a second. The "Posted" runs post every game as the
// program does (lines, leaders, record books, box and film files, about a
// week of dates committed at a time through the journal with one wait for the
// disk); the others use
// the tests' stand-in posting, which keeps only the schedule and won-lost, to
// show the game and the saves alone; the "Quiet" runs silence the announcer.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "devtools/season_import_commands.h"
#include "league/files/folders.h"
#include "league/files/startup.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "support/quiet_commentary.h"
#include "support/stand_in_posting.h"
#include "support/test_dialogs.h"

namespace {

using namespace halvar;

void PlaySeason(benchmark::State& state, const char* year, const char* folder, bool posted, bool quiet = false) {
  std::int64_t games = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::ResetAllState();
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("halvar-bench-autoplay-" + std::to_string(std::random_device{}()));
    fs::create_directories(root);
    platform::SetDriveRoot(root);
    halvar::testing::TestDialogs dialogs;
    std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), dialogs};
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    std::fflush(stdout);
    if (devtools::InstallSeasonCommand({"install-season", year}, HALVAR_SOURCE_DATA "/seasons") != 0 ||
        !league::SwitchLeague(league::SeasonsFolderPath() + folder)) {
      state.SkipWithError("the season could not be installed");
      dialogsBound.reset();
      break;
    }
    std::optional<halvar::testing::StandInPosting> standIn;
    if (!posted) standIn.emplace();
    std::optional<halvar::testing::QuietCommentary> silenced;
    if (quiet) silenced.emplace();
    season::Autoplay().Seeded = true;
    season::Autoplay().Seed = 1;
    state.ResumeTiming();
    const auto report = season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Season});
    state.PauseTiming();
    games += report.gamesPlayed;
    if (report.failed || report.gamesPlayed != report.gamesToPlay) {
      state.SkipWithError("the season was not played to its end");
      dialogsBound.reset();
      break;
    }
    dialogsBound.reset();
    platform::ResetAllState();
    std::error_code ec;
    fs::remove_all(root, ec);
    state.ResumeTiming();
  }
  state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kAvgIterations);
  state.counters["games_a_second"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}

void BM_AutoplaySeason1927(benchmark::State& state) { PlaySeason(state, "1927", "BB1927MajorLeagues", false); }
BENCHMARK(BM_AutoplaySeason1927)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_AutoplaySeason2019(benchmark::State& state) { PlaySeason(state, "2019", "BB2019MajorLeagues", false); }
BENCHMARK(BM_AutoplaySeason2019)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_AutoplaySeason1927Posted(benchmark::State& state) { PlaySeason(state, "1927", "BB1927MajorLeagues", true); }
BENCHMARK(BM_AutoplaySeason1927Posted)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_AutoplaySeason2019Posted(benchmark::State& state) { PlaySeason(state, "2019", "BB2019MajorLeagues", true); }
BENCHMARK(BM_AutoplaySeason2019Posted)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The same seasons with the announcer silenced: what the commentary costs.
void BM_AutoplaySeason2019Quiet(benchmark::State& state) {
  PlaySeason(state, "2019", "BB2019MajorLeagues", false, true);
}
BENCHMARK(BM_AutoplaySeason2019Quiet)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_AutoplaySeason2019PostedQuiet(benchmark::State& state) {
  PlaySeason(state, "2019", "BB2019MajorLeagues", true, true);
}
BENCHMARK(BM_AutoplaySeason2019PostedQuiet)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
