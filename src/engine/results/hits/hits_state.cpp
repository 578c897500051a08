// The hit results' own working values and their reset.
#include "engine/results/hits/hits_state.h"

#include "platform/state_reset.h"

namespace halvar::engine::hits {

namespace {
HitsState gHits;
const platform::StateResetRegistrar kStateReset{"hit results", [] { ResetHitsState(); }};
}  // namespace

HitsState& Hits() { return gHits; }
void ResetHitsState() { gHits = HitsState{}; }

}  // namespace halvar::engine::hits
