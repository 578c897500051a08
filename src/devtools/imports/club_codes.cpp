/*
 * Matches the codes of outside files against the abbreviations of the active clubs in the league's
 * team table. The lookups read that table as it stands in memory, so it must be loaded, and any
 * abbreviation repaired, before a code is looked up. A code is tried as given first and converted
 * only when no club carries it.
 */
#include "devtools/imports/club_codes.h"

#include <algorithm>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/team_record.h"

namespace halvar::devtools::imports {

namespace tm = records::team;

namespace {

const records::TeamRecord& Club(int n) { return league::League().teams.TeamTable[static_cast<std::size_t>(n)]; }

std::string NoBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

}  // namespace

int ClubWithCode(std::string_view code, bool lowestWins) {
  const std::string want = platform::UCase(platform::Trim(code));
  // Without this an empty code would match an active club whose abbreviation is blank.
  if (want.empty()) return 0;
  int found = 0;
  for (int n = 1; n <= 80; ++n) {
    if (Club(n).Get(tm::Active) != 1) continue;
    if (platform::UCase(NoBlanks(Club(n).Get(tm::Abbreviation))) != want) continue;
    if (lowestWins) return n;
    // The scan goes on, so of clubs 3 and 41 with the same code, 41 is returned.
    found = n;
  }
  return found;
}

std::string Converted(std::string_view code, const CodeTable& table) {
  const std::string upper = platform::UCase(platform::Trim(code));
  // The first matching pair wins and its result is not converted again.
  for (const auto& [from, to] : table)
    if (upper == platform::UCase(from)) return std::string(to);
  return std::string(platform::Trim(code));
}

int ClubWithCodeOrFallback(std::string_view code, const CodeTable& fallback, std::string* tried) {
  *tried = platform::Trim(code);
  if (int n = ClubWithCode(code)) return n;
  *tried = Converted(code, fallback);
  return ClubWithCode(*tried);
}

int LeagueYear() { return Club(1).Get(tm::Year); }

// A minus sign takes the place of the blank: 7 gives " 7" and -7 gives "-7".
std::string Spaced(long long n) { return (n < 0 ? "" : " ") + std::to_string(n); }

}  // namespace halvar::devtools::imports
