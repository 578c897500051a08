// The values the result subsystems leave for each other.
#include "engine/core/play_values.h"

#include "platform/state_reset.h"

namespace halvar::engine {

SharedPlayValues::SharedPlayValues() = default;
SharedGameValues::SharedGameValues() = default;

namespace {
SharedPlayValues gPlay;
SharedGameValues gGame;
}  // namespace

SharedPlayValues& SharedPlay() { return gPlay; }
SharedGameValues& SharedGame() { return gGame; }

// Copied from a fresh set kept for the purpose: the texts keep their room,
// where a new set would make and drop some thirty strings on every play.
void ResetSharedPlayValues() {
  static const SharedPlayValues kFresh;
  gPlay = kFresh;
}
void ResetSharedGameValues() { gGame = SharedGameValues{}; }

namespace {
const platform::StateResetRegistrar kStateReset{"shared play and game values", [] {
                                                  ResetSharedPlayValues();
                                                  ResetSharedGameValues();
                                                }};
}  // namespace

}  // namespace halvar::engine
