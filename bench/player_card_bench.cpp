// The player card: every page of one regular built as a showing of the card
// builds them, and his game log over the whole 1927 season, played once with
// a seed before the measurements.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/pitch/game_setup.h"
#include "installed_league.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/player_record.h"
#include "rosters/card/card_pages.h"
#include "support/card_every_page.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"

namespace {

using namespace halvar;

constexpr int kYankees = 5;

// Plays the season once for both benchmarks. A failed step leaves ready false, and the benchmarks
// then skip themselves instead of measuring an empty card.
class PlayedSeason {
 public:
  // The static is built on the first call, so the long season run happens before either timed
  // loop, and a failed attempt is not repeated.
  static PlayedSeason& Get() {
    static PlayedSeason s;
    return s;
  }
  bool ready = false;
  // Index into the players of club slot 1, from 1 to 100; 0 means the player was not found.
  int player = 0;

 private:
  PlayedSeason() {
    if (!league_.ready) return;
    // The seed has to be in place before the run starts, so that repeated benchmark runs play from
    // the same one.
    season::Autoplay().Seeded = true;
    season::Autoplay().Seed = 1927;
    const auto report = season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Season});
    // A run that reports no failure but played no games is refused too. The club is loaded into
    // slot 1 after the season, not before it.
    if (report.failed || report.gamesPlayed == 0 || !engine::LoadGameClub(1, kYankees)) return;
    league::LoadScores();
    const auto& players = league::TeamLoader().GamePlayers[1];
    // The search does not stop at a match, so with two equal last names the later index wins.
    for (int p = 1; p <= 100; ++p)
      if (platform::Trim(players[static_cast<std::size_t>(p)].Get(records::player::LastName)) == "Gehrig") player = p;
    ready = player != 0;
  }
  // This initializer runs before the constructor's body, which is why the body can test
  // league_.ready at once.
  bench::InstalledLeague league_{"card", "1927", "AL"};
};

void BM_PlayerCardAllPages(benchmark::State& state) {
  auto& s = PlayedSeason::Get();
  if (!s.ready) {
    state.SkipWithError("the season could not be played");
    return;
  }
  const auto source = rosters::card::SourceOf(1, s.player, kYankees);
  for (auto _ : state) rosters::card::BuildEveryPage(source);
}
BENCHMARK(BM_PlayerCardAllPages)->Unit(benchmark::kMillisecond);

void BM_PlayerCardSeasonGameLog(benchmark::State& state) {
  auto& s = PlayedSeason::Get();
  if (!s.ready) {
    state.SkipWithError("the season could not be played");
    return;
  }
  const auto source = rosters::card::SourceOf(1, s.player, kYankees);
  std::size_t rows = 0;
  for (auto _ : state) {
    const auto logs = rosters::card::CardGameLogs(source, season::GameLogFilter{});
    rows = logs.batting.cells.size();
    benchmark::DoNotOptimize(logs.batting.cells.data());
  }
  // One row is not counted as a game, so 155 rows report 154. The test for zero keeps the unsigned
  // subtraction from wrapping round to a huge number.
  state.counters["games"] = static_cast<double>(rows > 0 ? rows - 1 : 0);
}
BENCHMARK(BM_PlayerCardSeasonGameLog)->Unit(benchmark::kMillisecond);

}  // namespace
