// The in-game dialogs' pictures and the base coach's small cells: which
// photo, manager picture or logo a window shows (through the screen's
// picture test) and the program's own figure when there is none; the
// double-play chance and the head-to-head indicator.
#pragma once

#include <cstdint>
#include <string>

#include "game/player_popup.h"

namespace halvar::game::dialogs {

// A player's picture: the host path of his photo when it passes the in-game
// photo test, else empty and the stock figure is shown.
struct DialogPicture {
  std::string photoPath;
  StockPicture stock = StockPicture::None;
};
// The pitcher's figure by his throwing hand; the batter's by his bats ("S"
// and anything else count as right); a fielder's by position and hand.
DialogPicture PitcherPicture(int side, int player);
DialogPicture BatterPicture(int side, int player);
DialogPicture FielderPicture(int side, int position, int player);

// Host paths of the club's manager picture and logo; empty when the window
// hides them (a name or file the test refuses, or a picture it cannot draw).
std::string CoachPicturePath(int team);
std::string TeamLogoPath(int team);

// The base coach's double-play label: hidden without a chance or with two out.
struct DoublePlayLabel {
  bool shown = false;
  std::string text;     // "DP% 46"
  std::string toolTip;
};
DoublePlayLabel BaseCoachDoublePlay();

// The head-to-head indicator: hidden (blue) outside such a game, green when
// this computer answers the question, red otherwise.
struct IndicatorLight {
  bool shown = false;
  std::uint32_t rgb = 0x0000FF;
};
IndicatorLight BaseCoachIndicator();

}  // namespace halvar::game::dialogs
