// "League Injury Report": every injured player of the active clubs, club by
// club in roster order, with his main position, the date he is out until and
// the kind of injury. A suspension shares the out-until date and is left out.
// Read from the league player table and the club table; nothing is loaded
// into a team slot.
#pragma once

#include <string>
#include <vector>

#include "reports/leaders/leader_boards.h"

namespace halvar::reports::leaders {

inline constexpr const char* kInjuryReportTitle = "League Injury Report";

std::vector<std::string> InjuryReportLines(const LeaderTable& table);

}  // namespace halvar::reports::leaders
