// The league-wide figures the card rates a player against: the replay
// fielding totals and the replay league's batting and pitching norms, kept
// with the league by the opening page's sums. Until those run, the fielding
// totals are summed from the league's player files at each call and the norms
// hold 0; posted games keep the fielding totals current.
#pragma once

#include "league/files/teams.h"

namespace halvar::rosters::card {

const league::PositionFieldingTotals& LeagueFieldingTotalsForCard();
const league::ReplayLeagueNorms& ReplayNormsForCard();

}  // namespace halvar::rosters::card
