// The chance decisions' own values.
#include "engine/running/chance_state.h"

#include "platform/state_reset.h"

namespace halvar::engine {

namespace {
ChanceDecisionState gChance;
}  // namespace

ChanceDecisionState& ChanceDecisions() { return gChance; }
void ResetChanceDecisionState() { gChance = ChanceDecisionState{}; }

namespace {
const platform::StateResetRegistrar kStateReset{"chance decision state", &ResetChanceDecisionState};
}  // namespace

}  // namespace halvar::engine
