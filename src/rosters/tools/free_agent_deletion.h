// The bulk free-agent deletion: free agents below three real playing-time
// minimums, or of a span of season years, leave the pool (team number 0) in
// one commit; no record is removed from the player file.
#pragma once

#include <string>
#include <vector>

#include "records/player_record.h"

namespace halvar::rosters::tools {

// The notice for a minimum not above 0 ("Missing PA Minimum!"), PA first; empty when all pass.
std::string PlayingTimeNotice(double plateAppearances, double innings, double gamesPitched);
// Free agents (team 99) strictly below all three real minimums, by record number.
std::vector<int> FreeAgentsBelow(const std::vector<records::PlayerRecord>& players, double plateAppearances,
                                 double innings, double gamesPitched);
// "Please select a valid year range!" or empty.
std::string YearRangeNotice(double first, double last);
// Free agents whose season year lies in first..last (each rounded to the nearest year).
std::vector<int> FreeAgentsBetween(const std::vector<records::PlayerRecord>& players, double first, double last);

// Sets the listed players' team number to 0 in `players` and writes them in
// one commit; false (nothing changed, in memory or in the file) when the
// commit failed.
bool DeleteFreeAgents(std::vector<records::PlayerRecord>& players, const std::vector<int>& records);

}  // namespace halvar::rosters::tools
