// The post-play marker on the park ("1B", "SAFE", "HR #23") stands where its
// placement puts it, over the labels there: nothing moves it aside.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <cmath>

#include "ui/gamescreen/marker_view.h"
#include "ui/offscreen_app.h"

namespace halvar::ui {
namespace {

TEST(FieldMarkerView, TheMarkerIsCentredOnItsPlacedSpotWhateverStandsThere) {
  EnsureTestApplication();
  QWidget field;
  field.resize(600, 400);
  // A batter's label right where the marker goes: the marker covers it.
  QLabel batter("Ruth", &field);
  batter.setGeometry(290, 195, 60, 20);
  FieldMarkerView view(&field, {}, {});
  view.SetWalking(true);
  struct Case {
    const char* what;
    int left, top;  // the placement's spot in twips
  } cases[] = {{"over the batter's label", 300 * 15, 200 * 15}, {"at the picture's right edge", 595 * 15, 50 * 15}};
  for (const Case& c : cases) {
    view.ShowBallMarker("1B", c.left, c.top, {});
    const QRect at = view.Label()->geometry();
    const QSize inner = QFontMetrics(view.Label()->font()).size(0, view.Label()->text());
    // The frame's centre is the label's centre, the label's top-left the spot.
    EXPECT_NEAR(at.left() + at.width() / 2.0, c.left / 15.0 + inner.width() / 2.0, 1.0) << c.what;
    EXPECT_NEAR(at.top() + at.height() / 2.0, c.top / 15.0 + inner.height() / 2.0, 1.0) << c.what;
  }
}

// The milestone banner is centred across the picture with its bottom edge at
// half its height, even where it is wider or taller than the room there.
TEST(FieldMarkerView, TheMilestoneBannerIsCentredWhateverItsSize) {
  EnsureTestApplication();
  QWidget field;
  field.resize(120, 30);
  QLabel banner(&field);
  FieldMarkerView view(&field, {}, {});
  view.SetMilestoneLabel(&banner);
  view.ShowMilestoneBanner(" Grove Perfect Game Alert! ");
  const QRect at = banner.geometry();
  ASSERT_GT(at.width(), field.width());
  EXPECT_EQ(at.left(), field.width() / 2 - at.width() / 2);
  EXPECT_LT(at.left(), 0);
  EXPECT_EQ(at.top(), field.height() / 2 - at.height());
}

}  // namespace
}  // namespace halvar::ui
