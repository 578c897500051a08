// A club's text colour on its back colour: kept where it reads, else white
// or black, whichever reads better there.
#include <gtest/gtest.h>

#include <QColor>

#include "ui/platform/readable_colours.h"

namespace halvar::ui {
namespace {

// Runs a table of text and back colour pairs through ReadableOn, then checks two properties of the
// Contrast measure: its black-on-white value and its symmetry.
TEST(ReadableColours, AClubsTextGivesWayOnlyWhereItCannotBeRead) {
  struct Case {
    const char* name;
    QColor fore, back, shown;
  };
  // The blue on darker blue and the white on teal both come to about 3.2 by the WCAG formula, yet
  // only the white is kept, so one limit for every text colour would fail a row here.
  const Case cases[] = {
      {"a blue on a darker blue", QColor(0, 128, 192), QColor(0, 0, 160), Qt::white},
      {"the darker blue on the lighter", QColor(0, 0, 160), QColor(0, 128, 192), Qt::white},
      {"red on navy", QColor(255, 0, 0), QColor(0, 45, 89), Qt::white},
      {"black on a dark green", Qt::black, QColor(2, 87, 64), Qt::white},
      {"white on navy stays", Qt::white, QColor(0, 45, 89), Qt::white},
      {"white on teal stays: a white needs less than a colour", Qt::white, QColor(56, 158, 153), Qt::white},
      {"red on white stays", QColor(221, 0, 0), Qt::white, QColor(221, 0, 0)},
      {"orange on navy stays", QColor(255, 128, 0), QColor(0, 0, 160), QColor(255, 128, 0)},
      {"one colour on itself", QColor(200, 16, 46), QColor(200, 16, 46), Qt::white},
      {"grey on white", QColor(220, 220, 220), Qt::white, Qt::black},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the name tells
  // which row failed.
  for (const Case& c : cases) EXPECT_EQ(ReadableOn(c.fore, c.back), c.shown) << c.name;
  // 21 is the top of the WCAG scale: (1 + 0.05) / (0 + 0.05).
  EXPECT_NEAR(Contrast(Qt::black, Qt::white), 21.0, 1e-9);
  // Swapping text and back must not change the ratio; the tolerance allows only for rounding.
  EXPECT_NEAR(Contrast(QColor(0, 128, 192), QColor(0, 0, 160)), Contrast(QColor(0, 0, 160), QColor(0, 128, 192)), 1e-12);
}

}  // namespace
}  // namespace halvar::ui
