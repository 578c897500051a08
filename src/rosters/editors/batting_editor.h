// The batting statistics editor: one total per statistic, split on Save
// between the lines against left- and right-handed pitchers by shares of the
// batter's hand and of how regularly he plays.
#pragma once

#include <span>

#include "records/player_record.h"
#include "rosters/editors/grid_editor.h"

namespace halvar::rosters::editors {

struct SplitShares {
  double atBats = 0;  // at bats, strikeouts, sacrifices
  double hits = 0;    // hits, extra-base hits, runs batted in, walks, hit by pitch
};
// The shares before Save scales the hit share by the stored at bats.
SplitShares BattingShares(const records::PlayerRecord& p);

// `set` 1 real, 2 replay.
EditorGrid ShowBatting(std::span<const records::PlayerRecord* const> players, int set);
// Writes the changed cells into `players`; a refusal leaves every one as it was.
SaveOutcome SaveBatting(const EditorGrid& grid, std::span<records::PlayerRecord* const> players, int set);

}  // namespace halvar::rosters::editors
