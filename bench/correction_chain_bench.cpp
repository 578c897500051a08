// Speed of the correction chain over a full roster of 100 players of 1979,
// with the shipped correction lists in the program folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "league/corrections/list_files.h"
#include "league/corrections/corrections.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/player_record.h"
#include "support/test_dialogs.h"
#include "platform/state_reset.h"

namespace {

namespace fs = std::filesystem;
using namespace halvar;

// The club number ties the set-up together: TeamTable holds the club under it and each player
// carries it as TeamNumber. The slot picks the roster of GamePlayers that is filled, and the chain
// is called with the same pair.
constexpr int kClub = 7;
constexpr int kSlot = 1;

void BM_CorrectionChainOverARoster(benchmark::State& state) {
  std::random_device rd;
  const fs::path root = fs::temp_directory_path() / ("halvar-bench-chain-" + std::to_string(rd()));
  fs::create_directories(root / "C");
  // The league tables and paths are global, so they are cleared before the benchmark sets its own
  // drive, folder and club.
  platform::ResetAllState();
  platform::SetDriveRoot(root);
  testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), dialogs};
  league::League().folders.ProgramFolder = "C:\\Halvar";
  // HostPath maps the drive-letter path to a real one under the drive root, so it has to come
  // after SetDriveRoot.
  const fs::path program = platform::HostPath("C:\\Halvar");
  fs::create_directories(program);
  // Only the .txt files directly in the program folder are copied; the iterator does not go into
  // subfolders.
  for (const auto& entry : fs::directory_iterator(fs::path(HALVAR_SOURCE_DATA) / "program"))
    if (entry.path().extension() == ".txt") fs::copy_file(entry.path(), program / entry.path().filename());

  auto& s = league::TeamLoader();
  league::League().teams.TeamTable[kClub].Set(records::team::City, "Boston");
  league::League().teams.TeamTable[kClub].Set(records::team::Year, 1979);
  // A club in use: the name pass clears the team number of a player whose club is not.
  league::League().teams.TeamTable[kClub].Set(records::team::Active, 1);
  // Roster places count from 1, so index 0 is left alone.
  for (int k = 1; k <= league::kRosterPlaceCount; ++k) {
    auto& p = s.GamePlayers[kSlot][static_cast<std::size_t>(k)];
    p.Set(records::player::FirstName, "Bench");
    p.Set(records::player::LastName, "Player" + std::to_string(k));
    p.Set(records::player::TeamNumber, kClub);
    p.Set(records::player::Year, 1979);
    p.Set(records::player::Bats, "R");
    p.Set(records::player::Throws, "R");
    // Odd places get 30 games pitched and even ones 0, so a roster of 100 has 50 players with a
    // pitching line in use and 50 without.
    p.Pitching(1).Set(records::pitching_line::Games, k % 2 ? 30 : 0);
  }
  // The roster is filled once, before the loop, so a later iteration works on the players as the
  // earlier ones left them.
  for (auto _ : state) benchmark::DoNotOptimize(league::ApplyCorrectionChainToTeam(kClub, kSlot, false));

  platform::ResetAllState();
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_CorrectionChainOverARoster)->Unit(benchmark::kMillisecond);

}  // namespace
