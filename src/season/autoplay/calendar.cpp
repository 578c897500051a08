// The shown date of the scheduled games.
#include "season/autoplay/calendar.h"

#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/queue.h"

namespace halvar::season {

namespace sg = records::schedule_game;

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }
// Starting value of the search for the earliest date; a game is taken only when its key is below
// it.
constexpr int kNoTarget = 99999;
constexpr int kFallbackMonth = 4;  // April 1: the season's usual first day
constexpr int kFallbackDay = 1;

bool HasBothClubs(int game) {
  const auto& g = ScheduledGame(game);
  return g.Get(sg::VisitorTeam) != 0 && g.Get(sg::HomeTeam) != 0;
}

}  // namespace

// Rebuilds the shown flags and moves the date to the earliest game still unplayed or marked among
// those the display keeps. The flags are indexed from 1 like the schedule, hence the extra
// element; skipped games stay 0.
void SetMonthDate() {
  auto& a = Autoplay();
  const int count = league::League().schedule.ScheduleCount;
  a.ScheduleShown.assign(Index(count) + 1, 0);
  int best = kNoTarget;
  for (int i = 1; i <= count; ++i) {
    if (GameStatus(i) == 'D' || !HasBothClubs(i)) continue;
    a.ScheduleShown[Index(i)] = LeagueDisplayKeeps(i, a.LeagueDisplay) ? 1 : 0;
    const char status = GameStatus(i);
    if (a.ScheduleShown[Index(i)] != 1 || (status != kMarked && status != kUnplayed)) continue;
    const int key = GameDateKey(i);
    if (key < best) {
      best = key;
      a.TargetMonth = ScheduledGame(i).Get(sg::Month);
      a.TargetDay = ScheduledGame(i).Get(sg::Day);
    }
  }
  // With no open game the earlier target stays, and April 1 is used only when that target has no
  // valid month.
  if (a.TargetMonth < 1 || a.TargetMonth > 12) a.TargetMonth = kFallbackMonth, a.TargetDay = kFallbackDay;
  engine::TheGame().Today.month = a.TargetMonth;
  engine::TheGame().Today.day = a.TargetDay;
}

void DisplayNextDayOnSchedule() {
  auto& a = Autoplay();
  // The skip is used up here, so only one move is held back.
  if (a.StayOnDay == 1) {
    a.StayOnDay = 0;
    return;
  }
  // Scans for the schedule's last date, which SetMonthDate then replaces with the earliest open
  // game. The last date is thus shown only when nothing is left to play.
  a.TargetMonth = 1;
  a.TargetDay = 1;
  for (int i = 1; i <= league::League().schedule.ScheduleCount; ++i) {
    const auto& g = ScheduledGame(i);
    const int month = g.Get(sg::Month), day = g.Get(sg::Day);
    if (month > a.TargetMonth && HasBothClubs(i)) a.TargetMonth = month, a.TargetDay = day;
    if (month == a.TargetMonth && day > a.TargetDay) a.TargetDay = day;
  }
  SetMonthDate();
  AutoplayWindow().Redraw();
}

// Also saves the league rules, which SetMonthDate does not. The targets stay untouched, so a later
// SetMonthDate sets the date from them again.
void UpdateAutoplayCalendarDates(int month, int day) {
  engine::TheGame().Today.month = month;
  engine::TheGame().Today.day = day;
  league::SaveLeagueRules();
  AutoplayWindow().Redraw();
}

std::string DateLabelText(int month, int day) {
  const auto& names = league::League().names.MonthFullNames;
  // The range test guards the name table; month 0 with day 5 gives " 5".
  const std::string name = month >= 1 && month <= 12 ? names[Index(month)] : "";
  return name + (day >= 0 ? " " : "") + std::to_string(day);
}

}  // namespace halvar::season
