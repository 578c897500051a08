// The roster window's display date: the date it opens a club on, and the
// captions that name the date and the club's game on it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace halvar::rosters {

// The date the window shows a club on: its stored date when that is a real
// one (the day bounded to the month, no leap years), else `current`; April 1
// when neither is set.
std::pair<int, int> PickDisplayDate(int storedMonth, int storedDay, std::pair<int, int> current);

// "April 5": the month's full name, a blank and the day.
std::string DisplayDateText(int month, int day);

// The caption naming the club's game on the date ("April 5 @ Boston (2)") in
// the opponent's colours; the date alone, black on white, with no game.
// `gameOfDayInProgress` (1 or 2) names the game being played, 0 outside a game.
struct DayCaption {
  std::string text;
  std::uint32_t foreColor = 0x000000;
  std::uint32_t backColor = 0xFFFFFF;
};
DayCaption TodaysDateCaption(int team, int month, int day, int gameOfDayInProgress);

}  // namespace halvar::rosters
