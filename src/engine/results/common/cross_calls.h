// What one result subsystem calls of another (the steal's ball four through
// the walk, the odd plays through the hits' describers, the base-running
// decisions through the grounders' throw phrases ...). Each owner sets its
// entries in its `SetXxxCrossCalls()`, which `InstallCrossCalls` calls on
// first use; an entry nobody has set does nothing. Keep the entries in alphabetical order.
#pragma once

namespace halvar::engine {

using CrossCall = void (*)();

struct ResultCrossCalls {
  CrossCall AddSwingCommentary = nullptr;        // set by the broadcast commentary
  CrossCall CheckInfieldHit = nullptr;           // set by the ground-ball results
  CrossCall ClearGroundBallFlags = nullptr;      // set by the ground-ball results: their per-play flags cleared
  CrossCall ClearInjuryFlag = nullptr;           // set by the odd plays
  CrossCall DescribeBallDroppingIn = nullptr;    // set by the hit results
  CrossCall DescribeCollisionTrickle = nullptr;  // set by the hit results
  CrossCall DescribeCutOff = nullptr;            // set by the hit results
  CrossCall DescribeExtraBaseHit = nullptr;      // set by the hit results
  CrossCall DescribeFieldersCollide = nullptr;   // set by the hit results
  CrossCall DescribeTripleFlyBall = nullptr;     // set by the hit results
  CrossCall DescribeTripleLineDrive = nullptr;   // set by the hit results
  CrossCall DescribeWallCarom = nullptr;         // set by the hit results
  CrossCall PhraseThrowOutAtFirst = nullptr;     // set by the ground-ball results
  CrossCall ResolveFieldOddity = nullptr;        // set by the odd plays
  CrossCall ResolveInjury = nullptr;             // set by the odd plays
  CrossCall SetChallengeChance = nullptr;        // set by the odd plays
  CrossCall SetDoubleFielder = nullptr;          // set by the hit results
  CrossCall StartReplayChallenge = nullptr;      // set by the odd plays
  CrossCall TakePrePlaySnapshot = nullptr;       // set by the odd plays: what a review may take back
};

ResultCrossCalls& CrossCalls();

// Calls `entry` when it is set.
inline void Call(CrossCall entry) {
  if (entry) entry();
}

}  // namespace halvar::engine
