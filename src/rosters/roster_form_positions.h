// The roster form's defensive positions and its player menu's quick
// substitutions during a game: the position list beside the lineup card, and
// "Pinch Hit" and "Pitch" on the player picked in the roster grid. Refusals
// and questions go through the platform dialogs; every change in a game goes
// through the engine's one way in and out of it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace halvar::rosters {

enum class ChangeResult {
  Made,     // the lineup changed
  Refused,  // a rule, a message or a No answer stopped it; nothing changed
  Beep,     // the computer's side or the other computer's: the window beeps
  Ignored,  // nothing to do (the pitcher's line of a designated-hitter lineup)
};

// The window "Choose Player To Be Removed From Lineup": the batting slot
// (1..9) whose player makes room for the pitcher when the designated hitter
// takes the field, or 99 when cancelled. Without one the change is cancelled.
inline constexpr int kNoNewPitcherSpot = 99;
using NewPitcherSpotChooser = std::function<int(int side)>;
// The chooser's rows, slots 1 to 9 of `side`: the number, the player's last name and his position.
std::vector<std::string> NewPitcherSpotRows(int side);

// The position list's choice of position `position` (1..10) for the lineup
// card's selected slot (`SelectedLineupSlot`) of side `side`, the window's (a
// head-to-head screen's own side whatever it shows).
ChangeResult ChoosePosition(int side, int position, const NewPitcherSpotChooser& chooseSpot = {});

// "Pinch Hit": the picked player (`HighlightedPlayer`) bats for the side's
// batter of side `side`, the window's; only for the side at bat of a game under way.
ChangeResult PinchHit(int side);

// The double-switch box: the batting slot (1..9) the new pitcher takes, or
// -99 when none was chosen.
inline constexpr int kNoSwitchSlot = -99;
using DoubleSwitchChooser = std::function<int(int side, int player)>;

// "Pitch": the picked player becomes the pitcher of side `side`, the window's,
// when it is in the field; while the pitcher bats (no designated hitter)
// `chooseSlot` gives his slot.
ChangeResult PitchIn(int side, const DoubleSwitchChooser& chooseSlot = {});

}  // namespace halvar::rosters
