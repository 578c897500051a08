// The base-running decisions' shared values.
#include "engine/running/running_state.h"

namespace halvar::engine {

namespace {
RunningState gRunning;
}  // namespace

RunningState& Running() { return gRunning; }
void ResetRunningState() { gRunning = RunningState{}; }

}  // namespace halvar::engine
