#include "rosters/card/league_sums.h"

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/card/fielding_grids.h"

namespace halvar::rosters::card {

namespace pl = records::player;
namespace px = records::player_extra;
namespace tm = records::team;

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// One pass over the fielding of the league's players of active clubs and its
// free agents, where the opening page has not summed it: taken again at each
// call until it does. The batting and pitching norms are the page's alone.
void SumLeagueFiles() {
  auto& teams = league::League().teams;
  league::PositionFieldingTotals t;
  const std::string& folder = league::League().folders.LeagueFolder;
  const auto players = league::leaguefile::ReadIfPresent(league::leaguefile::InFolder(folder, pl::kFileName).host);
  const auto extras = league::leaguefile::ReadIfPresent(league::leaguefile::InFolder(folder, px::kFileName).host);
  teams.LeagueFieldingTotals = {};
  if (!players) return;
  const auto count = static_cast<std::int64_t>(pl::RecordCount(players->size()));
  records::PlayerRecord p;
  records::PlayerExtraRecord x;
  for (std::int64_t n = 1; n <= count; ++n) {
    league::leaguefile::GetRecord(*players, records::PlayerRecord::kRecordLength, n, p.span());
    const int club = p.Get(pl::TeamNumber);
    const bool onClub = club >= 1 && club <= tm::kLeagueTeams && teams.TeamTable[At(club)].Get(tm::Active) == 1;
    if (!onClub && club != tm::kFreeAgentTeam) continue;
    // A free agent's fielding counts in the league's.
    if (!extras) continue;
    league::leaguefile::GetRecord(*extras, records::PlayerExtraRecord::kRecordLength, n, x.span());
    AddPlayerToLeagueFielding(t, p, x);
  }
  // The files hold every game saved so far; posted games add to these.
  teams.LeagueFieldingTotals = t;
}

}  // namespace

const league::PositionFieldingTotals& LeagueFieldingTotalsForCard() {
  auto& teams = league::League().teams;
  if (!teams.ReplayNorms.summed) SumLeagueFiles();
  return teams.LeagueFieldingTotals;
}

const league::ReplayLeagueNorms& ReplayNormsForCard() {
  // The opening page's sums alone: until they run the norms hold 0.
  return league::League().teams.ReplayNorms;
}

}  // namespace halvar::rosters::card
