// Labels on the park that would cover one another, or a fixed piece of the
// screen (the line score, a panel, a button), move off it: each in turn to
// the nearest free place, as plain geometry.
#pragma once

#include <vector>

#include "game/screen_layout.h"

namespace halvar::game {

// True when the two overlap; boxes that only touch do not.
bool Overlap(const Rect& a, const Rect& b);

struct SpacedBox {
  Rect at;
  bool fixed = false;  // stays, and the others keep off it
};
// The movable boxes, in their order, each to the nearest place a step at a
// time (below, above, right, left, then the corners) that covers none of the
// boxes before it nor a fixed one and stays inside `bounds`; a box with no
// such place within `reach` stays where it was.
void SpaceLabels(std::vector<SpacedBox>& boxes, const Rect& bounds, double step, double reach);

}  // namespace halvar::game
