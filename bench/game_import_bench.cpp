// The import of a month of games (the bundled 2019 American League's first
// thirty days, played, exported and carried back into the league as it stood
// before them) as one exchange file in one commit; the league is put back
// between runs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "exchange/exchange_file.h"
#include "exchange/game_import.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/startup.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "season/autoplay/autoplay_command.h"
#include "installed_league.h"

namespace {

using namespace halvar;
namespace fs = std::filesystem;

// Takes a copy in memory of the folder's files, name to bytes, for PutBack to restore. Subfolders
// are not entered, and lock and journal files are left out because they belong to the running
// program's file handling, not to the league's contents. Each file must be readable, as the result
// is used without a check.
std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && !name.ends_with(".lock") && !name.ends_with(".jnl"))
      files[name] = *platform::ReadWholeFile(e.path());
  }
  return files;
}

// Brings the folder back to the copy in two steps: files the copy does not know are deleted, then
// each known file is written again, changed or not. Lock and journal files are skipped here as in
// Files; otherwise they would count as unknown and be deleted.
void PutBack(const fs::path& folder, const std::map<std::string, std::string>& kept) {
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && !kept.contains(name) && !name.ends_with(".lock") && !name.ends_with(".jnl"))
      fs::remove(e.path());
  }
  for (const auto& [name, bytes] : kept) platform::WriteFileAtomically(folder / name, bytes);
}

void BM_ImportAMonthOfGames(benchmark::State& state) {
  static bench::InstalledLeague league{"game-import", "2019", "AL"};
  if (!league.ready) {
    state.SkipWithError("the league could not be installed");
    return;
  }
  // A copy of the name, since SwitchLeague is given it later and the league state it comes from
  // may change on the way.
  const std::string name = league::League().folders.LeagueFolder;
  const fs::path folder = platform::HostPath(name);
  // Must be taken before the month is played, as it is the state each import starts from. Being
  // static, it is not taken again if the function is called a second time.
  static const auto before = Files(folder);
  static std::string month;
  // The month is played and exported once; an empty string means that this is still to do.
  if (month.empty()) {
    if (season::AutoplayCommand({"autoplay", "--days", "30"}, 2019) != 0) {
      state.SkipWithError("the month could not be played");
      return;
    }
    // The scores are loaded first because ScoresCount sets the list of games to export: with a
    // count of 3 it holds 1, 2 and 3.
    league::LoadScores();
    std::vector<int> all;
    for (int n = 1; n <= league::League().schedule.ScoresCount; ++n) all.push_back(n);
    const exchange::ExportOutcome out = exchange::ExportGames(all, "Month");
    if (!out.written) {
      state.SkipWithError(out.message.c_str());
      return;
    }
    // The exchange file is kept as bytes because PutBack deletes from the folder what was not
    // there at the start.
    month = *platform::ReadWholeFile(out.path);
  }
  std::int64_t games = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The order matters: the files go back first, then the switch opens the league from them, and
    // the exchange file is written last, since PutBack would delete it.
    PutBack(folder, before);
    league::SwitchLeague(name);
    platform::WriteFileAtomically(folder / "Month.BBX", month);
    state.ResumeTiming();
    const exchange::FileImport done = exchange::ImportExchangeFile(folder / "Month.BBX");
    if (!done.committed) {
      state.SkipWithError(done.problems.empty() ? "not imported" : done.problems.front().c_str());
      return;
    }
    games += done.posted;
  }
  // Divided by the iterations, so three imports of the same month show the games of one.
  state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ImportAMonthOfGames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
