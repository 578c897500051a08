// The pitching ratings: pitcher type (ground-ball to fly-ball), hold rating
// and clutch pitching.
#pragma once

namespace halvar::league {

// `PitcherType` 100 standard, 101..104 ground-ball (101 the strongest),
// 105..108 fly-ball (108 the strongest), from the extra-base share of the hits
// he allowed against the league's.
void GenerateDefaultPitcherRatings();
// `HoldRating` 0..10 (at least 1 for a pitcher): 7 for a left-hander, 4 for a
// right-hander, less for strikeouts and walks above the league's rate. Cuts
// walks to left-handed batters to 350 and clears a damaged line against him.
void GenerateDefaultPitcherHoldRatings();
// `ClutchPitching` 0..10: how much better his earned run average is than the
// runs his opponents' lines predict; closers get floors by saves.
void GenerateDefaultClutchPitchingRatings();

namespace ratings {

// The threshold ladders of this family.
int PitcherTypeFromRatio(double ratio);
int ClutchFromRatio(double ratio);
// The closer's floor by real saves on a stored clutch rating below 7: over
// 40 saves 7, over 30 6, over 20 5. A 6 over 20 saves (and not over 30)
// becomes 5: the stored rating has always been so, and the card's estimate,
// which never lowers, is its own figure.
int SavesFloor(int rating, int saves);

}  // namespace ratings
}  // namespace halvar::league
