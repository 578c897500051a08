// Speed of the opening page's activation on the bundled 2019 season: the
// refresh of the standings and the upcoming games (each game's two clubs
// loaded and lined up for its probable starters), the statistic tables read
// from the player files, and the layout of both panels.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <random>

#include "devtools/season_import_commands.h"
#include "formulas/random.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "opening/league_upkeep.h"
#include "opening/news_panel.h"
#include "opening/news_tables.h"
#include "opening/page_layout.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "season/playoffs/playoffs_command.h"
#include "support/test_dialogs.h"

namespace {

namespace fs = std::filesystem;
using namespace halvar;

void BM_OpeningPageUpcoming(benchmark::State& state) {
  platform::ResetAllState();
  testing::TestDialogs quiet;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), quiet};
  const fs::path root = fs::temp_directory_path() / ("halvar-bench-opening-" + std::to_string(std::random_device{}()));
  platform::SetDriveRoot(root);
  formulas::SeedRandom(1);
  league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
  if (devtools::InstallSeasonCommand({"install-season", "2019"}, HALVAR_SOURCE_DATA "/seasons") != 0) {
    state.SkipWithError("the bundled season could not be installed");
    return;
  }
  std::string folder;
  for (const auto& entry : fs::directory_iterator(platform::HostPath(league::SeasonsFolderPath())))
    if (entry.path().filename().string().starts_with("BB2019")) folder = entry.path().filename().string();
  league::SwitchLeague(league::SeasonsFolderPath() + folder);
  opening::RunLeagueUpkeep();
  const auto& clubs = league::League().teams.TeamTable;
  for (auto _ : state) {
    const opening::NewsModel model = opening::BuildNewsModel(2);
    const auto layout = opening::LayoutNewsPanel(model.standings, model.grid,
                                                 std::span<const records::TeamRecord>(clubs.data(), clubs.size()),
                                                 7620, 8957);
    const opening::NewsTables tables = opening::BuildNewsTables();
    const opening::SnapshotPage snapshot = opening::BuildSnapshotPage(tables, "Snapshot", 7620, 8957);
    benchmark::DoNotOptimize(layout.labels.data());
    benchmark::DoNotOptimize(snapshot.labels.data());
  }
  dialogsBound.reset();
  platform::ResetAllState();
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_OpeningPageUpcoming)->Unit(benchmark::kMillisecond);

// Each snapshot page painted from the statistic tables of the refresh, on the
// bundled 2019 season with its seeded postseason played (the playoff page
// reads its file and builds its tables each time).
struct PlayedPostseason {
  fs::path root;
  bool ready = false;
  PlayedPostseason() {
    platform::ResetAllState();
    dialogsBound_.emplace(platform::DialogsBinding(), quiet);
    root = fs::temp_directory_path() / ("halvar-bench-pages-" + std::to_string(std::random_device{}()));
    platform::SetDriveRoot(root);
    formulas::SeedRandom(1);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    if (devtools::InstallSeasonCommand({"install-season", "2019"}, HALVAR_SOURCE_DATA "/seasons") != 0) return;
    std::string folder;
    for (const auto& entry : fs::directory_iterator(platform::HostPath(league::SeasonsFolderPath())))
      if (entry.path().filename().string().starts_with("BB2019")) folder = entry.path().filename().string();
    league::SwitchLeague(league::SeasonsFolderPath() + folder);
    ready = season::PlayoffsCommand({"playoffs", "seed", "1", "--top", "HOU", "NYA", "MIN", "OAK", "TBA", "--bottom", "LAN",
                                     "ATL", "SLN", "WAS", "MIL"}, std::nullopt) == 0 &&
            season::PlayoffsCommand({"playoffs", "pair", "1", "--rounds", "1,5,7,7"}, std::nullopt) == 0 &&
            season::PlayoffsCommand({"playoffs", "play"}, 2019) == 0;
  }
  ~PlayedPostseason() {
    dialogsBound_.reset();
    platform::ResetAllState();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  testing::TestDialogs quiet;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;
};

void BM_SnapshotPage(benchmark::State& state) {
  static PlayedPostseason league;
  if (!league.ready) return state.SkipWithError("the postseason could not be played");
  const opening::NewsTables tables = opening::BuildNewsTables();
  const char* name = opening::kSnapshotPages[state.range(0)];
  state.SetLabel(name);
  for (auto _ : state) {
    const opening::SnapshotPage page = opening::BuildSnapshotPage(tables, name, 7620, 8957);
    benchmark::DoNotOptimize(page.labels.data());
  }
}
BENCHMARK(BM_SnapshotPage)->DenseRange(0, std::size(opening::kSnapshotPages) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
