// The computer manager's pitching globals.
#include "engine/manager/pitching/pitching_state.h"

#include "engine/core/game_services.h"
#include "platform/state_reset.h"

namespace halvar::engine {

namespace {
PitchingManagerState gPitching;
const platform::StateResetRegistrar kStateReset{"computer manager pitching", &ResetPitchingManagerState};
}  // namespace

PitchingManagerState& PitchingManager() { return gPitching; }
// Assigning a fresh value restores the declared defaults, which are not all zero: ChangeApproved
// returns to 1 and ReliefPitchThreshold to 100.
void ResetPitchingManagerState() { gPitching = PitchingManagerState{}; }

// Leaves everything else standing, including the kept pitcher and the bullpen picks.
void ResetComputerQuestionMarks() {
  gPitching.PitchingChangeQuestionAsked = 0;
  gPitching.PinchHitQuestionAsked = 0;
}

}  // namespace halvar::engine
