// Speed of the team load and the team saver on a small league: one club of
// forty players among two thousand player records, each with its extra,
// playoff and pitch-count records and a manager record.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "formulas/random.h"
#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "league/files/team_slots.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/manager_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "rosters/roster_form_moves.h"
#include "rosters/roster_form_state.h"
#include "support/test_dialogs.h"
#include "platform/state_reset.h"

namespace {

namespace fs = std::filesystem;
using namespace halvar;

// Writes a small league to a temporary folder, then measures loading a club into team slot 1,
// saving it from there, and creating and deleting a player on it. Each benchmark builds its own
// fixture, which resets the program's state, writes the files and removes them when it ends. The
// slot is the shared state between the calls: a load fills it, and a save or roster move works on
// what it holds.
constexpr int kClub = 1;
constexpr int kRosterSize = 40;
constexpr int kPlayerRecords = 2000;
constexpr const char* kLeagueFolder = "C:\\vantrel-data\\baseball\\Seasons\\Bench Club League\\";

// The result depends on the drive root, so this is called only after WriteLeague has set it.
fs::path LeagueFile(std::string_view word) { return platform::HostPath(platform::JoinWindows(kLeagueFolder, word)); }

records::PlayerRecord MakePlayer(int number, int club) {
  namespace player = records::player;
  namespace bl = records::batting_line;
  namespace pl = records::pitching_line;
  records::PlayerRecord p;
  p.Set(player::LastName, "Player" + std::to_string(number));
  p.Set(player::FirstName, "Bench");
  p.Set(player::TeamNumber, club);
  p.Set(player::Bats, "R");
  p.Set(player::Throws, "R");
  p.Set(player::Age, 27);
  p.Set(player::Year, 1990);
  p.Set(player::League, 1);
  p.Set(player::RecordNumber, number);
  // The availability window covers the whole year, January 1 to December 31.
  p.Set(player::AvailableFromMonth, 1);
  p.Set(player::AvailableFromDay, 1);
  p.Set(player::AvailableToMonth, 12);
  p.Set(player::AvailableToDay, 31);
  p.Batting(1).Set(bl::AtBats, 120);
  p.Batting(1).Set(bl::Hits, 33);
  p.Batting(4).Set(bl::AtBats, 360);
  p.Batting(4).Set(bl::Hits, 98);
  p.RealBattingTotals().Set(bl::AtBats, 480);
  p.RealBattingTotals().Set(bl::Hits, 131);
  // Every third player also pitches, which puts 13 pitchers (3, 6, ... 39) among the club's forty.
  // Their 540 outs make 180 innings.
  if (number % 3 == 0) {
    p.Pitching(1).Set(pl::Games, 30);
    p.Pitching(1).Set(pl::OutsPitched, 540);
    p.Pitching(1).Set(pl::BattersFaced, 780);
  }
  return p;
}

// Writes the league folder once; the club sits in slot 1 afterwards.
void WriteLeague(const fs::path& root) {
  // Comes first because the HostPath calls below resolve against this root.
  platform::SetDriveRoot(root);
  auto& f = league::League().folders;
  f.ProgramFolder = "C:\\Halvar";
  f.DataDrive = "C:";
  f.LeagueFolder = kLeagueFolder;
  fs::create_directories(platform::HostPath(f.LeagueFolder));
  fs::create_directories(platform::HostPath(f.ProgramFolder));

  namespace team = records::team;
  records::TeamRecord club;
  club.Set(team::City, "Benchton");
  club.Set(team::Nickname, "Timers");
  club.Set(team::Year, 1990);
  club.Set(team::League, 1);
  club.Set(team::Active, 1);
  club.Set(team::Abbreviation, "BEN");
  club.Set(team::LogoName, "Benchton.jpg");
  club.Set(team::Wins, 10);
  club.Set(team::Losses, 8);
  // Roster place n points at player record n, which is why the first forty records written below
  // must belong to this club.
  for (int place = 1; place <= kRosterSize; ++place) club.Set(team::RosterRecordNumbers, place, place);
  platform::RecordFile teams(LeagueFile(team::kFileName), records::TeamRecord::kRecordLength);
  teams.Write(kClub, club.span());

  platform::RecordFile players(LeagueFile(records::player::kFileName), records::PlayerRecord::kRecordLength);
  platform::RecordFile extras(LeagueFile(records::player_extra::kFileName), records::PlayerExtraRecord::kRecordLength);
  platform::RecordFile playoffs(LeagueFile(records::playoff_stats::kFileName),
                                records::PlayoffStatsRecord::kRecordLength);
  platform::RecordFile pitches(LeagueFile(records::pitch_count::kFileName), records::PitchCountRecord::kRecordLength);
  records::PlayerExtraRecord extra;
  records::PlayoffStatsRecord playoff;
  records::PitchCountRecord calendar;
  for (int n = 1; n <= kPlayerRecords; ++n) {
    // The remaining players are spread over clubs 2 to 21, never club 1: record 41 goes to club 3
    // and record 60 to club 2.
    players.Write(n, MakePlayer(n, n <= kRosterSize ? kClub : 2 + n % 20).span());
    // The companion files share the player's record number, so record n in each of them belongs to
    // player n. One blank record serves for all.
    extras.Write(n, extra.span());
    playoffs.Write(n, playoff.span());
    pitches.Write(n, calendar.span());
  }
  records::ManagerRecord manager;
  manager.Set(records::manager::TimeZoneMarker, 55);
  platform::RecordFile managers(LeagueFile(records::manager::kFileName), records::ManagerRecord::kRecordLength);
  managers.Write(records::manager::ManagerRecordNumber(kClub), manager.span());
}

// Holds the league for one benchmark. The constructor resets the state before binding the dialogs
// and writing the files, so nothing from an earlier benchmark carries over; the destructor resets
// it again before deleting the folder.
struct BenchLeague {
  BenchLeague() {
    platform::ResetAllState();
    dialogsBound_.emplace(platform::DialogsBinding(), quiet);
    root = fs::temp_directory_path() / ("halvar-bench-team-" + std::to_string(std::random_device{}()));
    formulas::SeedRandom(1);
    WriteLeague(root);
    league::League().teams.GameType = league::GameKind::League;
    league::Game().GameInProgress = false;
    league::Game().SideTeamNumber[1] = kClub;
  }
  ~BenchLeague() {
    platform::ResetAllState();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  // Declared before the binding that refers to it, so it is destroyed after that binding is
  // released.
  testing::TestDialogs quiet;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  fs::path root;
};

void BM_LoadTeam(benchmark::State& state) {
  BenchLeague bench;
  // This untimed load proves that the club can be read and leaves the slot filled, so the timed
  // loads replace a club already there.
  if (!league::LoadTeam(kClub, 1, engine::TheGame().Today)) {
    state.SkipWithError("the bench club could not be loaded");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(league::LoadTeam(kClub, 1, engine::TheGame().Today));
  }
}
BENCHMARK(BM_LoadTeam)->Unit(benchmark::kMillisecond);

// A game's set-up clears the slot before each load.
void BM_LoadTeamIntoClearedSlot(benchmark::State& state) {
  BenchLeague bench;
  for (auto _ : state) {
    // The clearing is inside the timed loop, so its cost is part of the result.
    league::ClearTeamSlot(1);
    benchmark::DoNotOptimize(league::LoadTeam(kClub, 1, engine::TheGame().Today));
  }
}
BENCHMARK(BM_LoadTeamIntoClearedSlot)->Unit(benchmark::kMillisecond);

void BM_SaveTeam(benchmark::State& state) {
  BenchLeague bench;
  if (!league::LoadTeam(kClub, 1, engine::TheGame().Today)) {
    state.SkipWithError("the bench club could not be loaded");
    return;
  }
  // One save is checked before timing starts. The timed saves then write the same unchanged club
  // again.
  if (!league::SaveTeam(kClub, 1)) {
    state.SkipWithError("the bench club could not be saved");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(league::SaveTeam(kClub, 1));
  }
}
BENCHMARK(BM_SaveTeam)->Unit(benchmark::kMillisecond);

// What a roster window does per change: load the club, save it back.
void BM_LoadAndSaveTeam(benchmark::State& state) {
  BenchLeague bench;
  for (auto _ : state) {
    league::LoadTeam(kClub, 1, engine::TheGame().Today);
    benchmark::DoNotOptimize(league::SaveTeam(kClub, 1));
  }
}
BENCHMARK(BM_LoadAndSaveTeam)->Unit(benchmark::kMillisecond);

// A roster move's commit, as the roster form makes it: a player created and
// deleted again, each one commit of the club through the league's journal.
void BM_RosterMoveCommit(benchmark::State& state) {
  BenchLeague bench;
  if (!league::LoadTeam(kClub, 1, engine::TheGame().Today)) {
    state.SkipWithError("the bench club could not be loaded");
    return;
  }
  // The waits for the disk are left out: they measure the machine, not the commit.
  platform::SetDiskSync(false);
  for (auto _ : state) {
    const rosters::LoadedClub shown{1, kClub};
    const int place = rosters::CreatePlayer(shown, rosters::kBattersTab);
    // DeletePlayer is given only the club, so the highlight is what picks the player. Without this
    // line the new player would not be the one chosen for deletion.
    rosters::RosterForm().HighlightedPlayer = place;
    // Place 0 means that no player was created. Deleting the new player brings the roster back to
    // its former size, so passes do not fill it up.
    if (place == 0 || !rosters::DeletePlayer(shown)) {
      state.SkipWithError("the move was not committed");
      return;
    }
  }
  // Each pass makes two commits, one to create and one to delete: 500 passes show as 1000. The
  // counter is a plain total, not a rate.
  state.counters["commits"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RosterMoveCommit)->Unit(benchmark::kMillisecond);

}  // namespace
