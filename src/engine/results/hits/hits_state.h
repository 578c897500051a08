// The working values of one hit that only the hit results read: the kind of
// misplay, the single's error and extra base, its wrap-up marks. Each result
// starts them afresh; what other subsystems read lives in SharedPlayValues.
#pragma once

#include <cstdint>
#include <string>

namespace halvar::engine::hits {

struct HitsState {
  std::int32_t FirstFielder = 0;      // the fielder who first played the single
  std::int32_t MisplayOnPlay = 0;     // 1: the fielder was charged with a poor play
  std::string HitLocationText;        // the single's location words
  std::string OutfieldErrorBases;     // "E1", "E2" or empty
  bool RunnersExtraBase = false; // the runners take an extra base on their own
  std::int32_t SkipSingleWrapUp = 0;  // 1: the single's closing lines are not written
  std::int32_t MishapEndsPlay = 0;    // 1: a runner's mishap ended the single
  std::int32_t BatterTookSecond = 0;  // 1: the batter-runner advanced on a mishap
  std::int32_t TroubleCall = 0;       // 1: the bloop was called possible trouble
  bool LocationChosen = false;   // the flight loops' accepted mark
  std::int32_t FlightFielder = 0;  // the player the last flight draw sent to the ball
};

HitsState& Hits();
// Back to the start values; every hit result calls it first.
void ResetHitsState();

}  // namespace halvar::engine::hits
