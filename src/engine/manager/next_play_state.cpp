// The step between plays' own values.
#include "engine/manager/next_play_state.h"

#include "platform/state_reset.h"

namespace halvar::engine {

namespace {
NextPlayState gNextPlay;
}  // namespace

NextPlayState& NextPlay() { return gNextPlay; }
void ResetNextPlayState() { gNextPlay = NextPlayState{}; }

// Copies the two kept settings out first, since the whole-object assignment would erase them. A
// field added to the state returns to its default here unless it is carried over the same way.
void ResetNextPlayForGame() {
  const auto pauses = gNextPlay.PauseSettings;
  const auto lateSubs = gNextPlay.LateDefensiveSubs;
  gNextPlay = NextPlayState{};
  gNextPlay.PauseSettings = pauses;
  gNextPlay.LateDefensiveSubs = lateSubs;
}

namespace {
const platform::StateResetRegistrar kStateReset{"next-play state", &ResetNextPlayState};
}  // namespace

}  // namespace halvar::engine
