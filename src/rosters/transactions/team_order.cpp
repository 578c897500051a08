/*
 * Orders the active clubs by city and builds the name each is listed under, both read straight
 * from the loaded team table.
 */
#include "rosters/transactions/team_order.h"

#include <utility>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/team_record.h"

namespace halvar::rosters {

std::vector<int> ActiveTeamsByCity() {
  namespace team = records::team;
  const auto& table = league::League().teams.TeamTable;
  std::vector<int> order;
  for (int t = 1; t <= team::kLeagueTeams; ++t)
    if (table[static_cast<std::size_t>(t)].Get(team::Active) == 1) order.push_back(t);
  auto city = [&](int t) { return table[static_cast<std::size_t>(t)].Get(team::City); };
  // After pass i, place i holds the lowest remaining city: C, A, B becomes A, C, B, then A, B, C.
  for (std::size_t i = 0; i < order.size(); ++i)
    for (std::size_t j = i; j < order.size(); ++j)
      if (city(order[i]) > city(order[j])) std::swap(order[i], order[j]);
  return order;
}

std::string ListedClubName(int team) {
  namespace team_ = records::team;
  const auto& table = league::League().teams.TeamTable;
  if (team < 1 || team > team_::kLeagueTeams) return "";
  const auto& club = table[static_cast<std::size_t>(team)];
  const std::string city = platform::Trim(club.Get(team_::City));
  // Leaving out the club itself matters, or every active club would match its own city and show
  // its nickname. The club asked about need not be active.
  for (int t = 1; t <= team_::kLeagueTeams; ++t) {
    const auto& other = table[static_cast<std::size_t>(t)];
    if (t != team && other.Get(team_::Active) == 1 && platform::Trim(other.Get(team_::City)) == city)
      return city + " " + platform::Trim(club.Get(team_::Nickname));
  }
  return city;
}

}  // namespace halvar::rosters
