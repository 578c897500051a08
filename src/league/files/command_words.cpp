/*
 * Turns option words into numbers and season days, refusing a word unless all of it fits. A day is
 * split at its slash, both halves go through the whole-number reader, and the result is checked
 * against the calendar of the open league's season year, so the league rules must be loaded first.
 */
#include "league/files/command_words.h"

#include <cerrno>
#include <cstdlib>

#include "league/files/league_state.h"
#include "league/files/schedule_dates.h"
#include "records/league_rules_record.h"

namespace halvar::league {

std::optional<long long> WholeNumberIn(const std::string& text, long long low, long long high) {
  const std::size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
  // Refuses an empty word and a lone minus.
  if (text.size() == first || text.size() > 19) return std::nullopt;
  for (std::size_t k = first; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return std::nullopt;
  // `strtoll` sets `errno` on overflow but never clears it, and 19 digits can still exceed a `long
  // long`.
  errno = 0;
  const long long n = std::strtoll(text.c_str(), nullptr, 10);
  if (errno == ERANGE || n < low || n > high) return std::nullopt;
  return n;
}

std::string WholeNumberProblem(const std::string& option, const std::string& text, long long low, long long high) {
  return option + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ", not '" +
         text + "'";
}

std::string SeasonDayProblem(const std::string& option, const std::string& text, SeasonDay& day) {
  const auto slash = text.find('/');
  const auto month = slash == std::string::npos ? std::nullopt : WholeNumberIn(text.substr(0, slash), 1, 12);
  const auto date = slash == std::string::npos ? std::nullopt : WholeNumberIn(text.substr(slash + 1), 1, 31);
  if (!month || !date) return option + " takes a day of the season as M/D, not '" + text + "'";
  const int year = League().rules.LeagueRules.Get(records::league_rules::SeasonYear);
  const int m = static_cast<int>(*month), d = static_cast<int>(*date);
  if (!IsCalendarDay(m, d, year))
    return option + " " + text + " is no day of " + std::to_string(year) + " (the month has " +
           std::to_string(DaysInMonth(m, year)) + " days)";
  // Written only on success; after a problem the caller's `day` is unchanged.
  day = {m, d};
  return "";
}

}  // namespace halvar::league
