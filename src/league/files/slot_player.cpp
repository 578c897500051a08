/*
 * Passes each lookup straight to the shared team loader's tables, with no range check here.
 */
#include "league/files/slot_player.h"

#include <cstddef>

#include "league/files/team_slots.h"

namespace halvar::league {

using PlaceIndex = std::size_t;

// The table is reached for writing, so even a caller that only reads raises the slot's highest
// reached place.
records::PlayerRecord& SlotPlayer(int slot, int place) { return TeamLoader().GamePlayers[PlaceIndex(slot)][PlaceIndex(place)]; }

records::PlayerExtraRecord& SlotPlayerExtras(int slot, int place) { return TeamLoader().GamePlayers2[PlaceIndex(slot)][PlaceIndex(place)]; }

const std::string& SlotPlayerNickname(int slot, int place) { return TeamLoader().PlayerNicknames[PlaceIndex(slot)][PlaceIndex(place)]; }

int SlotClub(int slot) { return TeamLoader().LoadedTeam[PlaceIndex(slot)]; }

}  // namespace halvar::league
