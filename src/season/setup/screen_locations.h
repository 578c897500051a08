// Where the game screen's movable panels stand, as the setup record keeps
// them: the scoreboard and the bullpen panel, in twips from the game screen's
// top-left corner. "Default Screen Locations" puts them back; a panel the
// person drags is kept where it was dropped.
#pragma once

namespace halvar::season {

// A panel's top-left corner in twips; `kept` is false while the setup holds
// no place for it (the screen then places it itself).
struct PanelPlace {
  double left = 0;
  double top = 0;
  bool kept = false;
};

// What "Default Screen Locations" measures on the game screen, in twips: the
// screen's width, the scoreboard's and the bullpen panel's.
struct ScreenWidths {
  double screen = 0;
  double scoreboard = 0;
  double bullpen = 0;
};

// The game screen at its opening size with a nine-inning scoreboard, for the
// preferences opened with no game screen.
inline constexpr ScreenWidths kOpeningScreenWidths{19200, 5100, 2700};
inline constexpr double kDefaultPanelTop = 5;
inline constexpr double kBullpenRightMargin = 10;
inline constexpr int kDefaultFurtherLocation = 2;  // the two further values the reset sets, read by no panel

// "Default Screen Locations": the scoreboard centred at the top, the bullpen
// panel in the top right corner, the two further values 2. In memory only:
// the preferences save the setup when they are confirmed.
void DefaultScreenLocations(const ScreenWidths& widths);

PanelPlace KeptScoreboardPlace();
PanelPlace KeptBullpenPlace();
// A panel moved by the person, kept in the setup record in memory; the
// screen saves the setup once the panel is dropped.
void KeepScoreboardPlace(double left, double top);
void KeepBullpenPlace(double left, double top);

// `place` held inside a screen of `width` x `height` for a panel of
// `panelWidth` x `panelHeight`, so a place kept on a larger screen still shows
// the whole panel.
PanelPlace HeldOnScreen(PanelPlace place, double width, double height, double panelWidth, double panelHeight);

}  // namespace halvar::season
