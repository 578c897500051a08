// A club named on the command line: by its team number or by its code.
#pragma once

#include <string>
#include <string_view>

namespace halvar::devtools {

// The active club of the current league that `text` names: its team number
// (1 to 80) or its code ("NYA", in any case). 0 when it names none.
int ClubFromArgument(std::string_view text);

// The one line a command gives for a club it cannot find: what was given and
// the clubs it takes ("no club 'XYZ' in the league; give a team number or code:
// 1 BOS, 2 CHA, ..."). Without "halvar-sim: " or a line end.
std::string NoClubMessage(std::string_view given);

}  // namespace halvar::devtools
