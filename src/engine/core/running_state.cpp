// The base-running decisions' shared values.
#include "engine/core/running_state.h"
#include "platform/state_reset.h"

namespace halvar::engine {

namespace {
RunningState gRunning;
}  // namespace

RunningState& Running() { return gRunning; }
void ResetRunningState() { gRunning = RunningState{}; }
// From a fresh set kept for the purpose, so the marks' texts keep their room.
void ResetRunningPlayMarks() {
  static const RunningPlayMarks kFresh;
  gRunning.Play = kFresh;
}

namespace {
const platform::StateResetRegistrar kStateReset{"running state", &ResetRunningState};
}  // namespace

}  // namespace halvar::engine
