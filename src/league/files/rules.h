// The current league's rules (`LeagueRules`): their load with one-time repairs
// and upgrades, their save, and the roster and pitcher limits they set for a date.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/seam.h"
#include "league/files/game_day.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"

namespace halvar::league {

inline constexpr const char* kRulesFileName = "BBRULES";

struct RulesState {
  records::LeagueRulesRecord LeagueRules;
  std::int32_t ActiveRosterLimit = 0;   // players allowed on the active roster at the date
  std::int32_t ActivePitcherLimit = 0;  // pitchers allowed at that date
  std::int32_t RosterMonth = 0;         // the roster window's date, used outside a game
  std::int32_t RosterDay = 0;
  // The game's day and the club the active limits were last set for; a rules
  // load or save sets them again for both.
  GameDay LimitsGameDay;
  std::int32_t LimitsClub = 0;
  // The league-wide player table, entries 1 to `DatabasePlayerCount` (entry 0 unused).
  std::vector<records::PlayerRecord> DatabasePlayers;
  std::int32_t DatabasePlayerCount = 0;
  // Whether the table holds the draft's free-agent pool as its last load left
  // it. Every tool that reloads or changes the table's players clears it, so
  // the draft builds its pool again before it next reads it.
  bool AgentsLoaded = false;
  // The rules file (Windows form) whose last load failed. Saving over it would
  // destroy rules we never saw, so the save leaves that file alone until a load succeeds.
  std::string UnreadableRulesFile;
  // While a head-to-head game is played the host's rules are in force: the
  // league's rules file is neither read nor written, and a settings load puts
  // the host's bullpen warm-up rule (kept as its rules arrived, -1 before)
  // back in force. The head-to-head set-up sets both; its end clears them.
  bool HostRulesInForce = false;
  std::int32_t HostBullpenWarmUp = -1;
};

// The rules as the windows read them, and the record the rules' editors change
// in memory (their Save writes it).
const records::LeagueRulesRecord& CurrentRules();
records::LeagueRulesRecord& EditedRules();
// The league hides its players' real statistics.
bool RealStatsHidden();
// League 1 or 2's name as the rules hold it (blanks kept).
std::string LeagueName(int league);
// Players allowed on the active roster at the roster date.
int ActiveRosterLimit();

// LeagueFolder + "BBRULES".
std::string LeagueRulesFilePath();

// Reads "BBRULES" of the league folder into `LeagueRules`, repairs and upgrades
// it, takes the schedule file name from it (`ScheduleFileName` of the schedule
// module), regenerates player ratings left in the old coding, sets the player
// photo folder and the limits. Does nothing while playing a head-to-head game as the
// client. A rules file that cannot be read or is damaged is reported in a message
// naming it and left untouched; the league then runs on default rules.
void LoadLeagueRules();

// The league's "Ten Minute Ticker" rule: while on, the scheduled-games window
// hides the results, standings and leaders of the day's games.
bool TenMinuteTickerOn();
// Sets it in the rules (the caller saves them).
void SetTenMinuteTicker(bool on);

// True while the current league's rules file is left as it is after a failed load.
bool LeagueRulesLeftDamaged();

// Writes `LeagueRules` as record 1 of "BBRULES" and recomputes the limits. Does
// nothing while a head-to-head game runs. False (after a message naming the
// file) when the record was not written.
bool SaveLeagueRules();

// The save the schedule load makes after setting one of its one-time marks: the
// rules file is written only when it changed, and when the rules load repaired
// more than those marks, the file as it was is kept beside it and the user told.
bool SaveLeagueRulesAtLoad();

// Repairs the mid-season date and sets `ActiveRosterLimit` and `ActivePitcherLimit`
// for `gameDay` (the date and kind of the game) during a game, else for the
// roster date; `club` has the doubleheader allowance on a day it plays two.
void SetRosterLimitForDate(const GameDay& gameDay, int club);

// While one is held, `SetRosterLimitForDate` counts a club's games of a date in
// the schedule once: for a stretch that changes nothing in the schedule, such
// as a game's set-up, which sets the limits in its reset and again in the
// roster review.
class KeptGamesOnDay {
 public:
  KeptGamesOnDay();
  ~KeptGamesOnDay();
  KeptGamesOnDay(const KeptGamesOnDay&) = delete;
  KeptGamesOnDay& operator=(const KeptGamesOnDay&) = delete;
};

// The default-rating generators the load runs over `DatabasePlayers` when the
// player file holds ratings in the old coding: bunting, stolen-base jump,
// ground-ball and fly-ball tendency, pitcher ratings, hit-and-run, in that order.
// The seam is defined beside the generators (`RegenerateCodedRatings`,
// league/ratings/frame.cpp), so its binding is made when the program is
// built; tests of the rules load stand in for it with a `platform::ScopedSeam`.
namespace rules_seam {
extern platform::Seam<void()> RegenerateRatings;
}  // namespace rules_seam

}  // namespace halvar::league
