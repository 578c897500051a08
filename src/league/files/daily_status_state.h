// The daily condition of a loaded club's pitchers, as the team load leaves it
// for the game, the ratings and the screens: each pitcher's pitch counts and
// form for the day, the four recent dates, and the usage games of each player.
// The loader works them out (league/loader/daily_status.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "league/files/team_slots.h"

namespace halvar::league {

// [slot 0..3][player 0..101]
using DailyLongTable = std::array<std::array<std::int32_t, kStatusPlaces>, kExtraSlots>;
using DailyDoubleTable = std::array<std::array<double, kStatusPlaces>, kExtraSlots>;

struct DailyStatusState {
  // --- the day's condition of each pitcher, read by the game and the screens ---
  DailyLongTable PermanentEPC{};          // the day's pitch count; 0 while he must rest
  DailyLongTable GameEPC{};               // the count in force in today's game
  DailyLongTable DailyForm{};             // -2 to 2, 0 a normal day
  DailyLongTable EmergencyOnly{};         // 1: resting, usable only in an emergency
  // 1: his count in force is the club load's estimate, 0 once a pitch count
  // has been entered for him; the result finder tires such a pitcher sooner.
  DailyLongTable EpcEstimated{};
  DailyLongTable DailySpeedAdjustment{};  // -2 to 1 mph
  DailyLongTable UsageTargetExceeded{};   // 1 once his replay use passed his usage targets
  // 1: he would pitch on short rest today, less effective: a starter cleared
  // for today who started sooner than his real starts' spacing rests him. The
  // screens and the box show it; the pitch-count editor clears it.
  DailyLongTable ShortRest{};
  DailyDoubleTable PitchesPerBatter{};

  // The four most recent dates, element 1 the newest (element 0 unused).
  std::array<std::int32_t, 5> RecentPitchMonth{};
  std::array<std::int32_t, 5> RecentPitchDay{};

  // Scratch values of the pitcher judged last.
  std::int32_t EstimatedPitchCount = 0;
  double CompleteGameRatio = 0;
  // The game of the day whose daily lineup names today's starter.
  std::uint8_t DailyLineupGame = 0;

  // --- inputs set by other modules, kept here until those modules hold them ---
  // Team games over which each loaded player's real usage is spread (30 to 162;
  // 0 before it was worked out).
  DailyLongTable UsageSeasonGames{};
  bool TickerAvailable = false;        // the game in progress is the scheduled game below
  std::int32_t ScheduleGameIndex = 0;  // its entry in `ScheduleTable`; 0 none
  std::int32_t OpeningPagePreview = 0; // 1 while the opening page previews the next game
  std::int32_t BoxReportShowing = 0;   // 1 while a finished game's box score is shown
};

DailyStatusState& DailyStatus();
// Back to the state of a fresh start (tests use this between cases).
void ResetDailyStatus();

}  // namespace halvar::league
