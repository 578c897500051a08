/*
 * Reads and changes the league tables in memory that the scheduled-games window works from.
 * Setting the managers also saves the schedule, while settling the calendar year changes the team
 * table without a save here. A news item's box is found by going from the item to its box file and
 * from there to the schedule entry, and a step that fails falls back on the item's own name.
 */
#include "season/autoplay/schedule_view.h"

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/game_state.h"
#include "league/files/club_face.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "records/box_summary_record.h"
#include "records/news_item_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/autoplay/queue.h"

namespace halvar::season {

namespace {
constexpr int kFirstCalendarYear = 1850, kLastCalendarYear = 2100;
bool CalendarYear(int year) { return year >= kFirstCalendarYear && year <= kLastCalendarYear; }
}  // namespace

int ScheduledGameCount() { return league::League().schedule.ScheduleCount; }

void SetAllGameManagers(const char* visitor, const char* home) {
  namespace sg = records::schedule_game;
  for (int i = 1; i <= ScheduledGameCount(); ++i) {
    auto& g = ScheduledGame(i);
    if (visitor) g.Set(sg::ManagerKinds, 1, visitor);
    g.Set(sg::ManagerKinds, 2, home);
  }
  league::SaveSchedule();
}

int CalendarSeasonYear() {
  const int year = league::LeagueSeasonYear();
  // Nothing is stored here: a year of 1849 shows as 2015 while the club keeps 1849 until
  // SettleCalendarSeasonYear runs.
  return CalendarYear(year) ? year : kDefaultCalendarYear;
}

void SettleCalendarSeasonYear() {
  auto& first = league::League().teams.TeamTable[1];
  if (!CalendarYear(first.Get(records::team::Year))) first.Set(records::team::Year, static_cast<std::int16_t>(kDefaultCalendarYear));
}

std::optional<NewsItemBoxFile> NewsItemBox(int item) {
  const auto& news = league::League().records.NewsTable;
  // Items count from 1, so a table of 101 slots accepts 1 to 100.
  if (item < 1 || static_cast<std::size_t>(item) >= news.size()) return std::nullopt;
  const std::string name = platform::FieldText(news[static_cast<std::size_t>(item)].Get(records::news_item::Name));
  if (name.empty()) return std::nullopt;
  NewsItemBoxFile box{{name, false}};
  // Read aside: the buffers of the box in hand stay as they are.
  const auto read = std::make_unique<BoxState>();
  // From here on a failure still returns a box: the item's own name with the default mark set
  // above.
  if (ReadBoxFile(box.file, *read).fault != BoxFileFault::None) return box;
  const int entry = read->BoxSummary.Get(records::box_summary::HeadScheduleGameIndex);
  if (entry < 1 || entry > ScheduledGameCount()) return box;
  namespace sg = records::schedule_game;
  const auto& game = ScheduledGame(entry);
  box.file.base = platform::RTrim(game.Get(sg::BoxFileName));
  box.resultMark = game.Get(sg::ResultMark);
  return box;
}

}  // namespace halvar::season
