/*
 * Turns listed roster places into pointers to a slot's loaded players, skipping places out of
 * range.
 */
#include "rosters/editors/editor_save.h"

#include "league/files/team_slots.h"

namespace halvar::rosters::editors {

std::vector<records::PlayerRecord*> ListedPlayers(int slot, std::span<const int> places) {
  std::vector<records::PlayerRecord*> out;
  auto& rows = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  for (int place : places)
    if (place >= 0 && static_cast<std::size_t>(place) < rows.size()) out.push_back(&rows[static_cast<std::size_t>(place)]);
  // These point into the loaded rows, so edits through them change the roster itself.
  return out;
}

}  // namespace halvar::rosters::editors
