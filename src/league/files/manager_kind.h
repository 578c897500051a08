// Who manages a side of the game in hand, and who makes a side's choices on
// the field: a person or the computer. The schedule, the box header and the
// saved game keep it as a letter ("H", "C"); it is converted there.
#pragma once

#include <cstdint>
#include <string_view>

namespace halvar::league {

enum class ManagerKind : std::uint8_t {
  Unset,     // no letter: the reset leaves the managers to the caller
  Human,     // "H"
  Computer,  // "C"
};

// The stored letter of a kind; "" for `Unset`.
constexpr std::string_view ManagerKindLetter(ManagerKind kind) {
  switch (kind) {
    case ManagerKind::Human:
      return "H";
    case ManagerKind::Computer:
      return "C";
    case ManagerKind::Unset:
      break;
  }
  return "";
}

// The kind a stored letter names; any other letter, or none, is `Unset`.
constexpr ManagerKind ManagerKindOfLetter(std::string_view letter) {
  if (letter == "H") return ManagerKind::Human;
  if (letter == "C") return ManagerKind::Computer;
  return ManagerKind::Unset;
}

}  // namespace halvar::league
