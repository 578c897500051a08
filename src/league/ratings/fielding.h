// The fielding range ratings at the nine positions, from chances per game
// against the league's norm at each position.
#pragma once

namespace halvar::league {

// `RangeRating`(1..9) of every table entry (0 for a position never played),
// against `PositionRangeNorms` (an entry still 0 becomes 5 there). Raises the
// `OutfieldArm` of a regular right fielder to 3, keeps secondary positions in
// line with the main one, applies the historical corrections and caps small
// samples. Clears corrupt putouts, assists, at bats and walks in the entry.
void GenerateDefaultFieldingRangeRatings();

namespace ratings {

// The rating 1..9 for a player's rate over the league norm.
int RangeFromRatio(double ratio);
// The season factor that makes a short season's games count like a full one's.
double RangeSeasonFactor(int year);

}  // namespace ratings
}  // namespace halvar::league
