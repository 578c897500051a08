// The season rollover (statistics, results and injuries cleared after a copy
// of the league, one commit) of the bundled 2019 American League with a month
// of its season played, and with the whole season played; the played league
// is put back between runs.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <string>

#include "league/files/league_state.h"
#include "maintenance/season_reset.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "season/autoplay/autoplay_command.h"
#include "installed_league.h"

namespace {

using namespace halvar;
namespace fs = std::filesystem;

std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) files[e.path().filename().string()] = *platform::ReadWholeFile(e.path());
  return files;
}

// Rolls the played league over each iteration and puts its files back as
// they were between runs (the backup and any file the reset made removed).
void RollOverPlayed(benchmark::State& state, bool ready, bool played, const std::string& what) {
  if (!ready) {
    state.SkipWithError("the league could not be installed");
    return;
  }
  if (!played) {
    state.SkipWithError((what + " could not be played").c_str());
    return;
  }
  const fs::path folder = platform::HostPath(league::League().folders.LeagueFolder);
  const auto kept = Files(folder);
  maintenance::ResetOptions options;
  options.zeroStatistics = options.deleteInjuries = true;
  for (auto _ : state) {
    const auto out = maintenance::ResetLeague(options, std::time(nullptr));
    if (!out.done) {
      state.SkipWithError(out.message.c_str());
      return;
    }
    state.PauseTiming();
    fs::remove(out.backup.archive);
    for (const auto& e : fs::directory_iterator(folder))
      if (e.is_regular_file() && !kept.contains(e.path().filename().string())) fs::remove(e.path());
    for (const auto& [name, bytes] : kept) platform::WriteFileAtomically(folder / name, bytes);
    state.ResumeTiming();
  }
}

void BM_RolloverOfAPlayedMonth(benchmark::State& state) {
  static bench::InstalledLeague league{"rollover", "2019", "AL"};
  static const bool played = league.ready && season::AutoplayCommand({"autoplay", "--days", "30"}, 2019) == 0;
  RollOverPlayed(state, league.ready, played, "the month");
}
BENCHMARK(BM_RolloverOfAPlayedMonth)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RolloverOfAPlayedSeason(benchmark::State& state) {
  static bench::InstalledLeague league{"rollover-season", "2019", "AL"};
  static const bool played = league.ready && season::AutoplayCommand({"autoplay", "--season"}, 2019) == 0;
  RollOverPlayed(state, league.ready, played, "the season");
}
BENCHMARK(BM_RolloverOfAPlayedSeason)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
