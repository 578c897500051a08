/*
 * Holds a folder text for each side and tells whether one names a league other than the current
 * one.
 */
#include "league/files/side_folders.h"

#include "league/files/league_state.h"
#include "platform/basic.h"

namespace halvar::league {

namespace {

std::string WithBackslash(std::string s) {
  s = platform::Trim(s);
  if (!s.empty() && s.back() != '\\') s += '\\';
  return s;
}

}  // namespace

std::array<std::string, 3>& SideLeagueFolder() {
  static std::array<std::string, 3> folders;
  return folders;
}

bool IsOtherLeagueFolder(const std::string& folder) {
  // Both sides get the closing backslash, so "C:\Ball\One" and "c:\ball\one\" count as the same
  // league.
  return folder.size() >= 10 && !platform::EqualsIgnoreCase(WithBackslash(folder), WithBackslash(League().folders.LeagueFolder));
}

}  // namespace halvar::league
