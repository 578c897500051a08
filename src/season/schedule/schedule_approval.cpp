/*
 * Turns a season plan into display text: its length in weeks, the planned games against the needed
 * ones, and a matrix of clubs by opponents. One list of active clubs drives both the headings and
 * the rows, so the columns line up. The plan is only read.
 */
#include "season/schedule/schedule_approval.h"

#include <cmath>
#include <cstdio>

#include "league/files/league_state.h"
#include "records/team_record.h"
#include "season/schedule/schedule_games.h"

namespace halvar::season {

std::string PlainNumber(double value) {
  if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
  // Reached only with a fraction, as when 27 clubs with 161 games need 2173.5.
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

ApprovalTallies TallyPlan(const SeasonPlan& plan, double gamesPerClub, bool roadHome) {
  ApprovalTallies out;
  char weeks[32];
  // Two rounds make a week: 54 rounds print as 27.0.
  std::snprintf(weeks, sizeof weeks, "%.1f", plan.RoundCount / 2.0);
  out.weeks = std::string("  ") + weeks + " Weeks  ";
  long long inPlan = 0;
  for (int i = 1; i <= plan.SeriesCount; ++i) inPlan += plan.SeriesLength[static_cast<std::size_t>(i)];
  std::vector<int> active;
  for (int t = 1; t <= 80; ++t)
    if (ClubActive(t)) active.push_back(t);
  // Halved because one game counts for two clubs: 30 clubs with 162 games need 2430.
  const double needed = static_cast<double>(active.size()) * gamesPerClub * 0.5;
  out.short_ = static_cast<double>(inPlan) < needed;
  out.countLine = " " + std::to_string(inPlan) + " of " + PlainNumber(needed) + " Scheduled ";
  const auto& teams = league::League().teams.TeamTable;
  for (int o : active) {
    const std::string code = TrimBlanks(teams[static_cast<std::size_t>(o)].Get(records::team::Abbreviation));
    out.opponents.push_back(code.size() < 3 ? "  " + code : code);
  }
  // Club numbers run ten to a division: 1 to 10 are division 1, 11 to 20 division 2.
  const auto division = [](int t) { return (t - 1) / 10 + 1; };
  for (int t : active) {
    ApprovalRow row;
    row.team = t;
    row.city = teams[static_cast<std::size_t>(t)].Get(records::team::City);
    const PlannedGames planned = PlannedGamesOf(plan, t);
    row.total = planned.games;
    row.road = planned.road;
    row.home = planned.home;
    std::vector<int> versus(81, 0), roadVs(81, 0), homeVs(81, 0);
    // An opponent number outside 1 to 80 stays out of the matrix and the divisional count, though
    // its games are in the count line.
    for (int i = 1; i <= plan.SeriesCount; ++i) {
      const auto n = static_cast<std::size_t>(i);
      const int h = plan.SeriesHomeTeam[n], v = plan.SeriesVisitorTeam[n], length = plan.SeriesLength[n];
      if (h != t && v != t) continue;
      const int other = h == t ? v : h;
      if (other >= 1 && other <= 80) {
        if (division(other) == division(t)) row.divisional += length;
        versus[static_cast<std::size_t>(other)] += length;
        (v == t ? roadVs : homeVs)[static_cast<std::size_t>(other)] += length;
      }
    }
    for (int o : active) {
      const auto k = static_cast<std::size_t>(o);
      if (o == t) row.versus.push_back("-");
      else if (versus[k] == 0) row.versus.push_back("");
      else if (roadHome) row.versus.push_back(std::to_string(roadVs[k]) + "-" + std::to_string(homeVs[k]));
      else row.versus.push_back(std::to_string(versus[k]));
    }
    out.rows.push_back(std::move(row));
  }
  return out;
}

}  // namespace halvar::season
