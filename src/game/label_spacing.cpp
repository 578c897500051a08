// Labels moved off one another.
#include "game/label_spacing.h"

#include <array>
#include <cstddef>

namespace halvar::game {

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

namespace {

bool Inside(const Rect& r, const Rect& bounds) {
  return r.left >= bounds.left && r.top >= bounds.top && r.Right() <= bounds.Right() && r.Bottom() <= bounds.Bottom();
}

// Free of the fixed boxes and of the movable ones placed before `self`.
bool Free(const std::vector<SpacedBox>& boxes, std::size_t self, const Rect& at) {
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    if (k == self || (!boxes[k].fixed && k > self)) continue;
    if (Overlap(at, boxes[k].at)) return false;
  }
  return true;
}

}  // namespace

void SpaceLabels(std::vector<SpacedBox>& boxes, const Rect& bounds, double step, double reach) {
  if (step <= 0) return;
  static constexpr std::array<std::array<int, 2>, 8> kWays = {
      {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
  // Near places a step apart; past this, the rings thin out.
  constexpr double kNear = 20;
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    SpacedBox& box = boxes[k];
    if (box.fixed || Free(boxes, k, box.at)) continue;
    const Rect from = box.at;
    const auto tryAt = [&](double dx, double dy) {
      Rect at = from;
      at.left += dx;
      at.top += dy;
      if (!Inside(at, bounds) || !Free(boxes, k, at)) return false;
      box.at = at;
      return true;
    };
    bool placed = false;
    for (double r = step; r <= reach && !placed; r += r < kNear * step ? step : 3 * step) {
      // Straight below, above, to the sides and the corners first ...
      for (const auto& way : kWays)
        if ((placed = tryAt(way[0] * r, way[1] * r))) break;
      // ... then the rest of the ring round the label.
      for (double t = step; t < r && !placed; t += step)
        for (const auto& way : kWays) {
          if (way[0] != 0 && way[1] != 0) continue;
          const double dx = way[0] != 0 ? way[0] * r : t, dy = way[1] != 0 ? way[1] * r : t;
          if ((placed = tryAt(dx, dy) || tryAt(way[0] != 0 ? dx : -t, way[1] != 0 ? dy : -t))) break;
        }
    }
  }
}

}  // namespace halvar::game
