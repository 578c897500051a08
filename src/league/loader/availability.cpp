// The availability of a player on a date.
#include "league/loader/availability.h"

namespace halvar::league {

namespace player = records::player;

namespace {

constexpr int kFirstRestMark = 99;  // injury months from here on mark rest, not a date
constexpr int kPeriods = 5;

int DateNumber(int month, int day) { return month * 100 + day; }

bool OutsideWindow(const records::PlayerRecord& p, int month, int day) {
  const int fromMonth = p.Get(player::AvailableFromMonth);
  const int toMonth = p.Get(player::AvailableToMonth);
  return month < fromMonth || (month == fromMonth && day < p.Get(player::AvailableFromDay)) || month > toMonth ||
         (month == toMonth && day > p.Get(player::AvailableToDay));
}

bool Injured(const records::PlayerRecord& p, int month, int day) {
  const int injuredMonth = p.Get(player::InjuredUntilMonth);
  if (injuredMonth >= kFirstRestMark) return false;
  return injuredMonth > month || (injuredMonth == month && p.Get(player::InjuredUntilDay) > day);
}

bool InInactivePeriod(const records::PlayerRecord& p, int month, int day) {
  const int date = DateNumber(month, day);
  for (std::size_t k = 1; k <= kPeriods; ++k) {
    const int startMonth = p.Get(player::InactiveStartMonth, k);
    const int startDay = p.Get(player::InactiveStartDay, k);
    const int stopMonth = p.Get(player::InactiveStopMonth, k);
    const int stopDay = p.Get(player::InactiveStopDay, k);
    if (startMonth == 0 || startDay == 0 || stopMonth == 0 || stopDay == 0) continue;
    const int start = DateNumber(startMonth, startDay);
    const int stop = DateNumber(stopMonth, stopDay);
    // A period never wraps over the year's end.
    if (start <= stop && start <= date && date <= stop) return true;
  }
  return false;
}

}  // namespace

bool UnavailableOnDate(const records::PlayerRecord& p, int month, int day, AvailabilityTests tests) {
  // No date yet (a club loaded before the season's first day is set): no
  // window or period can shut a player out of it.
  const bool dated = month >= 1 && month <= 12;
  return (dated && tests.window && OutsideWindow(p, month, day)) ||
         (dated && tests.periods && InInactivePeriod(p, month, day)) || (tests.injury && Injured(p, month, day));
}

}  // namespace halvar::league
