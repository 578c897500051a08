// The schedule's games grouped by date, kept between games while no game can
// have moved to another date.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace halvar::league {

// Notes a change that may have moved games to other dates (a load, an import,
// a game's entry put back); the games kept by date are gathered afresh.
void ScheduleDatesChanged();

// Month x 100 + day, the order dates are played in.
inline int ScheduleDateKey(int month, int day) { return month * 100 + day; }

// The days of `month` (1 to 12) in `year`: February has 29 in a leap year; 0
// for a month that is none.
int DaysInMonth(int month, int year);
// Whether month/day is a day of the calendar of `year` (2/30 is none).
inline bool IsCalendarDay(int month, int day, int year) { return day >= 1 && day <= DaysInMonth(month, year); }

struct ScheduleDates {
  struct Date {
    int key = 0;
    std::size_t first = 0, end = 0;  // its games are games[first, end)
    bool operator==(const Date&) const = default;
  };
  std::vector<int> games;   // by date, and by game number within a date
  std::vector<Date> dates;  // by key, only those with games
  // The games whose month x 100 + day is `key`, lowest number first.
  std::span<const int> GamesOn(int key) const;
};

// Games 1 to `GamesInTable()` by date. Only fields Month and Day are read, so a
// result posted or a game marked keeps it.
const ScheduleDates& GamesByDate();

}  // namespace halvar::league
