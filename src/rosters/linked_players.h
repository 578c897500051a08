// The linked-player scan of the league layer, as the windows and reports run
// it: nothing is linked while a head-to-head game is on.
#pragma once

#include <span>
#include <vector>

#include "league/files/linked_players.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::rosters {

using league::LinkedPlayers;
using league::LinkGroup;

LinkedPlayers ScanComboPlayers(std::vector<records::PlayerRecord>& players, std::span<const records::TeamRecord> clubs);

}  // namespace halvar::rosters
