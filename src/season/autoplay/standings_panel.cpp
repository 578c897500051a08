// The standings panel.
#include "season/autoplay/standings_panel.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "league/files/rules.h"
#include "league/files/league_state.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/queue.h"

namespace halvar::season {

namespace sg = records::schedule_game;
namespace tm = records::team;

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }
constexpr int kDivisions = 8;
constexpr int kMostDivisionsWithUpcoming = 5;
constexpr int kUpcomingGames = 101;
const std::string kMask(19, '*');

// A marked game is only queued, so it still counts as unplayed for the season's end and the
// upcoming list.
bool Unplayed(int game) {
  const char s = GameStatus(game);
  return s == kUnplayed || s == kMarked;
}

std::string City(int team) {
  return platform::Trim(league::League().teams.TeamTable[Index(team)].Get(tm::City));
}

}  // namespace

// The percentage carries most of the weight and the difference adds to it: 60-40 gives 600 + 20 =
// 620, 59-41 gives 590 + 18 = 608. The 1000.0 keeps the division out of whole numbers.
double StandingsSortKey(int wins, int losses) {
  const int games = wins + losses;
  if (games <= 0) return 0;
  return 1000.0 * wins / games + wins - losses;
}

std::string GamesBehindText(double gamesBehind) {
  // The exact comparison works because the panel passes halves of whole numbers, which a double
  // holds exactly.
  if (gamesBehind == 0) return "      -";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", gamesBehind);
  std::string s = text;
  // "##.0" writes no zero before the point.
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return s;
}

// Adding 0.999 before the cut rounds up in steps of ten: club 10 gives 1.999 and so 1, club 11
// gives 2.099 and so 2. Club 0 gives 0, which the panel's range check drops.
int TeamDivisionOf(int team) { return static_cast<int>(team / 10.0 + 0.999); }

StandingsPanel DisplayStandings() {
  league::LoadLeagueTeams();
  return StandingsOfTeamTable();
}

namespace {

// Clubs come in ascending team number, which is both the ticker's order and the start order of the
// sort.
std::vector<int> ActiveClubs() {
  std::vector<int> order;
  const auto& teams = league::League().teams.TeamTable;
  for (int t = 1; t <= league::kLeagueTeams; ++t)
    if (teams[Index(t)].Get(tm::Active) == 1) order.push_back(t);
  return order;
}

}  // namespace

// The sort is not stable although equal keys are not swapped: with clubs A and B at key 500 and C
// at 700, C changes places with A and the result is C, B, A. A stable library sort would list tied
// clubs differently.
std::vector<int> StandingsOrder() {
  const auto& teams = league::League().teams.TeamTable;
  std::vector<int> order = ActiveClubs();
  std::vector<double> key(Index(league::kLeagueTeams) + 1, 0);
  for (int t : order) key[Index(t)] = StandingsSortKey(teams[Index(t)].Get(tm::Wins), teams[Index(t)].Get(tm::Losses));
  // The exchange sort the panel has always used: equal keys are never swapped.
  for (std::size_t i = 0; i < order.size(); ++i)
    for (std::size_t j = i; j < order.size(); ++j)
      if (key[Index(order[i])] < key[Index(order[j])]) std::swap(order[i], order[j]);
  return order;
}

StandingsPanel StandingsOfTeamTable() {
  auto& lg = league::League();
  const auto& teams = lg.teams.TeamTable;
  bool inUse[kDivisions + 1] = {};
  for (int t : ActiveClubs()) {
    const int d = TeamDivisionOf(t);
    if (d >= 1 && d <= kDivisions) inUse[d] = true;
  }
  // With the ticker on the clubs stay in team-number order.
  const bool ticker = league::TenMinuteTickerOn();
  // The order covers the whole league; each division below picks its own clubs from it and keeps
  // their sequence.
  const std::vector<int> order = ticker ? ActiveClubs() : StandingsOrder();

  StandingsPanel panel;
  for (int d = 1; d <= kDivisions; ++d) {
    if (!inUse[d]) continue;
    DivisionStandings division;
    division.division = d;
    // The heading names the league and, where the league has them, the division.
    const std::string leagueName = platform::Trim(lg.rules.LeagueRules.Get(records::league_rules::LeagueNames, d <= 4 ? 1 : 2));
    const std::string divisionName = platform::Trim(lg.rules.LeagueRules.Get(records::league_rules::DivisionNames, Index(d)));
    // The outer trim removes the joining space when either name is empty.
    division.name = platform::Trim(leagueName + " " + divisionName);
    division.heading = divisionName;
    // The leader is the first club by sort key, not by difference, so a later club can be ahead in
    // games. A 2-0 leader (key 1002) over a 5-2 club (key about 717) gives (2 - 3) / 2 = -0.5,
    // shown as "-.5".
    int leaderDifference = 0;
    for (int t : order) {
      if (TeamDivisionOf(t) != d) continue;
      const int wins = teams[Index(t)].Get(tm::Wins), losses = teams[Index(t)].Get(tm::Losses);
      double behind = 0;
      if (division.rows.empty()) leaderDifference = wins - losses;
      else behind = (leaderDifference - (wins - losses)) / 2.0;
      StandingsRow row{t, City(t), "", "", ""};
      // The mask covers all three cells, and the team-number order gives no hint of the standings
      // either.
      if (ticker) {
        row.wins = row.losses = row.gamesBehind = kMask;
      } else {
        row.wins = std::to_string(wins);
        row.losses = std::to_string(losses);
        row.gamesBehind = GamesBehindText(behind);
      }
      division.rows.push_back(std::move(row));
    }
    panel.divisions.push_back(std::move(division));
  }

  const int count = lg.schedule.ScheduleCount;
  // Starts true, so an empty schedule counts as complete; the loop stops at the first unplayed
  // game.
  panel.seasonComplete = true;
  for (int i = 1; i <= count && panel.seasonComplete; ++i) panel.seasonComplete = !Unplayed(i);

  panel.upcomingShown = static_cast<int>(panel.divisions.size()) <= kMostDivisionsWithUpcoming;
  if (panel.upcomingShown) {
    // No game has been listed yet. Skipped games do not touch the key, so the first unplayed game
    // of a date carries the date even when earlier games of that day are played.
    int lastKey = -1;
    for (int i = 1; i <= count && static_cast<int>(panel.upcoming.size()) < kUpcomingGames; ++i) {
      if (!Unplayed(i)) continue;
      const auto& g = ScheduledGame(i);
      UpcomingGame up;
      if (GameDateKey(i) != lastKey) {
        const int month = g.Get(sg::Month);
        up.date = (month >= 1 && month <= 12 ? lg.names.MonthNames[Index(month)] : std::string()) + " " +
                  std::to_string(g.Get(sg::Day));
      }
      lastKey = GameDateKey(i);
      up.game = City(g.Get(sg::VisitorTeam)) + " @ " + City(g.Get(sg::HomeTeam));
      panel.upcoming.push_back(std::move(up));
    }
  }
  return panel;
}

std::vector<std::string> StandingsLines(const StandingsPanel& panel) {
  std::vector<std::string> lines;
  for (const auto& d : panel.divisions) {
    char head[96];
    // The widths pad but do not cut, so a longer name pushes the columns right; snprintf ends the
    // line at 95 characters.
    std::snprintf(head, sizeof head, "%-24s %5s %5s %7s", d.name.empty() ? ("Division " + std::to_string(d.division)).c_str() : d.name.c_str(), "W", "L", "GB");
    lines.emplace_back(head);
    for (const auto& r : d.rows) {
      char line[96];
      std::snprintf(line, sizeof line, "%-24s %5s %5s %7s", r.city.c_str(), r.wins.c_str(), r.losses.c_str(),
                    r.gamesBehind.c_str());
      lines.emplace_back(line);
    }
    lines.emplace_back();
  }
  if (panel.seasonComplete) lines.emplace_back("Season Complete");
  return lines;
}

}  // namespace halvar::season
