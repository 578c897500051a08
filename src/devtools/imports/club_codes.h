// Finding the league's clubs by the codes and names of outside files: each
// import converts a code by its own short table and matches active clubs
// without regard to case.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace halvar::devtools::imports {

using CodeTable = std::vector<std::pair<std::string_view, std::string_view>>;

// The active club 1-80 whose abbreviation (blanks removed, upper case) is
// `code` (upper case): the highest-numbered one, or the lowest with
// `lowestWins`; 0 when none.
int ClubWithCode(std::string_view code, bool lowestWins = false);
// `code` converted by `table` (compared in upper case), or `code` itself.
std::string Converted(std::string_view code, const CodeTable& table);
// The club of `code`, or of its conversion by `fallback` when none carries the
// code itself; `tried` is the code last tried. 0 when neither matches.
int ClubWithCodeOrFallback(std::string_view code, const CodeTable& fallback, std::string* tried);

// The league's year: that of club 1.
int LeagueYear();
// A number for a message: one leading blank.
std::string Spaced(long long n);

}  // namespace halvar::devtools::imports
