// The linked-player scan over a full table of 35000 entries, a few hundred of
// them stints of players who changed clubs; the rest are single records.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/linked_players.h"

namespace {

using namespace halvar;
namespace player = records::player;
namespace be = records::batting_extras;
namespace team = records::team;

constexpr int kEntries = 35000;
constexpr int kMovedEvery = 97;  // one entry in so many is the second stint of a move

std::vector<records::PlayerRecord> Table() {
  std::vector<records::PlayerRecord> table(1);
  table.reserve(kEntries + 1);
  for (int i = 1; i <= kEntries; ++i) {
    records::PlayerRecord p;
    const bool moved = i % kMovedEvery == 0;
    const int id = moved ? i - 1 : i;
    p.Set(player::LastName, "Name" + std::to_string(id % 9000));
    p.Set(player::FirstName, "First" + std::to_string(id / 9000));
    p.Set(player::TeamNumber, static_cast<std::uint8_t>(moved ? 1 + (id + 3) % 40 : 101 + id % 40));
    p.Set(player::Year, std::int16_t{2019});
    p.Set(player::Age, static_cast<std::uint8_t>(20 + id % 17));
    p.BattingExtra(2).Set(be::Games, 1 + i % 60);
    table.push_back(p);
  }
  return table;
}

void BM_ScanComboPlayers(benchmark::State& state) {
  const std::vector<records::PlayerRecord> table = Table();
  std::vector<records::TeamRecord> clubs(team::kTableTeams);
  for (int t = 1; t <= team::kLeagueTeams; ++t) {
    clubs[static_cast<std::size_t>(t)].Set(team::Abbreviation, "T" + std::to_string(t));
    clubs[static_cast<std::size_t>(t)].Set(team::Wins, 81);
    clubs[static_cast<std::size_t>(t)].Set(team::Losses, 81);
  }
  std::size_t combined = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<records::PlayerRecord> players = table;
    state.ResumeTiming();
    const rosters::LinkedPlayers out = rosters::ScanComboPlayers(players, clubs);
    combined = out.copiedFrom.size();
    benchmark::DoNotOptimize(out);
  }
  state.counters["combined"] = static_cast<double>(combined);
}
BENCHMARK(BM_ScanComboPlayers)->Unit(benchmark::kMillisecond);

}  // namespace
