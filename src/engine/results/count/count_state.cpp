// The per-pitch marks of the pitch and plate-discipline results.
#include "engine/results/count/count_state.h"

#include "platform/state_reset.h"

namespace halvar::engine::count {

namespace {
CountPlayState gPlay;
}  // namespace

CountPlayState& CountPlay() { return gPlay; }
void ResetCountPlay() { gPlay = CountPlayState{}; }

namespace {
const platform::StateResetRegistrar kStateReset{"pitch and plate-discipline marks", &ResetCountPlay};
}  // namespace

}  // namespace halvar::engine::count
