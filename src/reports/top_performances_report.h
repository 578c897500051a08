// The league's top performances: the best single games of its players (from
// "BbTop") and of its clubs (from the played games).
#pragma once

#include <string>
#include <vector>

#include "records/top_performances_record.h"

namespace halvar::reports {

// Lines of the players' report from `table`; a table not in the current
// format counts as empty.
std::vector<std::string> TopPlayerPerformanceLines(const records::TopPerformancesRecord& table);
// Lines of the clubs' report from the played games in memory.
std::vector<std::string> TopTeamPerformanceLines();

// The menu commands: read, write the report file and show it.
void ShowTopPlayerPerformances();
void ShowTopTeamPerformances();

}  // namespace halvar::reports
