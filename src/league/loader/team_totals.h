// The real-life (statistic set 1) team totals of a club, rebuilt from the
// real-life lines of its players in a team slot.
#pragma once

#include <span>

#include "league/files/game_day.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::league {

// Clears the set-1 totals of `TeamTable`[`club`] (batting and
// pitching splits, batting, pitching and fielding totals, outfield assists,
// catchers' stolen bases and caught stealing, passed balls) and, for an active
// club, adds up the set-1 lines of the places 1 to 100 of slot `slot` whose
// team number is the club's. The replay totals are not touched. A sum beyond a
// total's width is held at the widest value the field takes.
void SumTeamTotalsFromPlayers(int club, int slot);

// "Team Compare": every present club (team 1 to 80 whose record is active)
// loaded in turn into team slot 1 and its set-1 totals rebuilt, in memory, for
// the league reports that compare them. Gives the clubs whose load failed.
int SumEveryActiveTeamsTotals(const GameDay& today);

// The same for a club record outside the loader: the set-1 lines of the
// `players` whose team number is `teamNumber`; no loader state is touched.
void SumTeamTotals(records::TeamRecord& club, int teamNumber, std::span<const records::PlayerRecord> players);

}  // namespace halvar::league
