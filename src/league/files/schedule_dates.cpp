#include "league/files/schedule_dates.h"

#include <algorithm>
#include <string>

#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/kept_check.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace sg = records::schedule_game;

int DaysInMonth(int month, int year) {
  constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return kDays[month] + (month == 2 && leap ? 1 : 0);
}

namespace {

struct KeptDates {
  ScheduleDates dates;
  std::uint64_t stamp = 0;  // the table's `DateStamp` when gathered; 0 none
  const records::ScheduleGameRecord* table = nullptr;
  int count = -1;
};
KeptDates& Kept() {
  static KeptDates kept;
  return kept;
}
// Not reused while the games gathered are kept, so a schedule put in place by
// another league's load is not mistaken for the one gathered.
std::uint64_t& LastStamp() {
  static std::uint64_t stamp = 0;
  return stamp;
}
const platform::StateResetRegistrar kKeptDatesReset{"schedule games by date", [] {
  Kept() = {};
  LastStamp() = 0;
}};

void Gather(KeptDates& k, const ScheduleState& s) {
  const int count = s.GamesInTable();
  // Month and Day are single bytes: a count per key and a running sum place
  // every game, in number order within its date.
  constexpr int kKeys = 255 * 100 + 255 + 1;
  std::vector<std::uint32_t> start(kKeys + 1, 0);
  for (int i = 1; i <= count; ++i) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    ++start[static_cast<std::size_t>(ScheduleDateKey(g.Get(sg::Month), g.Get(sg::Day))) + 1];
  }
  auto& d = k.dates;
  d.dates.clear();
  for (int key = 0; key < kKeys; ++key) {
    const std::uint32_t n = start[static_cast<std::size_t>(key) + 1];
    start[static_cast<std::size_t>(key) + 1] = start[static_cast<std::size_t>(key)] + n;
    if (n != 0) d.dates.push_back({key, start[static_cast<std::size_t>(key)], start[static_cast<std::size_t>(key) + 1]});
  }
  d.games.assign(static_cast<std::size_t>(std::max(count, 0)), 0);
  for (int i = 1; i <= count; ++i) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    d.games[start[static_cast<std::size_t>(ScheduleDateKey(g.Get(sg::Month), g.Get(sg::Day)))]++] = i;
  }
  k.stamp = s.DateStamp;
  k.table = s.ScheduleTable.data();
  k.count = count;
}

}  // namespace

void ScheduleDatesChanged() { League().schedule.DateStamp = ++LastStamp(); }

std::span<const int> ScheduleDates::GamesOn(int key) const {
  const auto it = std::lower_bound(dates.begin(), dates.end(), key, [](const Date& d, int k) { return d.key < k; });
  if (it == dates.end() || it->key != key) return {};
  return std::span<const int>(games).subspan(it->first, it->end - it->first);
}

const ScheduleDates& GamesByDate() {
  const ScheduleState& s = League().schedule;
  KeptDates& k = Kept();
  // A table whose dates were written without a stamp is gathered at every call.
  if (s.DateStamp == 0 || k.stamp != s.DateStamp || k.table != s.ScheduleTable.data() || k.count != s.GamesInTable()) {
    Gather(k, s);
  } else if (platform::kept::Checking()) [[unlikely]] {
    static KeptDates fresh;
    Gather(fresh, s);
    platform::kept::Expect(platform::kept::Kept::ScheduleDates,
                           fresh.dates.games == k.dates.games && fresh.dates.dates == k.dates.dates,
                           [] { return std::string("a game's date moved with no stamp raised"); });
  }
  return k.dates;
}

}  // namespace halvar::league
