// The one box store of the run.
#include "season/box/box_state.h"

#include <memory>

#include "platform/state_reset.h"

namespace halvar::season {

namespace {
std::unique_ptr<BoxState>& Instance() {
  static std::unique_ptr<BoxState> box = std::make_unique<BoxState>();
  return box;
}
}  // namespace

BoxState& Box() { return *Instance(); }

void ResetBoxState() { platform::ResetInPlace(*Instance()); }

void ClearBoxBuffers(BoxState& box) {
  box.BoxSummary.Clear();
  box.BoxHeader.Clear();
  for (auto& team : box.BoxTeams) team.Clear();
  for (auto& log : box.BoxPlayLog) log.Clear();
}

const platform::StateResetRegistrar kStateReset{"box store", &ResetBoxState};

}  // namespace halvar::season
