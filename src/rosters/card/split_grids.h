// The batting and pitching pages' smaller grids: special counts, situations,
// months, scoring position, single-game highs, the miscellaneous pitching
// counts and the ERA breakdown. Each is built from the slot's records only;
// a cell with nothing behind it stays empty.
#pragma once

#include <cstdint>
#include <string>

#include "rosters/card/card_source.h"
#include "rosters/display_grid.h"

namespace halvar::rosters::card {

// A column's width as a share of a grid's width, rounded halves to even.
int ShareOf(int gridWidth, double share);

// A five-character average text: " .312", " .000" (also for no divisor), "1.000" for one or more.
std::string AverageText5(std::int64_t numerator, std::int64_t divisor);

// --- batting ----------------------------------------------------------------
DisplayGrid SpecialGrid(const CardSource& s);
DisplayGrid BatMiscGrid(const CardSource& s);
// " 12 Game Hitting Streak " from a replay streak of 10 games on; else empty.
std::string HitStreakLine(const CardSource& s);
DisplayGrid BatMonthGrid(const CardSource& s);
DisplayGrid BatRispGrid(const CardSource& s);
DisplayGrid BatterHighGameGrid(const CardSource& s);

// --- pitching ---------------------------------------------------------------
DisplayGrid PitchHandGrid(const CardSource& s, int hand);  // 1 left-handed, 2 right-handed batters
DisplayGrid PitchMiscGrid(const CardSource& s);
DisplayGrid MiscPitchGrid(const CardSource& s);
// Fewer replay save opportunities than saves: the opportunities become the
// saves, in the loaded record, which the team's save writes back. The grid
// shows the stored figures in "Save Opps" and the repaired ones after it.
// True when it changed the record.
bool RepairSaveOpportunities(records::PlayerRecord& p);
DisplayGrid PitcherMonthGrid(const CardSource& s);
DisplayGrid PitcherHighGameGrid(const CardSource& s);
DisplayGrid PitcherEraGrid(const CardSource& s);

// The box number a high-game grid keeps in its hidden last column for `row`; 0 none.
int HighGameBoxNumber(const DisplayGrid& grid, int row);

}  // namespace halvar::rosters::card
