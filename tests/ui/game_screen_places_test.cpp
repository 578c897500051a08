// The game screen's park layout commands and the scoreboard's kept place,
// offscreen on the 1927 American League: both "Park Layout" commands open
// the field layout editor on the game's picture (a beep with the alternate
// picture), and the scoreboard dragged on the park is kept in the setup until
// "Default Screen Locations" puts it back.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <string>

#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "records/game_setup_record.h"
#include "season/setup/game_start_state.h"
#include "season/setup/park_picture.h"
#include "season/setup/screen_locations.h"
#include "support/game_fixture.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/scoreboard_place.h"
#include "ui/gamescreen/screen_painter.h"
#include "ui/maintenance/parks_window.h"
#include "ui/setup/preferences_window.h"

namespace halvar::ui {
namespace {

namespace gs = records::game_setup;

void Mouse(QWidget& w, QEvent::Type type, QPointF at) {
  QMouseEvent e(type, at, w.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

QRectF Board(const QWidget& field) { return field.property("halvarScoreboardRect").toRectF(); }

class GameScreenPlaces : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    formulas::SeedRandom(19);
    ASSERT_EQ(screen_.Session().SetUpExhibition(1, 2, game::Managed::Home), "");
    screen_.SetAskPreferences(false);
    screen_.show();
    screen_.Activate();
    QApplication::processEvents();
  }
  halvar::testing::SeasonGame season_;
  GameScreenWindow screen_;
};

TEST_F(GameScreenPlaces, BothParkLayoutCommandsOpenTheEditorOnTheGamesPicture) {
  for (const char* command : {"Display/Park Layout", "Quick/Park Layout"}) {
    SCOPED_TRACE(command);
    const std::string picture = platform::Trim(league::Game().ParkImageFile);
    ASSERT_FALSE(picture.empty());
    QString title;
    const bool opened = OnModal<maintenance::ParkLayoutWindow>(
        [&](maintenance::ParkLayoutWindow& w) {
          title = w.windowTitle();
          if (std::string(command).starts_with("Display")) {
            EXPECT_TRUE(SaveWindowPicture(w, "park-layout-from-game-1927.png"));
          }
          w.reject();
        },
        [&] { screen_.Command(command)->trigger(); });
    EXPECT_TRUE(opened);
    EXPECT_EQ(title.toStdString(), picture);
    EXPECT_TRUE(screen_.Session().CallAwaited()) << "the game goes on";
  }
  // The alternate picture chosen: a beep, no editor.
  season::GameStart().ParkImageKind = season::kAlternatePicture;
  EXPECT_FALSE(OnModal<maintenance::ParkLayoutWindow>([](auto& w) { w.reject(); },
                                                      [&] { screen_.Command("Display/Park Layout")->trigger(); }));
}

TEST_F(GameScreenPlaces, ADraggedScoreboardIsKeptUntilTheDefaultLocations) {
  PaintedField& field = *screen_.Field();
  const QRectF before = Board(field);
  ASSERT_GT(before.width(), 0);
  const QPointF grab = before.center();
  Mouse(field, QEvent::MouseButtonPress, grab);
  Mouse(field, QEvent::MouseMove, grab + QPointF(60, 40));
  Mouse(field, QEvent::MouseMove, grab + QPointF(120, 80));
  Mouse(field, QEvent::MouseButtonRelease, grab + QPointF(120, 80));
  field.repaint();
  const QRectF moved = Board(field);
  EXPECT_NEAR(moved.left() - before.left(), 120, 1);
  EXPECT_NEAR(moved.top() - before.top(), 80, 1);
  EXPECT_TRUE(SaveWindowPicture(screen_, "game-screen-scoreboard-moved-1927.png"));

  // Kept in the setup file, read back as the next start reads it.
  const season::PanelPlace kept = season::KeptScoreboardPlace();
  league::League().setup.GameSetup.Set(gs::PanelPositions[0], std::int32_t{0});
  league::LoadGameSetup();
  EXPECT_EQ(season::KeptScoreboardPlace().left, kept.left);
  EXPECT_EQ(season::KeptScoreboardPlace().top, kept.top);

  // "Default Screen Locations" centres it on the screen again, at the park's top.
  PreferencesWindow preferences(&screen_, PreferencesRole::Play);
  preferences.SetScreenMeasure([&] { return MeasuredScreenWidths(field); });
  auto* reset = preferences.findChild<QPushButton*>("Command2");
  ASSERT_NE(reset, nullptr);
  ASSERT_TRUE(reset->isEnabled());
  reset->click();
  field.repaint();
  const QRectF back = Board(field);
  const double centre = field.mapTo(&screen_, back.center().toPoint()).x();
  EXPECT_NEAR(centre, screen_.width() / 2.0, 2);
  EXPECT_EQ(back.top(), 0);
  EXPECT_TRUE(SaveWindowPicture(screen_, "game-screen-scoreboard-default-1927.png"));
}

}  // namespace
}  // namespace halvar::ui
