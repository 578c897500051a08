// Speed of the computer scheduler: a 30-club season of 162 games planned by
// its builders and dated into the schedule in memory.
#include <benchmark/benchmark.h>

#include "formulas/random.h"
#include "league/files/league_state.h"
#include "platform/state_reset.h"
#include "records/team_record.h"
#include "season/schedule/computer_scheduler.h"
#include "season/schedule/season_plan.h"

namespace {

// Marks thirty clubs active in the team table, lets the scheduler derive its default choices from
// that league, then times planning and dating together, leaving the program's state reset
// afterwards.
void BM_BuildThirtyClubSeason(benchmark::State& state) {
  using namespace halvar;
  platform::ResetAllState();
  auto& teams = league::League().teams.TeamTable;
  for (int d = 0; d < 3; ++d)
    for (int k = 1; k <= 5; ++k)
      for (int t : {d * 10 + k, 40 + d * 10 + k}) {
        // Clubs fall in six runs of five: 1-5, 11-15, 21-25, then 41-45, 51-55 and 61-65.
        teams[static_cast<std::size_t>(t)].Set(records::team::Active, 1);
        teams[static_cast<std::size_t>(t)].Set(records::team::Year, 2019);
      }
  // Seeded once, not per pass, so successive passes go on drawing from the same sequence.
  formulas::SeedRandom(2019);
  season::SchedulerChoices choices;
  season::ApplySchedulerDefaults(choices, season::ReadSchedulerLeague());
  for (auto _ : state) {
    season::SchedulerRun planned = season::RunComputerScheduler(choices);
    benchmark::DoNotOptimize(season::BuildScheduleFromPlan(planned.plan, 3, 28));
  }
  platform::ResetAllState();
}
BENCHMARK(BM_BuildThirtyClubSeason)->Unit(benchmark::kMillisecond);

}  // namespace
