// "Delete Last Play": the game put back where it stood before the latest
// pitch, from the undo copy the save before it left, with what that play
// appended to the league's files (its highlight, its injury-history lines, its
// ticker snapshots) taken back too, and the game saved again at once so the
// saved game no longer holds the deleted play.
#pragma once

#include <string>

#include "engine/core/game_services.h"
#include "engine/core/injury_stage_view.h"
#include "game/substitution_rules.h"

namespace halvar::game {

// The undo copy is refused below this length.
inline constexpr std::uint64_t kUndoCopyLeast = 10000;

// Before the question: a beep while the turn light is red, "Unable to delete
// last play!" with no usable undo copy or in a playoff game; allowed, the
// question "Delete last play?" and the play's text in `text` and `title`.
Permission DeleteLastPlayTest(const ScreenTurn& turn = {});

struct UndoOutcome {
  bool ok = false;
  std::string message;  // why nothing was taken back
};

// After Yes: takes the last play back and saves. The defence is to call; the
// caller repaints and runs the step between plays.
UndoOutcome DeleteLastPlay();

// The saves behind the engine's autosave, which drop an undo copy older than
// the last play. The game session puts it in force in place of the plain saves.
engine::GameSaver& UndoSaver();
// The engine's word on the "Delete Last Play" menu item after each play,
// kept for the game screen.
engine::InjuryStageView& UndoMenuView();
// Whether the menu item is enabled now.
bool DeleteLastPlayMenuEnabled();

}  // namespace halvar::game
