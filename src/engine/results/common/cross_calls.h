// What one result subsystem calls of another (the steal's ball four through
// the walk, the odd plays through the hits' describers, the base-running
// decisions through the grounders' throw phrases ...). Each owner sets its
// entries in its `SetXxxCrossCalls()`, which `InstallCrossCalls` calls on
// first use; an entry nobody has set does nothing. Keep the entries in alphabetical order.
#pragma once

namespace halvar::engine {

using CrossCall = void (*)();

struct ResultCrossCalls {
  CrossCall ResolveWalk = nullptr;  // ball four of a steal; set by the pitch and plate-discipline results
};

ResultCrossCalls& CrossCalls();

// Calls `entry` when it is set.
inline void Call(CrossCall entry) {
  if (entry) entry();
}

}  // namespace halvar::engine
