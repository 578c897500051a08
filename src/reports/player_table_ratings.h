// Two ratings the league player table derives afresh from each player's real
// season when it is loaded: durability (1 to 10) and clutch pitching (0 to
// 10). They live in memory only.
#pragma once

#include "records/player_record.h"

namespace halvar::reports {

// The games of an era of `eraGames` the player could take part in, from his
// availability dates and inactive periods: 30 to 162.
double PlayerTableAvailableGames(const records::PlayerRecord& p, double eraGames);

// `eraGames` is the games a club played in the player's league-season.
int PlayerTableDurability(const records::PlayerRecord& p, double eraGames);
int PlayerTableClutchPitching(const records::PlayerRecord& p);

// Sets both on every entry of `DatabasePlayers`.
void RateLeaguePlayerTable();

}  // namespace halvar::reports
