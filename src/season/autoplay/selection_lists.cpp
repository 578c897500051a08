// The selection lists.
#include "season/autoplay/selection_lists.h"

#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/calendar.h"

namespace halvar::season {

namespace sg = records::schedule_game;

namespace {

// Game, team and month numbers count from 1 and index their tables directly.
std::size_t Index(int i) { return static_cast<std::size_t>(i); }

std::string MonthName(int month, bool full) {
  const auto& names = league::League().names;
  if (month < 1 || month > 12) return "";
  return full ? names.MonthFullNames[Index(month)] : names.MonthNames[Index(month)];
}

// A number from 0 up gets a leading space and a negative one has its minus sign there, so callers
// join it to the month without a space of their own: "Jun" and 5 give "Jun 5".
std::string Day(int day) { return (day >= 0 ? " " : "") + std::to_string(day); }

// `ScheduleShown` for every game, as the day grid leaves it.
void ShowByLeagueDisplay() {
  auto& a = Autoplay();
  const int count = league::League().schedule.ScheduleCount;
  // One slot more than there are games, so that a game's number is its index; slot 0 stays 0.
  a.ScheduleShown.assign(Index(count) + 1, 0);
  for (int i = 1; i <= count; ++i) a.ScheduleShown[Index(i)] = LeagueDisplayKeeps(i, a.LeagueDisplay) ? 1 : 0;
}

bool OfClub(int game, int team) {
  const auto& g = ScheduledGame(game);
  return g.Get(sg::VisitorTeam) == team || g.Get(sg::HomeTeam) == team;
}

}  // namespace

std::vector<std::string> SelectListEntries() {
  const league::GameDay& today = engine::TheGame().Today;
  // The position of a text here is the entry number SelectListClick receives, so the two must
  // change together.
  return {MonthName(today.month, true) + Day(today.day) + " only", "All of " + MonthName(today.month, true),
          "Through " + MonthName(today.month, false) + Day(today.day), "All Games"};
}

std::vector<std::string> DeselectListEntries() {
  const league::GameDay& today = engine::TheGame().Today;
  // Same tie as above, with DeselectListClick; there is no "Through" entry, so "All Games" is 2
  // here and 3 in the other list.
  return {MonthName(today.month, false) + Day(today.day), MonthName(today.month, true), "All Games"};
}

void SelectListClick(int entry) {
  if (entry < 0 || entry > 3) return;
  ShowByLeagueDisplay();
  const league::GameDay& today = engine::TheGame().Today;
  const auto& shown = Autoplay().ScheduleShown;
  for (int i = 1; i <= league::League().schedule.ScheduleCount; ++i) {
    // Only an unplayed game can become marked, so a click leaves the status of posted games alone.
    if (GameStatus(i) != kUnplayed || shown[Index(i)] != 1) continue;
    const int m = ScheduledGame(i).Get(sg::Month), d = ScheduledGame(i).Get(sg::Day);
    // Entry 2 compares the month first and the day only within the same month. With June 5 shown,
    // May 31 is marked because 5 < 6, June 5 is marked and June 6 is not.
    const bool mark = entry == 0   ? m == today.month && d == today.day
                      : entry == 1 ? m == today.month
                      : entry == 2 ? m < today.month || (m == today.month && d <= today.day)
                                   : true;
    if (mark) SetGameStatus(i, kMarked);
  }
  AutoplayWindow().Redraw();
}

void DeselectListClick(int entry) {
  if (entry < 0 || entry > 2) return;
  ShowByLeagueDisplay();
  const league::GameDay& today = engine::TheGame().Today;
  const auto& shown = Autoplay().ScheduleShown;
  for (int i = 1; i <= league::League().schedule.ScheduleCount; ++i) {
    if (GameStatus(i) != kMarked || shown[Index(i)] != 1) continue;
    const int m = ScheduledGame(i).Get(sg::Month), d = ScheduledGame(i).Get(sg::Day);
    const bool unmark = entry == 0 ? m == today.month && d == today.day : entry == 1 ? m == today.month : true;
    if (unmark) SetGameStatus(i, kUnplayed);
  }
  AutoplayWindow().Redraw();
}

StepResult SelectTeamListClick(int team) {
  auto& lg = league::League();
  // A number outside the team table gives an empty name instead of a read past its end.
  const std::string city =
      team >= 1 && team <= 80 ? platform::Trim(lg.teams.TeamTable[Index(team)].Get(records::team::City)) : "";
  lg.MessageText = "Play all games for " + city + "?";
  // Asked before any status changes, so a No leaves the marks as they were.
  if (!platform::AskYesNo(lg.MessageText, lg.MessageText, true)) return StepResult::Refused;
  // The league display is not consulted here, unlike in the two lists above: games it hides are
  // marked too. The marks must be in place before PlayCommandChosen starts the run.
  for (int i = 1; i <= lg.schedule.ScheduleCount; ++i)
    if (OfClub(i, team) && GameStatus(i) == kUnplayed) SetGameStatus(i, kMarked);
  AutoplayWindow().Redraw();
  Autoplay().SingleGameRun = 0;
  return PlayCommandChosen();
}

void UnselectTeamListClick(int team) {
  for (int i = 1; i <= league::League().schedule.ScheduleCount; ++i) {
    const char s = GameStatus(i);
    // The status test keeps a played game from being set back to unplayed.
    if (OfClub(i, team) && (s == kUnplayed || s == kMarked)) SetGameStatus(i, kUnplayed);
  }
  AutoplayWindow().Redraw();
}

}  // namespace halvar::season
