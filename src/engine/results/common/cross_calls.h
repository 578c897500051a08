// What one result subsystem calls of another (the steal's ball four through
// the walk, the odd plays through the hits' describers, the base-running
// decisions through the grounders' throw phrases ...). Each owner sets its
// entries in its `SetXxxCrossCalls()`, which `InstallCrossCalls` calls on
// first use; an entry nobody has set does nothing. Keep the entries in alphabetical order.
#pragma once

namespace halvar::engine {

using CrossCall = void (*)();

struct ResultCrossCalls {
  CrossCall AddGreatPlayReaction = nullptr;  // the announcer on a great catch; set by the broadcast commentary
  CrossCall AddSwingCommentary = nullptr;        // set by the broadcast commentary
  CrossCall AnnounceHitStreak = nullptr;         // hit results; the moment lines after a finished hit
  CrossCall CheckGameEndOnPlay = nullptr;         // the base-running decisions: the game end after a runner play
  CrossCall CheckInfieldHit = nullptr;           // set by the ground-ball results
  CrossCall ClearGroundBallFlags = nullptr;      // set by the ground-ball results: their per-play flags cleared
  CrossCall ClearInjuryFlag = nullptr;           // set by the odd plays
  CrossCall ComputeDoublePlayChance = nullptr;    // the grounders: the double-play chance of the ground ball
  CrossCall CreditStealOfHome = nullptr;        // set by the chance decisions; the first-and-third steal's runner from third
  CrossCall CreditStealOfSecond = nullptr;      // set by the chance decisions; the first-and-third steal's runner from first
  CrossCall DecideFlyOutRunners = nullptr;      // set by the base-running decisions; the tag-up after a caught chance
  CrossCall DecideGroundBallRunners = nullptr;  // set by the base-running decisions; the runner on third after an infield-chance out
  CrossCall DecideSingleRunners = nullptr;      // set by the base-running decisions; the runners after an outfield-chance single
  CrossCall DescribeBallDroppingIn = nullptr;    // set by the hit results
  CrossCall DescribeCollisionTrickle = nullptr;  // set by the hit results
  CrossCall DescribeCutOff = nullptr;            // set by the hit results
  CrossCall DescribeExtraBaseHit = nullptr;      // set by the hit results
  CrossCall DescribeFieldersCollide = nullptr;   // set by the hit results
  CrossCall DescribeTripleFlyBall = nullptr;     // set by the hit results
  CrossCall DescribeTripleLineDrive = nullptr;   // set by the hit results
  CrossCall DescribeWallCarom = nullptr;         // set by the hit results
  CrossCall PhraseForceAtHome = nullptr;          // the grounders: the force at home
  CrossCall PhraseThrowHome = nullptr;            // the grounders: the throw home
  CrossCall PhraseThrowOutAtFirst = nullptr;     // set by the ground-ball results
  CrossCall PhraseThrowToFirst = nullptr;         // the grounders: the throw to first
  CrossCall PlayGroundBallBySituation = nullptr;  // the grounders: the grounder played for the runners on base
  CrossCall ResolveFieldOddity = nullptr;        // set by the odd plays
  CrossCall ResolveGroundBall = nullptr;        // set by the ground-ball results; the infield chance's out
  CrossCall ResolveInjury = nullptr;             // set by the odd plays
  CrossCall ResolveWalk = nullptr;  // ball four of a steal; set by the pitch and plate-discipline results
  CrossCall SetChallengeChance = nullptr;        // set by the odd plays
  CrossCall SetDoubleFielder = nullptr;          // set by the hit results
  CrossCall SetRelayFielder = nullptr;            // the base-running decisions: the relay man of a throw from the outfield
  CrossCall StartReplayChallenge = nullptr;      // set by the odd plays
  CrossCall TakePrePlaySnapshot = nullptr;       // set by the odd plays: what a review may take back
};

ResultCrossCalls& CrossCalls();

// Calls `entry` when it is set.
inline void Call(CrossCall entry) {
  if (entry) entry();
}

}  // namespace halvar::engine
