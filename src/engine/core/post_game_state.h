// Game-state members of the finished game that the post-game posting settles
// or reads: the game's most valuable player, whether the game has been posted,
// and the per-player events of the game that only the posting counts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/game_state_types.h"

namespace halvar::engine {

struct PostGameState {
  // --- the most valuable player, as the latest choice named him ---
  std::int32_t MvpPlayer = 0;   // roster place in the winning side's slot; 0 none
  std::int32_t MvpPoints = 0;
  std::string MvpName;          // first name, a blank, last name; "" none

  // 1 once both sides are posted; the game marked done then posts no more.
  std::int32_t GamePosted = 0;

  // (The game's ejections and catcher's interference, which the posting
  // counts, are the result procedures' own tallies in SharedGameValues.)
  bool operator==(const PostGameState&) const = default;
};

}  // namespace halvar::engine
