// The two ratings the league player table derives for every player from his
// real statistics: durability (1 to 10), from the share of his available
// games he played, and clutch pitching (0 to 10), from his real earned-run
// average against the one his allowed batting line predicts.
#pragma once

#include "records/player_record.h"

namespace halvar::rosters::hub {

inline constexpr int kDefaultSeasonGames = 162;  // for a player with no era season

// The available games of the player's season, by his availability window
// and inactive periods, kept within 30 to 162. `seasonGames` 0 takes the
// era table's, or 162 when it has no such season.
double AvailableGames(const records::PlayerRecord& p, int seasonGames = 0);
int Durability(const records::PlayerRecord& p, int seasonGames = 0);
int ClutchPitching(const records::PlayerRecord& p);
// Sets both ratings of the entry (memory only).
void DeriveDatabasePlayerRatings(records::PlayerRecord& p);
// Both ratings for every entry of the league player table in memory, in
// entry order, as the Database command does once the table is read.
void RateDatabasePlayers();

}  // namespace halvar::rosters::hub
