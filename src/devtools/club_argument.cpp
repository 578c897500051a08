/*
 * Turns a command-line argument into a club number by looking it up among the league's active
 * clubs, and builds the line listing those clubs when the lookup gives 0. Both functions read the
 * current league's team table at each call, so the league has to be in place first.
 */
#include "devtools/club_argument.h"

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "records/team_record.h"

namespace halvar::devtools {

namespace {

namespace tr = records::team;

const records::TeamRecord& Team(int n) { return league::League().teams.TeamTable[static_cast<std::size_t>(n)]; }
bool Active(int n) { return Team(n).Get(tr::Active) == 1; }
std::string Code(int n) { return platform::FieldText(Team(n).Get(tr::Abbreviation)); }

}  // namespace

int ClubFromArgument(std::string_view text) {
  const std::string given = platform::Trim(text);
  if (given.empty()) return 0;
  // One or two digits count as a team number and are not tried as a code; the length limit also
  // keeps std::stoi in range. "07" gives 7, while "100" goes on to the code search.
  if (given.size() <= 2 && given.find_first_not_of("0123456789") == std::string::npos) {
    const int n = std::stoi(given);
    return n >= 1 && n <= tr::kLeagueTeams && Active(n) ? n : 0;
  }
  // The argument comes as UTF-8 and the codes are held in Windows-1252, so it is converted before
  // comparing.
  const std::string wanted = platform::UCase(platform::Utf8ToCp1252(given));
  for (int n = 1; n <= tr::kLeagueTeams; ++n)
    if (Active(n) && platform::UCase(Code(n)) == wanted) return n;
  return 0;
}

std::string NoClubMessage(std::string_view given) {
  std::string clubs;
  for (int n = 1; n <= tr::kLeagueTeams; ++n) {
    if (!Active(n)) continue;
    clubs += (clubs.empty() ? "" : ", ") + std::to_string(n) + " " + platform::Cp1252ToUtf8(Code(n));
  }
  return "no club '" + std::string(given) + "' in the league; give a team number or code" +
         (clubs.empty() ? std::string(" (the league has no active club)") : ": " + clubs);
}

}  // namespace halvar::devtools
