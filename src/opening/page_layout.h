// The opening page's left panel as placed labels: the standings blocks with
// their frames and leader-logo slots, and the games grid below them, in
// twips of the panel. A window paints the labels and answers clicks on them;
// the text dump shows the same page to a test or a terminal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "opening/games_grid.h"
#include "opening/standings.h"

namespace halvar::opening {

enum class LabelLink { None, Club, Player, Box, ScheduledGame, NoHitters };
enum class LabelAlign { Left, Right, Centre };

struct PageRect {
  int left = 0, top = 0, width = 0, height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool Contains(int x, int y) const { return x >= left && x < Right() && y >= top && y < Bottom(); }
};

struct PageLabel {
  std::string text;
  PageRect place;
  std::uint32_t back = 0xFFFFFF;  // RGB
  std::uint32_t fore = 0x000000;
  bool bold = false;
  LabelAlign align = LabelAlign::Left;
  LabelLink link = LabelLink::None;
  int key = 0;          // the club, the player's index or the scheduled game
  std::string boxName;  // a box link's game
};

// A place for a picture the window fills: a club's logo (drawn from its
// colours and abbreviation when it has no usable file).
struct PictureSlot {
  PageRect place;
  int club = 0;
};

struct PanelLayout {
  int width = 0, height = 0;      // NW, NH of the panel
  std::vector<PageLabel> labels;  // painted in order
  std::vector<PageRect> frames;   // the division blocks' frames
  std::vector<PictureSlot> logos;
  bool realLifeNotice = false;    // " Real Life Standings " at the bottom centre
  PageRect realLifePlace;
  bool scrollShown = false;       // the standings' second page is there to choose
  PageRect gridPlace;             // where the games grid goes; empty when hidden
  int gridRowHeight = 0;
  // The grid's rows below its header: all of them, how many fit, and the
  // first one shown (the grid scrolls through the rest).
  int gridRows = 0, gridRowsShown = 0, gridFirstRow = 0;
};

// The standings row height of the page's design.
inline constexpr int kStandingsRowHeight = 240;
// The games chooser's height at the panel's bottom.
inline constexpr int kGamesChooserHeight = 315;

// Places the standings and the games grid in a panel `width` × `height`
// twips; `windowAspect` is the main window's width / (height + 10). The grid
// shows its rows from `gridFirstRow` on (kept within its rows).
PanelLayout LayoutNewsPanel(const Standings& standings, const GamesGrid& grid,
                            std::span<const records::TeamRecord> clubs, int width, int height,
                            double windowAspect = 1.5, int gridFirstRow = 0);

// The labels as text lines, one a label: place, colours, link and text.
// A link's word in the dumps (" club", " player", ...; none for None).
const char* LabelLinkWord(LabelLink link);
std::string DumpPanel(const PanelLayout& layout);

// The label under (x, y), or nullptr.
const PageLabel* LabelAt(const PanelLayout& layout, int x, int y);

}  // namespace halvar::opening
