// The real right-handed split lines the result finder needs: when a player's
// real line against right-handed opponents is empty, it is derived as his real
// totals less his line against left-handed opponents.
#pragma once

namespace halvar::records {
struct PlayerRecord;
}  // namespace halvar::records

namespace halvar::formulas {

// Fills `PlayerRecord.Batting` (4) and `PlayerRecord.PitchingAllowed` (4) of
// `player` field by field as the real totals less element 1. A field whose
// difference does not fit it (below 0, or beyond a 16-bit count) keeps its
// value (a negative count is refused too); the sacrifice totals of the batting side are raised to left + right
// first when they are below it. `player` null (a slot or place out of range)
// changes nothing. Leaves `SideIndex` at 2.
void DeriveRealRightHandedLines(records::PlayerRecord* player);

}  // namespace halvar::formulas
