// The weather report and ballpark information windows, offscreen, on a game
// of the 1927 American League set up and started as Play! does: what they
// show, the season list, and a picture of each to look at (weather pictures
// of every kind drawn beside them).
#include <gtest/gtest.h>

#include <optional>

#include "offscreen_app.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "devtools/season_import_commands.h"
#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "platform/basic.h"
#include "records/park_record.h"
#include "season/setup/game_start.h"
#include "season/setup/weather_icon.h"
#include "season/setup/weather_report.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "ui/setup/ballpark_window.h"
#include "ui/setup/weather_icons.h"
#include "ui/setup/weather_window.h"
#include "season/setup/off_schedule_game.h"

namespace halvar::ui {
namespace {

// Checks the two game set-up windows against a game that has really been started. The fixture
// installs and opens the season, then sets up an exhibition and starts it. The tests put known
// values into the engine's game state or the league's park table before they build a window, so
// the expected texts are fixed. Windows are shown offscreen and events are processed before the
// widgets are read. Pictures go to the test output folder for a person to look at.
constexpr const char* k1927 = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\";

class GameSetupWindowsTest : public ::testing::Test, private testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  // The steps build on each other: the dialogs are bound first so that messages from later steps
  // reach the test's own object, the season is installed before the league is switched to it, and
  // the game is set up before it is started. A failed ASSERT ends the set-up, and GoogleTest then
  // skips the test body.
  void SetUp() override {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_EQ(devtools::InstallSeasonCommand({"install-season", "1927", "AL"}, HALVAR_SOURCE_DATA "/seasons"), 0);
    ASSERT_TRUE(league::SwitchLeague(k1927));
    league::League().teams.GameType = league::GameKind::Exhibition;
    ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 5, .home = 1}).Ok());
    engine::TheGame().GameType = league::GameKind::Exhibition;
    ASSERT_EQ(season::StartGame(season::GameStartChoices{}), season::GameStartOutcome::Started);
  }
  static void Save(QWidget& w, const char* name) {
    const QString shot = QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + name);
    EXPECT_TRUE(w.grab().save(shot, "PNG"));
    // QFile gives a size of 0 for a file that is not there, so this catches a missing picture as
    // well as a nearly empty one.
    EXPECT_GT(QFile(shot).size(), 1000);
  }

  testing::TempDrive drive;
  testing::TestDialogs dialogs;
  // Declared after dialogs, so it is destroyed first and the binding ends while dialogs still
  // exists.
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(GameSetupWindowsTest, TheWeatherReportShowsTheGamesWeather) {
  auto& g = engine::TheGame();
  g.DayNight = league::DayNight::Day;
  season::PrepareWeatherReport();
  ASSERT_GE(g.Temperature, 0);
  // Set after the report is prepared, so that the rain label has one known answer whatever weather
  // was prepared.
  g.Precipitation = "Threatening";
  g.ChanceOfRain = 35;
  g.Balls = 1;  // no gust: the wind as it is
  WeatherWindow window;
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.windowTitle(), "Weather Report");
  EXPECT_EQ(window.DayNightLabel()->text(), "Day Game");
  EXPECT_EQ(window.TempLabel()->text(), QString("Temp: %1\u00B0").arg(g.Temperature));
  EXPECT_EQ(window.PrecipLabel()->text(), "35% Chance Of Rain");
  EXPECT_TRUE(window.WindLabel()->text().startsWith("Wind: "));
  EXPECT_TRUE(window.WeatherImage()->isVisible());
  Save(window, "desktop-weather-window.png");
}

TEST_F(GameSetupWindowsTest, EveryWeatherPictureIsDrawn) {
  constexpr int kSize = 96;
  QPixmap sheet(kSize * season::kWeatherIconCount, kSize);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  for (int icon = 0; icon < season::kWeatherIconCount; ++icon) {
    const QImage picture = WeatherIconPixmap(icon, kSize).toImage();
    // Drawn, not blank: the middle and a corner differ.
    EXPECT_NE(picture.pixel(kSize / 2, kSize / 2), picture.pixel(2, 2)) << icon;
    // Pictures stand side by side: icon 2 starts at x = 2 * 96 = 192.
    painter.drawImage(icon * kSize, 0, picture);
  }
  // The painter must let go of the pixmap before it is saved.
  painter.end();
  const QString shot = QString::fromStdString(HALVAR_TEST_OUTPUT "/desktop-weather-pictures.png");
  EXPECT_TRUE(sheet.save(shot, "PNG"));
}

TEST_F(GameSetupWindowsTest, TheBallparkInfoShowsTheParkAndAnotherSeasonsFactors) {
  const int parkIndex = league::Game().ParkIndex;
  auto& park = league::League().parks.ParkTable[static_cast<std::size_t>(parkIndex)];
  // Written through a reference into the league's table, and before the window is built, so that
  // the window reads them. Factors are shown as their distance from 100: 112 gives "12" and 93
  // gives "-7".
  park.Set(records::park::HomeRunsFactor(1, 1950), std::uint8_t{112});
  park.Set(records::park::InfieldErrorsFactor, 1950, std::uint8_t{93});
  park.Set(records::park::FoulTerritory, std::uint8_t{4});
  BallparkWindow window;
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.windowTitle(), "Ballpark Info");
  EXPECT_FALSE(window.NameText()->text().isEmpty());
  EXPECT_EQ(window.StatFrame()->title(), window.NameText()->text() + " Statistical Impact");
  EXPECT_EQ(window.YearList()->currentText(), "1927");
  EXPECT_EQ(window.DistanceText(3)->text().toInt(), park.Get(records::park::FenceDistance, 3));
  EXPECT_EQ(window.CityText()->text().toStdString(), platform::RTrim(park.Get(records::park::City)));
  // Two empty texts would pass the comparison above, so the city must also be filled.
  EXPECT_FALSE(window.CityText()->text().isEmpty());
  EXPECT_EQ(window.FoulList()->currentText(), "Large");
  // findText gives -1 for a season that is not listed, which would clear the choice instead of
  // picking 1950.
  window.YearList()->setCurrentIndex(window.YearList()->findText("1950"));
  EXPECT_EQ(window.HRText(1)->text(), "12");
  EXPECT_EQ(window.EText()->text(), "-7");
  // Hidden by Ok and shown again, the window keeps the season left chosen, with its factors.
  window.hide();
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.YearList()->currentText(), "1950");
  EXPECT_EQ(window.HRText(1)->text(), "12");
  window.YearList()->setCurrentIndex(window.YearList()->findText("1927"));
  Save(window, "desktop-ballpark-window.png");
}

}  // namespace
}  // namespace halvar::ui
