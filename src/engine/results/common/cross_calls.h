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
  CrossCall ComputeDoublePlayChance = nullptr;    // the grounders: the double-play chance of the ground ball
  CrossCall PhraseForceAtHome = nullptr;          // the grounders: the force at home
  CrossCall PhraseThrowHome = nullptr;            // the grounders: the throw home
  CrossCall PhraseThrowOutAtFirst = nullptr;      // the grounders: the throw that retires the batter at first
  CrossCall PhraseThrowToFirst = nullptr;         // the grounders: the throw to first
  CrossCall PlayGroundBallBySituation = nullptr;  // the grounders: the grounder played for the runners on base
  CrossCall ResolveGroundBall = nullptr;          // the grounders: the plain grounder (the infield chance hands it on)
  CrossCall ShowPlayLine = nullptr;               // the presenter: shows the line just written
};

ResultCrossCalls& CrossCalls();

// Calls `entry` when it is set.
inline void Call(CrossCall entry) {
  if (entry) entry();
}

}  // namespace halvar::engine
