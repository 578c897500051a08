// The captions of the roster window's display date: the date and the club's
// game on it. The date itself is the roster form's (roster_form.h).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace halvar::rosters {

// "April 5": the month's full name, a blank and the day.
std::string DisplayDateText(int month, int day);

// The caption naming the club's game on the date ("April 5 @ Boston (2)") in
// the opponent's colours; the date alone, black on white, with no game.
// `gameOfDayInProgress` (1 or 2) names the game being played, 0 outside a game.

struct DayCaption {
  std::string text;
  std::uint32_t foreColor = 0xFFFFFF;
  std::uint32_t backColor = 0x000000;
};
// How the caption came to be written: as the window shows a club (the full
// month name, white on black without a game), as the calendar's date is taken
// (the full month name, black on white without a game) or as a team is chosen
// in its list (the short month name and a blank, black on white without a game).
enum class DateCaptionMoment { ClubShown, CalendarDate, TeamChoice };
DayCaption TodaysDateCaption(int team, int month, int day, int gameOfDayInProgress,
                             DateCaptionMoment moment = DateCaptionMoment::ClubShown);

}  // namespace halvar::rosters
