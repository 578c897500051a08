// The fielding statistics editor: one position at a time (or the three
// outfield positions together), its line of the set and its ratings.
#pragma once

#include <span>

#include "records/player_record.h"
#include "rosters/editors/grid_editor.h"

namespace halvar::rosters::editors {

inline constexpr int kOutfieldTotals = 10;

// `position` 1 to 9, kOutfieldTotals, or 0 before any is chosen (names only).
EditorGrid ShowFielding(std::span<const records::PlayerRecord* const> players, int set, int position);
// A changed outfield total puts a third (× 0.333) into each outfield line;
// an untouched one writes nothing, so showing the totals changes no line.
SaveOutcome SaveFielding(const EditorGrid& grid, std::span<records::PlayerRecord* const> players, int set,
                         int position);

// Tools > "Clear All Fielding Statistics": every position's line of `set`
// zeroed (great plays too) with the passed balls of the set; the real set
// also loses the range ratings and the arm and pivot ratings.
void ClearAllFielding(std::span<records::PlayerRecord* const> players, int set);

}  // namespace halvar::rosters::editors
