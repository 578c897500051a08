// The whole state of a game in progress that its six box records do not
// hold: the engine's, the result finder's and the computer manager's values
// and both clubs' players as they stand. Saved beside the saved game so that
// a resumed game plays on exactly as if it had never stopped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "season/box/box_file.h"  // StateImageName

namespace halvar::season {

// The image of the game in memory, tied to `savedImage`, the saved game's
// bytes it is written with.
std::string GameStateImage(std::string_view savedImage);

// Puts the image back over a game resumed from `savedImage`. False, with
// nothing changed, when the image is not whole, was written with other
// saved-game bytes, or its players are not the clubs' now in the slots.
bool ApplyGameStateImage(std::string_view image, std::string_view savedImage);

// Whether the image is whole as written (its mark and its check hold),
// whatever game it belongs to: a cut or damaged one is not.
bool GameStateImageWhole(std::string_view image);

}  // namespace halvar::season
