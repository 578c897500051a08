// Franchise duplicate removal: in a league of teams drawn from many seasons,
// a player on several teams stays only where his salary value is highest.
#pragma once

#include <string>

#include "devtools/devtool_registry.h"

namespace halvar::devtools {

// Works on the current league's active teams through the team loader and
// saver; a player taken off gets club 0 and his place in the team's roster
// list is emptied. False, with `problem`, when a team cannot be loaded or saved.
bool DeleteDuplicateFranchisePlayers(int* takenOff, std::string* problem);

int DeleteDuplicateFranchisePlayersTool(const DevtoolSettings&, DevtoolOutput& out);

}  // namespace halvar::devtools
