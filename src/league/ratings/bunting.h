// The bunting ratings: how well a batter lays down a sacrifice and how well he
// bunts for a hit, each stored as 100 plus 0..10.
#pragma once

#include "records/player_record.h"

namespace halvar::league {

// `BuntSacRating` and then `BuntHitRating` of table entry `p`, from his real
// figures, his base-running rating and his season. Clears against-hand at bats
// above 1000 in the entry (a damaged line).
void SetPlayerBuntingRating(records::PlayerRecord& p);
// `SetPlayerBuntingRating` for every table entry.
void GenerateDefaultBuntingRatings();

}  // namespace halvar::league
