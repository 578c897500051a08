// Whether the game in hand is played by day or at night. The schedule, the
// box summary, the saved game and the head-to-head set-up keep it as a letter
// ("D", "N"); it is converted there.
#pragma once

#include <cstdint>
#include <string_view>

namespace halvar::league {

enum class DayNight : std::uint8_t {
  Unset,  // no letter: no game set up yet
  Day,    // "D"
  Night,  // "N"
  // Any other letter a box holds (shown as a playoff game). The letter stays
  // in the record it was read from; this value never writes one over it.
  Other,
};

// The stored letter; "" for `Unset` and `Other`.
constexpr std::string_view DayNightLetter(DayNight light) {
  switch (light) {
    case DayNight::Day:
      return "D";
    case DayNight::Night:
      return "N";
    case DayNight::Unset:
    case DayNight::Other:
      break;
  }
  return "";
}

// What a stored letter names: "" is `Unset`, a letter other than "D" or "N"
// (a blank among them) `Other`.
constexpr DayNight DayNightOfLetter(std::string_view letter) {
  if (letter.empty()) return DayNight::Unset;
  if (letter == "D") return DayNight::Day;
  if (letter == "N") return DayNight::Night;
  return DayNight::Other;
}

}  // namespace halvar::league
