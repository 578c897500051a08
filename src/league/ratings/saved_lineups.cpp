// The saved lineups of a club.
#include "league/ratings/saved_lineups.h"

#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace player = records::player;

namespace {

SavedLineupState& Instance() {
  static SavedLineupState state;
  return state;
}

SlotTable<records::PlayerRecord>* SlotOf(int slot) {
  if (slot < 0 || slot >= kPlayerSlots) return nullptr;
  return &TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
}

void EraseSlotLineups(SlotTable<records::PlayerRecord>& slot) {
  for (int place = 1; place <= kRosterPlaceCount; ++place) {
    records::PlayerRecord& p = slot[static_cast<std::size_t>(place)];
    for (int n = 1; n <= kSavedLineups; ++n) {
      p.Set(player::SavedLineupOrder, static_cast<std::size_t>(n), 0);
      p.Set(player::SavedLineupPosition, static_cast<std::size_t>(n), 0);
    }
  }
}

}  // namespace

SavedLineupState& SavedLineups() { return Instance(); }
void ResetSavedLineupState() { Instance() = SavedLineupState{}; }

void EraseLineups(int slot) {
  if (auto* players = SlotOf(slot)) EraseSlotLineups(*players);
  Instance().LineupToUse = kSavedLineups + 1;
}

namespace {
const platform::StateResetRegistrar kStateReset{"saved lineups", &ResetSavedLineupState};
}  // namespace

}  // namespace halvar::league
