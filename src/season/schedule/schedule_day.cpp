/*
 * Turns the schedule table into one day's grid of texts and picks the date the grid opens on.
 * ScheduleDayRows reads the table afresh on each call and gives each row its game's table number,
 * so a click can be traced back to the game. Building rows can also write: a home club without a
 * park is given one in the team table. The chosen date lives in the shared game state, not here.
 */
#include "season/schedule/schedule_day.h"

#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "records/league_rules_record.h"
#include "records/park_record.h"
#include "platform/basic.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/schedule/schedule_games.h"

namespace halvar::season {

namespace sg = records::schedule_game;

namespace {

// The league's loaded month name wins and the English one stands in when it is blank. Both lists
// are indexed by the month number itself, so entry 0 is never used.
std::string FullMonth(int month) {
  static constexpr const char* kNames[13] = {"",       "January", "February",  "March",   "April",
                                             "May",    "June",    "July",      "August",  "September",
                                             "October", "November", "December"};
  if (month < 1 || month > 12) return {};
  const auto& loaded = league::League().names.MonthFullNames;
  const std::string& name = loaded[static_cast<std::size_t>(month)];
  return name.empty() ? kNames[month] : name;
}

// Leading blanks stay, which TrimBlanks would take off as well.
std::string RightTrimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string ParkName(int park) {
  const auto& parks = league::League().parks.ParkTable;
  if (park < 1 || static_cast<std::size_t>(park) >= parks.size()) return {};
  return TrimBlanks(parks[static_cast<std::size_t>(park)].Get(records::park::ParkName));
}

// A home club left without a park plays in park 1; its record in memory
// takes it, so every later reader of the club sees the same park.
int HomeParkOf(int home) {
  auto& teams = league::League().teams.TeamTable;
  if (home < 0 || static_cast<std::size_t>(home) >= teams.size()) return 0;
  auto& club = teams[static_cast<std::size_t>(home)];
  // Only the record in memory changes; nothing is saved here.
  if (club.Get(records::team::ParkNumber) == 0) club.Set(records::team::ParkNumber, std::int16_t{1});
  return club.Get(records::team::ParkNumber);
}

}  // namespace

std::string ScheduleDateText(int month, int day) { return FullMonth(month) + " " + std::to_string(day); }

std::array<std::string, kScheduleDayColumns> ScheduleDayHeadings(int month, int day) {
  // The order must match the cells filled in ScheduleDayRows. The two empty headings stand over
  // columns 3 and 5, the managers' kinds.
  return {ScheduleDateText(month, day), "Time",    "Visitor", "",       "Home", "", "Score",
          " Winner",                    " Loser", "  Save",  "Location (click to mod)", "Game"};
}

std::vector<ScheduleDayRow> ScheduleDayRows(int month, int day) {
  auto& s = league::League().schedule;
  const bool ticker = league::League().rules.LeagueRules.Get(records::league_rules::Ticker) == 1;
  std::vector<ScheduleDayRow> rows;
  // Two passes over the table put day games first and keep table order within each group without a
  // sort.
  for (const char pass : {'D', 'N'}) {
    for (int i = 1; i <= s.GamesInTable(); ++i) {
      const auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
      const char status = GameStatus(g);
      if (status == 'X' || g.Get(sg::DayNight)[0] != pass) continue;
      if (g.Get(sg::Month) != month || g.Get(sg::Day) != day) continue;
      ScheduleDayRow row;
      row.game = i;
      auto& c = row.cells;
      const bool played = status == 'P';
      // A status letter other than these leaves the cell empty, but the game is still listed.
      c[0] = played ? "Played" : status == 'U' || status == 'N' ? "Unplayed" : status == 'D' ? "Deleted" : "";
      c[1] = pass == 'D' ? "Day" : "Night";
      const int visitor = g.Get(sg::VisitorTeam), home = g.Get(sg::HomeTeam);
      c[2] = ClubCity(visitor) + (played ? " " + g.Get(sg::TeamTexts, 1) : "");
      c[3] = g.Get(sg::ManagerKinds, 1);
      c[4] = ClubCity(home) + (played ? " " + g.Get(sg::TeamTexts, 2) : "");
      c[5] = g.Get(sg::ManagerKinds, 2);
      if (played) {
        c[6] = " " + std::to_string(g.Get(sg::TeamTotals, sg::kVisitorRuns)) + "-" +
               std::to_string(g.Get(sg::TeamTotals, sg::kHomeRuns));
        // Innings show only past nine: a visitor's 5-3 win in 11 reads " 5-3  (11)".
        if (g.Get(sg::Innings) > 9) c[6] += "  (" + std::to_string(g.Get(sg::Innings)) + ")";
        if (g.Get(sg::RainShortened) == "Y") c[6] += " (Rain)";
        for (std::size_t k = 1; k <= 3; ++k) c[6 + k] = RightTrimmed(platform::ShownField(g.Get(sg::PitcherLines, k)));
      }
      const int park = g.Get(sg::ParkNumber);
      // Called for its side effect alone: the club gets its park even when this game is played
      // elsewhere.
      HomeParkOf(home);
      if (park == 0) {
        c[10] = "Neutral Park";
      } else if (park == sg::kHomePark) {
        c[10] = ParkName(HomeParkOf(home));
      } else {
        c[10] = ParkName(park);
      }
      c[11] = std::to_string(g.Get(sg::GameOfDay));
      // The ticker writes over cells already filled, so this block has to come after them. The
      // status cell still says "Played".
      if (ticker) {
        c[2] = ClubCity(visitor) + (played ? " *****" : "");
        c[4] = ClubCity(home) + (played ? " *****" : "");
        if (played)
          for (int k = 6; k <= 9; ++k) c[static_cast<std::size_t>(k)] = "************";
      }
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

std::pair<int, int> OpeningScheduleDate() {
  const auto& s = league::League().schedule;
  // The starting key lies above any real date's (December 31 gives 1231), so the first unplayed
  // game replaces it; with none, October 31 stands.
  int month = 10, day = 31, key = 99999;
  for (int i = 1; i <= s.GamesInTable(); ++i) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    const char status = GameStatus(g);
    if (status != 'N' && status != 'U') continue;
    // Month times 100 plus day sorts as the calendar does: April 5 is 405, October 2 is 1002.
    const int k = g.Get(sg::Month) * 100 + g.Get(sg::Day);
    if (k < key) {
      key = k;
      month = g.Get(sg::Month);
      day = g.Get(sg::Day);
    }
  }
  if (month < 3) return {3, 30};
  return {month, day};
}

void SetScheduleEditorDate(int month, int day) {
  engine::TheGame().Today.month = month;
  engine::TheGame().Today.day = day;
}

void StoreScheduleEditorDate(int month, int day) {
  // The date is set first because the save takes no date of its own.
  SetScheduleEditorDate(month, day);
  league::SaveLeagueRules();
}

}  // namespace halvar::season
