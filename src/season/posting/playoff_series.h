// A playoff game moves its series on: the win counted, the result, box file
// and date stored, the next game's date with its travel day, and a decided
// series' winner entered into the next round.
#pragma once

namespace halvar::season {

// For the current series (`PlayoffSeries` of the playoffs' `CurrentBracket`),
// then "BBPLAYOFFS" written. A series or bracket outside the table posts nothing
// (the game stays posted as a playoff game).
void PostPlayoffSeries();

// The day after month/day on the playoffs' calendar (28 days in February, no
// years; after December 31 comes January 1).
struct CalendarDay {
  int month = 0;
  int day = 0;
};
CalendarDay NextCalendarDay(CalendarDay date);

// Whether game `played` of a series taken by `winsNeeded` wins is followed by
// a travel day under the home-field pattern `format`.
bool TravelDayAfter(int winsNeeded, int format, int played);

}  // namespace halvar::season
