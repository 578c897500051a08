// The computer manager's seams and the view of the step between plays.
#include "engine/manager/manager_seams.h"

#include "engine/manager/pitching/pinch_hitting.h"
#include "engine/manager/pitching/pitching_change.h"
#include "engine/manager/tactics.h"
#include "engine/manager/tactics_decisions.h"
#include "platform/state_reset.h"

namespace halvar::engine {

namespace manager_seam {
constinit platform::Seam<void()> DecideDefensiveReplacement{&engine::DecideDefensiveReplacement};
constinit platform::Seam<void()> AssignComputerDefense{&engine::AssignComputerDefense};
constinit platform::Seam<void()> SetComputerBattingOrder{&engine::SetComputerBattingOrder};
constinit platform::Seam<void()> SetDefensiveAlignment{&engine::SetDefensiveAlignment};
constinit platform::Seam<void()> DecidePitchingChange{&engine::DecidePitchingChange};
constinit platform::Seam<void()> DecidePinchHitter{&engine::DecidePinchHitter};
}  // namespace manager_seam

namespace {
NextPlayView gHeadlessView;
NextPlayView* gView = nullptr;
}  // namespace

void SetNextPlayView(NextPlayView* view) { gView = view; }
NextPlayView& TheNextPlayView() { return gView ? *gView : gHeadlessView; }

void ResetNextPlayView() { gView = nullptr; }

namespace {
const platform::StateResetRegistrar kStateReset{"next-play view", &ResetNextPlayView};
}  // namespace

}  // namespace halvar::engine
