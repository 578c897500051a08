// Adding one club's loaded players to the roster analysis tables.
#include "league/files/team_slots.h"
#include "league/files/roster_counts.h"

#include "league/files/league_state.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"

namespace halvar::league {
namespace player = records::player;

namespace {

// The salary the league's rules count for a player: his salary value in units
// of 10000, his stored salary, or nothing.
std::int64_t CountedSalary(const TeamTableState& t, int slot, int place, int rule) {
  // The cast comes before the multiplication, so the product is formed in 64 bits: a value of 250
  // gives 2500000.
  if (rule == 0) return static_cast<std::int64_t>(t.RosterSalaryValues[slot][place]) * 10000;
  const auto& extras = TeamLoader().GamePlayers2;
  // A slot within the caller's bound may still lie past the end of this table; its players then
  // add 0 salary but count everywhere else.
  if (rule == 1 && slot < static_cast<int>(extras.size())) {
    return extras[slot][place].Get(records::player_extra::Salary);
  }
  return 0;
}

}  // namespace

// Figures are added to what the tables hold, so counting the same club and slot twice doubles
// them.
void CountRosterByCategory(int c, int slot) {
  LeagueState& state = League();
  TeamTableState& t = state.teams;
  const TeamLoaderState& loaded = TeamLoader();
  // Club 0 would count the empty places; a slot outside the tables holds no one.
  if (c >= 1 && c <= kLeagueTeams && slot >= 0 && slot < kTeamSlots) {
    const int rule = state.rules.LeagueRules.Get(records::league_rules::SalaryValue);
    for (int place = 1; place <= records::team::kRosterPlaces; ++place) {
      const records::PlayerRecord& p = loaded.GamePlayers[slot][place];
      if (p.Get(player::TeamNumber) != c) continue;
      ++t.RosterPlayerCounts[c];
      t.RosterSalaryTotals[c] += CountedSalary(t, slot, place, rule);
      t.RosterAgeTotals[c] += p.Get(player::Age);

      const int games = p.Pitching(1).Get(records::pitching_line::Games);
      const int starts = p.Pitching(1).Get(records::pitching_line::GamesStarted);
      if (games > 0) {
        ++t.RosterPositionCounts[1][c];
        if (starts > 0) {
          ++t.RosterStarterCounts[c];
          t.RosterStartTotals[c] += starts;
        }
        // A pitcher can be both: 30 games with 10 starts counts as a starter with 10 starts and a
        // reliever with 20 relief games.
        if (starts < games) {
          ++t.RosterRelieverCounts[c];
          t.RosterReliefGameTotals[c] += games - starts;
        }
      }
      // Position 1 was counted above from the pitching line. A player counts once at each position
      // he played, so these counts can add up to more than the club's players.
      for (int position = 2; position <= 9; ++position) {
        const int played = p.Fielding(position, 1).Get(records::fielding_line::Games);
        if (played <= 0) continue;
        ++t.RosterPositionCounts[position][c];
        t.RosterPositionGames[position][c] += played;
      }
    }
  }
}

// Wipes all clubs at once, so it must not run between two clubs' counts. A table newly added to
// the counting needs clearing here too.
void ClearRosterCategoryCounts() {
  TeamTableState& t = League().teams;
  t.RosterPlayerCounts = {};
  t.RosterSalaryTotals = {};
  t.RosterAgeTotals = {};
  t.RosterPositionCounts = {};
  t.RosterPositionGames = {};
  t.RosterStarterCounts = {};
  t.RosterStartTotals = {};
  t.RosterRelieverCounts = {};
  t.RosterReliefGameTotals = {};
}

}  // namespace halvar::league
