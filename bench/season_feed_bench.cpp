// The provider's season file of 1500 players (204 columns each) read by lines,
// every field checked, and converted into the league-wide player table with
// each player's club chosen among 30 and his role ratings set.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "devtools/feeds/feed_lines.h"
#include "devtools/feeds/provider_season.h"
#include "league/files/league_state.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace {

using namespace halvar;
namespace feeds = devtools::feeds;

// Builds one comma-separated text in memory, parses it in each pass and fills the same player
// records over again, so neither building the text nor allocating the table is timed. Row i of the
// text becomes player i, and the club codes written into the rows match the abbreviations put in
// the team table beforehand.
constexpr int kPlayers = 1500;

std::string SeasonText() {
  std::string text;
  for (int c = 1; c <= feeds::kSeasonFeedFields; ++c) text += "col" + std::to_string(c) + (c < 204 ? "," : "\r\n");
  for (int i = 1; i <= kPlayers; ++i) {
    for (int c = 1; c <= feeds::kSeasonFeedFields; ++c) {
      std::string v = std::to_string((i * 7 + c) % 200);
      if (c == 2) v = "First" + std::to_string(i);
      // The comma inside the quotes belongs to the name; a reader that split on it would find one
      // column too many in the row.
      if (c == 3) v = "\"Last, " + std::to_string(i) + "\"";
      // Codes run T1 to T30, fifty players each: player 29 gets T30 and player 30 gets T1.
      if (c == 4) v = "T" + std::to_string(1 + i % 30);
      if (c == 7 || c == 8) v = i % 2 ? "R" : "L";
      if (c == 65) v = std::to_string(i % 200) + ".2";
      text += v + (c < feeds::kSeasonFeedFields ? "," : "\r\n");
    }
  }
  return text;
}

void BM_ConvertSeasonFeed(benchmark::State& state) {
  auto& teams = league::League().teams.TeamTable;
  for (int t = 1; t <= 30; ++t) {
    teams[static_cast<std::size_t>(t)].Set(records::team::Active, 1);
    teams[static_cast<std::size_t>(t)].Set(records::team::Abbreviation, "T" + std::to_string(t));
    teams[static_cast<std::size_t>(t)].Set(records::team::Year, 2020);
  }
  const std::string text = SeasonText();
  // Players are numbered from 1, so element 0 stays unused.
  std::vector<records::PlayerRecord> players(kPlayers + 1);
  for (auto _ : state) {
    std::string error;
    const auto rows = feeds::ReadFeedText(text, "marnpelk_mlb.csv", feeds::SeasonFeedLayout(), &error);
    if (!rows || rows->Count() != kPlayers) {
      state.SkipWithError(error.c_str());
      break;
    }
    for (int i = 1; i <= kPlayers; ++i) {
      auto& p = players[static_cast<std::size_t>(i)];
      // Rows count from 0 and players from 1: row 0 fills player 1.
      feeds::ReadSeasonFeedPlayer(*rows, static_cast<std::size_t>(i - 1), i, 2020, p);
      feeds::SetRoleRatings(p);
    }
    benchmark::DoNotOptimize(players.data());
  }
  state.counters["players"] = kPlayers;
}
BENCHMARK(BM_ConvertSeasonFeed)->Unit(benchmark::kMillisecond);

}  // namespace
