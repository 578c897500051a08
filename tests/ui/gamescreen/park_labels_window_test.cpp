// The game screen's labels on the park and the batter's plays of the day,
// offscreen, on a seeded 1927 game of Boston at Washington whose sides a
// person manages, called at once: every marker where its placement puts it (a fielder's
// label centred on its border, the runners, the batter and the on-deck
// hitter on their spots), the bunt label 20 twips from the batter's box,
// the on-deck box in the batter's colours; the batter's plays over his
// name line, kept when the pointer leaves the name and put away when it
// crosses the park, the play-by-play or the play-call box, or on a click.
#include <gtest/gtest.h>

#include "ui/offscreen_app.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include <string>
#include <string_view>

#include "engine/core/game_state.h"
#include "game/ingame_reports.h"
#include "league/files/league_state.h"
#include "records/game_setup_record.h"
#include "support/game_fixture.h"
#include "ui/gamescreen/boston_at_washington.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/screen_painter.h"

namespace halvar::ui {
namespace {

namespace gs = records::game_setup;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
constexpr double kTwips = 15;

void Save(QWidget& w, const std::string& name) {
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + name), "PNG")) << name;
}

QRectF Placed(PaintedField& field, std::string_view kind, int index = 0) {
  for (const PaintedField::PlacedBox& box : field.PlacedBoxes())
    if (kind == box.kind && box.index == index) return box.at;
  return {};
}

QRectF Pixels(const game::Rect& r) { return {r.left / kTwips, r.top / kTwips, r.width / kTwips, r.height / kTwips}; }

class ParkLabels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    // The labels alone, no picture standing on them.
    for (const auto photo : {gs::PhotoFielders, gs::PhotoPitcher, gs::PhotoBaseRunners, gs::PhotoBatter}) Set(photo, 0);
    Set(gs::ShowChalkboard, 0);
    StartBostonAtWashington(screen_, game::Managed::Both);
  }
  static void Set(auto field, int value) {
    league::League().setup.GameSetup.Set(field, static_cast<typename decltype(field)::Value>(value));
  }
  // Pitches called at once until `done` holds.
  template <class Done>
  void PlayUntil(Done done) {
    for (int guard = 0; guard < 600 && !done() && !screen_.Session().Over(); ++guard) screen_.QuickPitch();
    QApplication::processEvents();
  }
  halvar::testing::SeasonGame season_;
  GameScreenWindow screen_;
};

// A fielder's label stands centred on the border its placement gave it,
// never narrower; the runners, the batter and the on-deck hitter on their
// spots; the bunt label 20 twips beside the batter's box or right under it.
TEST_F(ParkLabels, EveryMarkerStandsWhereItsPlacementPutsIt) {
  auto& g = engine::TheGame();
  PlayUntil([&] { return !g.BasesOccupied.empty(); });
  ASSERT_FALSE(g.BasesOccupied.empty());
  for (const int location : {1, 2}) {
    SCOPED_TRACE(location);
    Set(gs::BuntRatingLocation, location);
    screen_.Refresh();
    PaintedField& field = *screen_.Field();
    const game::PaintedScreen& s = field.Screen();
    const game::FieldMarkers& m = s.markers;
    for (int position = 1; position <= 9; ++position) {
      const QRectF label = Placed(field, "fielder", position), border = Pixels(m.fielder[Z(position - 1)]);
      EXPECT_NEAR(label.center().x(), border.center().x(), 0.01) << position;
      EXPECT_DOUBLE_EQ(label.top(), border.top()) << position;
      EXPECT_GE(label.width(), border.width() - 0.01) << position;
    }
    for (int base = 1; base <= 3; ++base) {
      if (!s.runners[Z(base - 1)].occupied) continue;
      const QRectF at = Placed(field, "runner", base), spot = Pixels(m.runner[Z(base - 1)]);
      EXPECT_DOUBLE_EQ(at.left(), spot.left()) << base;
      EXPECT_DOUBLE_EQ(at.top(), spot.top()) << base;
    }
    const QRectF batter = Placed(field, "batter");
    EXPECT_DOUBLE_EQ(batter.top(), Pixels(m.batterBox[Z(s.batterBoxSide - 1)]).top());
    const QRectF bunt = Placed(field, "bunt");
    ASSERT_FALSE(bunt.isEmpty()) << "the bunt label is shown";
    if (location == 2) {
      EXPECT_DOUBLE_EQ(bunt.left(), batter.left());
      EXPECT_DOUBLE_EQ(bunt.top(), batter.bottom());
    } else {
      EXPECT_NEAR(bunt.top() - batter.top(), 20 / kTwips, 0.01);
      EXPECT_NEAR(s.batterBoxSide == 1 ? bunt.left() - batter.right() : batter.left() - bunt.right(), 20 / kTwips, 0.01);
    }
    ASSERT_FALSE(s.onDeck.empty());
    const QRectF deck = Placed(field, "on deck"), spot = Pixels(m.onDeck[Z(s.onDeckSide - 1)]);
    EXPECT_DOUBLE_EQ(deck.topLeft().x(), spot.left());
    EXPECT_DOUBLE_EQ(deck.top(), spot.top());
    EXPECT_NEAR(deck.height(), 30.0 * m.fontSize / kTwips, 0.01) << "as high as a batter's name line";
    Save(screen_, "park-labels-bunt-" + std::to_string(location) + ".png");
  }
  // The on-deck box takes the batter's fill, not a lighter one.
  {
    PaintedField& field = *screen_.Field();
    const QRectF deck = Placed(field, "on deck");
    const QImage shot = field.grab().toImage();
    const unsigned fill = field.Screen().teamColours[Z(field.Screen().battingSide)];
    const QColor expected(static_cast<int>(fill & 0xFF), static_cast<int>((fill >> 8) & 0xFF),
                          static_cast<int>((fill >> 16) & 0xFF));
    EXPECT_EQ(shot.pixelColor(QPoint(static_cast<int>(deck.left()) + 2, static_cast<int>(deck.center().y()))), expected);
  }
  // "On Deck Hitter" off, on, stored as 255, or any other value.
  for (const auto& [value, shown] : {std::pair{0, false}, std::pair{1, true}, std::pair{255, true}, std::pair{2, false}}) {
    Set(gs::ShowOnDeckHitter, value);
    screen_.Refresh();
    EXPECT_EQ(!screen_.Field()->Screen().onDeck.empty(), shown) << value;
  }
}

// The batter's plays over his name line, as wide, its foot 20 twips above
// the line's; the heading 55 twips in and 240 narrower; kept when the
// pointer leaves the name, put away when it crosses the park, the plays or
// the play-call box, on a click on it, and at the next repaint.
TEST_F(ParkLabels, TheBattersPlaysStayUntilThePointerCrossesTheScreenOrAClick) {
  PaintedField* field = screen_.Field();
  auto& g = engine::TheGame();
  PlayUntil([&] { return g.PlayLogCount >= 12; });
  PlayUntil([&] { return field->Screen().dayList.batted && !field->Screen().dayList.lines.empty(); });
  ASSERT_FALSE(field->Screen().dayList.lines.empty());
  auto* name = screen_.findChild<QLabel*>("BatterLabel2011");
  ASSERT_NE(name, nullptr);
  const auto show = [&] {
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(name, &enter);
    QApplication::processEvents();
  };
  const auto moveOver = [&](QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QApplication::processEvents();
  };
  show();
  auto* picture = screen_.findChild<QFrame*>("BatterTodayPicture");
  ASSERT_NE(picture, nullptr);
  ASSERT_TRUE(picture->isVisible());
  EXPECT_EQ(picture->x(), name->x());
  EXPECT_EQ(picture->width(), name->width());
  EXPECT_NEAR(picture->geometry().bottom() + 1, name->geometry().bottom() + 1 - 20 / kTwips, 1);
  auto* header = picture->findChild<QLabel*>("BatterTodayHeader");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->text(), name->text());
  EXPECT_NEAR(header->x(), 55 / kTwips, 1);
  EXPECT_NEAR(header->width(), picture->width() - 240 / kTwips, 1);
  const auto& lines = field->Screen().dayList.lines;
  int shown = 0;
  for (const QLabel* line : picture->findChildren<QLabel*>("BatterTodayLabel"))
    if (line->isVisibleTo(picture)) {
      EXPECT_EQ(line->text().toStdString(), lines[Z(shown)]);
      EXPECT_EQ(line->width(), header->width());
      ++shown;
    }
  EXPECT_EQ(shown, static_cast<int>(lines.size()));
  Save(screen_, "park-labels-batter-day.png");

  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(name, &leave);
  EXPECT_TRUE(picture->isVisible()) << "leaving the name keeps it, so it can be clicked";
  moveOver(field);
  EXPECT_FALSE(picture->isVisible()) << "the park crossed";
  for (const char* crossed : {"PbpPicture", "PlayCallPicture"}) {
    show();
    ASSERT_TRUE(picture->isVisible());
    moveOver(screen_.findChild<QWidget*>(crossed));
    EXPECT_FALSE(picture->isVisible()) << crossed;
    // The pointer coming in over one of its rows or buttons: the box is entered, the
    // move goes to the row or button alone (it does not track the pointer).
    show();
    ASSERT_TRUE(picture->isVisible());
    auto* box = screen_.findChild<QWidget*>(crossed);
    QWidget* inner = nullptr;
    for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->hasMouseTracking()) inner = child;
    ASSERT_NE(inner, nullptr) << crossed;
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(box, &enter);
    moveOver(inner);
    EXPECT_FALSE(picture->isVisible()) << crossed << ": over one of its own";
  }
  show();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), header->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(header, &press);
  EXPECT_FALSE(picture->isVisible()) << "a click on its heading";
  show();
  screen_.Refresh();
  EXPECT_FALSE(picture->isVisible()) << "a repaint";
  // A report on the box panel makes way for his plays.
  screen_.ShowReport(game::InGameReport::Standings);
  auto* boxPanel = screen_.findChild<QWidget*>("BoxPicture");
  ASSERT_NE(boxPanel, nullptr);
  ASSERT_TRUE(boxPanel->isVisible());
  show();
  EXPECT_TRUE(picture->isVisible());
  EXPECT_FALSE(boxPanel->isVisible()) << "the box panel put away";
}

}  // namespace
}  // namespace halvar::ui
