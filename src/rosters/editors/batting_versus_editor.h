// The batting and pitching versus left and right editors: the line against
// one hand edited as a split of the two lines' fixed sum, and the estimate
// that splits every listed player's sums by his batting side or throwing hand.
#pragma once

#include <span>

#include "records/player_record.h"
#include "rosters/editors/grid_editor.h"

namespace halvar::rosters::editors {

// `hand` 1 against left-handed pitchers, 2 right-handed.
EditorGrid ShowBattingVersus(std::span<const records::PlayerRecord* const> players, int set, int hand);
// An entry above the two lines' sum refuses the save, naming player and column.
SaveOutcome SaveBattingVersus(const EditorGrid& grid, std::span<records::PlayerRecord* const> players, int set,
                              int hand);
// "Estimate Left/Right Breakdown": each sum split by the batting editor's shares.
void EstimateBattingBreakdown(std::span<records::PlayerRecord* const> players, int set);

// The same over the lines against him: `hand` 1 left-handed batters, 2 right-handed.
EditorGrid ShowPitchingVersus(std::span<const records::PlayerRecord* const> players, int set, int hand);
SaveOutcome SavePitchingVersus(const EditorGrid& grid, std::span<records::PlayerRecord* const> players, int set,
                               int hand);
// Each sum split by the pitching editor's shares by throwing hand.
void EstimatePitchingBreakdown(std::span<records::PlayerRecord* const> players, int set);

}  // namespace halvar::rosters::editors
