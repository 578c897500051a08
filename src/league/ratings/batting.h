// The batting ratings of the default-rating generators: power by pitcher hand
// (also refreshed for a loaded player), hit-and-run, batting type, batter
// ground-ball/fly-ball type and durability.
#pragma once

#include "records/player_record.h"

namespace halvar::league {

// `PowerVsLeft` and `PowerVsRight` of every table entry: 5 x (his slugging
// against the hand / the league's slugging) squared, 0..10.
void GenerateDefaultPowerRatings();
// With `PowerRatingTarget` "PLAYER": the same power ratings for
// `GamePlayers`[`slot`][`place`].
void RefreshPlayerPowerRatings(int slot, int place);
// The same for one loaded player's record, from his batter stat line's real
// slugging by hand (left in `SluggingTexts`): the team load rates every player
// it reads with it. Without a slugging norm in the era table he keeps his.
void RatePlayerPower(records::PlayerRecord& player);
// `HitAndRunRating` 0..10 from contact (at bats less strikeouts over at bats
// and walks) against the league's.
void GenerateDefaultHitAndRunRatings();
// `BattedBallType` 0 spray, 1 pull, 2 the strongest pull, from home runs and strikeouts.
void GenerateDefaultBattingTypes();
// `BatterType` 100 neutral, 101/102 ground-ball, 103/104 fly-ball, from the
// home-run share of his hits against the league's.
void GenerateDefaultBatterGBFlyRatings();
// `Durability` 0..10 from games played against the length of his season.
void GenerateDefaultInjuryRatings();

namespace ratings {

// The threshold ladders of this family.
int BattingTypeFromShare(double share);  // (3.5 x home runs + strikeouts) / (at bats + 1)
int BatterTypeFromRatio(double ratio);   // home-run share of hits over the league's

}  // namespace ratings
}  // namespace halvar::league
