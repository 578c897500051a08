// The later stages of the pitch step, in the files that own them.
#pragma once

namespace halvar::engine {

// The injury stage and the lines that mark the moment of a play (step_injuries*.cpp).
void RunInjuryStage();  // serious, multi-game and today-only injuries of the play's players
// Hit-streak call, oddities, no-hitter lines, wrap-up, blister and arm
// injuries, the film entry. True when the wrap-up waits for the replay review
// of the play (RunPlayNotesStage then adds it after the ruling).
bool RunMomentLines();
// The next film entry's memory, last written a game ago, asked for ahead of
// the play.
void WarmNextFilmEntry();

// Play notes, replay challenge, game over, plate-appearance and half-inning ends, and the moves after a play (step_after_play*.cpp).
bool PlayIsShown();  // somebody sees the play's lines (the presenter runs for it)
// Game notes, context, showing the play, the challenge (and the wrap-up that
// waited for it), tallies, description, charged runners, highlights.
void RunPlayNotesStage(bool wrapUpAfterReview = false);
bool RunGameOverTest();  // the game-over test; true when the step leaves
void RunPlateAppearanceEnd();  // plate-appearance end, hold label, half-inning end and extra innings, bullpen warm-ups
bool RunAfterPlayStage();  // pitchers used, next count, lineup check, steal chances, ticker, next-play set-up, computer moves; true when the step leaves
void RunStepEpilogue();  // screen refresh, save candidate, labels, undo save, late-inning defence

}  // namespace halvar::engine
