// What one result subsystem calls of another (the steal's ball four through
// the walk, the odd plays through the hits' describers, the base-running
// decisions through the grounders' throw phrases ...). Each owner sets its
// entries in its `SetXxxCrossCalls()`, which `InstallCrossCalls` calls on
// first use; an entry nobody has set does nothing. Keep the entries in alphabetical order.
#pragma once

namespace halvar::engine {

using CrossCall = void (*)();

struct ResultCrossCalls {
  CrossCall AskBaseCoach = nullptr;               // the base-running decisions: the question to a human manager
  CrossCall CheckGameEndOnPlay = nullptr;         // the base-running decisions: the game end after a runner play
  CrossCall PhraseForceAtHome = nullptr;          // the grounders: the force at home
  CrossCall PhraseThrowHome = nullptr;            // the grounders: the throw home
  CrossCall PhraseThrowToFirst = nullptr;         // the grounders: the throw to first
  CrossCall PlayGroundBallBySituation = nullptr;  // the grounders: the grounder played for the runners on base
  CrossCall SetRelayFielder = nullptr;            // the base-running decisions: the relay man of a throw from the outfield
  CrossCall ShowPlayLine = nullptr;               // the presenter: shows the line just written
};

ResultCrossCalls& CrossCalls();

// Calls `entry` when it is set.
inline void Call(CrossCall entry) {
  if (entry) entry();
}

}  // namespace halvar::engine
