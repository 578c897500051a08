// The weather of the coming game as the preferences offer it: the lists'
// items, what each choice stores, the chance of rain a threatening sky draws
// (the same again with the same seed), and a chosen 0 degrees kept as weather.
#include "season/setup/weather.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "season/setup/weather_icon.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

// Makes weather choices as the preferences do and reads the results back from the shared game
// state. Seeding before a draw makes chance results comparable, and resetting the draw counter
// shows when nothing was drawn. Whether a game is under way and whether a temperature is already
// set decide if weather is drawn or kept, so the tests set these first.
class WeatherChoiceTest : public halvar::testing::FreshStateTest {};

TEST_F(WeatherChoiceTest, TheListsHoldTheirItemsAndAChoiceStoresIt) {
  EXPECT_EQ(TemperatureItems().front(), "0 degrees");
  EXPECT_EQ(TemperatureItems().back(), "120 degrees");
  // The items run from 0 to 50 mph, so an item's index is also its speed.
  EXPECT_EQ(WindSpeedItems().size(), 51u);
  EXPECT_EQ(WindSpeedItems()[7], "7 mph");
  auto& g = engine::TheGame();
  ChooseTemperature(72);
  ChooseWindSpeed(12);
  // The blanks around the text are trimmed before it is stored, and the stored text still leads
  // back to its list index, 8.
  ChooseWindDirection(" In from CF ");
  ChoosePrecipitation("None");
  EXPECT_EQ(g.Temperature, 72);
  EXPECT_EQ(g.WindSpeed, 12);
  EXPECT_EQ(g.WindDirection, "In from CF");
  const WeatherListChoices shown = CurrentWeatherChoices();
  EXPECT_EQ(shown.temperature, 72);
  EXPECT_EQ(shown.windSpeed, 12);
  EXPECT_EQ(shown.windDirection, 8);
  EXPECT_EQ(shown.precipitation, 0);
  ChooseTemperature(121);  // past the list: nothing stored
  EXPECT_EQ(g.Temperature, 72);
}

// The seed is set once and the three draws follow from it. The caller must have GameUnderway off,
// since otherwise the chance would stay as it was and nothing would be drawn.
std::vector<int> ThreeThreateningSkies(std::uint64_t seed) {
  formulas::SeedRandom(seed);
  std::vector<int> chances;
  for (int k = 0; k < 3; ++k) {
    ChoosePrecipitation("Threatening");
    chances.push_back(engine::TheGame().ChanceOfRain);
  }
  return chances;
}

TEST_F(WeatherChoiceTest, AThreateningSkyDrawsItsChanceOfRainAgainEachTimeAndRepeatsWithASeed) {
  auto& g = engine::TheGame();
  g.GameUnderway = false;
  const auto chances = ThreeThreateningSkies(4);
  EXPECT_EQ(ThreeThreateningSkies(4), chances);
  for (int c : chances) {
    EXPECT_EQ(c % 5, 0);
    EXPECT_GE(c, 5);
    EXPECT_LE(c, 95);
  }
  // A draw each time: a hundred skies do not all share one chance.
  std::set<int> seen;
  for (int k = 0; k < 100; ++k) {
    ChoosePrecipitation("Threatening");
    seen.insert(g.ChanceOfRain);
  }
  EXPECT_GT(seen.size(), 1u);
  EXPECT_GE(g.PrecipitationCode, 1);
  EXPECT_LE(g.PrecipitationCode, 4);

  const int last = g.ChanceOfRain;
  // Rain sets its own code but leaves the chance from the last threatening sky, so the value in
  // last still serves for the check under way below.
  ChoosePrecipitation("Rain");
  EXPECT_EQ(g.PrecipitationCode, 6);
  EXPECT_EQ(g.ChanceOfRain, last);
  // Under way a threatening sky keeps the chance the game plays with.
  g.GameUnderway = true;
  // An equal chance alone could come from a lucky draw, so the counter has to show that none was
  // made.
  formulas::ResetRandomDrawCount();
  ChoosePrecipitation("Threatening");
  EXPECT_EQ(g.ChanceOfRain, last);
  EXPECT_EQ(formulas::RandomDrawCount(), 0u);
}

TEST_F(WeatherChoiceTest, AGeneratedWeatherRepeatsWithASeedAndAChosenZeroDegreesIsKept) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Start(1, 2, 5, 10));
  auto generate = [](std::uint64_t seed) {
    auto& g = engine::TheGame();
    // -1 stands for no temperature chosen. Without it the second call would keep the first call's
    // weather, and the comparison would pass without generating anything.
    g.Temperature = -1;
    formulas::SeedRandom(seed);
    engine::GenerateGameWeather();
    return std::tuple(g.Temperature, g.WindSpeed, g.WindDirection, g.Precipitation, g.ChanceOfRain, WeatherIconIndex());
  };
  EXPECT_EQ(generate(9), generate(9));
  // Zero is a real choice, unlike -1, and a chosen temperature alone is enough for the generator
  // to draw nothing.
  ChooseTemperature(0);
  formulas::ResetRandomDrawCount();
  engine::GenerateGameWeather();
  EXPECT_EQ(engine::TheGame().Temperature, 0);
  EXPECT_EQ(formulas::RandomDrawCount(), 0u);
}

TEST_F(WeatherChoiceTest, ThePictureFollowsTheWeather) {
  struct Case {
    const char* precipitation;
    // Counts for a threatening sky: 45 still gives the lighter clouds and 50 the dark ones,
    // neighbouring values because chances come in steps of 5.
    int chance;
    const char* dayNight;
    // Gives the dome picture even when the precipitation is "None".
    bool indoors;
    WeatherIcon icon;
  } const cases[] = {
      {"None", 0, "D", false, WeatherIcon::ClearDay},          {"None", 0, "N", false, WeatherIcon::ClearNight},
      {"Threatening", 45, "D", false, WeatherIcon::Clouds},    {"Threatening", 50, "D", false, WeatherIcon::DarkClouds},
      {"Light Rain", 0, "D", false, WeatherIcon::LightRain},  {"Heavy Rain", 0, "N", false, WeatherIcon::HeavyRain},
      {"Light Snow", 0, "D", false, WeatherIcon::Snow},        {"Dome", 0, "D", false, WeatherIcon::Dome},
      {"None", 0, "D", true, WeatherIcon::Dome},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WeatherIconFor(c.precipitation, c.chance, std::string_view(c.dayNight) == "N", c.indoors), c.icon) << c.precipitation;
}

}  // namespace
}  // namespace halvar::season
