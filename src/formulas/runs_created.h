// Runs created per 26 outs (shown as "RC27"): the formula on one line, the
// batter stat line's three entries for a loaded player, and the same figure
// for a player of the league-wide player table.
#pragma once

#include "formulas/inputs.h"
#include "formulas/lines.h"

namespace halvar::formulas {

// One line's counts as the formula takes them; walks are unintentional ones,
// and the base-running counts may be shares of the set's whole counts.
struct RunsCreatedLine {
  double AtBats = 0, Hits = 0, Doubles = 0, Triples = 0, HomeRuns = 0;
  double UnintentionalWalks = 0, HitByPitch = 0, SacrificeHits = 0, SacrificeFlies = 0, Strikeouts = 0;
  double StolenBases = 0, CaughtStealing = 0, GroundedIntoDoublePlays = 0;
};

// ((A x B) - 0.04 x K) / C per (outs / 26), with C and outs / 26 at least 1;
// may be below 0 when caught stealing and double plays outweigh getting on.
double RunsCreatedPer26Outs(const RunsCreatedLine& line);

// The runs a pitcher's batting allowed created per 26 of its outs, over 1.2, as
// the clutch pitching rating compares with his earned run average:
// (H + BB + HBP) x (TB + 0.26 (BB + HBP) + 0.52 (SH + SF)) / PA per
// ((AB - H) / 26), with PA and (AB - H) / 26 at least 1.
double ClutchRunsAllowedPerGame(const LineCounts& allowed);

// The batter stat line's runs-created step: RunsCreatedTexts 0 (against
// left-handed pitchers), 1 (right-handed), 2 (overall) of the loaded player,
// for team slots 1 and 2 and places 1 to 100 only. The steals, caught stealing
// and double plays are shared out between the hands by the at bats against
// left-handed pitchers over LineAtBats. A value below 0 leaves its entry as it
// was (the batter stat line has cleared it). Set 3 shows the playoff figure
// in all three entries. Ends quietly at a count sum that overflows its field.
void FormatRunsCreated(const StatSelection& selection, const StatLinePlayer& who, const StatLineFlags& flags);

// The same three texts for `DatabasePlayers` (`PlayerIndex`) in set 1 or 2
// (`databasePlayer`), or for the loaded player's playoff record in set 3
// (`playoff`, of `GamePlayoffStats` (`TeamSlot`, `PlayerIndex`)). Leaves the
// overall line in the line totals. A value below 0 shows " 0.0". A place,
// slot or set out of range, or a sum beyond its field, ends it quietly.
void ComputeRunsCreatedPer27Outs(const StatSelection& selection, const records::PlayerRecord* databasePlayer,
                                 const records::PlayoffStatsRecord* playoff, const StatLineFlags& flags);

}  // namespace halvar::formulas
