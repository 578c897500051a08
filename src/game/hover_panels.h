// The scoreboard's hover panels: the box score so far under the scoreboard
// while the pointer is over the count, and the plays of one half-inning while
// it is over that inning's cell of the line score. Rows, texts and geometry
// only; nothing here draws from the game's random source or writes a record.
#pragma once

#include <string>
#include <vector>

#include "game/screen_layout.h"

namespace halvar::game {

// The mouse-over box score opens only once the game has left its opening
// state (a runner, an out, a later inning, the home side up or a run).
bool GameHasLeftItsStart();

// The last report line to show: the line before the first empty line after
// the second line ending in "ERA"; the whole report with fewer such lines.
int LastBoxLineShown(const std::vector<std::string>& lines);

// The box score so far as the mouse-over panel shows it: cut after the
// second side's pitchers.
std::vector<std::string> MouseOverBoxLines();

struct MouseOverBoxLayout {
  Rect panel;
  double hideLeft = 0, hideTop = 0;
  double fontSize = 0;
};
// The panel below the scoreboard, `lines` lines high at `fontSize` (at most 9).
MouseOverBoxLayout LayOutMouseOverBox(const Rect& parkImage, const Rect& scorePicture, int lines, double fontSize,
                                      double hideWidth, double hideHeight);

// The line score grid's cell under the pointer: the row 0 to 2 and the inning
// its column shows (0 off the columns); `nameColumn` true over the team names.
struct ScoreGridCell {
  bool nameColumn = false;
  int row = 0;
  int inning = 0;
};
ScoreGridCell CellUnderPointer(double x, double y, const std::vector<double>& columnWidths,
                               const std::vector<double>& rowHeights, const std::vector<int>& columnInnings);

inline constexpr int kHalfInningLines = 20;

// The half-inning panel's texts: the header ("Boston 3rd Inning") and the
// log's descriptions of that half-inning, the first twenty.
struct HalfInningPlays {
  std::string header;
  std::vector<std::string> plays;
};
HalfInningPlays HalfInningPanelTexts(int inning, int row);

// What the pointer over a cell asks of the panel.
enum class HalfInningAction { Hide, Keep, Show };
// Decides from the cell and the last cell shown (kept between moves), and
// updates that memory: a cell of an inning to come or of the home half not
// yet begun hides, the cell already shown keeps, any other one shows.
HalfInningAction HalfInningPanelFor(const ScoreGridCell& cell);

}  // namespace halvar::game
