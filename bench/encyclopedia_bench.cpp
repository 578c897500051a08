// Speed of the encyclopedia over the bundled history (some 115,000 player
// seasons, 20,000 careers): the searches without a filter, the career build
// and the record books.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "encyclopedia/careers.h"
#include "encyclopedia/record_books.h"
#include "encyclopedia/search.h"
#include "platform/zip.h"

namespace {

using namespace halvar;

// The texts the benchmarks search: players and teams come straight from the archive, careers is
// worked out from players.
struct History {
  std::string players, teams, careers;
};

// Reads the archive and builds the careers on the first call only, so that neither is timed by a
// search. The result, a failure included, is kept for the process; null means the history could
// not be read, and callers must check for it. The pointer stays good until the program ends.
const History* LoadHistory() {
  static const std::optional<History> history = []() -> std::optional<History> {
    const auto members = platform::ReadZipMembers(HALVAR_SOURCE_DATA "/encyclopedia/History.zip");
    // The members are taken by position, the first as players and the second as teams, so their
    // order in the archive matters. With fewer than two there is nothing to work on.
    if (!members || members->size() < 2) return std::nullopt;
    History h{(*members)[0].bytes, (*members)[1].bytes, {}};
    // CareerDisplay takes the careers as file bytes, so the built lines are turned into that form
    // here.
    h.careers = encyclopedia::CareerFileBytes(encyclopedia::BuildCareers(h.players).lines);
    return h;
  }();
  return history ? &*history : nullptr;
}

void BM_EncyclopediaCareerSearch(benchmark::State& state) {
  const History* h = LoadHistory();
  if (!h) return state.SkipWithError("no bundled history");
  for (auto _ : state) {
    // A new panel each time keeps the search at its defaults, and nothing left in one panel can
    // reach the next search.
    encyclopedia::SearchPanel panel;
    benchmark::DoNotOptimize(encyclopedia::CareerDisplay(h->careers, panel).FoundCount());
  }
}
BENCHMARK(BM_EncyclopediaCareerSearch)->Unit(benchmark::kMillisecond);

// The cap raises the at-bats minimum and starts again until fewer than 10,000 rows are left.
void BM_EncyclopediaSeasonSearch(benchmark::State& state) {
  const History* h = LoadHistory();
  if (!h) return state.SkipWithError("no bundled history");
  for (auto _ : state) {
    encyclopedia::SearchPanel panel;
    benchmark::DoNotOptimize(encyclopedia::SeasonDisplayPlayer(h->players, panel).FoundCount());
  }
}
BENCHMARK(BM_EncyclopediaSeasonSearch)->Unit(benchmark::kMillisecond);

// Repeats the build that LoadHistory does once, this time under the timer. Only the lines are
// built and counted; turning them into file bytes is not part of the figure.
void BM_EncyclopediaCareerBuild(benchmark::State& state) {
  const History* h = LoadHistory();
  if (!h) return state.SkipWithError("no bundled history");
  for (auto _ : state) benchmark::DoNotOptimize(encyclopedia::BuildCareers(h->players).lines.size());
}
BENCHMARK(BM_EncyclopediaCareerBuild)->Unit(benchmark::kMillisecond);

void BM_EncyclopediaRecordBook(benchmark::State& state) {
  const History* h = LoadHistory();
  if (!h) return state.SkipWithError("no bundled history");
  for (auto _ : state) {
    encyclopedia::SearchPanel panel;
    // The player books need the team text as well as the player seasons. Handing the count of
    // books to DoNotOptimize keeps the compiler from dropping the work.
    benchmark::DoNotOptimize(encyclopedia::PlayerRecords(h->players, h->teams, panel, {}).books.size());
  }
}
BENCHMARK(BM_EncyclopediaRecordBook)->Unit(benchmark::kMillisecond);

// Works from the team text alone, so its time can be set against the player books above.
void BM_EncyclopediaTeamRecordBook(benchmark::State& state) {
  const History* h = LoadHistory();
  if (!h) return state.SkipWithError("no bundled history");
  for (auto _ : state) {
    encyclopedia::SearchPanel panel;
    benchmark::DoNotOptimize(encyclopedia::TeamRecords(h->teams, panel, {}).books.size());
  }
}
BENCHMARK(BM_EncyclopediaTeamRecordBook)->Unit(benchmark::kMillisecond);

}  // namespace
