// The shown league date of the scheduled games and how it moves: the
// earliest open date of the shown leagues, the move to the next day to play
// at the end of a run, and the date taken from the calendar.
#pragma once

#include <string>

namespace halvar::season {

// Rebuilds `ScheduleShown` for the league display and moves the shown date
// (`CurrentMonth`, `CurrentDay`) to the earliest date that still has an
// unplayed or marked game shown; with none, the target stays as it was
// (April 1 when there never was one).
void SetMonthDate();

// Moves on to the next day to play, unless `StayOnDay` asks to stay once:
// the schedule's last date first, then `SetMonthDate`.
void DisplayNextDayOnSchedule();

// The calendar's day click or page change landed on `month`/`day`: it
// becomes the shown date and is stored with the league rules.
void UpdateAutoplayCalendarDates(int month, int day);

// The date label: full month name and the day with its leading blank ("June 5").
std::string DateLabelText(int month, int day);

}  // namespace halvar::season
