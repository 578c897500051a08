// Default strategy settings and the era code of a club's manager.
#include "league/ratings/default_manager.h"

#include "league/files/league_state.h"
#include "league/ratings/depth_charts.h"
#include "league/ratings/usage_allowances.h"
#include "league/files/team_slots.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace halvar::league {

namespace mgr = records::manager;

namespace {

// The manager record and season of club `team`, or none.
struct Club {
  // Stays null for a team number outside the manager range; the setters test it and then do
  // nothing. Otherwise it points into the league's own table, so a Set changes the loaded league
  // directly.
  records::ManagerRecord* manager = nullptr;
  int year = 0;
};

Club ClubOf(int team) {
  if (!mgr::IsManagerTeam(team)) return {};
  auto& teams = League().teams;
  const auto n = static_cast<std::size_t>(team);
  return {&teams.ManagerTable[n], teams.TeamTable[n].Get(records::team::Year)};
}

}  // namespace

void SetDefaultManagerPreferences(int team) {
  Club club = ClubOf(team);
  if (!club.manager) return;
  records::ManagerRecord& m = *club.manager;
  // The blanket 3 has to come first, since the lines below overwrite single elements of the same
  // range.
  for (int k = 1; k <= kLastStrategySetting; ++k) m.Set(mgr::OffenseSettings, k, 3);
  m.Set(mgr::OffenseSettings, strategy::kGuardLines, 2);
  m.Set(mgr::OffenseSettings, strategy::kPinchHitForPitchers, 4);
  m.Set(mgr::OffenseSettings, strategy::kPinchHitForBatters, 4);
  m.Set(mgr::OffenseSettings, strategy::kPinchRun, 2);
  m.Set(mgr::OffenseSettings, strategy::kLateDefensiveSubs, 2);
  // Before 1930 benches were short and pinch hitting rare.
  if (club.year < 1930) {
    // Overrides four of the five exceptions above; guarding the lines stays at 2 for every season.
    m.Set(mgr::OffenseSettings, strategy::kPinchHitForPitchers, 3);
    m.Set(mgr::OffenseSettings, strategy::kPinchHitForBatters, 2);
    m.Set(mgr::OffenseSettings, strategy::kPinchRun, 1);
    m.Set(mgr::OffenseSettings, strategy::kLateDefensiveSubs, 1);
  }
}

void SetEraStrategyDefaults(int team) {
  Club club = ClubOf(team);
  if (!club.manager) return;
  const std::uint8_t code = EraCodeForYear(club.year);
  club.manager->Set(mgr::StrategyEra, code);
  club.manager->Set(mgr::SecondStrategyEra, code);
}

void SetNewRosterManagerDefaults(int club, int slot) {
  // The order matters because chart builds also edit player records: the position build raises
  // short real seasons to 30 games before the pitching build lowers starts to games. The
  // pinch-hitting and pitching charts are not rebuilt after the settings change.
  SetPlayerUsage100(slot);
  BuildPinchHittingDepthChart(club, slot);
  BuildPositionDepthChart(club, slot);
  BuildPitchingDepthChart(club, slot);
  SetDefaultManagerPreferences(club);
  BuildPositionDepthChart(club, slot);
}

}  // namespace halvar::league
