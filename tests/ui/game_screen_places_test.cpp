// The game screen's park layout commands and the scoreboard's kept place,
// offscreen on the 1927 American League: both "Park Layout" commands open
// the field layout editor on the game's picture (a beep with the alternate
// picture), and the scoreboard dragged on the park is kept in the setup until
// "Default Screen Locations" puts it back. The call panel shows each of its
// buttons whole at every layout. "Ball Park Info" and a name frame's card
// wait for the head-to-head turn light.
#include <gtest/gtest.h>

#include <filesystem>

#include "offscreen_app.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "season/setup/game_start_state.h"
#include "season/setup/park_picture.h"
#include "season/setup/screen_locations.h"
#include "support/game_fixture.h"
#include "ui/card/card_window.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/scoreboard_place.h"
#include "ui/gamescreen/screen_painter.h"
#include "ui/maintenance/parks_window.h"
#include "ui/setup/ballpark_window.h"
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
    // The game's picture (the default where the park has none of its own), its name in any case.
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
    EXPECT_EQ(platform::UCase(title.toStdString()), platform::UCase(picture));
    EXPECT_TRUE(screen_.Session().CallAwaited()) << "the game goes on";
  }
  // On the joining computer of a head-to-head game the editor opens too while
  // its turn light is not red.
  engine::TheGame().Today.headToHead = true;
  EXPECT_TRUE(OnModal<maintenance::ParkLayoutWindow>([](auto& w) { w.reject(); },
                                                     [&] { screen_.Command("Display/Park Layout")->trigger(); }));
  engine::TheGame().Today.headToHead = false;
  // The alternate picture chosen: a beep, no editor.
  season::GameStart().ParkImageKind = season::kAlternatePicture;
  EXPECT_FALSE(OnModal<maintenance::ParkLayoutWindow>([](auto& w) { w.reject(); },
                                                      [&] { screen_.Command("Display/Park Layout")->trigger(); }));
}

// The screen shows the park picture the game's start chose; one missing or
// under 50 bytes gives the default picture, which is drawn when it is missing.
TEST_F(GameScreenPlaces, TheScreenShowsTheGamesParkPictureOrTheDefault) {
  const std::filesystem::path folder = platform::HostPath(league::League().folders.BallparksFolder);
  std::filesystem::create_directories(folder);
  QImage own(64, 48, QImage::Format_RGB32);
  own.fill(Qt::darkBlue);
  ASSERT_TRUE(own.save(QString::fromStdString((folder / "OwnNight.jpg").string()), "JPEG"));
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "Short.jpg", std::string(49, 'j')));
  std::error_code ec;
  std::filesystem::remove(folder / season::kDefaultParkPicture, ec);
  // The share of the screen the own picture's dark blue covers.
  const auto ownShare = [&] {
    const QImage shot = screen_.Field()->grab().toImage();
    int own = 0;
    for (int y = 0; y < shot.height(); y += 4)
      for (int x = 0; x < shot.width(); x += 4) {
        const QColor c = shot.pixelColor(x, y);
        own += c.red() < 40 && c.green() < 40 && c.blue() > 100 && c.blue() < 160 ? 1 : 0;
      }
    return static_cast<double>(own) / ((shot.width() / 4) * (shot.height() / 4));
  };
  const struct {
    const char* picture;
    bool ownShown;
  } cases[] = {{"OwnNight.jpg", true}, {"Short.jpg", false}, {"Missing.jpg", false}, {" OwnNight.jpg ", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    league::Game().ParkImageFile = c.picture;
    screen_.Refresh();
    QApplication::processEvents();
    if (c.ownShown) EXPECT_GT(ownShare(), 0.2);
    else EXPECT_LT(ownShare(), 0.1);
  }
  EXPECT_GE(std::filesystem::file_size(folder / season::kDefaultParkPicture), season::kMinParkPictureBytes)
      << "the default drawn";
}

// "Ball Park Info" only beeps while the head-to-head turn light is red, and
// opens the park's window once it is not.
TEST_F(GameScreenPlaces, BallParkInfoWaitsForTheTurnLight) {
  auto& g = engine::TheGame();
  g.LocalSide = 3 - screen_.Session().CallingSide();
  screen_.Refresh();
  const game::StatusLabels& light = screen_.Field()->Screen().status;
  ASSERT_TRUE(light.controlShown && light.controlColour == game::kRed);
  EXPECT_FALSE(OnModal<BallparkWindow>([](BallparkWindow& w) { w.reject(); },
                                       [&] { screen_.Command("Reports/Ball Park &Info")->trigger(); }));
  g.LocalSide = 0;
  screen_.Refresh();
  EXPECT_TRUE(OnModal<BallparkWindow>([](BallparkWindow& w) { w.reject(); },
                                      [&] { screen_.Command("Reports/Ball Park &Info")->trigger(); }));
  EXPECT_TRUE(screen_.Session().CallAwaited()) << "the game goes on";
}

// A side's name frame (its stat box) opens the player card of the batter or
// pitcher it shows; while the head-to-head turn light is red it only beeps.
TEST_F(GameScreenPlaces, ANameFrameOpensTheCardOnceTheTurnLightIsNotRed) {
  QWidget* frame = nullptr;
  for (const char* name : {"Picture1-1", "Picture1-2"})
    if (auto* w = screen_.findChild<QWidget*>(name); w && w->isVisible()) frame = w;
  if (frame == nullptr) GTEST_SKIP() << "no stat box shown at this layout";
  const auto click = [&] { Mouse(*frame, QEvent::MouseButtonPress, QPointF(10, frame->height() / 2.0)); };
  auto& g = engine::TheGame();
  g.LocalSide = 3 - screen_.Session().CallingSide();
  screen_.Refresh();
  ASSERT_TRUE(screen_.Field()->Screen().status.controlColour == game::kRed);
  EXPECT_FALSE(OnModal<card::PlayerCardWindow>([](card::PlayerCardWindow& w) { w.reject(); }, click));
  g.LocalSide = 0;
  screen_.Refresh();
  EXPECT_TRUE(OnModal<card::PlayerCardWindow>([](card::PlayerCardWindow& w) { w.reject(); }, click));
  EXPECT_TRUE(screen_.Session().CallAwaited()) << "the game goes on";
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
  PreferencesWindow preferences(&screen_, PreferencesRole::Play, {}, [&] { return MeasuredScreenWidths(field); });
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

// Each control the call panel shows stands whole: inside the panel, clear of
// the others and as wide as its caption needs (a smaller font where the
// layout made it narrow), at 1280 x 800 and 1024 x 768, three-quarter and
// full screen (the lineups of both clubs, or of the club at bat), on the
// defence's turn and the offence's, in either mode.
struct CallPanelLayout {
  const char* name;
  int width, height;
  int fullScreen, fullScreenLineup;
};

class CallPanelLayouts : public ::testing::TestWithParam<CallPanelLayout> {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
};

std::string Described(const QWidget* w) {
  QString text;
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
  else if (const auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
  const QRect g = w->geometry();
  return "\"" + text.toStdString() + "\" at " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " " +
         std::to_string(g.width()) + "x" + std::to_string(g.height());
}

void ExpectCallPanelWhole(GameScreenWindow& screen, const std::string& where) {
  QApplication::processEvents();
  QWidget* panel = screen.CallButton(1)->parentWidget();
  ASSERT_NE(panel, nullptr);
  const QRect inside(QPoint(0, 0), panel->size());
  // The controls shown now: the depth buttons take the cells of play buttons
  // 7 and 8 on the defence's turn, the depth notes stand where the offence sees them.
  QList<QWidget*> shown;
  for (QWidget* w : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w->isVisible()) shown.push_back(w);
  ASSERT_GE(shown.size(), 12) << where;
  for (qsizetype a = 0; a < shown.size(); ++a) {
    QWidget* w = shown[a];
    EXPECT_TRUE(inside.contains(w->geometry())) << where << ": " << Described(w) << " leaves the panel of "
                                                << panel->width() << "x" << panel->height();
    // A button's caption is never cut (the label saying the turn may be).
    if (const auto* button = qobject_cast<QPushButton*>(w)) {
      const int needed = button->fontMetrics().horizontalAdvance(button->text()) +
                         button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                         2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
      EXPECT_GE(w->width(), needed) << where << ": " << Described(w) << " is cut";
    } else if (qobject_cast<QCheckBox*>(w)) {
      EXPECT_GE(w->width(), w->sizeHint().width()) << where << ": " << Described(w) << " is cut";
    }
    for (qsizetype b = a + 1; b < shown.size(); ++b)
      EXPECT_FALSE(w->geometry().intersects(shown[b]->geometry()))
          << where << ": " << Described(w) << " and " << Described(shown[b]);
  }
}

TEST_P(CallPanelLayouts, EveryButtonShowsWhole) {
  const CallPanelLayout l = GetParam();
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  auto& setup = league::League().setup.GameSetup;
  setup.Set(gs::DiamondDisplay, static_cast<std::uint8_t>(l.fullScreen));
  setup.Set(gs::FullScreenLineupDisplay, static_cast<std::uint8_t>(l.fullScreenLineup));
  formulas::SeedRandom(19);
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_EQ(session.SetUpExhibition(1, 2, game::Managed::Both), "");
  screen.SetAskPreferences(false);
  screen.resize(l.width, l.height);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  ASSERT_TRUE(session.CallAwaited());
  ASSERT_FALSE(session.OffenceCalls());
  // The longest captions the depth buttons take.
  engine::TheGame().OutfieldAlignment = engine::OutfieldAlign::NoDoubles;
  screen.Refresh();
  ExpectCallPanelWhole(screen, std::string(l.name) + ", the defence's call");
  screen.CallButton(1)->click();
  QApplication::processEvents();
  ASSERT_TRUE(session.OffenceCalls());
  screen.PitchModeButton()->click();
  QApplication::processEvents();
  ASSERT_TRUE(session.PitchByPitch());
  ExpectCallPanelWhole(screen, std::string(l.name) + ", the offence's call, pitch by pitch");
  EXPECT_TRUE(screen.grab().save(QString(HALVAR_TEST_OUTPUT "/game-screen-call-panel-") + l.name + ".png", "PNG"));
}

INSTANTIATE_TEST_SUITE_P(
    EveryLayout, CallPanelLayouts,
    ::testing::Values(CallPanelLayout{"1280x800-three-quarter", 1280, 800, 0, 2},
                      CallPanelLayout{"1280x800-full", 1280, 800, 1, 2},
                      CallPanelLayout{"1280x800-full-team-at-bat", 1280, 800, 1, 1},
                      CallPanelLayout{"1024x768-three-quarter", 1024, 768, 0, 2},
                      CallPanelLayout{"1024x768-full", 1024, 768, 1, 2},
                      CallPanelLayout{"1024x768-full-team-at-bat", 1024, 768, 1, 1}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

}  // namespace
}  // namespace halvar::ui
