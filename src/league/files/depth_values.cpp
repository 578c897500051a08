/*
 * Resets depth-chart choices that no chart can show to 0 and reports whether the record changed,
 * so a second run on the same record returns false.
 */
#include "league/files/depth_values.h"

#include <cstdint>

namespace halvar::league {

namespace pl = records::player;

bool ClearUnshownDepthValues(records::PlayerRecord& p) {
  bool cleared = false;
  auto clear = [&](auto field, std::size_t k, int top) {
    const int v = p.Get(field, k);
    // 0 already means no choice and is not counted as a change; a bullpen value of 6 is past 5 and
    // is cleared.
    if (v == 0 || (v >= 1 && v <= top)) return;
    p.Set(field, k, std::uint8_t{0});
    cleared = true;
  };
  for (std::size_t k = 1; k <= 2; ++k) {
    clear(pl::ReliefRole, k, kBullpenChoices);
    clear(pl::CloserRole, k, kBullpenChoices);
    clear(pl::SetupRole, k, kBullpenChoices);
    clear(pl::PinchHitChoice, k, kPinchHitChoices);
  }
  if (p.Get(pl::RotationSlot) > kRotationTop) {
    p.Set(pl::RotationSlot, std::uint8_t{0});
    cleared = true;
  }
  return cleared;
}

}  // namespace halvar::league
