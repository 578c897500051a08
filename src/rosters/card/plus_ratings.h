// Batting+ and ERA+ of the card: the player's rates against his league's,
// with his park's effect taken out; 100 is average. A season, league or park
// outside the tables, or a norm not known, leaves the row empty.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "formulas/norms.h"
#include "rosters/card/card_source.h"
#include "rosters/display_grid.h"

namespace halvar::rosters::card {

struct BattingPlusLine {
  std::int64_t atBats = 0, atBatsVsLeft = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0;
  std::int64_t walks = 0, hitByPitch = 0, sacrificeFlies = 0;
};
struct BattingNorms {
  double average = 0, onBase = 0, slugging = 0;
};
// Avg+, OB+, Slug+, OPS+ ("##0", at most 999), each empty when it or its norm is 0.
std::array<std::string, 4> BattingPlusCells(const BattingPlusLine& line, const BattingNorms& norms,
                                            const formulas::ParkHitFactors& vsLeftBatters,
                                            const formulas::ParkHitFactors& vsRightBatters);

// ERA+ ("###0") of `earnedRuns` in `outs`, against `leagueEra`, with the park's
// run norm over the neutral park's; empty when a norm is missing.
std::string EraPlusCell(std::int64_t earnedRuns, std::int64_t outs, double leagueEra, double parkNorm,
                        double neutralNorm);

// The park's combined run norm for a season and league (2/3 right-handed, 1/3
// left-handed batters); nothing for a park, season or league outside the tables.
std::optional<double> ParkRunNormOf(int park, int year, int league);

// The replay league of a club number: 2 for 41 to 80 and 141 to 180, else 1.
int ReplayLeagueOf(int teamNumber);

DisplayGrid BattingPlusGrid(const CardSource& s);
DisplayGrid PitchingPlusGrid(const CardSource& s);

}  // namespace halvar::rosters::card
