// The club a depth chart is built for.
#include "league/ratings/depth_charts_club.h"

#include "league/files/daily_status_state.h"
#include "league/files/league_state.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace halvar::league::depth_charts {

// Gathers what the chart builders need about one club and tells which of the slot's places belong
// to it. Preference and year are copied when ChartClubOf runs, while the players pointer leads
// into the loaded slot, so what a builder sets lands there directly.
bool ChartClub::OnClub(int place) const { return Player(place).Get(records::player::TeamNumber) == team; }

std::optional<ChartClub> ChartClubOf(int team, int slot) {
  if (slot < 0 || slot >= kPlayerSlots || !records::manager::IsManagerTeam(team)) return std::nullopt;
  auto& teams = League().teams;
  const auto n = static_cast<std::size_t>(team);
  ChartClub club;
  club.slot = slot;
  club.team = team;
  club.usagePreference = teams.ManagerTable[n].Get(records::manager::PlayerUsagePreference);
  club.year = teams.TeamTable[n].Get(records::team::Year);
  club.players = &TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  return club;
}

// Returns a pointer into the live table, so a caller can change the entry; check for null first.
std::int32_t* RealSeasonGamesOf(int slot, int place) {
  if (slot < 0 || slot >= kExtraSlots || place < 0 || place >= kStatusPlaces) return nullptr;
  return &DailyStatus().UsageSeasonGames[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
}

}  // namespace halvar::league::depth_charts
