// The weather report window's texts: day or night, temperature, wind (with a
// little gusting while the count is fresh) and precipitation of the game in
// progress. Its gusts draw from the display's random source: the window only
// shows, and the game draws the same whether it is opened or not.
#pragma once

#include <string>

namespace halvar::season {

enum class DayNightLook {
  Day,       // yellow, black text: "Day Game"
  Night,     // navy, white text: "Night Game"
  AsDesigned,  // neither "D" nor "N": the label keeps its look
};

struct WeatherReport {
  DayNightLook look = DayNightLook::AsDesigned;
  std::string dayNight;       // "Day Game", "Night Game" or empty
  std::string temperature;    // "Temp: 72°" (UTF-8)
  std::string wind;           // "Wind: Calm" or "Wind: 10, Out to LF"
  std::string precipitation;  // "40% Chance Of Rain" or "Precipitation: None"
  int icon = 0;               // the weather picture (weather_icon.h)
  bool iconShown = true;      // not under a dome
};

// The weather command of the game screen: the game's weather generated first
// when it has none (a temperature below 0).
void PrepareWeatherReport();

// The wind speed the report shows: `WindSpeed`, or a gust 5 either side of it
// while the count has neither a ball nor a strike.
int ShownWindSpeed();

// The report on each showing of the window (the gust is drawn anew).
WeatherReport MakeWeatherReport();

}  // namespace halvar::season
