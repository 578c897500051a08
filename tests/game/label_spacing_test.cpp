// Labels moved off one another: below first, then above and to the sides,
// never off the park, never onto a fixed piece; one with no room stays.
#include "game/label_spacing.h"

#include <gtest/gtest.h>

#include <vector>

namespace halvar::game {
namespace {

TEST(SpaceLabels, EachToTheNearestFreePlace) {
  const Rect park{0, 0, 200, 100};
  struct Case {
    const char* what;
    std::vector<SpacedBox> in;
    std::vector<Rect> out;
  };
  const std::vector<Case> cases = {
      {"apart: nothing moves", {{{10, 10, 20, 10}}, {{40, 10, 20, 10}}}, {{10, 10, 20, 10}, {40, 10, 20, 10}}},
      {"touching is not covering", {{{10, 10, 20, 10}}, {{30, 10, 20, 10}}}, {{10, 10, 20, 10}, {30, 10, 20, 10}}},
      {"the second goes below the first, a step at a time", {{{10, 10, 20, 10}}, {{15, 15, 20, 10}}},
       {{10, 10, 20, 10}, {15, 21, 20, 10}}},
      {"above when below is off the park", {{{10, 85, 20, 10}}, {{15, 88, 20, 10}}}, {{10, 85, 20, 10}, {15, 74, 20, 10}}},
      {"a fixed piece later in the list still keeps them off; above is nearer",
       {{{10, 10, 20, 10}}, {{15, 15, 20, 10}, true}},
       {{10, 4, 20, 10}, {15, 15, 20, 10}}},
  };
  for (const Case& c : cases) {
    std::vector<SpacedBox> boxes = c.in;
    SpaceLabels(boxes, park, 2, 200);
    ASSERT_EQ(boxes.size(), c.out.size()) << c.what;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
      EXPECT_EQ(boxes[k].at.left, c.out[k].left) << c.what << " " << k;
      EXPECT_EQ(boxes[k].at.top, c.out[k].top) << c.what << " " << k;
    }
  }
}

TEST(SpaceLabels, WithNoRoomALabelStays) {
  // The whole park is taken by a fixed piece.
  std::vector<SpacedBox> boxes = {{{0, 0, 100, 50}, true}, {{10, 10, 20, 10}}};
  SpaceLabels(boxes, {0, 0, 100, 50}, 2, 100);
  EXPECT_EQ(boxes[1].at.left, 10);
  EXPECT_EQ(boxes[1].at.top, 10);
}

TEST(SpaceLabels, ACrowdFindsRoomRoundTheRing) {
  // A label boxed in left, right, above and below finds the free gap to the lower right.
  std::vector<SpacedBox> boxes = {{{40, 0, 20, 40}, true},  {{0, 40, 40, 20}, true}, {{60, 40, 40, 20}, true},
                                  {{40, 60, 20, 10}, true}, {{45, 45, 10, 10}, true}, {{44, 44, 12, 12}}};
  SpaceLabels(boxes, {0, 0, 100, 100}, 2, 100);
  for (std::size_t k = 0; k + 1 < boxes.size(); ++k) EXPECT_FALSE(Overlap(boxes.back().at, boxes[k].at)) << k;
}

}  // namespace
}  // namespace halvar::game
