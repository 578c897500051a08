// The roster places whose players can show a figure of the game in the box.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace halvar::season {

// By side, the roster places (1 to 100, in order) that hold a figure of the
// game: in a league game those whose current-game bytes are not all zero
// (they are cleared for every place before the game), in a playoff game,
// whose figures come from the playoff lines, every place. A note or store
// that reads only the game's figures need look at no other place.
struct GamePlaces {
  std::array<std::array<std::uint8_t, 101>, 3> places{};
  std::array<int, 3> count{};

  // Side 1 or 2's places, in order.
  std::span<const std::uint8_t> Of(int side) const {
    const auto s = static_cast<std::size_t>(side);
    return {places[s].data(), static_cast<std::size_t>(count[s])};
  }
};

GamePlaces PlacesWithGameFigures();

}  // namespace halvar::season
