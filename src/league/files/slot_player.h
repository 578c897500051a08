// A loaded club's players as the windows show and edit them (team slot 0 to 4,
// roster place 0 to 300) and the club a slot holds.
#pragma once

#include <string>

#include "records/extra_player_record.h"
#include "records/player_record.h"

namespace halvar::league {

records::PlayerRecord& SlotPlayer(int slot, int place);
// The extras of slots 0 to 3.
records::PlayerExtraRecord& SlotPlayerExtras(int slot, int place);
// The nickname shown in the game (places 0 to 101).
const std::string& SlotPlayerNickname(int slot, int place);
// The club whose load into the slot went through; 0 while it holds none.
int SlotClub(int slot);

}  // namespace halvar::league
