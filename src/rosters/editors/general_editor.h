// The general information editor: names, age, hands, seven running, bunting,
// catching and holding ratings and the contract year of the listed players.
#pragma once

#include <span>

#include "records/player_record.h"
#include "rosters/editors/grid_editor.h"

namespace halvar::rosters::editors {

EditorGrid ShowGeneral(std::span<const records::PlayerRecord* const> players, int set);
SaveOutcome SaveGeneral(const EditorGrid& grid, std::span<records::PlayerRecord* const> players, int set);

}  // namespace halvar::rosters::editors
