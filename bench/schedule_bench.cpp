// Speed of loading a full schedule, with its repairs and start orders.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "platform/state_reset.h"

namespace {
namespace sg = halvar::records::schedule_game;

// Writes a made-up schedule of as many games as the argument says, then times LoadSchedule reading
// that same file over and over.
void BM_LoadFullSchedule(benchmark::State& state) {
  namespace fs = std::filesystem;
  using namespace halvar;
  fs::path root = fs::temp_directory_path() / "halvar-bench-schedule";
  fs::create_directories(root / "C");
  platform::ResetAllState();
  platform::SetDriveRoot(root);
  auto& l = league::League();
  l.folders.ProgramFolder = "C:\\Halvar";
  l.folders.LeagueFolder = "C:\\Seasons\\Bench\\";
  // The games below use team numbers 1 to 30, so these table entries are filled in and marked
  // active before the load.
  for (int t = 1; t <= 30; ++t) {
    l.teams.TeamTable[t].Set(records::team::Year, 1995);
    l.teams.TeamTable[t].Set(records::team::Active, 1);
  }
  // Games that need no repair: dates, pairings, lights and some results.
  std::string file;
  int games = static_cast<int>(state.range(0));
  for (int i = 0; i < games; ++i) {
    records::ScheduleGameRecord g;
    g.Set(sg::VisitorTeam, 1 + i % 30);
    // The home team is the visitor shifted by 1 to 29 places round the 30 teams, so the two never
    // meet: game 29 is team 30 at team 1, and game 30 is team 1 at team 3.
    g.Set(sg::HomeTeam, 1 + (i % 30 + 1 + (i / 30) % 29) % 30);  // never the visitor
    // Months run from 4 to 9 and change every 450 games; game 2700 starts again at month 4.
    g.Set(sg::Month, 4 + (i / 450) % 6);
    // Fifteen games share a day, and days stop at 28 so that each date exists in any month. Game
    // 449 wraps to day 2, so the file is not in date order.
    g.Set(sg::Day, 1 + (i / 15) % 28);
    g.Set(sg::GameOfDay, 1);
    // One game in three has status "P" and one in four is a day game, so the loader meets mixed
    // records.
    g.Set(sg::Status, i % 3 ? "U" : "P");
    g.Set(sg::DayNight, i % 4 ? "N" : "D");
    g.Set(sg::ParkNumber, sg::kHomePark);
    g.Set(sg::FormatMark, sg::kParkUpgraded);
    file.append(reinterpret_cast<const char*>(g.bytes.data()), g.bytes.size());
  }
  fs::path host = platform::HostPath(l.folders.LeagueFolder);
  fs::create_directories(host);
  platform::WriteFileAtomically(host / "SKED.SKD", file);
  for (auto _ : state) {
    league::LoadSchedule();
    benchmark::DoNotOptimize(l.schedule.GameStartOrder);
  }
  fs::remove_all(root);
}
BENCHMARK(BM_LoadFullSchedule)->Arg(2430)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
