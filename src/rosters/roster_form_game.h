// The roster form's way back to the game and out of the window: Exit
// Roster's checks over the game state, the close box, and the pitch menu's
// test of a reliever. Each failed check gives its message and leaves the
// lineup as it was, so the user mends it and chooses Exit again.
#pragma once

#include <string>

namespace halvar::rosters {

enum class ExitResult {
  Stayed,  // a check failed or a question was answered No: the window stays open
  Hidden,  // the window hides (outside a game after the club was saved)
};

// Exit Roster for the form's side, `TeamSlot`. The window is taken as visible.
ExitResult ExitRoster();

// The close box: during a game it only refuses; otherwise Exit runs, and the
// window closes only when Exit let it (a club it could not save stays shown).
bool CloseBoxMayClose();

// The pitch menu's checks of player `p` for the side in the field, before its
// question: false with `refusal` (and `title`) set when he may not pitch.
bool MayEnterToPitch(int p, std::string& refusal, std::string& title);

}  // namespace halvar::rosters
