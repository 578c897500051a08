// The bench dialogs: the pinch hitter's lists and entry, the quick fielder,
// the pinch runner, and the double-switch box that places an incoming
// player in the batting order. Each change is checked for the holes it
// would leave before the engine's entry makes it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/dialogs/common.h"

namespace halvar::game::dialogs {

// --- the pinch hitter ---
struct BenchRow {
  int player = 0;
  double key = 0;
  std::array<std::string, 17> cells{};
};
// Group 1 left-handed, 2 right-handed, 3 switch hitters.
std::array<std::string, 17> PinchHitterHeadings(int group);
// The grids' column widths in twips: the name 1800, "Pos" 400, "  Ab" 410,
// the averages 630, "Bunt" and " H&R" 520.
std::array<int, 17> PinchHitterColumnTwips();
// The side's eligible bench hitters of a group, each group ordered by its
// own average (left against left-handers, right against right-handers,
// switch overall), lowest first.
std::vector<BenchRow> PinchHitterRows(int side, int group, bool includePitchers);
bool PinchHitterCandidate(int side, int player, bool includePitchers);
// The lines of the opposing pitcher or the current batter: heading cell and
// rows "vs Lefty", "vs Righty", "Total" with Avg, Ob, Slug, OPS.
std::array<std::array<std::string, 5>, 4> PitcherPanel();
std::array<std::array<std::string, 5>, 4> BatterPanel();
// The panels' frames: "First Last (R)", the pitcher's throws or the batter's bats.
std::string PitcherFrameCaption();
std::string BatterFrameCaption();
// The quick bullpen's batter panel: the batter in row `row` (0 for slot 1)
// of `side`'s lineup list, his frame "First Last - City" and his lines
// (heading "  OPS").
struct LineupBatter {
  int player = 0;
  std::string frame;
  std::array<std::array<std::string, 5>, 4> cells{};
};
LineupBatter LineupBatterPanel(int side, int row);
// The batter in a lineup list's row, 0 for none.
int LineupBatterAt(int side, int row);
// The view button over a clicked row: "View First Last".
std::string ViewCaption(int side, int player);
inline constexpr const char* kHighlightFirst = "You must highlight a player to view!";
// A double-click on a bench row: the designated-hitter rule, the question,
// the entry in the current slot.
Change PinchHit(int player, const Person& person);

// --- the quick fielder ---
struct FielderLine {
  int player = 0;
  bool inLineup = false;  // the "*" mark: he keeps his own slot
  std::string text;
};
std::string FielderLabel(int position);  // the present fielder, or "Missing Fielder!"
std::vector<FielderLine> FielderLines(int position, bool showAll);
// A click on a line: the question, the slot (his own, or the double-switch
// box's), the check for holes, the entry.
Change ReplaceFielder(int position, const FielderLine& line, const Person& person);

// --- the pinch runner ---
struct RunnerRow {
  int player = 0;
  std::array<std::string, 5> cells{};
};
// The pinch runner window opening: a game reloaded from its last play is
// in play again once a runner is sent in.
void PinchRunnerOpened();
std::string RunnerInstruction(int base);
std::vector<RunnerRow> PinchRunnerRows(bool includePitchers);
// A double-click on a row for the runner on `base`: refused on an empty base
// and when the runner has no batting spot to take.
Change PinchRun(int base, int player, const Person& person);

// --- the double-switch box ---
struct SwitchButton {
  std::string caption;
  bool enabled = false;
  bool bold = false;
};
// The nine slots of `side` for a player going to `position` (1 a pitcher,
// 2..9 a fielder, 10 a designated hitter).
std::array<SwitchButton, 10> SwitchButtons(int side, int position, bool anywhere, bool bullpenShowing);
// The click on slot `k`: its questions, and the slot chosen (-99 when the box
// stays open) with any accepted "Lineup Change?".
SwitchChoice SwitchClick(int side, int player, int position, int k, const Person& person);

}  // namespace halvar::game::dialogs
