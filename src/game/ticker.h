// The out-of-town scoreboard: the day's other games as they stood at the
// current game's clock, three grid rows a game, and the panel's geometry
// under the scoreboard picture.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/screen_layout.h"
#include "game/substitution_rules.h"

namespace halvar::game {

inline constexpr const char* kTickerNotAvailable = "The ten minute ticker is not available!";

// The Reports menu's "Ticker": a beep while the turn light is red; the
// message while the game offers no ticker or the league plays without it.
Permission TickerMenuTest(const ScreenTurn& turn = {});
// Whether a zoom to an inning shows the panel: a game that is not an
// exhibition, with the league's ten-minute ticker on.
bool TickerShownAfterZoom();

// One row of the grid: "Inn", "Score", "Pitching".
struct TickerRow {
  std::array<std::string, 3> cells;
  bool spacer = false;  // the third row of a game, half as high as the header
};

// The header row, then three rows for each game shown: a record of another
// game (neither club is in this game) stamped with the current clock, or a
// final one stamped earlier; a game's first such record in stored order.
std::vector<TickerRow> TickerRows();

struct TickerPanelLayout {
  Rect panel, label, closeMark, grid;
  std::array<double, 3> columnWidths{};
};
// The panel 1.5 scoreboards wide, centred 90 under the scoreboard picture;
// the label and the close mark 45 in, the grid below them.
TickerPanelLayout LayOutTickerPanel(const Rect& scorePicture, double panelHeight, double labelWidth,
                                    double labelHeight, double closeMarkWidth, double closeMarkHeight);

}  // namespace halvar::game
