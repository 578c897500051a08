// The kind of the game in hand: a league (or playoff) game, which is posted,
// or an exhibition, which is not. The saved game, the box summary and the
// head-to-head set-up keep it as a letter ("L", "E"); it is converted there.
#pragma once

#include <cstdint>
#include <string_view>

namespace halvar::league {

enum class GameKind : std::uint8_t {
  Unset,       // no game set up yet (no letter)
  League,      // "L"
  Exhibition,  // "E"
};

// The stored letter of a kind; "" for `Unset`.
constexpr std::string_view GameKindLetter(GameKind kind) {
  switch (kind) {
    case GameKind::League:
      return "L";
    case GameKind::Exhibition:
      return "E";
    case GameKind::Unset:
      break;
  }
  return "";
}

// The kind a stored letter names; any other letter, or none, is `Unset`.
constexpr GameKind GameKindOfLetter(std::string_view letter) {
  if (letter == "L") return GameKind::League;
  if (letter == "E") return GameKind::Exhibition;
  return GameKind::Unset;
}

}  // namespace halvar::league
