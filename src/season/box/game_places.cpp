// The roster places that hold a figure of the game.
#include "season/box/game_places.h"

#include <utility>

#include "engine/core/game_state.h"
#include "league/files/team_slots.h"
#include "league/loader/zero_player.h"

namespace halvar::season {

GamePlaces PlacesWithGameFigures() {
  const auto& loader = league::TeamLoader();
  const bool playoff = engine::TheGame().Today.playoff;
  GamePlaces g;
  for (int side = 1; side <= 2; ++side) {
    const auto s = static_cast<std::size_t>(side);
    const auto& players = std::as_const(loader.GamePlayers)[s];
    const auto& extras = std::as_const(loader.GamePlayers2)[s];
    int& n = g.count[s];
    for (int p = 1; p <= league::kRosterPlaceCount; ++p) {
      const auto at = static_cast<std::size_t>(p);
      // The post-increment stores the place and then counts it, so entries 0 to count - 1 are
      // filled in rising order and Of can hand them out as one span. In a playoff game the short
      // circuit takes the place without looking at its figures.
      if (playoff || league::HoldsGameFigures(players[at], extras[at])) g.places[s][static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(p);
    }
  }
  return g;
}

}  // namespace halvar::season
