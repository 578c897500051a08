// The play-by-play line buffer as its writers use it: fixed-width lines with a
// cue each, and the scoring notation cells of the scorecard.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/game_state.h"

namespace halvar::engine {

inline constexpr int kLastCuedPlayLine = 99;   // line 100 carries no cue
inline constexpr int kLastScorecardColumn = 20;
inline constexpr std::string_view kCueFiller = "..";  // a line that only carries a cue

// Cues the game screen's animation reads off a line.
inline constexpr int kRunnersMoveCue = 13;  // the runners move up, the ball marker with the line
// The throw to a base, 1 first to 4 home: cues 101 to 104.
constexpr int ThrowToBaseCue(int base) { return 100 + base; }

// The text at the left, padded with blanks to 60 characters and cut after the 60th.
std::string FixedPlayLineText(std::string_view text);

// Lines are stored padded; readers take them with trailing blanks removed.
// Line 0 and lines past the count read as empty.
std::string PlayLineText(int line);
std::string CurrentPlayLineText();
// The line as it was written, whole where it ran past the 60 characters the
// line keeps (the rest is cut off the stored line); what a reader that can
// show a longer line prints.
std::string WholePlayLineText(int line);

// Raises the count by one and writes the text there. When the buffer is full
// (100 lines) nothing is written and 0 is returned; else the new line number.
int AppendPlayLine(std::string_view text);
// Writes line PlayLineCount without raising the count (nothing while it is 0).
void WritePlayLine(std::string_view text);
// The current line, trailing blanks removed, followed by `words`.
void ExtendPlayLine(std::string_view words);
// The current line with ".." after its text (cut to the width).
void AppendDotsToPlayLine();
// The current line, blanks at both ends removed, followed by "!".
void AppendBangToPlayLine();

// The cue of each line (`PlayLineCues`): lines 0 to 99; others read 0 and are
// never set.
int PlayLineCue(int line);
void SetPlayLineCue(int line, int cue);

// Empties the buffer before a pitch: count 0, texts, cues and the per-line
// companions cleared.
void ClearPlayLines();
// How many times the lines were cleared for a new play since the program
// started: the lines of a pitch that cleared nothing are the last play's.
std::uint64_t PlayLinesCleared();

// --- the lines' animation targets ---
// Targets are the spots of the bases on the park picture as the game screen
// lays them out (TheMarkerGeometry); with no screen there are none, and
// nothing is written. Lines 1 to 100, bases 1 to 3 and 4 home plate.
// Home plate among the bases a target names.
inline constexpr int kHomePlateBase = 4;
// The spot of base 1..4 on the laid-out park picture; {0, 0} with none.
std::pair<int, int> BaseSpotOnPicture(int base);
// The picture of the runner who began the play on base `slot` (0 the batter)
// heads for base `base` on `line`.
void TargetRunner(int line, int slot, int base);
// The same at a point of the picture (a home run's runners beyond the plate).
void TargetRunnerAt(int line, int slot, int x, int y);
// Every runner who began the play on a base heads `bases` bases on (home at
// the most) on `line`.
void TargetRunnersOn(int line, int bases);
// Whether the runner of `slot` has a target on `line`.
bool RunnerTargeted(int line, int slot);
// The runner picture a player moves: the base he held when the play began,
// 0 for the batter, -1 for nobody of the play.
int RunnerSlotOf(int player);
// The batted ball's (the batter's) target on `line` is base `base`.
void TargetBall(int line, int base);
// 1 makes the line's animation run quicker, 0 at its own pace.
void SetLineQuickRun(int line, int quick);
// The fielder at `position` (1..9) heads for base `base` while the batted
// ball flies (the receiver of a force at third or home), whatever the lines say.
void TargetFielder(int position, int base);
// On `line` the fielder at `position` (1..9) heads for the point (x, y) of
// the picture (nothing is written for a point of no screen, {0, 0}). Each
// position keeps its own target on a line: several fielders may move on one.
void TargetFielderAt(int line, int position, int x, int y);
// A fielder taking a throw at a bag stands this far to its left.
inline constexpr int kBesideTheBag = 100;
// The same at the spot of base `base` moved by (dx, dy).
void TargetFielderToBase(int line, int position, int base, int dx = 0, int dy = 0);

// --- scoring notation: every token ends with one blank ---

// The batter's cell followed by the result token ("S", "G643", "W").
void WritePlateAppearanceResult(std::string_view token);
// The batter's cell followed by an event on the bases ("SB2", "Po1").
void NotePlateAppearanceEvent(std::string_view token);
// A runner's cell, trailing blanks removed, followed by his progress (",12").
void NoteRunnerProgress(int player, std::string_view token);
// A later piece of the play in the batter's cell: its text, trailing blanks
// removed, followed by the token (",3H", "+e6", "/25").
void NoteInBatterCell(std::string_view token);

}  // namespace halvar::engine
