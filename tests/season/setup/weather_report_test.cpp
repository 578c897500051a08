// The weather report's texts: the gusting wind of a fresh count over the
// rules' cases, day and night, the temperature's mark and a threatening sky.
#include "season/setup/weather_report.h"

#include <gtest/gtest.h>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "platform/display_random.h"
#include "support/fresh_state.h"

namespace halvar::season {
namespace {

// Sets the weather and the count in the shared game state, builds the report and compares its
// texts. Gusts come from display draws queued beforehand, which makes a chance result a fixed one.
// The first test takes the wind, the second the remaining texts, the day or night look and the
// icon.
class WeatherReportTest : public halvar::testing::FreshStateTest {};

TEST_F(WeatherReportTest, TheWindGustsOnlyOnAFreshCount) {
  struct Case {
    const char* name;
    int speed;
    const char* direction;
    int balls;
    // A first draw of 2 leaves 10 mph alone, while 1, 1, 1 brings it to 5. At 3 mph the gust gives
    // 3 - 5 = -2, shown without its sign.
    std::initializer_list<int> draws;  // the display's draws, in order
    const char* wind;
  } const cases[] = {
      {"10 mph gusts only by the second rule, to 5", 10, "Out to LF", 0, {1, 1, 1}, "Wind: 5, Out to LF"},
      {"10 mph, no gust drawn", 10, "Out to LF", 0, {2}, "Wind: 10, Out to LF"},
      {"5 mph less 5 is calm", 5, "Out to CF", 0, {1, 1, 1}, "Wind: Calm"},
      {"3 mph less 5 shows 2", 3, "In from RF", 0, {1, 1, 1, 2}, "Wind: 2, In from RF"},
      {"a dome's 0 mph can still gust to 5", 0, "Dome", 0, {1, 1, 3, 2}, "Wind: 5, Dome"},
      {"20 mph: the second rule replaces the first", 20, "Left to Right", 0, {1, 1, 3, 1, 1}, "Wind: 15, Left to Right"},
      {"a ball in the count shows the speed exactly", 10, "Out to RF", 1, {1, 1, 1}, "Wind: 10, Out to RF"},
  };
  auto& g = engine::TheGame();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g.WindSpeed = c.speed;
    g.WindDirection = c.direction;
    g.Balls = c.balls;
    g.Strikes = 0;
    g.Temperature = 70;
    g.Precipitation = "None";
    // Draws a case leaves unused would otherwise feed the next one.
    platform::ClearQueuedDisplayDraws();
    platform::QueueDisplayDraws(c.draws);
    formulas::ResetRandomDrawCount();
    EXPECT_EQ(MakeWeatherReport().wind, c.wind);
    // The gust must not touch the game's own random sequence, or showing the report would shift a
    // seeded game.
    EXPECT_EQ(formulas::RandomDrawCount(), 0u);
  }
}

TEST_F(WeatherReportTest, DayNightTemperatureAndPrecipitation) {
  auto& g = engine::TheGame();
  g.Balls = 1;
  g.WindSpeed = 0;
  g.Temperature = 72;
  g.DayNight = league::DayNight::Night;
  g.Precipitation = "Threatening";
  g.ChanceOfRain = 40;
  WeatherReport r = MakeWeatherReport();
  EXPECT_EQ(r.look, DayNightLook::Night);
  EXPECT_EQ(r.dayNight, "Night Game");
  EXPECT_EQ(r.temperature, "Temp: 72\u00B0");
  EXPECT_EQ(r.precipitation, "40% Chance Of Rain");
  EXPECT_TRUE(r.iconShown);
  g.DayNight = league::DayNight::Day;
  // ChanceOfRain is still 40, but this text names the precipitation instead of the percentage.
  g.Precipitation = "Light Rain";
  r = MakeWeatherReport();
  EXPECT_EQ(r.look, DayNightLook::Day);
  EXPECT_EQ(r.precipitation, "Precipitation: Light Rain");
  g.DayNight = league::DayNight::Other;
  g.Precipitation = "Dome";
  r = MakeWeatherReport();
  EXPECT_EQ(r.look, DayNightLook::AsDesigned);
  EXPECT_TRUE(r.dayNight.empty());
  EXPECT_FALSE(r.iconShown);
}

}  // namespace
}  // namespace halvar::season
