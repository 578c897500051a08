// Speed of reading and counting statistic lines in place, as the game engine does.
#include <benchmark/benchmark.h>

#include <vector>

#include "records/player_record.h"

namespace {

using namespace halvar::records;

// Sums the batting lines of a full slot of players (300 x 6 lines).
void BM_SumBattingLines(benchmark::State& state) {
  std::vector<PlayerRecord> players(300);
  for (std::size_t i = 0; i < players.size(); ++i)
    for (std::size_t k = 1; k <= 6; ++k) players[i].Batting(k).Set(batting_line::Hits, static_cast<int>(i + k));
  for (auto _ : state) {
    long long total = 0;
    for (const auto& p : players)
      for (std::size_t k = 1; k <= 6; ++k) total += p.Batting(k).Get(batting_line::Hits) + TotalBases(p.Batting(k));
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_SumBattingLines);

// Posting a plate appearance: a few checked adds into the game-set lines.
void BM_PostPlateAppearance(benchmark::State& state) {
  PlayerRecord batter;
  PlayerRecord pitcher;
  for (auto _ : state) {
    auto line = batter.BattingVsRight(stat_set::kGame);
    auto allowed = pitcher.PitchingAllowedVsLeft(stat_set::kGame);
    line.Add(batting_line::AtBats, 1);
    line.Add(batting_line::Hits, 1);
    allowed.Add(batting_line::AtBats, 1);
    allowed.Add(batting_line::Hits, 1);
    pitcher.Pitching(stat_set::kGame).Add(pitching_line::BattersFaced, 1);
    if (line.Get(batting_line::AtBats) > 30000) {
      line.Clear();
      allowed.Clear();
      pitcher.Pitching(stat_set::kGame).Clear();
    }
    benchmark::DoNotOptimize(batter.bytes.data());
    benchmark::DoNotOptimize(pitcher.bytes.data());
  }
}
BENCHMARK(BM_PostPlateAppearance);

}  // namespace
