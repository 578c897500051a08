// The daily condition of a loaded club's pitchers: the four recent dates, each
// pitcher's estimated pitch count for a full outing, whether he has rested
// enough to pitch today, and the pitch counts in force for the day's game.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "league/loader/pitch_count_figures.h"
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
  DailyLongTable DailySpeedAdjustment{};  // -2 to 1 mph
  DailyLongTable UsageTargetExceeded{};   // 1 once his replay use passed his usage targets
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
  std::string TickerAvailable;         // "Y" when the game in progress is the scheduled game below
  std::int32_t ScheduleGameIndex = 0;  // its entry in `ScheduleTable`; 0 none
  std::int32_t OpeningPagePreview = 0; // 1 while the opening page previews the next game
  std::int32_t BoxReportShowing = 0;   // 1 while a finished game's box score is shown

  // A pitcher's pitches per batter faced of the team load's figures (split
  // `set`: 1 against left-handers, 2 right-handers, 3 both).
  double& PitchCountFigure(int player, int slot, int set) {
    return PitchCountFigures().PitcherPitchesPerPA[static_cast<std::size_t>(set)][static_cast<std::size_t>(slot)]
                                                  [static_cast<std::size_t>(player)];
  }
};

DailyStatusState& DailyStatus();
// Back to the state of a fresh start (tests use this between cases).
void ResetDailyStatus();

// --- the estimate of one pitcher's full outing ------------------------------------

// What the estimate reads of one pitcher and of the day.
struct PitchEstimateInput {
  std::array<double, 5> P{};  // recent pitches, elements 1 to 4 (1 the newest)
  double G = 0, GS = 0, CG = 0, SV = 0, BF = 0, OUTS = 0;  // real pitching line
  double rG = 0, rGS = 0, rOUTS = 0;                       // replay pitching line
  double BB = 0, K = 0;  // real walks and strikeouts allowed, both hands
  int Year = 0, League = 0;
  double SG = 0;   // season games (0 counts as 162)
  double PPB = 0;  // pitches per batter faced
  bool AlternateReality = false;  // the league rule
  bool PlayoffGame = false;
  bool GameInProgress = false;
  bool LeagueGameType = false;  // game type "L"
  bool SecondGameOfDay = false; // today's game is the second of a doubleheader in progress
};

// The window measures and the estimate.
struct PitchEstimate {
  bool D2 = false;   // second game today: P1 holds today's first game
  int N = 0;         // appearances on the recent dates
  double L = 0;      // recent load
  double CGR = 0, GSR = 0, BFG = 0, IPG = 0;
  bool O = false;    // opener
  double W = 0;      // workload ceiling
  double B = 0;      // control bonus, 0 to 25
  double SG = 0;     // season games as used (162 for 0)
  double R = 0;      // the running value, as left before the final rounding
  std::int32_t E = 0;  // the estimated pitch count
};

// A pitcher with real games (G > 0) is assumed.
PitchEstimate EstimatePitchCount(const PitchEstimateInput& in);

// --- the day's judgement of one pitcher ---------------------------------------------

// What the rest rules read beyond the estimate.
struct PitcherDayInput {
  PitchEstimateInput estimate;
  int ArmCondition = 0;
  double PlayoffGames = 0;  // playoff pitching games
  double TG = 0;            // team games played this season
  int M = 0;                // club players who pitched on the most recent date
  double EraGames = 0;      // games per team of his season (league 1), times the season-length factor
  bool DailyLineupStarter = false;  // today's daily lineup names him as pitcher
  bool ExhibitionInProgress = false;
};

struct PitcherDay {
  PitchEstimate estimate;
  double A = 0;      // the day's allowance before rounding
  double PACE = 0;
  std::int32_t PermanentEPC = 0;
};

PitcherDay JudgePitcherDay(const PitcherDayInput& in);

// Rounded up to a multiple of 5 the way the counts are kept.
std::int32_t RoundUpToFive(double pitches);

// --- procedures ----------------------------------------------------------------

// Fills `RecentPitchMonth`/`RecentPitchDay` 1 to 4 for the game in progress:
// today first when the slot's club already played today, else the four days
// before the current date. Outside a game the dates keep their values.
void SetRecentPitchDates();

// Recomputes the day's pitch counts of the pitchers of `TeamSlot` (1 to 3) for
// the current league date, then draws the day's form and emergency counts.
// Does nothing while the opening page previews a game or a box score is shown,
// or while a recent date is not a calendar date.
void UpdateDailyRosterStatus();

// True for a player of the slot who counts as a pitcher of the slot's club
// today: his team is the slot's club and he has real games pitched.
bool IsDailyPitcher(int slot, int player);

}  // namespace halvar::league
