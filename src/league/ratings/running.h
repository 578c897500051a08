// Running and defence outside range: base running, the stolen-base jump, the
// double-play pivot, the outfield and catcher arms and the passed-ball rate.
#pragma once

namespace halvar::league {

// `BaseRunningRating` 1..10 from steals, times caught and triples per time on base.
void GenerateDefaultBaseRunningRatings();
// `StealJumpRating` 100 + 0..10 from steal attempts per time on first base.
void GenerateDefaultSBJumpRatings();
// `DoublePlayPivot` 0..10 from double plays per game at second base and shortstop.
void GenerateDefaultDPPivotRatings();
// `OutfieldArm` 1..9 (0 without outfield games) against the table's assist rate.
void GenerateDefaultOutfieldArmRatings();
// `CatcherArm` 0..9 against the table's catcher assist rate, and a first
// `PassedBallRate` 0..9 for every catcher.
void GenerateDefaultCatcherArmRatings();
// `PassedBallRate` 0..10 from passed balls per game caught (0 for non-catchers).
void GenerateDefaultPassedBallRates();

namespace ratings {

// The threshold ladders of this family.
int BaseRunningFromRate(double activityPerTimeOnBase);
int PassedBallRateFromGames(int gamesCaught);  // a catcher without passed balls

}  // namespace ratings
}  // namespace halvar::league
