// The weather lists' items and handlers, and the weather's indoor mark and picture.
#include "season/setup/weather.h"

#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "platform/basic.h"
#include "season/setup/weather_icon.h"

namespace halvar::season {

namespace {

// Compares the characters, not the pointers, and needs an exact match in case and spacing, so
// callers trim first. The -1 is the same "no item" value that WeatherListChoices starts with.
template <std::size_t N>
int IndexOf(const std::array<const char*, N>& items, std::string_view text) {
  for (std::size_t i = 0; i < N; ++i)
    if (text == items[i]) return static_cast<int>(i);
  return -1;
}

// Both ends are included, hence highest + 1 items. Starting at 0 makes each item's index equal its
// number, which lets the choice handlers store the index as the value.
std::vector<std::string> NumberedItems(int highest, const char* unit) {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(highest) + 1);
  for (int n = 0; n <= highest; ++n) items.push_back(std::to_string(n) + unit);
  return items;
}

}  // namespace

std::vector<std::string> TemperatureItems() { return NumberedItems(kHighestListedTemperature, " degrees"); }
std::vector<std::string> WindSpeedItems() { return NumberedItems(kHighestListedWindSpeed, " mph"); }

void ChooseTemperature(int index) {
  // Turning away negative indexes also matters because a negative temperature means that the game
  // has no weather yet.
  if (index < 0 || index > kHighestListedTemperature) return;
  engine::TheGame().Temperature = index;
}

void ChooseWindSpeed(int index) {
  if (index < 0 || index > kHighestListedWindSpeed) return;
  engine::TheGame().WindSpeed = index;
}

void ChooseWindDirection(std::string_view text) { engine::TheGame().WindDirection = platform::Trim(text); }

void ChoosePrecipitation(std::string_view text) {
  engine::GameState& g = engine::TheGame();
  // Stored trimmed before the test below, which compares the stored word exactly.
  g.Precipitation = platform::Trim(text);
  // Under way the chance of rain stays what the game has been playing with.
  if (!g.GameUnderway && g.Precipitation == "Threatening") engine::DrawChanceOfRain();
  engine::GetPrecipitationCode();
}

WeatherListChoices CurrentWeatherChoices() {
  const engine::GameState& g = engine::TheGame();
  WeatherListChoices c;
  // A temperature of 125 leaves only this choice at -1; the other three are still looked up.
  if (g.Temperature >= 0 && g.Temperature <= kHighestListedTemperature) c.temperature = g.Temperature;
  // Without weather all four choices stay at -1, even if the wind or precipitation fields hold
  // something.
  if (g.Temperature < 0) return c;
  if (g.WindSpeed >= 0 && g.WindSpeed <= kHighestListedWindSpeed) c.windSpeed = g.WindSpeed;
  c.windDirection = IndexOf(kWindDirectionItems, platform::Trim(g.WindDirection));
  c.precipitation = IndexOf(kPrecipitationItems, platform::Trim(g.Precipitation));
  return c;
}

bool IndoorGame() {
  const engine::GameState& g = engine::TheGame();
  // The wind text is read afresh on each call, so outside a domed park the answer changes as soon
  // as another direction is stored.
  return g.DomedPark || platform::Trim(g.WindDirection) == "Dome";
}

int WeatherIconIndex() {
  const engine::GameState& g = engine::TheGame();
  // Being indoors outranks the precipitation word: "Rain" under a dome gives 8, not 5. The chance
  // of rain counts only for "Threatening", where 49 gives 2 and 50 gives 3.
  return static_cast<int>(
      WeatherIconFor(platform::Trim(g.Precipitation), g.ChanceOfRain, g.DayNight == league::DayNight::Night, IndoorGame()));
}

}  // namespace halvar::season
