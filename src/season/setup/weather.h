// The weather of the coming game as the game preferences' "Todays Weather"
// frame offers it: the items of its four lists, what each choice stores, and
// which item shows the weather as it stands.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::season {

inline constexpr int kHighestListedTemperature = 120;
inline constexpr int kHighestListedWindSpeed = 50;

// "0 degrees" to "120 degrees"; "0 mph" to "50 mph".
std::vector<std::string> TemperatureItems();
std::vector<std::string> WindSpeedItems();
inline constexpr std::array<const char*, 13> kWindDirectionItems = {
    "None",        "Out to LF",   "Out to LCF",  "Out to CF",  "Out to RCF",    "Out to RF",    "In from LF",
    "In from LCF", "In from CF",  "In from RCF", "In from RF", "Left to Right", "Right to Left"};
inline constexpr std::array<const char*, 4> kPrecipitationItems = {"None", "Threatening", "Light Rain", "Rain"};

// The list handlers. A temperature or wind speed is the item's index (an index
// outside the list stores nothing); a direction or precipitation is the
// item's trimmed text. Choosing "Threatening" before the game is under way
// draws a new chance of rain from the game's random source (it decides the
// rain delays); every precipitation choice sets the precipitation code again.
void ChooseTemperature(int index);
void ChooseWindSpeed(int index);
void ChooseWindDirection(std::string_view text);
void ChoosePrecipitation(std::string_view text);

// The item of each list that shows the game's weather; -1 when none does (no
// weather yet, a temperature past the list, "Dome", snow or heavy rain).
struct WeatherListChoices {
  int temperature = -1;
  int windSpeed = -1;
  int windDirection = -1;
  int precipitation = -1;
};
WeatherListChoices CurrentWeatherChoices();

// Whether the game is played indoors: under a dome, or a retractable roof
// closed against the weather (the wind then reads "Dome").
bool IndoorGame();
// The picture of the game's weather as it now stands (weather_icon.h).
int WeatherIconIndex();

}  // namespace halvar::season
