// The computer manager's seams and the view of the step between plays.
#include "engine/manager/manager_seams.h"

#include "engine/manager/pitching/pinch_hitting.h"
#include "engine/manager/pitching/pitching_change.h"
#include "engine/manager/tactics.h"
#include "engine/manager/tactics_decisions.h"
#include "platform/binding.h"

namespace halvar::engine {

namespace manager_seam {
// The engine:: qualifier is needed: inside this namespace the bare name would find the seam being
// declared, not the procedure. With constinit each seam holds its procedure before any dynamic
// initialiser runs, so start-up order cannot matter.
constinit platform::Seam<void()> DecideDefensiveReplacement{&engine::DecideDefensiveReplacement};
constinit platform::Seam<void(int)> AssignComputerDefense{&engine::AssignComputerDefense};
constinit platform::Seam<void(int)> SetComputerBattingOrder{&engine::SetComputerBattingOrder};
constinit platform::Seam<void()> SetDefensiveAlignment{&engine::SetDefensiveAlignment};
constinit platform::Seam<void()> DecidePitchingChange{&engine::DecidePitchingChange};
constinit platform::Seam<void()> DecidePinchHitter{&engine::DecidePinchHitter};
}  // namespace manager_seam

namespace {
// Declared ahead of its binding, so it is built before gView refers to it and destroyed after.
NextPlayView gHeadlessView;
platform::Binding<NextPlayView> gView{gHeadlessView};
BetweenPlaysNote gNoBetweenPlaysNote;
platform::Binding<BetweenPlaysNote> gBetweenPlays{gNoBetweenPlaysNote};
}  // namespace

platform::Binding<NextPlayView>& NextPlayViewBinding() { return gView; }
// Asks the binding at each call, so a reference kept from before a ScopedBinding still names the
// earlier view.
NextPlayView& TheNextPlayView() { return gView.Get(); }
platform::Binding<BetweenPlaysNote>& BetweenPlaysNoteBinding() { return gBetweenPlays; }
BetweenPlaysNote& TheBetweenPlaysNote() { return gBetweenPlays.Get(); }

}  // namespace halvar::engine
