// "Check DAILY Lineups": for each active club, its unplayed games against the
// starts its daily lineups give at each fielding position, a position short
// of the games marked; written to the report file and shown.
#pragma once

#include <string>
#include <vector>

#include "devtools/devtool_registry.h"

namespace halvar::devtools::feeds {

// The report's lines; loads each active club into slot 1.
std::vector<std::string> DailyLineupCheckLines();

int CheckDailyLineupsTool(const DevtoolSettings&, DevtoolOutput& out);

}  // namespace halvar::devtools::feeds
