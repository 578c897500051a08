// The values the base-running decisions share between the play that stops for
// a decision and the decision that settles it.
#pragma once

#include <string>

namespace halvar::engine {

struct RunningState {
  std::string RunnerSentHome;  // "Y", "N", or empty while undecided: the runner from third on a grounder
  std::string ThrowHome = "N"; // "Y" when the fielder throws home on that grounder
};

RunningState& Running();
// Back to the start values: with every game set-up, and (the two strings
// alone) just before a continuation is resumed.
void ResetRunningState();

}  // namespace halvar::engine
