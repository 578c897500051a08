// The saved lineups of a club.
#include "league/ratings/saved_lineups.h"

#include "league/files/team_slots.h"
#include "records/player_record.h"

namespace halvar::league {

namespace player = records::player;

namespace {

// Null for a slot number outside 0 to kPlayerSlots - 1, which turns the erase into a no-op;
// otherwise it points into the loader's own table, so changes land in the loaded club.
SlotTable<records::PlayerRecord>* SlotOf(int slot) {
  if (slot < 0 || slot >= kPlayerSlots) return nullptr;
  return &TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
}

void EraseSlotLineups(SlotTable<records::PlayerRecord>& slot) {
  // Places and lineup numbers both count from 1, so entry 0 of the slot is not touched.
  for (int place = 1; place <= kRosterPlaceCount; ++place) {
    records::PlayerRecord& p = slot[static_cast<std::size_t>(place)];
    for (int n = 1; n <= kSavedLineups; ++n) {
      p.Set(player::SavedLineupOrder, static_cast<std::size_t>(n), 0);
      p.Set(player::SavedLineupPosition, static_cast<std::size_t>(n), 0);
    }
  }
}

}  // namespace

void EraseLineups(int slot) {
  if (auto* players = SlotOf(slot)) EraseSlotLineups(*players);
}

}  // namespace halvar::league
