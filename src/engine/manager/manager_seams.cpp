// The computer manager's seams and the view of the step between plays.
#include "engine/manager/manager_seams.h"

#include "platform/state_reset.h"

namespace halvar::engine {

namespace {
ComputerManagerSeams gSeams;
NextPlayView gHeadlessView;
NextPlayView* gView = nullptr;
}  // namespace

ComputerManagerSeams& ManagerSeams() { return gSeams; }

void SetNextPlayView(NextPlayView* view) { gView = view; }
NextPlayView& TheNextPlayView() { return gView ? *gView : gHeadlessView; }

void ResetManagerSeams() {
  gSeams = ComputerManagerSeams{};
  gView = nullptr;
}

namespace {
const platform::StateResetRegistrar kStateReset{"computer manager seams and next-play view", &ResetManagerSeams};
}  // namespace

}  // namespace halvar::engine
