// The headless program's schedule command.
#pragma once

#include <string>
#include <vector>

namespace halvar::season {

// schedule import FILE | export FILE | build [--start M/D] [--games N]:
// replaces the unplayed games with a CSV or text file's (refused whole at the
// first bad game), writes the schedule as CSV, or builds a season; imports and
// builds are saved sorted. `args` starts with the command word.
int ScheduleCommand(const std::vector<std::string>& args);

// Whether the command's words ask it to write (the league, or the export's file).
bool ScheduleCommandWrites(const std::vector<std::string>& args);

}  // namespace halvar::season
