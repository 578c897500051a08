// The post-play marker on the park ("1B", "SAFE", "HR #23") keeps clear of
// the labels it must not cover, moving to the nearest clear place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cmath>
#include <vector>

#include "ui/gamescreen/marker_view.h"
#include "ui/offscreen_app.h"

namespace halvar::ui {
namespace {

TEST(FieldMarkerView, AMarkerOverALabelItKeepsClearOfMovesToTheNearestClearPlace) {
  EnsureTestApplication();
  QWidget field;
  field.resize(600, 400);
  std::vector<QRect> keep;
  FieldMarkerView view(&field, {}, {}, [&] { return keep; });
  view.SetWalking(true);
  view.ShowBallMarker("1B", 300 * 15, 200 * 15, {});
  const QRect own = view.Label()->geometry();
  // The batter's label where the marker would stand: it steps aside, not far.
  keep = {own.adjusted(-10, -4, 10, 4)};
  view.ShowBallMarker("1B", 300 * 15, 200 * 15, {});
  const QRect moved = view.Label()->geometry();
  EXPECT_FALSE(moved.intersects(keep[0]));
  EXPECT_LT(std::abs(moved.center().y() - own.center().y()) + std::abs(moved.center().x() - own.center().x()), 100);
  EXPECT_TRUE(field.rect().contains(moved));
}

}  // namespace
}  // namespace halvar::ui
