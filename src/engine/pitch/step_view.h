// What the pitch step asks of the game screen, and the seams of the procedures
// it calls that tests put stand-ins in for. The view's default shows nothing
// and waits for nobody; the seams are bound to the real procedures when built.
#pragma once

#include "platform/binding.h"
#include "platform/seam.h"

namespace halvar::engine {

// The game screen as the step sees it before the play.
struct StepView {
  virtual ~StepView() = default;
  virtual void HidePitchSpeedIcon() {}   // while the screen zooms ahead
  virtual void DisplayBatterPanel() {}   // after a pinch runner for an injured runner
};

// Bound to the headless default; a window, a peer or a test puts its own in
// force for a while with a platform::ScopedBinding.
platform::Binding<StepView>& StepViewBinding();
StepView& TheStepView();

namespace step_seam {
// The computer manager's decisions before the pitch; the pinch runner is for
// the runner the step names, in his own batting slot.
extern platform::Seam<void(int side)> DecidePinchRunner;
extern platform::Seam<void()> DecideBunt;
extern platform::Seam<void()> DecideSteal;
extern platform::Seam<void()> DecidePickoff;
extern platform::Seam<void()> DecideIntentionalWalk;
// The grounder opening of the bunt single; tests script the dispatch's draws
// without it.
extern platform::Seam<void()> DescribeGrounderStart;
// The result finder for the pitch; tests script pitches with it.
extern platform::Seam<void()> FindResult;
}  // namespace step_seam

}  // namespace halvar::engine
