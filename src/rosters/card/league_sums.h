// The league-wide figures the card rates a player against: the replay
// fielding totals and the replay league's batting and pitching norms, kept
// with the league. The first page that needs them sums them from the league's
// player files; posted games then keep the fielding totals current.
#pragma once

#include "league/files/teams.h"

namespace halvar::rosters::card {

const league::PositionFieldingTotals& LeagueFieldingTotalsForCard();
const league::ReplayLeagueNorms& ReplayNormsForCard();

}  // namespace halvar::rosters::card
