// The game's weather: generation from the park's climate and its changes during play.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "engine/scoring/scoring.h"
#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "support/fresh_state.h"

namespace halvar::engine {
namespace {

namespace pk = records::park;
namespace sg = records::schedule_game;

// Wind wordings that WindWords() may hold after generation. The lookup is by exact text, so a
// padded or differently cased word counts as a miss.
const std::set<std::string> kWinds = {"None", "Dome", "Out to LF", "Out to LCF", "Out to CF", "Out to RCF",
                                      "Out to RF", "In from LF", "In from LCF", "In from CF", "In from RCF",
                                      "In from RF", "Left to Right", "Right to Left"};
// "Heavy Snow" is absent on purpose of the set: generation must not produce it, and
// GetPrecipitationCode gives it code 0 like an unknown word.
const std::set<std::string> kPrecipitation = {"None", "Threatening", "Light Rain", "Rain", "Heavy Rain",
                                              "Light Snow", "Snow", "Dome"};

// Fixture with one outdoor park in June. Everything runs through shared state: the tests write the
// climate, schedule and first-game fields, call the generation, then read TheGame(), Finder() and
// WindWords() back.
class Weather : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    // Must match the row that Park() returns, otherwise the climate set here would not be the one
    // the generation reads.
    league::Game().ParkIndex = 1;
    engine::TheGame().Today.month = 6;
    SetClimate(70, 4, 3, 0);
  }

  static records::ParkRecord& Park() { return league::League().parks.ParkTable[1]; }
  // The same temperature every month but June, so the park is outdoors.
  static void SetClimate(int temperature, int precipitation, int wind, int roof) {
    // Month m gets temperature + m, so a base of 70 runs from 73 in March to 80 in October, with
    // June at 76. The differing averages matter: a park whose months are level is taken for a dome
    // even with roof 0.
    for (std::size_t m = 3; m <= 10; ++m) Park().Set(pk::AverageTemperature, m, temperature + static_cast<int>(m));
    Park().Set(pk::Precipitation, precipitation);
    Park().Set(pk::Wind, wind);
    Park().Set(pk::Roof, roof);
  }
  // Overrides one month. Call it after SetClimate, which rewrites the averages of months 3 to 10.
  static void SetMonthTemperature(int month, int temperature) {
    Park().Set(pk::AverageTemperature, static_cast<std::size_t>(month), temperature);
  }
  // Puts today's game in schedule row 1 and points ScheduleGameIndex at it. The table is grown to
  // two rows first so that row 1 exists; an index of 0 stands for a game outside the schedule.
  static void ScheduleGame(const char* dayNight, int gameOfDay = 1) {
    auto& schedule = league::League().schedule;
    if (schedule.ScheduleTable.size() < 2) schedule.ScheduleTable.resize(2);
    schedule.ScheduleTable[1].Set(sg::DayNight, dayNight);
    schedule.ScheduleTable[1].Set(sg::GameOfDay, gameOfDay);
    schedule.ScheduleCount = 1;
    league::DailyStatus().ScheduleGameIndex = 1;
  }
  // Runs one generation from a fixed seed. The result is a reference to the shared game state, so
  // the next call overwrites what an earlier one returned.
  static GameState& Generate(std::uint64_t seed) {
    formulas::SeedRandom(seed);
    // -1 marks the weather as not yet chosen. With a real temperature left from the previous seed,
    // GenerateGameWeather would return without changing it.
    TheGame().Temperature = -1;
    GenerateGameWeather();
    return TheGame();
  }
};

TEST_F(Weather, GeneratedWeatherStaysWithinItsRanges) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    const GameState& g = Generate(seed);
    // SetUp's base of 70 plus 6 for June gives 76, so the accepted temperatures run from 64 to 88.
    const int normal = 70 + 6;
    EXPECT_GE(g.Temperature, normal - 12) << seed;
    EXPECT_LE(g.Temperature, normal + 12) << seed;
    EXPECT_GE(g.WindSpeed, 0);
    EXPECT_LE(g.WindSpeed, 34);
    EXPECT_TRUE(kWinds.count(WindWords())) << WindWords();
    EXPECT_TRUE(kPrecipitation.count(g.Precipitation)) << g.Precipitation;
    // Checks both directions: no wind must read "None", and "None" must not appear with a speed
    // above 0.
    EXPECT_EQ(g.WindSpeed == 0, WindWords() == "None") << seed;
    EXPECT_EQ(Finder().SkyCondition, g.Precipitation == "None" ? "Clear" : "Cloudy");
    // Only a threatening sky carries a chance of rain; for clear skies and for rain already
    // falling it has to be 0.
    if (g.Precipitation == "Threatening") {
      EXPECT_GE(g.ChanceOfRain, 5);
      EXPECT_LE(g.ChanceOfRain, 95);
      EXPECT_EQ(g.ChanceOfRain % 5, 0);
    } else {
      EXPECT_EQ(g.ChanceOfRain, 0);
    }
    EXPECT_FALSE(g.DomedPark);
  }
}

TEST_F(Weather, MonthsOutsideTheSeasonUseMarchAndOctober) {
  SetMonthTemperature(3, 40);
  SetMonthTemperature(10, 90);
  // January falls back to March's 40 and December to October's 90. The two are set far apart, so
  // their ranges, 28 to 52 and 78 to 102, cannot be confused with each other or with a
  // neighbouring month.
  for (const auto& [month, normal] : {std::pair{1, 40}, std::pair{12, 90}}) {
    engine::TheGame().Today.month = month;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
      const GameState& g = Generate(seed);
      EXPECT_GE(g.Temperature, normal - 12) << month;
      EXPECT_LE(g.Temperature, normal + 12) << month;
    }
  }
}

TEST_F(Weather, AnUnchangingClimateIsADome) {
  // Roof 0 with high precipitation and wind levels: the dome has to be recognised from the level
  // temperatures alone, and it must override both levels.
  SetClimate(0, 6, 5, 0);
  for (std::size_t m = 3; m <= 10; ++m) Park().Set(pk::AverageTemperature, m, 72);
  // June differs from the 72 of the other months and the park still counts as a dome. The game
  // then takes June's 75 exactly, with no spread around it.
  SetMonthTemperature(6, 75);
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const GameState& g = Generate(seed);
    EXPECT_EQ(g.Temperature, 75);
    EXPECT_TRUE(g.DomedPark);
    EXPECT_EQ(g.Precipitation, "Dome");
    EXPECT_EQ(g.WindSpeed, 0);
    EXPECT_EQ(WindWords(), "Dome");
    EXPECT_EQ(Finder().SkyCondition, "Cloudy");
    EXPECT_EQ(g.PrecipitationCode, 0);
  }
}

TEST_F(Weather, ColdParkStartsAtTwentySixToThirtyFive) {
  // From a normal of 10 the usual spread of 12 reaches 22 at most, so each seed ends up in the
  // replacement range of 26 to 35.
  SetMonthTemperature(6, 10);
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    const GameState& g = Generate(seed);
    EXPECT_GE(g.Temperature, 26);
    EXPECT_LE(g.Temperature, 35);
  }
}

TEST_F(Weather, NightGamesCoolButExhibitionsDoNot) {
  ScheduleGame("N");
  SetMonthTemperature(6, 92);
  bool sawLow = false, sawHigh = false;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    // The four climate draws all at the middle keep 92 before the cooling.
    formulas::SeedRandom(seed);
    // The queued values serve the climate draws; the cooling draws that follow come from the seed,
    // which is what makes the results differ between passes.
    formulas::QueueRandomValues({0.5, 0.5, 0.5, 0.5});
    TheGame().Temperature = -1;
    GenerateGameWeather();
    const int t = TheGame().Temperature;
    // Two cooling draws from 92 can reach 85; one still at 90 or more is set to 91..95.
    EXPECT_TRUE((t >= 85 && t <= 89) || (t >= 91 && t <= 95)) << t;
    sawLow = sawLow || t < 90;
    sawHigh = sawHigh || t > 90;
  }
  EXPECT_TRUE(sawLow);
  EXPECT_TRUE(sawHigh);
  // Row 1 still says "N", but index 0 no longer points to it. The same four middle draws now leave
  // 92 untouched, so the cooling depends on the schedule entry.
  league::DailyStatus().ScheduleGameIndex = 0;
  formulas::QueueRandomValues({0.5, 0.5, 0.5, 0.5});
  TheGame().Temperature = -1;
  GenerateGameWeather();
  EXPECT_EQ(TheGame().Temperature, 92);
}

TEST_F(Weather, AParkWithoutWindDataHasNoWind) {
  // Precipitation stays at 3, so only the wind level of 0 can be the cause of the still air.
  SetClimate(70, 3, 0, 0);
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    const GameState& g = Generate(seed);
    EXPECT_EQ(g.WindSpeed, 0);
    EXPECT_EQ(WindWords(), "None");
  }
}

TEST_F(Weather, RetractableRoofClosesInTheColdAndKeepsRainOut) {
  SetClimate(0, 6, 4, 2);
  // 40 plus the spread of 12 is at most 52, too cold for an open roof in any pass. A closed roof
  // sets exactly 62 degrees and stops the wind.
  SetMonthTemperature(6, 40);
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    const GameState& g = Generate(seed);
    EXPECT_EQ(g.Temperature, 62);
    EXPECT_EQ(g.WindSpeed, 0);
    EXPECT_EQ(WindWords(), "Dome");
    EXPECT_EQ(g.Precipitation, "Dome");
  }
  // 75 less 12 is 63, so no seed gets cold enough to close the roof. Wind then blows as outdoors,
  // while precipitation still reads "Dome".
  SetMonthTemperature(6, 75);
  bool windy = false;
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    const GameState& g = Generate(seed);
    EXPECT_GE(g.Temperature, 63);
    EXPECT_EQ(g.Precipitation, "Dome");
    EXPECT_NE(WindWords(), "Dome");
    windy = windy || g.WindSpeed > 0;
  }
  EXPECT_TRUE(windy);
}

TEST_F(Weather, PrecipitationLevelSixGivesRainInAboutThirtyPercent) {
  SetClimate(70, 6, 3, 0);
  int wet = 0, snow = 0;
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    const GameState& g = Generate(seed);
    // Counts every word other than "None", so a merely threatening sky is included. The bounds of
    // 500 and 700 in 2000 seeds allow 25 to 35 percent.
    wet += g.Precipitation != "None" ? 1 : 0;
    snow += g.Precipitation.find("Snow") != std::string::npos ? 1 : 0;
  }
  EXPECT_GT(wet, 500);
  EXPECT_LT(wet, 700);
  EXPECT_EQ(snow, 0);
  // At a normal of 76 no snow may appear; lowering June to 26 with the same precipitation level
  // must bring some.
  SetMonthTemperature(6, 26);
  snow = 0;
  for (std::uint64_t seed = 1; seed <= 500; ++seed)
    snow += Generate(seed).Precipitation.find("Snow") != std::string::npos ? 1 : 0;
  EXPECT_GT(snow, 0);
}

TEST_F(Weather, PrecipitationCodes) {
  struct Case {
    const char* word;
    int chance;
    int code;
  };
  // The pairs sit on the edges of the threatening bands: 24 gives 1, 25 and 49 give 2, 79 gives 3
  // and 80 gives 4. Other words ignore the chance, and the match is case-sensitive, so "rain"
  // gives 0.
  for (const Case& c : {Case{"None", 0, 0}, Case{"Threatening", 24, 1}, Case{"Threatening", 25, 2},
                        Case{"Threatening", 49, 2}, Case{"Threatening", 79, 3}, Case{"Threatening", 80, 4},
                        Case{"Light Rain", 0, 5}, Case{"Light Snow", 0, 5}, Case{"Rain", 0, 6}, Case{"Snow", 0, 6},
                        Case{"Heavy Rain", 0, 7}, Case{"Heavy Snow", 0, 0}, Case{"Dome", 0, 0},
                        Case{"rain", 0, 0}}) {
    TheGame().Precipitation = c.word;
    TheGame().ChanceOfRain = c.chance;
    // No case expects 9, so a code of 0 afterwards proves that it was written and not merely left
    // over.
    TheGame().PrecipitationCode = 9;
    GetPrecipitationCode();
    EXPECT_EQ(TheGame().PrecipitationCode, c.code) << c.word << " " << c.chance;
  }
}

TEST_F(Weather, ChanceOfRainIsAMultipleOfFiveFromFiveToNinetyFive) {
  std::set<int> seen;
  for (std::uint64_t seed = 1; seed <= 500; ++seed) {
    formulas::SeedRandom(seed);
    DrawChanceOfRain();
    const int c = TheGame().ChanceOfRain;
    EXPECT_GE(c, 5);
    EXPECT_LE(c, 95);
    EXPECT_EQ(c % 5, 0);
    seen.insert(c);
  }
  // Steps of five from 5 to 95 allow 19 values; at least 11 of them must turn up, which rules out
  // a draw stuck in a narrow band.
  EXPECT_GT(seen.size(), 10u);
}

// Every road into a game calls the generation; weather already chosen stays,
// a threatening sky's chance of rain included.
TEST_F(Weather, ChosenWeatherIsLeftAlone) {
  GameState& g = TheGame();
  g.Temperature = 70;
  g.Precipitation = "Threatening";
  g.ChanceOfRain = 60;
  g.PrecipitationCode = 3;
  // The draw count must not move either: an extra draw here would shift every later result of a
  // seeded game.
  const auto draws = formulas::RandomDrawCount();
  GenerateGameWeather();
  EXPECT_EQ(g.Temperature, 70);
  EXPECT_EQ(g.ChanceOfRain, 60);
  EXPECT_EQ(g.PrecipitationCode, 3);
  EXPECT_EQ(formulas::RandomDrawCount(), draws);
}

TEST_F(Weather, GreatHeatOrColdCutsLargePitchAllowancesBeforeTheGame) {
  auto& daily = league::DailyStatus();
  auto& loader = league::TeamLoader();
  league::Game().SideTeamNumber[1] = 3;
  league::Game().SideTeamNumber[2] = 4;
  loader.GamePlayers[1][5].Set(records::player::TeamNumber, 3);
  loader.GamePlayers[1][6].Set(records::player::TeamNumber, 3);
  loader.GamePlayers[2][7].Set(records::player::TeamNumber, 9);  // not of the club
  // 45 is the warmest value that still cuts; 46 and 89 lie just inside the mild range and must
  // leave the allowances alone.
  for (const auto& [normal, cut] : {std::pair{45, true}, std::pair{46, false}, std::pair{89, false}}) {
    // Roof 1 makes the game temperature equal the normal exactly, so the limits can be tested to
    // the degree.
    SetClimate(0, 0, 0, 1);
    for (std::size_t m = 3; m <= 10; ++m) Park().Set(pk::AverageTemperature, m, normal);
    // Set anew in each pass because the cut is written back into these fields. 71 drops by 5 to 66
    // and takes the permanent 80 to 75, while 70 is not large enough to be cut.
    daily.GameEPC[1][5] = 71;
    daily.PermanentEPC[1][5] = 80;
    daily.GameEPC[1][6] = 70;
    daily.GameEPC[2][7] = 90;
    daily.PermanentEPC[2][7] = -3;
    Generate(1);
    EXPECT_EQ(TheGame().Temperature, normal);
    EXPECT_EQ(daily.GameEPC[1][5], cut ? 66 : 71) << normal;
    EXPECT_EQ(daily.PermanentEPC[1][5], cut ? 75 : 80) << normal;
    EXPECT_EQ(daily.GameEPC[1][6], 70);
    EXPECT_EQ(daily.GameEPC[2][7], 90);
    // A negative permanent value is raised to 0 at all three temperatures, even for a player who
    // is not of the club.
    EXPECT_EQ(daily.PermanentEPC[2][7], 0);
  }
}

TEST_F(Weather, AGameUnderWayGetsNoPreGameAdjustments) {
  league::DailyStatus().GameEPC[1][5] = 80;
  league::TeamLoader().GamePlayers[1][5].Set(records::player::TeamNumber, 0);
  league::Game().SideTeamNumber[1] = 0;
  // At most 42 degrees after the spread, cold enough to cut an allowance of 80. Player and side
  // share team number 0, so only GameUnderway holds the cut back.
  SetMonthTemperature(6, 30);
  TheGame().GameUnderway = true;
  const GameState& g = Generate(3);
  EXPECT_EQ(league::DailyStatus().GameEPC[1][5], 80);
  EXPECT_EQ(g.PrecipitationCode, 0);
}

TEST_F(Weather, SecondGameOfADoubleheaderKeepsTheFirstGamesWeather) {
  ScheduleGame("D", 2);
  GameState& g = TheGame();
  g.FirstGameBoxLoaded = 1;
  g.FirstGameTemperature = 80;
  g.FirstGameWindSpeed = 12;
  // The first game's words come padded with blanks and have to be trimmed before use, as the exact
  // comparisons below require.
  g.FirstGameWindDirection = "Out to CF      ";
  g.FirstGamePrecipitation = "Threatening    ";
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    Generate(seed);
    // The second game may be up to 5 degrees cooler than the first game's 80 but not warmer; the
    // wind may move 9 either way from 12.
    EXPECT_GE(g.Temperature, 75);
    EXPECT_LE(g.Temperature, 80);
    EXPECT_GE(g.WindSpeed, 3);
    EXPECT_LE(g.WindSpeed, 21);
    EXPECT_EQ(WindWords(), "Out to CF");
    EXPECT_EQ(g.Precipitation, "Threatening");
    EXPECT_GE(g.ChanceOfRain, 5);
    EXPECT_GE(g.PrecipitationCode, 1);
  }
}

// Under a fixed roof the carried-over weather changes not at all, but the
// wind shift's draw is still made: a seeded run draws the same either way.
TEST_F(Weather, ADomedSecondGameKeepsTheFirstGamesWeatherAndDrawsTheWindShift) {
  SetClimate(70, 4, 3, 1);
  ScheduleGame("D", 2);
  GameState& g = TheGame();
  g.FirstGameTemperature = 72;
  g.FirstGameWindSpeed = 0;
  g.FirstGameWindDirection = "Dome           ";
  g.FirstGamePrecipitation = "Dome           ";
  // Counts the draws of one generation from a fixed seed, with or without the first game's box
  // loaded, so the two counts differ only by what the carry-over draws.
  auto drawsOf = [&](int loaded) {
    g.FirstGameBoxLoaded = loaded;
    formulas::SeedRandom(5);
    g.Temperature = -1;
    const auto before = formulas::RandomDrawCount();
    GenerateGameWeather();
    return formulas::RandomDrawCount() - before;
  };
  const auto alone = drawsOf(0);
  // The carry-over run has to come last, since the checks below read the state it leaves. 72 is
  // the first game's temperature; the park's own June normal is 76.
  EXPECT_EQ(drawsOf(1), alone + 1);
  EXPECT_EQ(g.Temperature, 72);
  EXPECT_EQ(g.WindSpeed, 0);
  EXPECT_EQ(WindWords(), "Dome");
  EXPECT_EQ(g.Precipitation, "Dome");
}

// Starts from weather already in play, in the fifth inning of a day game, and tests single calls
// of UpdateGameWeather. Tests that loop over seeds set the fields they check back before the next
// call.
class WeatherChanges : public Weather {
 protected:
  void SetUp() override {
    // Runs first, since the park and the month have to be in place before the game's own weather
    // is laid over them.
    Weather::SetUp();
    GameState& g = TheGame();
    g.Temperature = 70;
    g.WindSpeed = 10;
    WindWords() = "Out to LF";
    g.Precipitation = "None";
    Finder().SkyCondition = "Clear";
    g.Inning = 5;
    g.DayNight = league::DayNight::Day;
  }
};

TEST_F(WeatherChanges, NightGamesAlwaysCool) {
  GameState& g = TheGame();
  g.DayNight = league::DayNight::Night;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    formulas::SeedRandom(seed);
    const int before = g.Temperature;
    UpdateGameWeather();
    EXPECT_LE(g.Temperature, before - 1);
    EXPECT_GE(g.Temperature, before - 3);
    // Without this the cooling of 1 to 3 degrees per call would add up over 200 seeds.
    g.Temperature = 70;
  }
}

TEST_F(WeatherChanges, DayGamesWarmEarlyAndCoolOnlyInLongGames) {
  GameState& g = TheGame();
  int warmer = 0;
  for (std::uint64_t seed = 1; seed <= 600; ++seed) {
    formulas::SeedRandom(seed);
    g.Temperature = 70;
    g.Inning = 2;
    UpdateGameWeather();
    EXPECT_GE(g.Temperature, 70);
    warmer += g.Temperature == 71 ? 1 : 0;
  }
  // 11 in 12 of 600 is 550, so the bound leaves room for chance.
  EXPECT_GT(warmer, 500);  // 11 in 12
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    formulas::SeedRandom(seed);
    g.Temperature = 70;
    g.Inning = 13;
    UpdateGameWeather();
    EXPECT_EQ(g.Temperature, 69);  // no early-season or late-season month in June
  }
}

TEST_F(WeatherChanges, CalmAirNeverTurnsAndNoneOrDomeNeverTurn) {
  GameState& g = TheGame();
  // Either no speed or a word without a direction is enough to stop a turn, so each is paired with
  // an otherwise ordinary value.
  for (const auto& [speed, wind] : {std::pair{0, "Out to LF"}, std::pair{10, "None"}, std::pair{10, "Dome"}}) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
      formulas::SeedRandom(seed);
      g.WindSpeed = speed;
      WindWords() = wind;
      UpdateGameWeather();
      EXPECT_EQ(WindWords(), wind);
      if (speed == 0) {
        EXPECT_EQ(g.WindSpeed, 0);
      }
    }
  }
}

TEST_F(WeatherChanges, WindTurnsToANeighbouringDirection) {
  std::set<std::string> seen;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    formulas::SeedRandom(seed);
    TheGame().WindSpeed = 10;
    WindWords() = "Out to LF";
    UpdateGameWeather();
    // Runs in which the wind died down are left out, so the set holds only words that go with
    // moving air.
    if (TheGame().WindSpeed > 0) seen.insert(WindWords());
  }
  // Equality demands that all three occur: staying put and a turn to either side. "Right to Left"
  // is the neighbour of "Out to LF" on the side away from centre.
  EXPECT_EQ(seen, (std::set<std::string>{"Out to LF", "Out to LCF", "Right to Left"}));
}

TEST_F(WeatherChanges, AThreateningSkyCanClear) {
  GameState& g = TheGame();
  // With neither day nor night set, no temperature draw is made, so the first queued value goes to
  // the wind speed. The heavy rain test relies on the same.
  g.DayNight = league::DayNight::Unset;
  g.WindSpeed = 0;
  g.Precipitation = "Threatening";
  // The lowest chance there is, a single step of five above 0, where the threat ends and the word
  // becomes "None".
  g.ChanceOfRain = 5;
  Finder().SkyCondition = "Cloudy";
  // wind speed, wind turn, the change (1 in 5), its R2, then R4 = 1 and R4 = 2
  formulas::QueueRandomValues({0.5, 0.5, 0.0, 0.5, 0.0, 0.3});
  UpdateGameWeather();
  EXPECT_EQ(g.ChanceOfRain, 0);
  EXPECT_EQ(g.Precipitation, "None");
  EXPECT_EQ(g.PrecipitationCode, 0);
  EXPECT_EQ(Finder().SkyCondition, "Cloudy");  // the sky never clears within the game
}

TEST_F(WeatherChanges, SnowDoesNotOutlastAChangeAtThirtyFive) {
  GameState& g = TheGame();
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    formulas::SeedRandom(seed);
    g.Temperature = 40;
    // Odd seeds start from "Snow" and even ones from "Light Snow"; at about 40 degrees a single
    // update must replace either.
    g.Precipitation = seed % 2 ? "Snow" : "Light Snow";
    UpdateGameWeather();
    EXPECT_EQ(g.Precipitation.find("Snow"), std::string::npos) << g.Precipitation;
    EXPECT_EQ(Finder().SkyCondition, "Cloudy");
  }
}

TEST_F(WeatherChanges, HeavyRainInTheColdTurnsToSnow) {
  GameState& g = TheGame();
  g.DayNight = league::DayNight::Unset;
  g.Temperature = 20;
  g.WindSpeed = 0;
  g.Precipitation = "Heavy Rain";
  // wind speed, wind turn, the change, its R2 = 2, then the cold turn's R3
  formulas::QueueRandomValues({0.5, 0.5, 0.0, 0.9, 0.5});
  UpdateGameWeather();
  EXPECT_EQ(g.Precipitation, "Snow");
  // 6 is the code of "Snow", not the 7 of "Heavy Rain", so the code has to be worked out after the
  // cold has changed the word.
  EXPECT_EQ(g.PrecipitationCode, 6);
}

TEST_F(WeatherChanges, ThreateningChanceMovesInStepsOfFive) {
  GameState& g = TheGame();
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    formulas::SeedRandom(seed);
    g.Precipitation = "Threatening";
    g.ChanceOfRain = 50;
    UpdateGameWeather();
    // A sky that cleared or broke into rain no longer has a threatening chance to compare. Those
    // that remain may have moved up to three steps of five from 50.
    if (g.Precipitation != "Threatening") continue;
    EXPECT_EQ(g.ChanceOfRain % 5, 0);
    EXPECT_GE(g.ChanceOfRain, 35);
    EXPECT_LE(g.ChanceOfRain, 65);
  }
}

}  // namespace
}  // namespace halvar::engine
