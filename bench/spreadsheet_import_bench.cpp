// A 5000-row player spreadsheet read and imported into a table of 35000
// players in memory: half the rows update players, half add new ones.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/tools/spreadsheet_import.h"

namespace {

using namespace halvar;
namespace player = records::player;
namespace team = records::team;

// Prepares the player table, the clubs and the sheet's text once, then times parsing the text and
// matching its rows against the players. The tables handed to the import are put together afresh
// for each pass with the clock stopped.
constexpr int kPlayers = 35000;
constexpr int kRows = 5000;

std::string Name(int i) { return "Name" + std::to_string(i); }

void BM_ImportSpreadsheet(benchmark::State& state) {
  std::vector<records::PlayerRecord> players(kPlayers + 1);
  for (int i = 1; i <= kPlayers; ++i) {
    players[static_cast<std::size_t>(i)].Set(player::FirstName, "First");
    players[static_cast<std::size_t>(i)].Set(player::LastName, Name(i));
    players[static_cast<std::size_t>(i)].Set(player::TeamNumber, 1 + i % 30);
    players[static_cast<std::size_t>(i)].Set(player::Year, 2019);
  }
  std::vector<records::TeamRecord> clubs(team::kTableTeams);
  for (int t = 1; t <= 30; ++t) {
    clubs[static_cast<std::size_t>(t)].Set(team::Active, 1);
    clubs[static_cast<std::size_t>(t)].Set(team::Abbreviation, "T" + std::to_string(t));
  }
  std::string text = "Name-First,Name-Last,Team,Bats,Throws,Bat-G,Bat-AB,Bat-H,Bat-HR,Pitch-IP,Field-G-SS,Notes\n";
  for (int r = 0; r < kRows; ++r) {
    // Even rows name existing players seven records apart per row: row 0 names Name1 and row 4998
    // names Name34987, still inside the table. Row 1 names Name35001, past the last player.
    const int who = r % 2 == 0 ? 1 + r * 7 : kPlayers + r;  // odd rows name nobody yet
    // The team cell is left empty, and the quoted note holds a comma that must not start a
    // thirteenth column.
    text += "First," + Name(who) + ",,R,R,140,520,150,22,0,120,\"a note, with a comma\"\n";
  }
  std::size_t written = 0;
  for (auto _ : state) {
    state.PauseTiming();
    rosters::tools::ImportTables tables{players, std::vector<records::PlayerExtraRecord>(players.size()), clubs};
    state.ResumeTiming();
    rosters::tools::Sheet sheet;
    std::string error;
    rosters::tools::ReadSheet(text, sheet, error);
    const auto result = rosters::tools::ImportSheet(sheet, 1, tables);
    written = result.changedPlayers.size();
    benchmark::DoNotOptimize(result);
  }
  // Shows the count from the last pass, not a sum over all passes.
  state.counters["players written"] = static_cast<double>(written);
}
BENCHMARK(BM_ImportSpreadsheet)->Unit(benchmark::kMillisecond);

}  // namespace
