// The game screen painted, offscreen, on the 1927 American League and on
// 2019's: the first pitch, runners on, both screen sizes and the photo
// options, each saved as a picture to look at; the busy mark cleared after
// every repaint.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>

#include <string>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "records/game_setup_record.h"
#include "support/game_fixture.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/screen_painter.h"

namespace halvar::ui {
namespace {

namespace gs = records::game_setup;

void Save(QWidget& w, const std::string& name) {
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + name), "PNG")) << name;
}

struct PaintCase {
  const char* year;
  int visitor, home;
  std::uint64_t seed;
};

class PaintedScreen : public ::testing::TestWithParam<PaintCase> {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
};

TEST_P(PaintedScreen, FirstPitchRunnersOnSizesAndPhotos) {
  const PaintCase c = GetParam();
  halvar::testing::SeasonGame season(c.year, "AL");
  ASSERT_TRUE(season.Installed());
  auto& setup = league::League().setup.GameSetup;
  setup.Set(gs::FenceDistanceMarkers, 1);
  setup.Set(gs::ShowCurrentWeather, 1);
  formulas::SeedRandom(c.seed);
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(c.visitor, c.home, game::Managed::Both), "");
  screen.SetAskPreferences(false);
  screen.resize(1280, 800);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  PaintedField* field = screen.Field();
  ASSERT_NE(field, nullptr);
  EXPECT_FALSE(field->ScreenBusy());
  const game::PaintedScreen& painted = field->Screen();
  ASSERT_TRUE(painted.painted);
  EXPECT_NE(painted.title.find(" @ "), std::string::npos) << painted.title;
  EXPECT_EQ(screen.windowTitle().toStdString(), painted.title);
  EXPECT_EQ(painted.scoreboard.cell[0][0], "Inning:1");
  const std::string prefix = std::string("game-paint-") + c.year;
  Save(screen, prefix + "-first-pitch.png");

  // Play on until runners are on base.
  auto& g = engine::TheGame();
  for (int guard = 0; guard < 400 && g.BasesOccupied.size() < 2 && !screen.Session().Over(); ++guard) {
    screen.QuickPitch();
    EXPECT_FALSE(field->ScreenBusy());
  }
  ASSERT_GE(g.BasesOccupied.size(), 2u);
  int occupied = 0;
  for (const auto& base : field->Screen().runners) occupied += base.occupied ? 1 : 0;
  EXPECT_EQ(occupied, static_cast<int>(g.BasesOccupied.size()));
  Save(screen, prefix + "-runners-on.png");

  // The photo options: generic figures for fielders, batter and runners.
  for (const auto& field_ : {gs::PhotoFielders, gs::PhotoPitcher, gs::PhotoBatter, gs::PhotoBaseRunners})
    setup.Set(field_, 1);
  setup.Set(gs::GenericPhotoIfMissing, 1);
  screen.Refresh();
  Save(screen, prefix + "-photos.png");

  // The other screen size, and a small window.
  setup.Set(gs::DiamondDisplay, setup.Get(gs::DiamondDisplay) == 1 ? 0 : 1);
  screen.resize(1024, 700);
  screen.Refresh();
  EXPECT_FALSE(field->ScreenBusy());
  Save(screen, prefix + "-other-size.png");
}

INSTANTIATE_TEST_SUITE_P(Seasons, PaintedScreen,
                         ::testing::Values(PaintCase{"1927", 1, 2, 31}, PaintCase{"2019", 3, 4, 20}));

}  // namespace
}  // namespace halvar::ui
