// What the scheduled-games window reads and sets of the league beside the
// queue: the schedule's size, every game's managers at once, the season its
// calendar shows and a news item's box.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/schedule_game_record.h"
#include "season/box/box_file.h"

namespace halvar::season {

// The schedule's games are 1 to this.
int ScheduledGameCount();

// Every game of the schedule gets `home` ("C" or "H") as its home manager and
// `visitor` as its visiting one (none: the visitor's stays); then the schedule is saved.
void SetAllGameManagers(const char* visitor, const char* home);

inline constexpr int kDefaultCalendarYear = 2015;
// The season the calendar shows: the first club's year, or the default when
// it lies outside 1850 to 2100.
int CalendarSeasonYear();
// The first club takes the default year when its own lies outside those years.
void SettleCalendarSeasonYear();

// The box a news item's click shows. The item names a box; that box names
// its schedule entry, whose own box name and result mark are read (an older
// entry's mark leaves its box unread). A box missing, or one of no schedule
// entry (a playoff game), stays the item's own. Empty when it names none.
struct NewsItemBoxFile {
  BoxFileName file;
  int resultMark = records::schedule_game::kResultStored;
};
std::optional<NewsItemBoxFile> NewsItemBox(int item);

}  // namespace halvar::season
