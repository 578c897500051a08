#include "rosters/linked_players.h"

#include "engine/core/game_state.h"

namespace halvar::rosters {

LinkedPlayers ScanComboPlayers(std::vector<records::PlayerRecord>& players, std::span<const records::TeamRecord> clubs) {
  return league::ScanComboPlayers(players, clubs, engine::TheGame().Today.headToHead);
}

}  // namespace halvar::rosters
