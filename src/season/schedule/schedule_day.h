// The schedule editor's day grid and its opening date, as texts the window shows.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace halvar::season {

inline constexpr int kScheduleDayColumns = 12;

// The date text: "April 5".
std::string ScheduleDateText(int month, int day);

// Headings of the day grid (column 0 holds the date text).
std::array<std::string, kScheduleDayColumns> ScheduleDayHeadings(int month, int day);

// The day's games, day games first, each group in table order; removed
// ("X") games and games neither day nor night are not shown. With the ticker
// on, no result shows.
struct ScheduleDayRow {
  int game = 0;
  std::array<std::string, kScheduleDayColumns> cells;
};
std::vector<ScheduleDayRow> ScheduleDayRows(int month, int day);

// The earliest unplayed date (October 31 when none, March 30 for one in
// January or February).
std::pair<int, int> OpeningScheduleDate();

// The editor's chosen date is the league's current date; a date the user
// picks is also stored with the league rules.
void SetScheduleEditorDate(int month, int day);
void StoreScheduleEditorDate(int month, int day);

}  // namespace halvar::season
