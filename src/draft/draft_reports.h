// The draft's reports: the free-agent list as a text report and as CSV
// rows, a club's draft choices round by round, and a club's roster snapshot
// (pitchers first, then the position players by position).
#pragma once

#include <string>
#include <vector>

#include "draft/agent_list.h"

namespace halvar::draft {

// The shown columns (width above 0) from column 1, the header row first.
std::vector<std::string> FreeAgentReport(const AgentList& list);
// Every column, hidden ones and column 0 included, as the CSV window's grid takes them.
std::vector<std::vector<std::string>> FreeAgentGrid(const AgentList& list);

// The club's picks: "TEAM Draft choices", an empty line, then " 3-12  CF First Last".
std::vector<std::string> DraftChoicesReport(int team);

// The roster snapshot of a club as the player table holds it.
std::vector<std::string> TeamSnapshot(int team);

}  // namespace halvar::draft
