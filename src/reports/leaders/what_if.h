// The what-if report: each player's real line replayed in another home park
// and, when asked, in another league-season's run environment, the real line
// beside the projected one. The player, park and era tables are only read.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "reports/leaders/team_reports.h"

namespace halvar::reports::leaders {

struct WhatIfChoice {
  bool pitching = false;         // the lines batters made against him
  int targetPark = 0;            // a park number
  bool otherSeason = false;
  int targetYear = 0, targetLeague = 1;
  bool freeAgentsOnly = false;   // else the league's clubs 1 to 80
  int battingMinimum = 0;        // plate appearances (less hit by pitch) in all; 0 none
};

// What the projection reads of the parks and the era table; a value of none
// (no such park or season) leaves the player's projected row empty.
struct WhatIfSources {
  // The park's stored percentage (100 neutral) for a statistic 0 hits, 1
  // doubles, 2 triples, 3 home runs, a batter's hand (1 left, 2 right) and a year.
  std::function<std::optional<int>(int park, int statistic, int hand, int year)> parkValue;
  // The league-season's rate per 1000 at bats of 0 hits, 1 doubles, 2 triples,
  // 3 home runs, 4 walks, 5 strikeouts.
  std::function<std::optional<double>(int year, int league, int statistic)> eraRate;
};

// The park ratio of one statistic: (target + 100) / (own + 100).
double ParkRatio(int targetValue, int ownValue);

// Headings, then a row per player: the real line (AB to Slg), an empty
// separator, the projected line. A player whose projection cannot be made
// (a park outside the table, a season rate of 0) keeps his real line and an
// empty projection.
TeamReportGrid WhatIfReport(const LeaderTable& table, const WhatIfChoice& choice, const WhatIfSources& sources);

// The sources of the current league's park and era tables.
WhatIfSources CurrentWhatIfSources();

}  // namespace halvar::reports::leaders
