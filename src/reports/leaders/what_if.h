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
  // The window's filters, by their lists' item numbers; 0 lets everybody through.
  int teams = 0;          // 1, 2 the leagues, 3 to 10 the divisions, 11 the free agents
  int view = 2;           // 0 batters, 1 pitchers, 2 all
  int position = 0;       // 1 P .. 9 RF: a real game there; 10 DH: no test
  int bats = 0;           // 1 left, 2 right, 3 switch
  int throws = 0;         // 1 left, 2 right
  int batMinimumItem = 0; // 1 to 5 per team game (1.0 to 3.1), 6 to 11 100 to 600 in all
  int pitchMinimumItem = 0;     // 1 an inning a team game, 2 to 6 50 to 250 innings
  int fieldingMinimumItem = 0;  // 1 to 36: a position and 1, 50, 100 or 150 games there
};
inline constexpr int kWhatIfFreeAgentsItem = 11;

// What the projection reads of the parks and the era table; a value of none
// (no such park or season) leaves the player's projected row empty.
struct WhatIfSources {
  // The park's stored percentage (100 neutral) for a statistic 0 hits, 1
  // doubles, 2 triples, 3 home runs, a batter's hand (1 left, 2 right) and a year.
  std::function<std::optional<int>(int park, int statistic, int hand, int year)> parkValue;
  // The league-season's rate per 1000 at bats of 0 hits, 1 doubles, 2 triples,
  // 3 home runs, 4 walks, 5 strikeouts.
  std::function<std::optional<double>(int year, int league, int statistic)> eraRate;
  // Games a club plays in a league-season, for the per-game minimums; none counts as 1.
  std::function<int(int year, int league)> seasonGames;
};

// Whether the player passes the choice's club, view, hand, position and minimum filters.
bool WhatIfFiltersPass(const records::PlayerRecord& p, const WhatIfChoice& choice, const WhatIfSources& sources);

// The park ratio of one statistic: (target + 100) / (own + 100).
double ParkRatio(int targetValue, int ownValue);

// Headings, then a row per player: the real line (AB to Slg), an empty
// separator, the projected line. A player whose projection cannot be made
// (a park outside the table, a season rate of 0) keeps his real line and an
// empty projection. An entry whose club number is above 99 has it set to 0
// in `table` (and is not listed).
TeamReportGrid WhatIfReport(LeaderTable& table, const WhatIfChoice& choice, const WhatIfSources& sources);

// "&View": the heading line and the first `printMax` player rows (0: all) as
// fixed-column text: the row number, the name, the club, then each figure
// right-aligned in the width its heading gives.
std::vector<std::string> WhatIfReportLines(const TeamReportGrid& grid, int printMax);

// A heading click: the rows by column `column`, ascending or descending,
// numbered 1, 2, 3 ... again in column 0. Figures compare as numbers.
void SortWhatIfRows(TeamReportGrid& grid, int column, bool ascending);

// The sources of the current league's park and era tables.
WhatIfSources CurrentWhatIfSources();

}  // namespace halvar::reports::leaders
