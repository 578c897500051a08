// What the pitch step asks of the game screen, the computer manager and the
// broadcast commentary. Each is a seam whose default does nothing and takes
// the default answer, so a game with no screen and no manager installed
// never waits; the later subsystems install their own.
#pragma once

#include <functional>

namespace halvar::engine {

// The game screen as the step sees it before the play.
struct StepView {
  virtual ~StepView() = default;
  virtual void HidePitchSpeedIcon() {}   // while the screen zooms ahead
  virtual void DisplayBatterPanel() {}   // after a pinch runner for an injured runner
};

// nullptr restores the headless view.
void SetStepView(StepView* view);
StepView& TheStepView();

// Procedures of other subsystems the step calls before the pitch. An empty
// function means the subsystem is not installed: the call is skipped and the
// calls in force stay as they are.
struct PitchStepHooks {
  // The computer manager's decisions.
  std::function<void()> DecidePinchRunner;
  std::function<void()> DecideBunt;
  std::function<void()> DecideSteal;
  std::function<void()> DecidePickoff;
  std::function<void()> DecideIntentionalWalk;
  std::function<void()> ManageBullpenWarmups;
  std::function<void()> FillEmptyBattingSlot;

  // The announcer's remarks before the result.
  std::function<void()> AddNewPitcherCommentary;
  std::function<void()> AddInfieldAlignmentCommentary;
  std::function<void()> AddBatterIntroCommentary;
  std::function<void()> AddOutfieldAlignmentCommentary;
  std::function<void()> AddPitchDeliveryCommentary;
  std::function<void()> AddSwingCommentary;

  // Replaces the opening lines of the bunt single when set (the grounder
  // opening of the phrasing); tests script the dispatch's draws with it.
  std::function<void()> DescribeGrounderStart;

  // Replaces the result finder when set; tests script pitches with it.
  std::function<void()> FindResultOverride;
};

PitchStepHooks& StepHooks();
// Back to no hooks and the headless view (tests use this between cases).
void ResetStepHooks();

}  // namespace halvar::engine
