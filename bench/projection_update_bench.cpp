// A projection update of 5000 records over a league whose player file holds
// 32000 (near the most a roster's record numbers can name): every update
// record refreshes one player (no club is loaded), and the whole update is
// one commit. Each round starts from the same files.
#include <benchmark/benchmark.h>

#include <string>

#include "installed_league.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/player_record.h"
#include "rosters/tools/projection_update.h"

namespace {

using namespace halvar;
namespace player = records::player;

constexpr int kPlayers = 32000;
constexpr int kUpdates = 5000;

void BM_ProjectionUpdate(benchmark::State& state) {
  static bench::InstalledLeague league("projection", "1927", "AL");
  if (!league.ready) {
    state.SkipWithError("the 1927 season could not be installed");
    return;
  }
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  const auto file = folder / std::string(player::kFileName);
  // The league's own players, then free agents up to 32000 records.
  std::string players = platform::ReadWholeFile(file).value_or("");
  const int own = static_cast<int>(players.size() / player::kRecordLength);
  std::string update;
  for (int n = own + 1; n <= kPlayers; ++n) {
    records::PlayerRecord p;
    p.Set(player::FirstName, "Free");
    p.Set(player::LastName, "Agent" + std::to_string(n));
    p.Set(player::TeamNumber, 99);
    p.Set(player::RecordNumber, n);
    players.append(reinterpret_cast<const char*>(p.bytes.data()), p.bytes.size());
    if (n > kPlayers - kUpdates) {
      p.RealBattingTotals().Set(records::batting_line::AtBats, 100 + n % 400);
      update.append(reinterpret_cast<const char*>(p.bytes.data()), p.bytes.size());
    }
  }
  platform::WriteFileAtomically(folder / "BENCHUPDATE.txt", update);
  int refreshed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::WriteFileAtomically(file, players);
    state.ResumeTiming();
    const auto out = rosters::tools::UpdateProjection(folder / "BENCHUPDATE.txt", [] { return false; });
    if (!out.done) {
      state.SkipWithError(out.message.c_str());
      return;
    }
    refreshed = out.refreshed;
    benchmark::DoNotOptimize(out);
  }
  state.counters["players refreshed"] = refreshed;
}
BENCHMARK(BM_ProjectionUpdate)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
