// The play-by-play box's rows offscreen: a line is never cut, at the box's
// edge or under the batted ball's dot, which stands just after its line's
// text; a line that fits keeps the preferences' size.
#include <gtest/gtest.h>

#include "ui/offscreen_app.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>

#include <string>

#include "game/play_show.h"
#include "ui/gamescreen/play_presenter.h"

namespace halvar::ui {
namespace {

// The row showing `text`, and the dot.
QLabel* RowShowing(PlayRowsPanel& panel, const QString& text) {
  for (QLabel* label : panel.findChildren<QLabel*>())
    if (label->text() == text) return label;
  return nullptr;
}

TEST(PlayRows, ALineAndItsDotFitTheRow) {
  EnsureTestApplication();
  struct Case {
    const char* name;
    int width, points;
    std::string line;
    bool smaller;  // the line takes a smaller size
  };
  const std::string longLine = " Hofmann grounds one up the middle between short and third";
  for (const Case& c : {Case{"short line", 420, 13, " Ruel bounces one in front of the plate", false},
                       Case{"long line, narrow box", 300, 13, longLine, true},
                       Case{"long line, wide box", 900, 13, longLine, false},
                       Case{"long line, large size", 420, 18, longLine, true}}) {
    SCOPED_TRACE(c.name);
    PlayRowsPanel panel(nullptr);
    panel.resize(c.width, 160);
    game::RowsLook look;
    look.points = c.points;
    panel.SetLook(look);
    panel.show();
    game::PlayRows rows;
    rows.row[1] = " fastball";
    rows.row[2] = c.line;
    rows.row[3] = " Myer fields it";
    rows.battedBallRow = 2;
    panel.Show(rows, 7);
    QApplication::processEvents();
    QLabel* row = RowShowing(panel, QString::fromStdString(c.line));
    QLabel* dot = RowShowing(panel, QString::fromUtf8("\u25CF"));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(dot, nullptr);
    ASSERT_TRUE(dot->isVisible());
    const double textRight = row->x() + QFontMetricsF(row->font()).horizontalAdvance(row->text());
    EXPECT_LE(textRight, row->geometry().right() + 1) << "the line is cut at the row's edge";
    EXPECT_GE(dot->x(), textRight) << "the dot stands over the line's end";
    EXPECT_LE(dot->geometry().right(), panel.width());
    EXPECT_EQ(row->font().pointSizeF() < c.points, c.smaller) << row->font().pointSizeF();
    // A row without the dot keeps the chosen size.
    EXPECT_EQ(RowShowing(panel, " Myer fields it")->font().pointSizeF(), c.points);
  }
}

}  // namespace
}  // namespace halvar::ui
