// The fielding side's settings beside the play-call list: holding the runner
// on first or playing behind him, and the infield's and outfield's depth.
// Each click moves one step; the engine reads the same flags the computer
// manager sets for its side. The window shows the captions these return.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/after_play_view.h"
#include "game/substitution_rules.h"

namespace halvar::game {

// The label "H": holding and playing behind swap. Refused with a beep unless
// a person manages the fielding side and the defence is to call; the message
// when the first baseman plays in.
Permission HoldClick();
// "Holding the runner" or "Playing behind the runner".
std::string HoldToolTip();
// The label's caption: "H" holding, "B" playing behind.
std::string HoldCaption();

// One step of the infield's cycle (only while the defence calls); a beep while
// the turn light is red. The captions change either way.
Permission InfieldClick(const ScreenTurn& turn = {});
// One step of the outfield's cycle, as the infield's.
Permission OutfieldClick(const ScreenTurn& turn = {});

// The buttons' captions for screen size `screenSize` (1 full screen, 0 three-quarter).
std::string InfieldCaption(int screenSize);
std::string ExtraInfieldCaption();
std::string OutfieldCaption(int screenSize);
// Empty while the outfield plays normally.
std::string ExtraOutfieldCaption();

// What the buttons beside the play-call list and the pitcher-batting label
// show, each as its own moment last set it: a click of a button, or the
// engine's wrap-up after a shown play. Unset until the first of these.
struct ShownCaptions {
  std::optional<std::string> hold, holdTip;
  std::optional<std::string> infield, outfield;
  std::optional<bool> outfieldShown;  // the outfield button and its note, late in the game
  std::optional<bool> pitcherBatting;
  // The computer's alignment: the offence's infield note, and the outfield
  // button alone hidden (its note keeps its own rule).
  std::optional<std::string> extraInfield;
  std::optional<bool> outfieldButtonHidden;
};
ShownCaptions& CurrentShownCaptions();
void ForgetShownCaptions();
// The repaint writes the infield button's and its note's captions anew.
void ForgetInfieldCaptions();
// The captions a click of button `which` (0 hold, 1 infield, 2 outfield)
// rewrites, at screen size `screenSize`.
void KeepClickCaptions(int which, int screenSize);
// The wrap-up's label calls, kept for the window: bound while a game is on the screen.
engine::AfterPlayView& ScreenCaptionsView();

// The game screen's own placing of the fielders by the alignments and its
// repaint, which the computer's alignment asks for at its step when it changes
// one. `owner` names the screen that set them; only it takes them away again.
struct ScreenRedraw {
  const void* owner = nullptr;
  std::function<void()> placeFielders, refresh;
};
void SetScreenRedraw(ScreenRedraw redraw);
void ForgetScreenRedraw(const void* owner);

}  // namespace halvar::game
