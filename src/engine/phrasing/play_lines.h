// The play-by-play line buffer as its writers use it: fixed-width lines with a
// cue each, and the scoring notation cells of the scorecard.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/game_state.h"

namespace halvar::engine {

inline constexpr int kLastCuedPlayLine = 99;   // line 100 carries no cue
inline constexpr int kLastScorecardColumn = 20;
inline constexpr std::string_view kCueFiller = "..";  // a line that only carries a cue

// The text at the left, padded with blanks to 60 characters and cut after the 60th.
std::string FixedPlayLineText(std::string_view text);

// Lines are stored padded; readers take them with trailing blanks removed.
// Line 0 and lines past the count read as empty.
std::string PlayLineText(int line);
std::string CurrentPlayLineText();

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
// Gives the current line a cue; a line that already has one gets a ".." line
// appended for the new cue. Returns the line that got it (0 when full).
int GiveCurrentLineCue(int cue);

// Empties the buffer before a pitch: count 0, texts, cues and the per-line
// companions cleared.
void ClearPlayLines();

// True when the line's throw to first follows another throw to first, so the
// animation skips it (lines above 2 only).
bool RepeatedThrowToFirst(int line);

// --- scoring notation: every token ends with one blank ---

// The cell of a side's player in the side's current column ("" when out of range).
std::string PlateAppearanceCell(int side, int player);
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
