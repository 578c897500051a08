// The game's weather: generated once per game from the park's climate, the
// month and the time of day, and changed a step at a time while it is played.
#include <string>

#include "engine/core/finder_state.h"
#include "formulas/random.h"
#include "engine/scoring/scoring.h"
#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"

namespace halvar::engine {

namespace {

namespace pk = records::park;
namespace sg = records::schedule_game;

// Keeps the game's temperature, wind and precipitation, drawing each change from random numbers.
// GenerateGameWeather sets them from the park, the month and the schedule, and does nothing once a
// temperature of 0 or more is set. UpdateGameWeather later moves them by small steps from where
// they stand. Both finish by turning the precipitation words into PrecipitationCode, which for a
// threatening sky depends on ChanceOfRain, so the chance has to be settled first. The words
// themselves are the state: the branches compare exact texts, and a changed spelling would match
// nothing.
int R(int n) { return formulas::RandomNumber(n); }

// The scheduled game in progress, when there is one.
const records::ScheduleGameRecord* ScheduledGame() {
  const int index = league::DailyStatus().ScheduleGameIndex;
  const auto& schedule = league::League().schedule;
  // Index 0 and below means no scheduled game, and an index past the table is treated the same
  // way; callers must test for null.
  if (index <= 0 || static_cast<std::size_t>(index) >= schedule.ScheduleTable.size()) return nullptr;
  return &schedule.ScheduleTable[static_cast<std::size_t>(index)];
}

const records::ParkRecord& CurrentPark() {
  auto& game = league::Game();
  // An unset park is stored as park 1 in the shared game, while an index past the table falls back
  // to park 1 for this call without being stored. The table must hold an entry 1.
  if (game.ParkIndex < 1) game.ParkIndex = 1;
  const auto& parks = league::League().parks.ParkTable;
  const auto index = static_cast<std::size_t>(game.ParkIndex);
  return parks[index < parks.size() ? index : 1];
}

// Sixteen entries for a draw of R(16) - 1. Each cross wind stands three times, so it comes up in 3
// of 16 draws against 1 of 16 for any other direction. The draw must change with the length of the
// list.
const char* const kWindDirections[] = {
    "Out to LF",   "Out to LCF",  "Out to CF",   "Out to RCF",    "Out to RF",     "In from LF",    "In from LCF",
    "In from CF",  "In from RCF", "In from RF",  "Left to Right", "Left to Right", "Left to Right", "Right to Left",
    "Right to Left", "Right to Left"};

// Pitchers tire sooner in great heat or cold: a pitch allowance above 70 loses 5.
void AdjustPitchAllowancesForWeather(const GameState& g) {
  auto& loader = league::TeamLoader();
  auto& daily = league::DailyStatus();
  const bool extreme = g.Temperature <= 45 || g.Temperature >= 90;
  for (int slot = 1; slot <= 2; ++slot) {
    const int club = league::Game().SideTeamNumber[static_cast<std::size_t>(slot)];
    for (int player = 1; player <= league::kRosterPlaceCount; ++player) {
      const auto s = static_cast<std::size_t>(slot);
      const auto p = static_cast<std::size_t>(player);
      auto& gameCount = daily.GameEPC[s][p];
      auto& permanent = daily.PermanentEPC[s][p];
      const auto& record = loader.GamePlayers[s][p];
      // The game allowance alone decides, but both lose 5: 72 and 80 become 67 and 75, while a
      // game allowance of 70 leaves both alone. The floors at 0 below apply in mild weather too.
      if (record.Get(records::player::TeamNumber) == club && gameCount > 70 && extreme) {
        gameCount -= 5;
        permanent -= 5;
      }
      if (gameCount < 0) gameCount = 0;
      if (permanent < 0) permanent = 0;
    }
  }
}

// The second game of a doubleheader keeps the first game's weather, a little changed.
void CarryOverFirstGameWeather(GameState& g) {
  const bool domed = g.DomedPark;
  g.Temperature = g.FirstGameTemperature;
  if (!domed) {
    if (R(2) == 1) g.Temperature -= R(2);
    // The bounds are drawn, so the same warmth can land in different bands: 85 degrees against 75
    // + 8 counts as hot and cools by 1 to 3 half the time, against 75 + 12 it falls to the middle
    // band and always cools. No branch warms the second game.
    if (g.Temperature >= 75 + R(15)) {
      if (R(2) == 1) g.Temperature -= R(3);
    } else if (g.Temperature >= 45 + R(20)) {
      g.Temperature -= R(3);
    } else {
      g.Temperature -= R(8);
    }
  }
  g.WindSpeed = g.FirstGameWindSpeed;
  WindWords() = platform::Trim(g.FirstGameWindDirection);
  // The shift's draw is made under a dome too; only its change is skipped there.
  const bool shifts = R(5) == 1;
  if (!domed && shifts) {
    if (g.WindSpeed >= 5) {
      // The first draw has a statement of its own because C++ leaves the order of two calls within
      // one subtraction open; this way the random sequence is used in a fixed order.
      const int up = R(10);
      g.WindSpeed += up - R(10);
    } else {
      if (R(2) == 1) g.WindSpeed += R(5);
      if (R(2) == 1) g.WindSpeed -= R(5);
    }
    if (g.WindSpeed < 0) g.WindSpeed = 0;
  }
  g.Precipitation = platform::Trim(g.FirstGamePrecipitation);
}

}  // namespace

void GenerateGameWeather() {
  GameState& g = TheGame();
  // Weather already chosen for this game stays as it is, a threatening sky's
  // chance of rain with it: every road into a game calls this. No weather is
  // a temperature below 0; 0 degrees is a temperature the user may choose.
  if (g.Temperature >= 0) return;
  g.PrecipitationCode = 0;
  g.ChanceOfRain = 0;

  g.DomedPark = false;
  int month = engine::TheGame().Today.month;
  // Climate is looked up for March to October: January reads as March, December as October.
  if (month < 3) month = 3;
  if (month > 10) month = 10;
  const auto& park = CurrentPark();
  const int normal = park.Get(pk::AverageTemperature, static_cast<std::size_t>(month));

  {
    const int a = R(7);
    const int b = R(7);
    const int c = R(7);
    const int d = R(7);
    // Two draws up and two down keep the result within 12 degrees of normal and mostly close to
    // it: 70 with 5, 2, 3 and 4 gives 72.
    g.Temperature = normal + a - b + c - d;
  }
  // A park whose climate never changes is indoors.
  if (park.Get(pk::AverageTemperature, 3) == park.Get(pk::AverageTemperature, 4) &&
      park.Get(pk::AverageTemperature, 3) == park.Get(pk::AverageTemperature, 8)) {
    g.Temperature = normal;
    g.DomedPark = true;
  }
  // The night cooling below comes after this floor, so 26 degrees can still end at 21.
  if (g.Temperature < 25) g.Temperature = 25 + R(10);
  const int roof = park.Get(pk::Roof);
  if (roof == 1) g.DomedPark = true;

  const auto* scheduled = ScheduledGame();
  if (scheduled != nullptr && scheduled->Get(sg::DayNight) == "N") {
    g.Temperature -= R(5);
    if (g.Temperature >= 90) g.Temperature -= R(5);
    // A night still at 90 or more after both coolings is redrawn as 91 to 95.
    if (g.Temperature >= 90) g.Temperature = 90 + R(5);
  }

  const int windLevel = park.Get(pk::Wind);
  {
    const int up = R(3);
    const int down = R(3);
    const int down2 = R(2);
    int w = windLevel + up - down - down2;
    const int a = R(3);
    const int b = R(6);
    // A wind stronger than the draw is usually replaced by a level of 1 to 3. Example: park level
    // 3 with draws 2, 1 and 1 gives 3; with a = 2 and b = 4 it is redrawn, say as 2; without the
    // calm draw, e = 4 and f = 1 make 2 * 5 + 3 = 13.
    if (w > a && b < 6) w = R(3);
    const int c = R(2);
    if (w < 1 && c == 1) w = 1;
    const int d = R(7);
    if (d == 1) w = 0;
    const int e = R(5);
    const int f = R(5);
    g.WindSpeed = w * 5 + e - f;
    // A park of wind level 0 is calm whatever was drawn.
    if (windLevel == 0) g.WindSpeed = 0;
    if (g.WindSpeed < 0) g.WindSpeed = 0;
  }

  g.Precipitation = "None";
  const int r = R(100);
  // Each park level is worth 5 in 100: level 4 brings precipitation on a draw of 1 to 20.
  if (r <= park.Get(pk::Precipitation) * 5) {
    const int k = R(10);
    if (k == 1) g.Precipitation = "Threatening";
    else if (k == 2) g.Precipitation = R(10) == 1 ? "Heavy Rain" : "Rain";
    else g.Precipitation = "Light Rain";
    if (g.Temperature < 30 + R(5)) {
      const int s = R(10);
      g.Precipitation = s == 1 ? "Threatening" : s == 2 ? "Snow" : "Light Snow";
    }
  }

  bool roofClosed = false;
  // Roof 2 closes below 60 or above 95 degrees and then holds 62 without wind. Open or closed, the
  // precipitation reads "Dome", which gets code 0.
  if (roof == 2) {
    if (g.Temperature < 60 || g.Temperature > 95) {
      roofClosed = true;
      g.WindSpeed = 0;
      g.Temperature = 62;
      WindWords() = "Dome";
    }
    g.Precipitation = "Dome";
  }
  if (!roofClosed) {
    WindWords() = "None";
    if (g.WindSpeed > 0) WindWords() = kWindDirections[R(16) - 1];
  }
  if (g.DomedPark) {
    g.Precipitation = "Dome";
    g.WindSpeed = 0;
    WindWords() = "Dome";
  }
  // With the game underway, the pitch allowances must not be touched: each pass would take another
  // 5 from them.
  if (g.GameUnderway) return;

  AdjustPitchAllowancesForWeather(g);
  Finder().SkyCondition = g.Precipitation != "None" ? "Cloudy" : "Clear";
  // The carried-over sky may itself be threatening, so this comes before the rain chance is drawn,
  // and the code follows both.
  if (g.FirstGameBoxLoaded == 1 && scheduled != nullptr && scheduled->Get(sg::GameOfDay) == 2) CarryOverFirstGameWeather(g);
  if (g.Precipitation == "Threatening") DrawChanceOfRain();
  GetPrecipitationCode();
}

// The chance is drawn in steps of five. Three draws in ten spread it evenly from 5 to 95, two keep
// it between 30 and 70, and the rest gather it around 50: up = 7 and a second draw of 3 give 14,
// or 70.
void DrawChanceOfRain() {
  GameState& g = TheGame();
  const int d = R(10);
  int c = 0;
  if (d <= 3) {
    c = R(19);
  } else if (d <= 5) {
    const int up = R(5);
    c = 10 + up - R(5);
  } else {
    const int up = R(9);
    c = 10 + up - R(9);
  }
  g.ChanceOfRain = c * 5;
  if (g.ChanceOfRain < 5) g.ChanceOfRain = 5;
  if (g.ChanceOfRain > 95) g.ChanceOfRain = 95;
}

void GetPrecipitationCode() {
  GameState& g = TheGame();
  const std::string& p = g.Precipitation;
  g.PrecipitationCode = 0;
  if (p == "Threatening") {
    const int c = g.ChanceOfRain;
    // The bounds belong to the lower code: 49 gives 2, 50 gives 3 and 80 gives 4. Any text not
    // matched here, "None" and "Dome" among them, keeps code 0.
    g.PrecipitationCode = c <= 24 ? 1 : c <= 49 ? 2 : c <= 79 ? 3 : 4;
  } else if (p == "Light Rain" || p == "Light Snow") {
    g.PrecipitationCode = 5;
  } else if (p == "Rain" || p == "Snow") {
    g.PrecipitationCode = 6;
  } else if (p == "Heavy Rain") {
    g.PrecipitationCode = 7;
  }
}

namespace {

void CoolForSeason(GameState& g) {
  const int month = engine::TheGame().Today.month;
  // March always cools, April on two of the three draws, May on one.
  if (month <= 2 + R(3)) g.Temperature -= 1;
  const int late = R(2);
  const int half = R(2);
  if (month >= 8 + late && half == 1) g.Temperature -= 1;
}

struct WindTurn {
  const char* from;
  const char* first;
  const char* second;
};
// Every direction stands once as a start, and each target is itself a start, so a wind can go on
// turning. "None" and "Dome" match no row and stay.
constexpr WindTurn kWindTurns[] = {
    {"Out to LF", "Out to LCF", "Right to Left"},    {"Out to LCF", "Out to LF", "Out to CF"},
    {"Out to CF", "Out to LF", "Out to RF"},         {"Out to RCF", "Out to CF", "Out to RF"},
    {"Out to RF", "Out to CF", "Left to Right"},     {"In from LF", "In from LCF", "Left to Right"},
    {"In from LCF", "In from LF", "In from CF"},     {"In from CF", "In from LCF", "In from RCF"},
    {"In from RCF", "In from RF", "In from CF"},     {"In from RF", "In from RCF", "Right to Left"},
    {"Left to Right", "In from LF", "Out to LCF"},   {"Right to Left", "In from RF", "Out to RCF"},
};

void ChangePrecipitation(GameState& g) {
  // A reference into the game, so the later tests in a branch see the text just written, not the
  // one the branch began with.
  std::string& p = g.Precipitation;
  const int t = g.Temperature;
  if (p == "Threatening") {
    const int up = R(4);
    // Moves the chance by at most 15 points: 40 is 8 fives, and 4 up with 1 down makes 11, or 55.
    g.ChanceOfRain = (g.ChanceOfRain / 5 + up - R(4)) * 5;
    if (g.ChanceOfRain < 5) p = "None";
    if (g.ChanceOfRain >= 70 + R(30)) {
      p = "Light Rain";
      if (R(3) == 1) p = "Rain";
    }
    const int cold = R(5);
    if ((p == "Rain" || p == "Light Rain") && t < 30 + cold) {
      p = "Light Snow";
      if (R(3) == 1) p = "Snow";
    }
  } else if (p == "Rain") {
    p = "Light Rain";
    if (R(2) == 1) p = "Heavy Rain";
    const int cold = R(5);
    const int turn = R(3);
    if (t < 30 + cold && turn == 1) {
      p = "Light Snow";
      if (R(5) == 1) p = "Snow";
    }
    // Drawn last, so a break in the rain overrules the heavier rain or snow chosen above. The new
    // chance lies between 50 and 95.
    if (R(4) == 1) {
      p = "Threatening";
      g.ChanceOfRain = (9 + R(10)) * 5;
    }
  } else if (p == "Snow") {
    p = "Light Snow";
    const int warm = R(4);
    const int turn = R(3);
    if (t > 33 + warm && turn == 1) {
      p = "Light Rain";
      if (R(5) == 1) p = "Rain";
    }
    if (R(4) == 1) {
      p = "Threatening";
      g.ChanceOfRain = (9 + R(10)) * 5;
    }
  } else if (p == "Light Rain") {
    p = "Threatening";
    if (R(3) == 1) p = "Rain";
    const int cold = R(5);
    const int turn = R(3);
    if (t < 30 + cold && turn == 1) {
      p = "Light Snow";
      if (R(5) == 1) p = "Snow";
    }
    // The snow test may have replaced "Threatening", so the text is checked again and a chance of
    // 25 to 95 is drawn only if the sky still threatens.
    if (p == "Threatening") g.ChanceOfRain = (4 + R(15)) * 5;
  } else if (p == "Light Snow") {
    p = "Threatening";
    if (R(3) == 1) p = "Snow";
    const int warm = R(5);
    const int turn = R(3);
    if (t > 33 + warm && turn == 1) {
      p = "Light Rain";
      if (R(5) == 1) p = "Rain";
    }
    if (p == "Threatening") g.ChanceOfRain = (4 + R(15)) * 5;
  } else if (p == "Heavy Rain") {
    p = "Rain";
  } else if (p == "Heavy Snow") {
    p = "Snow";
  }
}

}  // namespace

void UpdateGameWeather() {
  GameState& g = TheGame();
  const int inning = g.Inning;
  if (g.DayNight == league::DayNight::Day) {
    // Warming fades as the day goes on: certain in the first inning, 7 draws of 12 in the sixth,
    // none after the twelfth.
    if (inning <= R(12)) g.Temperature += 1;
    if (inning >= 10 + R(3)) {
      g.Temperature -= 1;
      const int early = R(5);
      const int chance = R(3);
      if (inning >= early && chance == 1) CoolForSeason(g);
    }
  } else if (g.DayNight == league::DayNight::Night) {
    g.Temperature -= 1;
    if (inning >= R(5)) CoolForSeason(g);
  }

  // A wind of 0 is left alone here and in the turn below, so a dome or a calm game stays calm.
  if (R(3) == 1 && g.WindSpeed != 0) {
    if (g.WindSpeed >= 5) {
      const int up = R(10);
      g.WindSpeed += up - R(10);
    } else {
      if (R(2) == 1) g.WindSpeed += R(5);
      if (R(2) == 1) g.WindSpeed -= R(5);
    }
    if (g.WindSpeed < 0) g.WindSpeed = 0;
  }

  if (R(3) == 1 && g.WindSpeed > 0) {
    std::string& wind = WindWords();
    for (const auto& turn : kWindTurns) {
      if (wind != turn.from) continue;
      wind = turn.first;
      if (R(2) == 1) wind = turn.second;
      // Without the break, the new direction could match a later row and turn again in the same
      // step, as "Out to LCF" would right after "Out to LF".
      break;
    }
  }

  if (R(5) == 1) {
    const int r2 = R(2);
    // "None" and "Dome" have no branch in ChangePrecipitation, so a dry game stays dry; rain
    // starts from a threatening sky.
    if (g.Precipitation == "Threatening" || r2 != 1) ChangePrecipitation(g);
  }

  std::string& p = g.Precipitation;
  if (p.ends_with("Snow") && g.Temperature >= 35) {
    if (p == "Snow") p = "Rain";
    else if (p == "Light Snow") p = "Light Rain";
  }
  const int r3 = R(3);
  // Snow melts at 35 or more and rain freezes at 33 or less, so the two tests cannot undo each
  // other in one update.
  if (p.ends_with("Rain") && g.Temperature <= 30 + r3) {
    if (p == "Rain") p = "Snow";
    else if (p == "Light Rain") p = "Light Snow";
  }
  // The sky only turns from clear to cloudy; it does not clear again when the precipitation ends.
  if (Finder().SkyCondition == "Clear" && p != "None") Finder().SkyCondition = "Cloudy";
  GetPrecipitationCode();
}

}  // namespace halvar::engine
