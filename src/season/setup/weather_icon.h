// Which weather picture shows a game's weather: one number per picture, so
// the weather report, the pre-game frame and the game screen show the same.
#pragma once

#include <cstdint>
#include <string_view>

namespace halvar::season {

enum class WeatherIcon : std::int32_t {
  ClearDay = 0,
  ClearNight = 1,
  Clouds = 2,     // a threatening sky with a small chance of rain
  DarkClouds = 3, // a threatening sky, rain likely (a chance of 50 per cent or more)
  LightRain = 4,
  Rain = 5,
  HeavyRain = 6,
  Snow = 7,       // light or heavy snow as well
  Dome = 8,
};
inline constexpr int kWeatherIconCount = 9;
inline constexpr std::int32_t kLikelyRainChance = 50;

// The picture of a game's weather from its precipitation word, the chance of
// rain of a threatening sky, whether it is a night game and whether it is played indoors.
constexpr WeatherIcon WeatherIconFor(std::string_view precipitation, std::int32_t chanceOfRain, bool night,
                                     bool indoors) {
  if (indoors || precipitation == "Dome") return WeatherIcon::Dome;
  if (precipitation == "Threatening")
    return chanceOfRain >= kLikelyRainChance ? WeatherIcon::DarkClouds : WeatherIcon::Clouds;
  if (precipitation == "Light Rain") return WeatherIcon::LightRain;
  if (precipitation == "Rain") return WeatherIcon::Rain;
  if (precipitation == "Heavy Rain") return WeatherIcon::HeavyRain;
  if (precipitation.ends_with("Snow")) return WeatherIcon::Snow;
  return night ? WeatherIcon::ClearNight : WeatherIcon::ClearDay;
}

}  // namespace halvar::season
