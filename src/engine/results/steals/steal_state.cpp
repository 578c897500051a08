// The running-game results' own values.
#include "engine/results/steals/steal_state.h"

#include "platform/state_reset.h"

namespace halvar::engine {

namespace {
StealState gSteals;
const platform::StateResetRegistrar kStateReset{"steals and pickoffs", &ResetStealState};
}  // namespace

StealState& Steals() { return gSteals; }
void ResetStealState() { gSteals = StealState{}; }

}  // namespace halvar::engine
