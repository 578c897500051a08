#include "rosters/manager_tab.h"

#include <initializer_list>

#include "engine/core/game_state.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "rosters/lineup_displays.h"

namespace halvar::rosters {

namespace pl = records::player;
namespace sg = records::schedule_game;
namespace tm = records::team;
namespace mr = records::manager;
namespace lu = records::lineup;

namespace {

constexpr int kUpcomingGames = 10;

// A grid of `rows` rows whose columns take `shares` of its width.
DisplayGrid Rows(int rows, std::initializer_list<double> shares) {
  DisplayGrid g;
  for (double share : shares) g.columns.push_back({"", 0, kDefaultAlignment, share});
  for (int r = 0; r < rows; ++r) g.AddRow();
  return g;
}

std::string PositionText(int position) {
  return position >= 1 && position <= 10 ? " " + league::League().names.PositionNames[static_cast<std::size_t>(position)] : "";
}

// One saved lineup of the club: batting slots 1..9 and its pitcher in row 10.
DisplayGrid SavedLineup(int slot, int team, int lineup, const char* title) {
  DisplayGrid g = Rows(11, {0.1, 0.86});
  g.rows[0][1] = title;
  g.rows[10][0] = " P";
  const auto& players = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  for (int r = 1; r <= 9; ++r) {
    g.rows[static_cast<std::size_t>(r)][0] = std::to_string(r);
    for (int place = 1; place <= league::kRosterPlaceCount; ++place) {
      const auto& p = players[static_cast<std::size_t>(place)];
      if (p.Get(pl::TeamNumber) != team) continue;
      const int position = p.Get(pl::SavedLineupPosition, static_cast<std::size_t>(lineup));
      if (p.Get(pl::SavedLineupOrder, static_cast<std::size_t>(lineup)) == r)
        g.rows[static_cast<std::size_t>(r)][1] = platform::Trim(p.Get(pl::LastName)) + PositionText(position);
      if (position == 1) g.rows[10][1] = platform::Trim(p.Get(pl::LastName));
    }
  }
  return g;
}

// Entry `e` (place, position) of the club's daily lineup, by the game's month.
std::pair<int, int> Daily(int team, int month, int day, int e, int ofDay) {
  const auto& t = league::League().teams;
  if (day < 1 || day > 31 || ofDay < 1 || ofDay > 2) return {0, 0};
  if (month >= 3 && month <= 10) {
    const auto& m = t.ManagerTable[static_cast<std::size_t>(team)];
    return {m.Get(mr::DailyLineupPlayers(month, day, e, ofDay)), m.Get(mr::DailyLineupPositions(month, day, e, ofDay))};
  }
  const auto& l = t.LineupTable[static_cast<std::size_t>(team)];
  if (month >= 11 && month <= 12)
    return {l.Get(lu::LateDailyLineupPlayers(month, day, e, ofDay)), l.Get(lu::LateDailyLineupPositions(month, day, e, ofDay))};
  if (month >= 1 && month <= 2)
    return {l.Get(lu::EarlyDailyLineupPlayers(month, day, e, ofDay)), l.Get(lu::EarlyDailyLineupPositions(month, day, e, ofDay))};
  return {0, 0};
}

}  // namespace

std::string NextLineupListItem(const ManagerTab& tab, int n) {
  if (n < 1 || n > 10 || tab.vsLeftNames.size() < 5 || tab.vsRightNames.size() < 5) return {};
  const std::string& name = n <= 5 ? tab.vsLeftNames[static_cast<std::size_t>(n - 1)] : tab.vsRightNames[static_cast<std::size_t>(n - 6)];
  return name + " (" + std::to_string(tab.counts[static_cast<std::size_t>(n)]) + ")";
}

std::string SavedLineupListItem(const ManagerTab& tab, int n) {
  if (n < 1 || n > 10) return {};
  const bool next = n <= 5 ? n - 1 == tab.vsLeftChoice : n - 6 == tab.vsRightChoice;
  return (next ? "*" : " ") + NextLineupListItem(tab, n);
}

int NextGameOf(int team, int playing) {
  const auto& s = league::League().schedule;
  int best = 0;
  int bestKey = 0;
  for (int n = 1; n <= s.GamesInTable(); ++n) {
    if (n == playing) continue;
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(n)];
    if (g.Get(sg::Status) != "U" || (g.Get(sg::VisitorTeam) != team && g.Get(sg::HomeTeam) != team)) continue;
    const int key = g.Get(sg::Month) * 1000 + g.Get(sg::Day) * 10 + g.Get(sg::GameOfDay);
    if (best == 0 || key < bestKey) {
      best = n;
      bestKey = key;
    }
  }
  return best;
}

ManagerTab BuildManagerTab(int slot, int team) {
  ManagerTab out;
  if (slot < 1 || slot > 2 || team < 1 || team > tm::kLeagueTeams) return out;
  const auto& L = league::League();
  auto& m = league::League().teams.ManagerTable[static_cast<std::size_t>(team)];
  const auto& lineups = L.teams.LineupTable[static_cast<std::size_t>(team)];
  // The two on/off bytes are bounded in the record itself, so the manager's
  // rules, which test for 1, read what the boxes show.
  if (m.Get(mr::PaceToExceedRealLifeUsage) > 1) m.Set(mr::PaceToExceedRealLifeUsage, std::uint8_t{1});
  if (m.Get(mr::RotateNextLineup) > 1) m.Set(mr::RotateNextLineup, std::uint8_t{1});
  out.pace = m.Get(mr::PaceToExceedRealLifeUsage) == 1;
  out.strict = m.Get(mr::StrictLineup) == 1;
  out.subForTiredCatchers = m.Get(mr::SubForTiredCatchers) == 1;
  out.rotate = m.Get(mr::RotateNextLineup) == 1;
  // A name that starts with a blank (a blank one included) is shown by its
  // default; so is every name in a head-to-head game, where the other
  // computer's names mean nothing here.
  const bool linked = engine::TheGame().Today.headToHead;
  auto name = [&](int i) {
    const std::string stored = lineups.Get(lu::LineupNames, static_cast<std::size_t>(i));
    if (!linked && !stored.empty() && stored[0] != ' ') return platform::Trim(stored);
    return i <= 5 ? std::to_string(i) + " vs Left" : std::to_string(i - 5) + " vs Right";
  };
  for (int i = 1; i <= 5; ++i) {
    out.vsLeftNames.push_back(name(i));
    out.vsRightNames.push_back(name(i + 5));
  }
  out.counts = CountSavedLineupPlayers(slot, team);
  int left = m.Get(mr::NextLineupVsLeft);
  if (left < 1 || left > 5) left = 1;
  int right = m.Get(mr::NextLineupVsRight);
  if (right < 6 || right > 10) right = 6;
  out.vsLeftChoice = left - 1;
  out.vsRightChoice = right - 6;
  out.nextVsLeft = SavedLineup(slot, team, left, "Next Lineup Vs LHP");
  out.nextVsRight = SavedLineup(slot, team, right, "Next Lineup Vs RHP");
  out.usesDaily = L.rules.LeagueRules.Get(records::league_rules::UseDailyLineups) == 1;
  if (out.usesDaily) out.message = " This League Uses Daily Lineups. ";
  else if (out.pace) out.message = " Lineups Are Subject To Change Based On Player Usage. ";

  const int playing = league::Game().GameInProgress ? league::DailyStatus().ScheduleGameIndex : 0;
  const int next = NextGameOf(team, playing);
  const auto& players = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  out.dailyLineup = Rows(11, {0.11, 0.85});
  out.dailyLineup.rows[0][1] = "Lineup vs ";
  for (int r = 1; r <= 9; ++r) out.dailyLineup.rows[static_cast<std::size_t>(r)][0] = platform::Str(r);
  out.dailyLineup.rows[10][0] = " P";
  out.upcoming = Rows(1, {0.24, 0.2, 0.53});
  out.upcoming.rows[0] = {"Date", "Opp", "Starter"};
  // The grid keeps its eleven rows however few games are left.
  auto fill = [&] {
    while (out.upcoming.RowCount() <= kUpcomingGames) out.upcoming.AddRow();
  };
  if (next == 0) {
    fill();
    return out;
  }
  const auto& s = L.schedule;
  const auto& game = s.ScheduleTable[static_cast<std::size_t>(next)];
  const int month = game.Get(sg::Month), day = game.Get(sg::Day), ofDay = game.Get(sg::GameOfDay);
  const bool away = game.Get(sg::VisitorTeam) == team;
  const int opponent = away ? game.Get(sg::HomeTeam) : game.Get(sg::VisitorTeam);
  out.dailyLineup.rows[0][1] += platform::Trim(L.teams.TeamTable[static_cast<std::size_t>(opponent)].Get(tm::Abbreviation));
  if (month >= 1 && month <= 12 && day >= 1 && day <= 31) {
    out.dateCaption = "Next Game: " + L.names.MonthFullNames[static_cast<std::size_t>(month)] + platform::Str(day);
    for (int e = 1; e <= 10; ++e) {
      const auto [place, position] = Daily(team, month, day, e, ofDay);
      if (place == 0 || place > league::kRosterPlaceCount) continue;
      const auto& p = players[static_cast<std::size_t>(place)];
      out.dailyLineup.rows[static_cast<std::size_t>(e)][1] =
          p.Get(pl::Bats) + " " + platform::Trim(p.Get(pl::LastName)) + " " + PositionText(position).substr(position >= 1 && position <= 10 ? 1 : 0);
    }
  }
  for (int n = next; n <= s.GamesInTable() && out.upcoming.RowCount() <= kUpcomingGames; ++n) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(n)];
    if (g.Get(sg::Status) != "U") continue;
    const bool gAway = g.Get(sg::VisitorTeam) == team;
    if (!gAway && g.Get(sg::HomeTeam) != team) continue;
    auto& row = out.upcoming.AddRow();
    const int gm = g.Get(sg::Month);
    row[0] = (gm >= 0 && gm <= 12 ? L.names.MonthNames[static_cast<std::size_t>(gm)] : std::string()) + platform::Str(g.Get(sg::Day));
    row[1] = L.teams.TeamTable[static_cast<std::size_t>(gAway ? g.Get(sg::HomeTeam) : g.Get(sg::VisitorTeam))].Get(tm::Abbreviation);
    int starter = 0;  // the last entry at position 1 names him
    for (int e = 1; e <= 10; ++e) {
      const auto [place, position] = Daily(team, gm, g.Get(sg::Day), e, g.Get(sg::GameOfDay));
      if (position == 1 && place >= 1 && place <= league::kRosterPlaceCount) starter = place;
    }
    if (starter != 0) {
      const auto& p = players[static_cast<std::size_t>(starter)];
      row[2] = platform::Trim(p.Get(pl::LastName)) + "  " + std::to_string(p.Pitching(2).Get(records::pitching_line::Wins)) +
               "-" + std::to_string(p.Pitching(2).Get(records::pitching_line::Losses));
    }
  }
  fill();
  return out;
}

}  // namespace halvar::rosters
