// Speed of deriving every default rating for a full league-wide player table.
#include <benchmark/benchmark.h>

#include <vector>

#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/ratings/frame.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "platform/state_reset.h"

namespace {

using namespace halvar;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;

// 35000 players of one season, each a regular at one position with a full batting line.
void FillTable() {
  // Clears whatever an earlier benchmark in the same process left in the global state.
  platform::ResetAllState();
  // The year and league number here must match those given to the players below, so that their era
  // line is the filled one.
  records::EraRecord& era = league::League().era.At(1985, 1);
  namespace e = records::era;
  era.Set(e::Games, 162);
  era.Set(e::Hits, 252.0);
  era.Set(e::Doubles, 43.0);
  era.Set(e::Triples, 6.6);
  era.Set(e::HomeRuns, 21.6);
  era.Set(e::Walks, 96.8);
  era.Set(e::Strikeouts, 162.0);
  era.Set(e::SacrificeHits, 13.7);
  auto& rules = league::League().rules;
  // Entry 0 is an unused blank: players run from 1 to 35000, which takes 35001 elements.
  rules.DatabasePlayers.assign(35001, records::PlayerRecord{});
  rules.DatabasePlayerCount = 35000;
  for (int i = 1; i <= 35000; ++i) {
    records::PlayerRecord& p = rules.DatabasePlayers[static_cast<std::size_t>(i)];
    p.Set(records::player::Year, 1985);
    p.Set(records::player::League, 1);
    // Spreads the players over teams 1 to 80: player 79 goes to team 80 and player 80 to team 1.
    p.Set(records::player::TeamNumber, 1 + i % 80);
    // The ranges keep each line possible: hits reach at most 129 against at least 150 at bats, and
    // home runs at most 19 against at least 40 hits.
    for (std::size_t k : {std::size_t{1}, std::size_t{4}}) {
      p.Batting(k).Set(bl::AtBats, 150 + i % 300);
      p.Batting(k).Set(bl::Hits, 40 + i % 90);
      p.Batting(k).Set(bl::HomeRuns, i % 20);
      p.Batting(k).Set(bl::Walks, 10 + i % 40);
      p.Batting(k).Set(bl::SacrificeHits, i % 6);
    }
    // The totals are set on their own and are not the sum of the two lines above: player 1 has 301
    // at bats here but 151 in each line.
    p.RealBattingTotals().Set(bl::AtBats, 300 + i % 300);
    p.RealBattingTotals().Set(bl::Hits, 80 + i % 100);
    p.RealBattingTotals().Set(bl::SacrificeHits, i % 8);
    // Gives positions 2 to 9, so nobody is entered at position 1; player 10 lands at 2 + 2 = 4.
    p.Fielding(2 + i % 8, 1).Set(fl::Games, 20 + i % 140);
    p.Fielding(2 + i % 8, 1).Set(fl::Putouts, 50 + i % 300);
  }
  // Ten values, so that positions 1 to 9 index the list directly and the leading 0 is a filler.
  league::Ratings().PositionRangeNorms = {0, 1.8, 6.6, 9.5, 4.9, 2.9, 4.7, 2.0, 2.6, 2.1};
}

void BM_GenerateAllDefaultRatings(benchmark::State& state) {
  FillTable();
  for (auto _ : state) {
    league::GenerateAllDefaultRatings();
    benchmark::DoNotOptimize(league::League().rules.DatabasePlayers.data());
  }
  // Empties the large table again, so that later benchmarks do not start with it.
  platform::ResetAllState();
}
BENCHMARK(BM_GenerateAllDefaultRatings)->Unit(benchmark::kMillisecond);

}  // namespace
