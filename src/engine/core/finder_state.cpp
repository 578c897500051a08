// The one result-finder state of the run and its reset.
#include "engine/core/finder_state.h"

#include <memory>

#include "platform/state_reset.h"

namespace halvar::engine {

namespace {
std::unique_ptr<FinderState>& Instance() {
  static std::unique_ptr<FinderState> state = std::make_unique<FinderState>();
  return state;
}
}  // namespace

constinit FinderState* theFinderState = nullptr;

FinderState& MakeTheFinder() {
  theFinderState = Instance().get();
  return *theFinderState;
}

// Copied from a default-built state kept for it: building, moving and freeing
// a fresh one for every game cost more than the copy.
void ClearFinderState() {
  static const std::unique_ptr<const FinderState> fresh = std::make_unique<const FinderState>();
  *Instance() = *fresh;
}

namespace {
const platform::StateResetRegistrar kStateReset{"finder state", &ClearFinderState};
}  // namespace

}  // namespace halvar::engine
