// The values the chance decisions keep for themselves while they settle a
// play; each decision sets them afresh.
#pragma once

#include <array>
#include <cstdint>

namespace halvar::engine {

struct ChanceDecisionState {
  std::int32_t FielderDived = 0;      // the outfielder dived for the liner
  std::int32_t DoubledOffBase = 0;    // the base of the runner played on after the catch, 0 none
  // The lines that tell a double play's second out, for the presenter.
  std::int32_t DoublePlayLineCount = 0;
  std::array<std::int32_t, 11> DoublePlayLines{};
  // The first-and-third steal: the middle infielder covering second (who
  // also cuts the throw home), decided from the batter's hand, the other one
  // backing up, and the runner from third's safe chance if the throw is cut.
  std::int32_t SecondBaseCoverer = 0;
  std::int32_t SecondBaseBackup = 0;
  std::int32_t CutThrowHomeChance = 0;
  // The steal window's " 2nd and Home(delay)": the runner on third breaks on the throw.
  std::int32_t DelayedDoubleSteal = 0;
};

ChanceDecisionState& ChanceDecisions();
void ResetChanceDecisionState();

}  // namespace halvar::engine
