// The daily condition of a loaded club's pitchers: the four recent dates, each
// pitcher's estimated pitch count for a full outing, whether he has rested
// enough to pitch today, and the pitch counts in force for the day's game.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "league/files/daily_status_state.h"
#include "league/files/game_day.h"
#include "league/files/team_slots.h"

namespace halvar::league {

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
  // A starter who made a start (half his estimate or more) sooner than his
  // real starts' spacing would rest him: pitching today is on short rest.
  bool StartedWithinUsualRest = false;
};

PitcherDay JudgePitcherDay(const PitcherDayInput& in);

// Rounded up to a multiple of 5 the way the counts are kept.
std::int32_t RoundUpToFive(double pitches);

// --- procedures ----------------------------------------------------------------

// Fills `RecentPitchMonth`/`RecentPitchDay` 1 to 4 for the game in progress:
// today first when the club of team slot `slot` already played today, else the
// four days before the game's date `today`. Outside a game the dates keep
// their values.
void SetRecentPitchDates(int slot, const GameDay& today);

// Recomputes the day's pitch counts of the pitchers of team slot `slot` (1 to 3),
// whose daily lineups are those of `club`, for
// the current league date, then draws the day's form and emergency counts.
// Does nothing while the opening page previews a game or a box score is shown,
// or while a recent date is not a calendar date.
void UpdateDailyRosterStatus(int club, int slot, const GameDay& today);

// True for a player of the slot who counts as a pitcher of the slot's club
// today: his team is the slot's club and he has real games pitched.
bool IsDailyPitcher(int slot, int player);

}  // namespace halvar::league
