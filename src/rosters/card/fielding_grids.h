// The fielding page's runs saved and its fuller grids: the lines by position
// with innings, poor plays, passed balls, runs saved and percentage; stolen
// bases against him; runs saved in all and per 162 games; the designated-hitter
// lines and the catcher interference line.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "league/files/teams.h"
#include "rosters/card/card_source.h"
#include "rosters/display_grid.h"

namespace halvar::rosters::card {

// What a fielder did at one position in the replay season, as runs saved weighs it.
struct FieldingCounts {
  std::int64_t greatPlays = 0, errors = 0, poorPlays = 0, creditedPlays = 0, putouts = 0, assists = 0, doublePlays = 0;
  std::int64_t catcherPlays = 0, stolenBasesAllowed = 0, caughtStealing = 0;  // catcher
  std::int64_t homeRunsRobbed = 0, extraBasesOnThrows = 0;                      // outfield
};

// The weighed credit of `c` at position `pos` (1 P .. 9 RF).
double FieldingCredit(const FieldingCounts& c, int pos);

// A fielder's replay counts at `pos` from his records (`extra` may be absent),
// and the league's totals there, as runs saved weighs them.
FieldingCounts ReplayFieldingCounts(const records::PlayerRecord& p, const records::PlayerExtraRecord* extra, int pos);
FieldingCounts LeagueFieldingCounts(const league::PositionFieldingTotals& t, int pos);
// His replay home runs robbed at an outfield position (7 to 9; 0 elsewhere), and the three together.
std::int64_t HomeRunsRobbed(const records::PlayerExtraRecord& extra, int pos);
std::int64_t HomeRunsRobbed(const records::PlayerExtraRecord& extra);
// A player's share of the league's replay fielding totals, as the opening
// page sums them over its player table: nothing for one without replay games;
// for each position he made an out at, its line, poor plays, outs and
// off-spot plays, the catcher's plays, stolen bases allowed and runners caught
// (his, once for every such position), and at an outfield one its home runs
// robbed and extra bases taken on his throws.
void AddPlayerToLeagueFielding(league::PositionFieldingTotals& t, const records::PlayerRecord& p,
                               const records::PlayerExtraRecord& x);

struct RunsSaved {
  std::array<double, 10> byPosition{};      // RS(p), 0 where he made no replay out
  std::array<std::int64_t, 10> shown{};     // Int(RS(p) + 0.5) of the exact figure
  std::array<double, 10> leagueAverage{};   // the league's credit per out
  std::int64_t total = 0;                   // the sum of the rounded RS(p)
  std::int64_t outs = 0;
  bool per162Shown() const { return outs > 0; }
  std::int64_t Per162() const;
};

// Int(x + 0.5): 2.5 gives 3, -2.5 gives -2.
std::int64_t RoundRuns(double value);

RunsSaved ComputeRunsSaved(const CardSource& s, const league::PositionFieldingTotals& league);

DisplayGrid FieldingLinesGrid(const CardSource& s, const RunsSaved& rs);
DisplayGrid StealAgainstGrid(const CardSource& s);
DisplayGrid SpecialDefenseGrid(const CardSource& s, const RunsSaved& rs);
// " Catcher Interference: 0" for anyone who caught or interfered; else empty.
std::string CatcherInterferenceLine(const CardSource& s);

}  // namespace halvar::rosters::card
