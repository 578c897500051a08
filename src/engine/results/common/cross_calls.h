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
  CrossCall AnnounceHitStreak = nullptr;         // hit results; the moment lines after a finished hit
  CrossCall CheckGameEndOnPlay = nullptr;       // set by the base-running decisions; after every runner decision
  CrossCall CreditStealOfHome = nullptr;        // set by the chance decisions; the first-and-third steal's runner from third
  CrossCall CreditStealOfSecond = nullptr;      // set by the chance decisions; the first-and-third steal's runner from first
  CrossCall DecideFlyOutRunners = nullptr;      // set by the base-running decisions; the tag-up after a caught chance
  CrossCall DecideGroundBallRunners = nullptr;  // set by the base-running decisions; the runner on third after an infield-chance out
  CrossCall DecideSingleRunners = nullptr;      // set by the base-running decisions; the runners after an outfield-chance single
  CrossCall DescribeBallDroppingIn = nullptr;    // hit results; the odd plays
  CrossCall DescribeCollisionTrickle = nullptr;  // hit results; the odd plays
  CrossCall DescribeCutOff = nullptr;            // hit results; the odd plays
  CrossCall DescribeExtraBaseHit = nullptr;      // hit results; the odd plays
  CrossCall DescribeFieldersCollide = nullptr;   // hit results; the odd plays
  CrossCall DescribeTripleFlyBall = nullptr;     // hit results; the odd plays
  CrossCall DescribeTripleLineDrive = nullptr;   // hit results; the odd plays
  CrossCall DescribeWallCarom = nullptr;         // hit results; the odd plays
  CrossCall ResolveGroundBall = nullptr;        // set by the ground-ball results; the infield chance's out
  CrossCall ResolveWalk = nullptr;  // ball four of a steal; set by the pitch and plate-discipline results
  CrossCall SetDoubleFielder = nullptr;          // hit results; the odd plays
  CrossCall SetRelayFielder = nullptr;           // base-running decisions: the relay man into CoveringFielder
};

ResultCrossCalls& CrossCalls();

// Calls `entry` when it is set.
inline void Call(CrossCall entry) {
  if (entry) entry();
}

}  // namespace halvar::engine
