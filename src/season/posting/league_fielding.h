// The posted game's share of the league's fielding totals by position.
#pragma once

namespace halvar::season {

// Step 9, league games, for the players of side `side`: what the opening page's
// sum over the player table gains by this game. A position joins a player's
// sum once he has an out there, with the whole of his season at it.
void PostLeagueFieldingTotals(int side);

}  // namespace halvar::season
