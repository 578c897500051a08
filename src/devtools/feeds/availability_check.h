// "Check For Guys With Fishy Dates": the rostered players whose availability
// window looks too wide for the little they played, and those whose window
// ends before it starts, listed in "Possible-Transaction-Issues.txt".
#pragma once

#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "records/player_record.h"

namespace halvar::devtools::feeds {

inline constexpr const char* kAvailabilityReportFile = "Possible-Transaction-Issues.txt";

// Whether `p`'s window is listed, and its note ("" or "Start\End dates wrong!").
bool FishyDates(const records::PlayerRecord& p, std::string& note);
// The report's lines; loads each active club into slot 1, saves none.
std::vector<std::string> AvailabilityCheckLines();

int CheckDatesTool(const DevtoolSettings&, DevtoolOutput& out);

}  // namespace halvar::devtools::feeds
