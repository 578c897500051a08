// The league folder each side's club of an exhibition comes from, by team
// slot 1 (visitor) and 2 (home); a text shorter than 10 characters means the
// current league. Set by the game set-up, emptied with each new game's
// clearing, read by the box pages to show each side with its own club record.
#pragma once

#include <array>
#include <string>

namespace halvar::league {

std::array<std::string, 3>& SideLeagueFolder();
// Whether `folder` names another league folder than the current one.
bool IsOtherLeagueFolder(const std::string& folder);

}  // namespace halvar::league
