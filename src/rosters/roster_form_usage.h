// The roster form's workload commands: the usage alerts report (rest days,
// days off from catching, real-life usage exceeded or on pace to be) and the
// rest day that makes every pitcher of the club look one day more rested.
#pragma once

#include <string>
#include <vector>

#include "rosters/transactions/club_commit.h"

namespace halvar::rosters {

// The report's lines: the city's heading, an empty line, then each alert of
// the shown club's players in roster order.
std::vector<std::string> UsageAlertLines(LoadedClub shown);

// "Day Off": refused during a game; after its question shifts each place's
// recent pitch counts one date back (memory only). False when nothing moved.
bool RestAllPitchersOneDay(LoadedClub shown);

}  // namespace halvar::rosters
