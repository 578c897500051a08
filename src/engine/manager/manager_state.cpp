/*
 * Holds the one manager state and registers its reset during static initialisation; a reset
 * assigns over the object, so references to it stay valid.
 */
#include "engine/manager/manager_state.h"

#include "platform/state_reset.h"

namespace halvar::engine {

namespace {
ComputerManagerState gManager;
}  // namespace

ComputerManagerState& ComputerManager() { return gManager; }
void ResetComputerManagerState() { gManager = ComputerManagerState{}; }

namespace {
const platform::StateResetRegistrar kStateReset{"computer manager", &ResetComputerManagerState};
}  // namespace

}  // namespace halvar::engine
