// The club a depth chart is built for.
#include "league/ratings/depth_charts_club.h"

#include "league/files/daily_status_state.h"
#include "league/files/league_state.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace halvar::league::depth_charts {

bool ChartClub::OnClub(int place) const { return Player(place).Get(records::player::TeamNumber) == team; }

std::optional<ChartClub> CurrentChartClub() {
  auto& t = TeamLoader();
  if (t.TeamSlot < 0 || t.TeamSlot >= kPlayerSlots || !records::manager::IsManagerTeam(t.CurrentTeamNumber))
    return std::nullopt;
  auto& teams = League().teams;
  const auto n = static_cast<std::size_t>(t.CurrentTeamNumber);
  ChartClub club;
  club.slot = t.TeamSlot;
  club.team = t.CurrentTeamNumber;
  club.usagePreference = teams.ManagerTable[n].Get(records::manager::PlayerUsagePreference);
  club.year = teams.TeamTable[n].Get(records::team::Year);
  club.players = &t.GamePlayers[static_cast<std::size_t>(t.TeamSlot)];
  return club;
}

std::int32_t* RealSeasonGamesOf(int slot, int place) {
  if (slot < 0 || slot >= kExtraSlots || place < 0 || place >= kStatusPlaces) return nullptr;
  return &DailyStatus().UsageSeasonGames[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
}

}  // namespace halvar::league::depth_charts
