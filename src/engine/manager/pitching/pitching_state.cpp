// The computer manager's pitching globals.
#include "engine/manager/pitching/pitching_state.h"

#include "platform/state_reset.h"

namespace halvar::engine {

namespace {
PitchingManagerState gPitching;
const platform::StateResetRegistrar kStateReset{"computer manager pitching", &ResetPitchingManagerState};
}  // namespace

PitchingManagerState& PitchingManager() { return gPitching; }
void ResetPitchingManagerState() { gPitching = PitchingManagerState{}; }

}  // namespace halvar::engine
