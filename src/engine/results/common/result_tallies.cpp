// The result procedures' running counts since start-up.
#include "engine/results/common/result_tallies.h"
#include "platform/state_reset.h"

namespace halvar::engine {

namespace {
ResultTallies gTallies;
}  // namespace

ResultTallies& TheResultTallies() { return gTallies; }
void ResetResultTallies() { gTallies = ResultTallies{}; }

namespace {
const platform::StateResetRegistrar kStateReset{"result tallies", &ResetResultTallies};
}  // namespace

}  // namespace halvar::engine
