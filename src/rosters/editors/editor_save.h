// The records the grid editors show and change: a Save changes them in
// memory alone, the roster window writing the club when it is left.
#pragma once

#include <span>
#include <vector>

#include "records/player_record.h"
#include "rosters/editors/grid_editor.h"

namespace halvar::rosters::editors {

// The records of the listed roster places of `slot`, in order.
std::vector<records::PlayerRecord*> ListedPlayers(int slot, std::span<const int> places);

}  // namespace halvar::rosters::editors
