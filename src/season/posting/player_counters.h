// The figures of a player that only the end of a game settles: interference
// counts, the ERA-breakdown splits, run support, the game's awards, pitch and
// ball totals, the appearance counts, the rare feats, the hitting streak and
// the pitching by month.
#pragma once

namespace halvar::season {

// Step 7, for the players of side `side`.
void PostInterferenceCounts(int side);
// Step 8, league games, for the pitchers of side `side`.
void PostEraBreakdown(int side);

// Step 16's pieces for the player at `place` of side `side`, in the order the step runs them.
void PostRunSupport(int side, int place);
void PostGameAwards(int side, int place);
void PostSeasonPitches(int side, int place);
void PostAppearances(int side, int place);
void PostStartsAndFeats(int side, int place);

}  // namespace halvar::season
