// The date and kind of the game a load or a rule is for: a small value the
// game's own state owns (the engine's game state) and hands to the loader and
// the league rules as an argument.
#pragma once

#include <cstdint>

namespace halvar::league {

struct GameDay {
  std::int32_t month = 0;  // 0 before a game's date is known
  std::int32_t day = 0;
  bool playoff = false;     // a playoff game
  bool headToHead = false;  // a head-to-head game, played against a person over the network
  std::int32_t year = 0;    // the league date's season year, where the game's start sets it
  bool operator==(const GameDay&) const = default;
};

}  // namespace halvar::league
