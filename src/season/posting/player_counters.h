// The figures of a player that only the end of a game settles: interference
// counts, the ERA-breakdown splits, run support, the game's awards, pitch and
// ball totals, the appearance counts, the rare feats, the hitting streak and
// the pitching by month.
#pragma once

namespace halvar::season {

// Step 7, for the players of `TeamSlot`.
void PostInterferenceCounts();
// Step 8, league games, for the pitchers of `TeamSlot`.
void PostEraBreakdown();

// Step 16's pieces for one player of `TeamSlot`, in the order the step runs them.
void PostRunSupport(int place);
void PostGameAwards(int place);
void PostSeasonPitches(int place);
void PostAppearances(int place);
void PostStartsAndFeats(int place);

}  // namespace halvar::season
