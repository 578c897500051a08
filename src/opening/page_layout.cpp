/*
 * Works out where the standings, club logos and games grid go, as rectangles, texts and colours in
 * a PanelLayout; nothing is drawn here. LayoutNewsPanel places the standings blocks first, in up
 * to two columns, then gives the grid the height left under the lowest of them, so a change to the
 * standings moves the grid too. Blocks and rows are placed from the last label added, and LabelAt
 * reads the same order as the stacking order, so labels must not be reordered.
 */
#include "opening/page_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "league/files/club_colours.h"
#include "platform/basic.h"
#include "records/team_record.h"

namespace halvar::opening {

namespace {

namespace team = records::team;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr int kCellOverlap = 7;
constexpr int kRowOverlap = 5;
constexpr int kBlockGap = 189;
constexpr int kLowBlockShift = 150;
constexpr int kLowBlockTop = 500;
constexpr int kFirstColumnLeft = 169;
constexpr double kSecondColumnShare = 0.51;
constexpr double kFitShare = 0.72;
// A block whose left edge is at or past this is taken to be in the right column: the left one
// starts at 169, and 0.51 of the width reaches 1000 from a width of 1960.
constexpr int kNoRoomLeft = 1000;
constexpr int kLogoOffset = 130;
constexpr double kLogoRows = 1.55;
constexpr double kWideWindow = 2.2;
constexpr int kGridLeft = 150;
constexpr int kGridInset = 300;
constexpr int kLeastGridHeight = 500;
constexpr int kRealLifeWidth = 2400;
constexpr int kRealLifeGap = 80;

// Halves to the even neighbour, as every placement rounds.
int Round(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }

// Both sets add up to 0.48 of the width, as the extra column's 0.05 is taken from the first cell
// (0.24 to 0.19). A right column starting at 0.51 therefore ends by 0.99, inside the page.
std::vector<double> CellShares(bool eColumn) {
  std::vector<double> shares = {0.24 - 0.05 * (eColumn ? 1 : 0), 0.05, 0.05, 0.07, 0.07};
  if (eColumn) shares.push_back(0.05);
  return shares;
}

// One row of cells from `left`, each overlapping the one before by 7.
void PlaceRow(PanelLayout& out, const std::vector<std::string>& texts, const std::vector<double>& shares, int left,
              int top, bool header) {
  // Needs a share for each text, as shares[c] is not checked. At a width of 10000 without the
  // extra column, the first cell from 169 is 2400 wide and ends at 2569, so the second starts at
  // 2562.
  int x = left;
  for (std::size_t c = 0; c < texts.size(); ++c) {
    PageLabel label;
    label.text = texts[c];
    label.place = {x, top, Round(out.width * shares[c]), kStandingsRowHeight};
    label.align = c == 0 ? LabelAlign::Left : LabelAlign::Right;
    if (header) {
      label.back = kBlack;
      label.fore = kWhite;
      label.bold = true;
    }
    x = label.place.Right() - kCellOverlap;
    out.labels.push_back(std::move(label));
  }
}

}  // namespace

PanelLayout LayoutNewsPanel(const Standings& standings, const GamesGrid& grid,
                            std::span<const records::TeamRecord> clubs, int width, int height, double windowAspect,
                            int gridFirstRow) {
  PanelLayout out;
  out.width = width;
  out.height = height;
  // The cast comes first so that the division is not done in whole numbers: a height of 8957 gives
  // 253, and other heights scale with it.
  const int pageTop = Round(static_cast<double>(height) * 253 / 8957);
  const int second = Round(width * kSecondColumnShare);
  const auto shares = CellShares(standings.eColumn);

  // Where the blocks go: a left column, then a right one past the middle.
  int x = kFirstColumnLeft, y = pageTop, column = 1;
  bool broken = false;
  int shown = 0;
  for (const StandingsBlock& block : standings.blocks) {
    const int d = block.division;
    const int n = shown + 1;
    if (!out.labels.empty()) y = Round(out.labels.back().place.Bottom() + kBlockGap);
    // The right column takes the fifth block onward, the second of two, and the fourth when more
    // than four divisions are in use and it is division 5 or higher. x is not reset, so later
    // blocks stay there.
    if (n >= 5) x = second;
    if (n == 2 && standings.divisionsInUse == 2) x = second;
    if (n == 4 && standings.divisionsInUse > 4 && d >= 5) x = second;
    // The first block sent right starts again at the page top. Column 2 is noted so that the
    // blocks after it go on below it instead of landing on top of it.
    if (x > width * 0.5 && column == 1 && !broken) {
      column = 2;
      y = pageTop;
      x = second;
    }
    if (y > kLowBlockTop) y += kLowBlockShift;
    bool full = false;
    auto runsLow = [&](int rows) { return y + (rows + 1) * kStandingsRowHeight > height * kFitShare; };
    // The next division's size is tried from the same top as well, so a block may move over
    // because of its neighbour. The limit of 7 keeps d + 1 at 8 or below. The extra row in runsLow
    // is the heading.
    if (d <= 7)
      full = runsLow(standings.divisionTeamCount[static_cast<std::size_t>(d)]) ||
             runsLow(standings.divisionTeamCount[static_cast<std::size_t>(d + 1)]);
    // Four divisions split two and two, even when the third would fit on the left.
    if (n == 3 && standings.divisionsInUse == 4) full = true;
    // After one move to the right for lack of room, later blocks are placed without that test.
    if (broken) full = false;
    if (full) {
      if (x >= kNoRoomLeft) break;  // no room: this block and the rest are not shown
      y = pageTop;
      x = second;
      broken = true;
    }
    ++shown;
    const int blockLeft = x;
    const std::size_t first = out.labels.size();
    PlaceRow(out, block.headings, shares, blockLeft, y, true);
    bool logoPlaced = false;
    for (const StandingsRow& row : block.rows) {
      const int top = out.labels.back().place.Bottom() - kRowOverlap;
      const std::size_t rowFirst = out.labels.size();
      PlaceRow(out, row.cells, shares, blockLeft, top, false);
      for (std::size_t i = rowFirst; i < out.labels.size(); ++i) {
        PageLabel& label = out.labels[i];
        label.link = LabelLink::Club;
        label.key = row.club;
        if (row.inOwnColours && row.club < static_cast<int>(clubs.size())) {
          label.back = static_cast<std::uint32_t>(clubs[static_cast<std::size_t>(row.club)].Get(team::BackgroundColor));
          // The background has to be set first, as the text colour is worked out against it.
          label.fore = league::ReadableTextColour(
              static_cast<std::uint32_t>(clubs[static_cast<std::size_t>(row.club)].Get(team::ForegroundColor)), label.back);
        }
      }
      if (!logoPlaced && block.hasGames) {
        logoPlaced = true;
        const double scale = windowAspect >= kWideWindow ? 0.85 : 0.98;
        // 1.55 rows times 0.98 makes about 1.52 rows, or 1.32 in a wide window. Placed 1.05 sides
        // up, the logo ends a twentieth of its side above the row's top.
        const int side = Round(kStandingsRowHeight * kLogoRows * scale);
        out.logos.push_back({{blockLeft - kLogoOffset, Round(top - side * 1.05), side, side}, row.club});
      }
    }
    // Taken once the block's last label is in, because adding labels can move them in memory; a
    // block without rows is framed round its heading alone.
    const PageRect& corner = out.labels[first].place;
    const PageRect& last = out.labels.back().place;
    out.frames.push_back({corner.left, corner.top, last.Right() - corner.left, last.Bottom() - corner.top});
  }
  out.scrollShown = shown < standings.divisionsInUse || standings.activeClubs > 40;
  if (standings.realRecords && standings.activeClubs > 0) {
    out.realLifeNotice = true;
    out.realLifePlace = {width / 2 - kRealLifeWidth / 2, height - kStandingsRowHeight - kRealLifeGap, kRealLifeWidth,
                         kStandingsRowHeight};
  }

  // The games grid under the lowest standings cell.
  int bottom = 0;
  // The right column can end higher than the left one, so the last label's bottom would not do.
  for (const PageLabel& l : out.labels) bottom = std::max(bottom, l.place.Bottom());
  double room = height - bottom - 2.75 * kGamesChooserHeight;
  if (out.realLifeNotice) room -= kStandingsRowHeight;
  if (standings.activeClubs == 0 || room < kLeastGridHeight) return out;
  out.gridPlace = {kGridLeft, Round(bottom + 1.5 * kStandingsRowHeight), width - kGridInset, Round(room)};
  out.gridRowHeight = kStandingsRowHeight;
  std::vector<int> widths;
  for (double share : grid.columnShares) widths.push_back(Round(out.gridPlace.width * share));
  auto cellLeft = [&](std::size_t column) {
    int left = out.gridPlace.left;
    for (std::size_t c = 0; c < column && c < widths.size(); ++c) left += widths[c];
    return left;
  };
  PageLabel header;
  header.text = grid.header;
  header.place = {cellLeft(static_cast<std::size_t>(grid.headerColumn)), out.gridPlace.top,
                  grid.headerColumn < static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(grid.headerColumn)] : 0,
                  kStandingsRowHeight};
  header.back = kBlack;
  header.fore = kWhite;
  header.bold = true;
  out.labels.push_back(header);
  // The rows that fit under the header, from the first one scrolled to.
  out.gridRows = static_cast<int>(grid.rows.size());
  // One row goes to the header and a part row does not count: a grid 10.6 rows high shows 9.
  out.gridRowsShown = std::max(0, (out.gridPlace.height - kStandingsRowHeight) / kStandingsRowHeight);
  // With 40 rows and 12 shown the first row can be 0 to 28, so a request for 35 gives 28; when
  // everything fits it is 0.
  out.gridFirstRow = std::clamp(gridFirstRow, 0, std::max(0, out.gridRows - out.gridRowsShown));
  int top = out.gridPlace.top + kStandingsRowHeight;
  for (std::size_t r = static_cast<std::size_t>(out.gridFirstRow); r < grid.rows.size(); ++r) {
    const GamesGridRow& row = grid.rows[r];
    if (top + kStandingsRowHeight > out.gridPlace.Bottom()) break;  // the rest lies below the grid's edge
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      PageLabel label;
      label.text = row.cells[c];
      // The last column reaches past the grid's width, as its share says; the upcoming
      // view's separator cells past column 1 have no width of their own.
      label.place = {cellLeft(c), top, c < widths.size() ? widths[c] : 0, kStandingsRowHeight};
      if (label.place.width == 0) continue;
      // A box name wins over a schedule number, and separator rows link to nothing.
      if (!row.separator && !row.boxName.empty()) {
        label.link = LabelLink::Box;
        label.boxName = row.boxName;
      } else if (!row.separator && row.scheduleGame > 0) {
        label.link = LabelLink::ScheduledGame;
        label.key = row.scheduleGame;
      }
      out.labels.push_back(std::move(label));
    }
    top += kStandingsRowHeight;
  }
  return out;
}

// In the strip two cells or rows share, the right or lower one is hit. The pointer leads into
// `layout` and lasts only while its labels are unchanged; null means no label is there.
const PageLabel* LabelAt(const PanelLayout& layout, int x, int y) {
  // The later label lies over the earlier one where they overlap.
  for (auto it = layout.labels.rbegin(); it != layout.labels.rend(); ++it)
    if (it->place.Contains(x, y)) return &*it;
  return nullptr;
}

const char* LabelLinkWord(LabelLink link) {
  switch (link) {
    case LabelLink::None: return "";
    case LabelLink::Club: return " club";
    case LabelLink::Player: return " player";
    case LabelLink::Box: return " box";
    case LabelLink::ScheduledGame: return " game";
    case LabelLink::NoHitters: return " no-hitters";
  }
  return "";
}

// Label texts and box names are appended as strings and not through `line`, so its 160 characters
// cannot cut them short.
std::string DumpPanel(const PanelLayout& layout) {
  std::string out;
  char line[160];
  std::snprintf(line, sizeof line, "panel %d x %d%s%s\n", layout.width, layout.height,
                layout.realLifeNotice ? ", real life standings" : "", layout.scrollShown ? ", second page" : "");
  out += line;
  for (const PageRect& f : layout.frames) {
    std::snprintf(line, sizeof line, "frame %d,%d %dx%d\n", f.left, f.top, f.width, f.height);
    out += line;
  }
  for (const PictureSlot& s : layout.logos) {
    std::snprintf(line, sizeof line, "logo %d,%d %dx%d club %d\n", s.place.left, s.place.top, s.place.width,
                  s.place.height, s.club);
    out += line;
  }
  for (const PageLabel& l : layout.labels) {
    std::snprintf(line, sizeof line, "%d,%d %dx%d %06X/%06X%s%s%s", l.place.left, l.place.top, l.place.width,
                  l.place.height, l.back, l.fore, l.bold ? " bold" : "", l.align == LabelAlign::Right ? " right" : "",
                  LabelLinkWord(l.link));
    out += line;
    if (l.link == LabelLink::Club || l.link == LabelLink::ScheduledGame) out += " " + std::to_string(l.key);
    if (l.link == LabelLink::Box) out += " " + l.boxName;
    out += " |" + l.text + "|\n";
  }
  if (layout.gridPlace.height > 0) {
    std::snprintf(line, sizeof line, "grid %d,%d %dx%d\n", layout.gridPlace.left, layout.gridPlace.top,
                  layout.gridPlace.width, layout.gridPlace.height);
    out += line;
  }
  return out;
}

}  // namespace halvar::opening
