// The roster form's depth-chart editing: the picked player dropped on a
// chart's cell (the code lives in his own record), a cell emptied, the
// generate and clear buttons; the preferred relievers by inning and score
// (roster places in the manager record); and the three lineup rules, which
// write the club's manager records at once. Chart and reliever edits stay
// in the loaded club until it is saved.
#pragma once

#include "rosters/transactions/club_commit.h"

namespace halvar::rosters {

enum class Chart { Rotation, Spot, Setup, Closer, Misc, Pinch, Depth };

// Drops `HighlightedPlayer` on cell (`row`, `column`) of `chart` as the grid
// lays it out (rotation and spot rows from 0, the others under a title row);
// `depthPosition` 2..10 for the position chart. A player the preferences keep
// from the role is warned about and placed all the same, over the club shown.
// False when nothing was placed.
bool DropOnChart(LoadedClub shown, Chart chart, int row, int column, int depthPosition = 0);
// Whether a drop on the chart keeps the pick for further drops.
bool DropKeepsPick(Chart chart);
// Empties the choice of a bullpen or position cell (a right click).
bool ClearChartCell(LoadedClub shown, Chart chart, int row, int column, int depthPosition = 0);

enum class ChartButton { GeneratePitching, ClearBullpen, ClearRotation, GeneratePositions, ClearPositions, GeneratePinch, ClearPinch };
// A generate or clear button after its question; false on No.
bool ChartCommand(LoadedClub shown, ChartButton button);

// Preferred relievers: inning group and score situation 0..6, `row` 0..2 the
// choice. Messages and false without a pick or a selection.
bool PlacePreferredReliever(LoadedClub shown, int inning, int score, int row);
void ClearPreferredRelievers(LoadedClub shown);

enum class LineupRule { Strict, SubForTiredCatchers, PaceToExceedRealLifeUsage };
// Sets one rule of the slot's club and writes both manager records; the
// strict rule turns the other two off. False when not written.
bool SetLineupRule(LoadedClub shown, LineupRule rule, bool on);
// The two substitution rules may be switched only while the strict rule is off.
bool SubstitutionRulesEnabled(LoadedClub shown);

}  // namespace halvar::rosters
