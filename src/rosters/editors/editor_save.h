// A window's Save that writes the club at once (the grid editors change the
// records alone and leave the club's save to the roster window): the
// players' records change and the club is written, one commit, so a
// refusal, a failed write or a kill leaves the records and the files as
// they were (a save stopped part-way commits what it wrote before the stop). During a game the records change in memory only, as the
// roster window leaves the club's save to the game.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "records/player_record.h"
#include "rosters/editors/grid_editor.h"

namespace halvar::rosters::editors {

// The records of the listed roster places of `slot`, in order.
std::vector<records::PlayerRecord*> ListedPlayers(int slot, std::span<const int> places);

using GridSave = std::function<SaveOutcome(std::span<records::PlayerRecord* const>)>;
SaveOutcome SaveListedPlayers(int slot, int club, std::span<const int> places, const GridSave& save);

}  // namespace halvar::rosters::editors
