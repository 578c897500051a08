// The club's replay-season team totals grown by the finished game.
#pragma once

namespace halvar::season {

// For the club of side `side`, in a game that is not a playoff game: batting and
// batting allowed by hand, running, pitching with the decisions, starters' and
// relievers' work, fielding, shutouts, double and triple plays and runners left
// on base. A total that would pass its field's limit stays at the limit.
void PostTeamSeasonTotals(int side);

}  // namespace halvar::season
