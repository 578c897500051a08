#include "rosters/card/league_sums.h"

#include "formulas/lines.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/card/fielding_grids.h"
#include "rosters/card/plus_ratings.h"

namespace halvar::rosters::card {

namespace pl = records::player;
namespace px = records::player_extra;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
namespace tm = records::team;
using records::stat_set::kReplay;

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

struct LeagueBatting {
  formulas::LineCounts bat;
  std::int64_t er = 0, outs = 0;
};

void AddBatting(LeagueBatting& s, const records::PlayerRecord& p) {
  for (std::size_t e : {std::size_t{2}, std::size_t{5}}) formulas::AddCounts(s.bat, p.Batting(e));
  s.er += p.Pitching(kReplay).Get(pt::EarnedRuns);
  s.outs += p.Pitching(kReplay).Get(pt::OutsPitched);
}

double Ratio(std::int64_t n, std::int64_t d) { return d > 0 ? static_cast<double>(n) / static_cast<double>(d) : 0; }

// One pass over the league's players of active clubs and its free agents (the
// opening page's sums, where no page has summed them yet).
void SumLeagueFiles() {
  auto& teams = league::League().teams;
  league::PositionFieldingTotals t;
  std::array<LeagueBatting, 3> leagues{};
  const std::string& folder = league::League().folders.LeagueFolder;
  const auto players = league::leaguefile::ReadIfPresent(league::leaguefile::InFolder(folder, pl::kFileName).host);
  const auto extras = league::leaguefile::ReadIfPresent(league::leaguefile::InFolder(folder, px::kFileName).host);
  teams.ReplayNorms = {};
  teams.ReplayNorms.summed = true;
  if (!players) return;
  const auto count = static_cast<std::int64_t>(pl::RecordCount(players->size()));
  records::PlayerRecord p;
  records::PlayerExtraRecord x;
  for (std::int64_t n = 1; n <= count; ++n) {
    league::leaguefile::GetRecord(*players, records::PlayerRecord::kRecordLength, n, p.span());
    const int club = p.Get(pl::TeamNumber);
    const bool onClub = club >= 1 && club <= tm::kLeagueTeams && teams.TeamTable[At(club)].Get(tm::Active) == 1;
    if (!onClub && club != tm::kFreeAgentTeam) continue;
    // A free agent's fielding counts in the league's; his batting is no league's.
    if (onClub) AddBatting(leagues[At(ReplayLeagueOf(club))], p);
    if (!extras) continue;
    league::leaguefile::GetRecord(*extras, records::PlayerExtraRecord::kRecordLength, n, x.span());
    AddPlayerToLeagueFielding(t, p, x);
  }
  // The files hold every game saved so far; posted games add to these.
  teams.LeagueFieldingTotals = t;
  auto& norms = teams.ReplayNorms;
  for (std::size_t k = 1; k <= 2; ++k) {
    const LeagueBatting& s = leagues[k];
    const formulas::LineCounts& b = s.bat;
    norms.average[k] = Ratio(b.Hits, b.AtBats);
    norms.onBase[k] = Ratio(b.Hits + b.Walks + b.HitByPitch, b.AtBats + b.Walks + b.HitByPitch + b.SacrificeFlies);
    norms.slugging[k] = Ratio(b.TotalBases(), b.AtBats);
    norms.earnedRunAverage[k] = Ratio(s.er * 27, s.outs);
  }
}

}  // namespace

const league::PositionFieldingTotals& LeagueFieldingTotalsForCard() {
  auto& teams = league::League().teams;
  if (!teams.ReplayNorms.summed) SumLeagueFiles();
  return teams.LeagueFieldingTotals;
}

const league::ReplayLeagueNorms& ReplayNormsForCard() {
  auto& teams = league::League().teams;
  if (!teams.ReplayNorms.summed) SumLeagueFiles();
  return teams.ReplayNorms;
}

}  // namespace halvar::rosters::card
