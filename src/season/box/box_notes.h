// The box score's batting and base-running notes: errors, extra-base hits,
// home runs, steals, pickoffs, catcher interference, runs batted in,
// intentional walks, hit batsmen and sacrifice flies.
#pragma once

#include <string>
#include <vector>

#include "season/box/box_state.h"

namespace halvar::season {

// The notes' lines, the empty line before them included.
std::vector<std::string> BattingNotesLines(const BoxPreferences& preferences);

}  // namespace halvar::season
