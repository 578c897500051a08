// The scoreboard's hover panels.
#include "game/hover_panels.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/game_state.h"
#include "game/ingame_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/team_record.h"
#include "season/box/box_score.h"
#include "season/box/box_state.h"

namespace halvar::game {
namespace {

// Supplies the scoreboard's two hover panels: the compact box score, cut and laid out to fit, and
// the plays of the half-inning under the pointer. For the second, CellUnderPointer turns a
// position into a cell and HalfInningPanelFor decides whether to show, keep or hide. The cell last
// shown is remembered in the in-game state, so that a pointer moving within it does not rebuild
// the panel.
engine::GameState& G() { return engine::TheGame(); }
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

constexpr double kLargestBoxFont = 9;
constexpr double kBoxLineHeightPerPoint = 32;  // twips a line per point of the font
constexpr double kBoxMargin = 300;
constexpr double kHideLift = 100;

std::string InningOrdinal(int inning) {
  if (inning == 1) return "1st";
  if (inning == 2) return "2nd";
  if (inning == 3) return "3rd";
  return std::to_string(inning) + "th";
}

// Inning 0 and row 0 together stand for no half-inning remembered.
void Forget() {
  InGame().ScoreGridInning = 0;
  InGame().ScoreGridRow = 0;
}

}  // namespace

bool GameHasLeftItsStart() {
  const auto& g = G();
  const bool runner = g.RunnerOnBase[1] > 0 || g.RunnerOnBase[2] > 0 || g.RunnerOnBase[3] > 0;
  // Keeps the side a valid index into the runs even when no side is batting yet.
  const int bs = std::clamp(g.BattingSide, 1, 2);
  // The runs matter for a leadoff home run: bases empty, nobody out, still the top of the first,
  // yet the game has moved on. The count on the batter is not looked at.
  return runner || g.Inning != 1 || g.Outs != 0 || g.BattingSide != 1 || g.RunsBySide[Z(bs)] != 0;
}

// Returns how many lines to keep, through the second pitching table. Lines ending in "ERA" raise
// the count to 1 and 2, and the next blank line to 3, which freezes the result. With headings at
// indexes 20 and 26 and a blank at 30, it returns 30, keeping 0 to 29. Without such headings every
// line is kept.
int LastBoxLineShown(const std::vector<std::string>& lines) {
  int count = 0, last = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string trimmed = platform::Trim(lines[i]);
    const std::string key = "   " + (trimmed.size() > 3 ? trimmed.substr(trimmed.size() - 3) : trimmed);
    if (key == "   ERA")
      ++count;
    else if (key == "   " && count == 2)
      ++count;
    if (count <= 2) last = static_cast<int>(i) + 1;
  }
  return last;
}

std::vector<std::string> MouseOverBoxLines() {
  // The compact box: the batting columns stop after the walks and strikeouts.
  auto& compact = season::Box().CompactBoxScore;
  compact = 1;
  std::vector<std::string> lines =
      season::BoxScoreLines(season::BoxPreferencesOf(league::League().setup.GameSetup), compact == 1);
  // The flag lives in the shared box state, so it is put back to 0 once the lines are built.
  compact = 0;
  lines.resize(static_cast<std::size_t>(LastBoxLineShown(lines)));
  return lines;
}

MouseOverBoxLayout LayOutMouseOverBox(const Rect& parkImage, const Rect& scorePicture, int lines, double fontSize,
                                      double hideWidth, double hideHeight) {
  MouseOverBoxLayout l;
  l.fontSize = std::min(fontSize, kLargestBoxFont);
  // The floor of 0 keeps a small park image from giving a negative width.
  l.panel.width = std::max(0.0, parkImage.width * 0.9 - scorePicture.height * 0.5);
  l.panel.left = scorePicture.left + scorePicture.width / 2 - l.panel.width / 2;
  l.panel.top = scorePicture.top + scorePicture.height;
  // For example, 40 lines at 9 points take 40 * 9 * 32 + 300 = 11820 twips.
  l.panel.height = lines * l.fontSize * kBoxLineHeightPerPoint + kBoxMargin;
  // The hide button's place is measured from the panel's own corner, not the screen's.
  l.hideLeft = l.panel.width / 2 - hideWidth / 2;
  l.hideTop = l.panel.height - hideHeight - kHideLift;
  return l;
}

ScoreGridCell CellUnderPointer(double x, double y, const std::vector<double>& columnWidths,
                               const std::vector<double>& rowHeights, const std::vector<int>& columnInnings) {
  ScoreGridCell cell;
  if (!columnWidths.empty() && x <= columnWidths[0]) {
    cell.nameColumn = true;
    return cell;
  }
  const double row0 = rowHeights.size() > 0 ? rowHeights[0] : 0;
  const double row1 = rowHeights.size() > 1 ? rowHeights[1] : 0;
  // A pointer exactly on a border belongs to the upper row, and everything below the second row
  // counts as row 2.
  cell.row = y > row0 + row1 ? 2 : y > row0 ? 1 : 0;
  double start = 0;
  int column = -1;
  for (std::size_t c = 0; c < columnWidths.size(); ++c) {
    // At a shared border the later column wins.
    if (start <= x && x <= start + columnWidths[c]) column = static_cast<int>(c);
    start += columnWidths[c];
  }
  // Columns past the end of columnInnings leave the cell's inning unset.
  if (column >= 0 && Z(column) < columnInnings.size()) cell.inning = columnInnings[Z(column)];
  return cell;
}

HalfInningPlays HalfInningPanelTexts(int inning, int row) {
  const auto& g = G();
  HalfInningPlays out;
  const int team = row == 1 || row == 2 ? league::Game().SideTeamNumber[Z(row)] : 0;
  const auto& table = league::League().teams.TeamTable;
  const std::string city =
      team >= 0 && Z(team) < table.size() ? platform::Trim(table[Z(team)].Get(records::team::City)) : "";
  out.header = city + " " + InningOrdinal(inning) + " Inning";
  // The log counts from 1, and the bound keeps the index within the table should the count exceed
  // it.
  for (int k = 1; k <= std::min(g.PlayLogCount, engine::kMaxPlayLog); ++k) {
    const auto& e = g.PlayLog[Z(k)];
    if (e.Inning != inning || e.BattingSide != row) continue;
    // Once the panel is full, later plays are dropped and the earliest stay.
    if (static_cast<int>(out.plays.size()) < kHalfInningLines) out.plays.push_back(platform::Trim(e.Description));
  }
  return out;
}

HalfInningAction HalfInningPanelFor(const ScoreGridCell& cell) {
  const auto& g = G();
  if (cell.nameColumn) return HalfInningAction::Hide;
  // The home half of the current inning has not begun while the visitors bat.
  if (cell.inning == g.Inning && cell.row == 2 && g.BattingSide == 1) {
    Forget();
    return HalfInningAction::Hide;
  }
  auto& s = InGame();
  // Must come before the tests below, which would build the texts again for the cell already on
  // show.
  if (cell.inning == s.ScoreGridInning && cell.row == s.ScoreGridRow) return HalfInningAction::Keep;
  if (cell.inning == 0 || cell.row == 0 || cell.inning > g.Inning) {
    Forget();
    return HalfInningAction::Hide;
  }
  if (HalfInningPanelTexts(cell.inning, cell.row).plays.empty()) {
    Forget();
    return HalfInningAction::Hide;
  }
  // Remembered only once there are plays to show, so the next move within this cell answers Keep.
  s.ScoreGridInning = cell.inning;
  s.ScoreGridRow = cell.row;
  return HalfInningAction::Show;
}

}  // namespace halvar::game
