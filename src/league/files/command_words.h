// The words of a command line that name a number or a day of the league's
// season: read whole, or refused with a line naming the option and what it
// takes, so a bad word never runs as some other value.
#pragma once

#include <optional>
#include <string>

namespace halvar::league {

// The exit code of a command that found a file damaged and left it as it is.
inline constexpr int kExitFileLeftDamaged = 3;

// `text` as a whole number from `low` to `high` (digits alone, a leading
// minus for a negative bound), or nothing.
std::optional<long long> WholeNumberIn(const std::string& text, long long low, long long high);
// "OPTION takes a whole number from LOW to HIGH, not 'TEXT'".
std::string WholeNumberProblem(const std::string& option, const std::string& text, long long low, long long high);

struct SeasonDay {
  int month = 0, day = 0;
};
// `text` as M/D, a day of the open league's season year, into `day`; "" when
// it is one, else the line naming `option` and what is wrong ("--from 2/30 is
// no day of 1927 (the month has 28 days)").
std::string SeasonDayProblem(const std::string& option, const std::string& text, SeasonDay& day);

}  // namespace halvar::league
