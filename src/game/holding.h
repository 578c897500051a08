// The fielding side's settings beside the play-call list: holding the runner
// on first or playing behind him, and the infield's and outfield's depth.
// Each click moves one step; the engine reads the same flags the computer
// manager sets for its side. The window shows the captions these return.
#pragma once

#include <string>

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

// The buttons' captions for screen size `screenSize` (1 full screen, 0 three-quarter):
// as the last step of the game that wrote them left them (the computer's
// alignment, a play's wrap-up), else by the clicks' rules.
std::string InfieldCaption(int screenSize);
std::string ExtraInfieldCaption();
std::string OutfieldCaption(int screenSize);
// Empty while the outfield plays normally.
std::string ExtraOutfieldCaption();
// True while the last step that wrote the outfield button hid it.
bool OutfieldButtonHidden();

// The captions the game's steps write, kept until the next writes them or a
// click brings the clicks' rules back; a new game starts with none.
struct WrittenAlignmentCaptions {
  std::string infield, extraInfield, outfield;
  bool infieldWritten = false, extraInfieldWritten = false, outfieldWritten = false;
  bool outfieldHidden = false;
};
WrittenAlignmentCaptions& WrittenCaptions();
void ClearWrittenCaptions();

}  // namespace halvar::game
