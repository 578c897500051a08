// Play notes, replay challenge, game over, plate-appearance and half-inning ends, and the moves after a play.
#include "engine/step_stages.h"

namespace halvar::engine {

void RunPlayNotesStage() { }  // stand-in until built
bool RunGameOverTest() { return false; }  // stand-in until built
void RunPlateAppearanceEnd() { }  // stand-in until built
bool RunAfterPlayStage() { return false; }  // stand-in until built
void RunStepEpilogue() { }  // stand-in until built

}  // namespace halvar::engine
