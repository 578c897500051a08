// The pitcher role ratings (starter, relief, closer; each 0 to 2) derived from
// a pitcher's real-life games, starts and saves.
#pragma once

namespace halvar::league {

// Rates, afresh, the players 1 to 100 of team slot `slot` whose team number is
// `club`: `StarterRating`, `ReliefRating` and
// `CloserRating` from the real pitching line. Other places are left alone.
// Ratings set by hand are replaced.
void DerivePitcherRoles(int club, int slot);

}  // namespace halvar::league
