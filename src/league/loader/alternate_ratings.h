// Alternate reality ratings: hidden rate indexes (100 = the league norm of the
// player's season) drawn from his real statistics with a random spread, used in
// place of the raw real rates when the league plays by that rule.
#pragma once

#include "league/files/era.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"

namespace halvar::league {

// Draws the thirteen alternate reality values of `player` into
// `extra.AlternateReality()`; nothing else of either record changes. The
// norms are the era table's rates of his season (year 2011 for a year outside
// 1876 to 2050, league 1 for a league other than 1 or 2).
void DeriveAlternateRealityRatings(const records::PlayerRecord& player, records::PlayerExtraRecord& extra,
                                   const EraState& era);

// True while the ratings are drawn afresh at each load: until the player has
// played a third replay game as a batter or as a pitcher, or whenever his
// stored hits index is 0 (never drawn).
bool AlternateRealityDue(const records::PlayerRecord& player, const records::PlayerExtraRecord& extra);

// The loader's pass: with the league rule on, derives the ratings of every
// player 1 to 100 of team slot `slot` (0 to 3) who belongs to club `club` and
// is due.
void DeriveTeamAlternateRealityRatings(int club, int slot);

}  // namespace halvar::league
