// The weather report's texts and the gust rule of a fresh count.
#include "season/setup/weather_report.h"

#include <cstdlib>

#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "platform/basic.h"
#include "platform/display_random.h"
#include "season/setup/weather.h"

namespace halvar::season {

namespace {

constexpr int kGustStep = 5;
// Winds this light or this strong may gust first; the second rule gusts any.
constexpr int kLightWind = 5;
// Both limits are compared strictly, so winds of exactly 5 or 15 are left to the second rule.
constexpr int kStrongWind = 15;
constexpr const char* kDegreeMark = "\u00B0";

// Draws of 1, 2 and 3 change the speed by -5, 0 and +5. A wind of 3 can thus become -2, which the
// report prints as 2.
int Gust(int speed) { return speed + kGustStep * (platform::DisplayRandomNumber(3) - 2); }

}  // namespace

// Generates only when there is no weather, so reopening the report keeps what the game has.
// MakeWeatherReport does not do this itself and would print the negative temperature.
void PrepareWeatherReport() {
  if (engine::TheGame().Temperature < 0) engine::GenerateGameWeather();
}

int ShownWindSpeed() {
  const engine::GameState& g = engine::TheGame();
  int shown = g.WindSpeed;
  // The draw comes last, so a count other than 0-0 uses up no random number.
  if (g.Strikes != 0 || g.Balls != 0 || platform::DisplayRandomNumber(2) != 1) return shown;
  if ((g.WindSpeed < kLightWind || g.WindSpeed > kStrongWind) && platform::DisplayRandomNumber(2) == 1)
    shown = Gust(g.WindSpeed);
  // Starts again from the game's wind, not from the first gust, so the two never add up to 10.
  if (platform::DisplayRandomNumber(3) == 1) shown = Gust(g.WindSpeed);
  return shown;
}

WeatherReport MakeWeatherReport() {
  const engine::GameState& g = engine::TheGame();
  WeatherReport r;
  if (g.DayNight == league::DayNight::Day) {
    r.look = DayNightLook::Day;
    r.dayNight = "Day Game";
  } else if (g.DayNight == league::DayNight::Night) {
    r.look = DayNightLook::Night;
    r.dayNight = "Night Game";
  }
  r.temperature = "Temp: " + std::to_string(g.Temperature) + kDegreeMark;
  // Drawn once and held, because a second call could return another speed than the one tested for
  // calm.
  const int speed = ShownWindSpeed();
  // A wind of 5 that gusts down to 0 reads "Calm" and drops its direction.
  r.wind = speed == 0 ? std::string("Wind: Calm")
                      : "Wind: " + std::to_string(std::abs(speed)) + ", " + platform::Trim(g.WindDirection);
  const std::string precipitation = platform::Trim(g.Precipitation);
  r.precipitation = precipitation == "Threatening" ? std::to_string(g.ChanceOfRain) + "% Chance Of Rain"
                                                   : "Precipitation: " + precipitation;
  r.icon = WeatherIconIndex();
  r.iconShown = precipitation != "Dome";
  return r;
}

}  // namespace halvar::season
