// What the last two team-load stages (manager records, roster finishing) call
// of other modules, and the shared values those stages keep. Each service is a
// replaceable routine with the least behaviour the load relies on; the module
// that owns it installs its own (`RosterServices() = ...` or one member).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "league/files/team_slots.h"
#include "records/team_record.h"

namespace halvar::league {

// The road background colour a club gets when the main window has not given
// one (a mid grey, the colour of most road uniforms).
inline constexpr std::int32_t kDefaultRoadBackgroundColor = 0x808080;

// Names the loader's historical corrections are keyed by. They are people and
// ship empty: an entry goes in only when it can be shown from the league data.
struct RosterCorrectionNames {
  // The road uniform picture name older records hold for one player's jersey
  // (compared upper-cased); such records get the club's uniform names again.
  std::string jerseyPictureName;
  // The pitcher missing from the 1930 "Philadelphia(N)" club.
  std::string missingPitcherFirstName;
  std::string missingPitcherLastName;
  // The three daily-lineup corrections: San Diego 2004 (short name), Chicago
  // (A) 1956 (last name), Philadelphia 1956 (first and last name).
  std::string sanDiego2004ShortName;
  std::string chicago1956LastName;
  std::string philadelphia1956FirstName;
  std::string philadelphia1956LastName;
  // One player (first and last name joined, upper-cased) shown with a fixed nickname.
  std::string fixedNicknamePlayer;
  std::string fixedNickname;
  // Surnames so common that a player with one always gets an initial in his short name.
  std::vector<std::string> commonSurnames;
};

// The built-in correction names (common surnames filled, people empty).
RosterCorrectionNames BuiltInRosterCorrectionNames();

struct RosterFinishState {
  // [slot 0..4][saved lineup 0..10]: batting slots the club's players fill in
  // each saved lineup (`SavedLineupSize`); element 0 unused.
  std::array<std::array<std::int32_t, 11>, kPlayerSlots> SavedLineupSize{};
  // The usage preference the manager record held at its last load; the manager
  // window compares a new choice with it.
  std::int32_t LoadedUsagePreference = 0;
  // By club 0 to 80: 1 once a game has been set up for the club in this run
  // (set by the game setup).
  std::array<std::int32_t, records::team::kLeagueTeams + 1> TeamPreparedForGame{};
  // The main window's colour label: the road background colour of a club
  // whose manager record has none yet.
  std::int32_t RoadBackgroundColor = kDefaultRoadBackgroundColor;
  // Set when the load added a player the files do not hold yet (the missing
  // historical pitcher): the club should be saved once the load is complete.
  bool TeamSaveRequested = false;
  RosterCorrectionNames corrections = BuiltInRosterCorrectionNames();
};

RosterFinishState& RosterFinish();
// Back to the state of a fresh start (tests use this between cases).
void ResetRosterFinish();

// Services of other modules. Each works on club `CurrentTeamNumber` in slot
// `TeamSlot` (the per-player ones on `PlayerIndex`) and takes no other input.
struct RosterServices {
  // --- roster displays ---
  // `SavedLineupSize`(slot, 1..10): distinct batting slots the club's players hold.
  std::function<void()> CountSavedLineupSlots;

  // --- historical corrections ---
  // Corrections keyed by club city, season and player name.
  std::function<void()> ApplyTeamQualifiedCorrections;
  // Corrections of player `PlayerIndex` keyed by his name (the correction chain).
  std::function<void()> ApplyPlayerDataCorrections;

  // --- game formulas: the stat-line values the form factors read ---
  // Runs created per 27 outs against all pitchers of player `PlayerIndex` in
  // statistic set `ItemIndex`; 0 when not worked out (the form stays 1.0).
  std::function<double()> RunsCreatedPer27;
  // His earned run average in set `ItemIndex`, as the stat line shows it ("#0.00").
  std::function<double()> EarnedRunAverage;

  // --- broadcast commentary ---
  // `PlayerNicknames`(slot, `PlayerIndex`) from the nickname table; by default kept.
  std::function<void()> AssignPlayerNickname;
  // Uniform numbers of club players without the uniform marker; by default kept.
  std::function<void()> AssignUniformNumbers;

  // --- league maintenance ---
  // Salary and value of `DatabasePlayers`(`PlayerIndex`); by default kept.
  std::function<void()> SetSalaryValue;

  // --- the team loader's other share ---
  // The daily in-game fields of the club's players; by default kept.
  std::function<void()> ResetTeamDailyFields;
  // The club's park for seasons before its park opened; by default kept.
  std::function<void()> CorrectTeamParkBySeason;
  // Repairs of clubs of 1915 or earlier (league of the one-season league).
  std::function<void()> RepairEarlySeasonTeam;
  // Sets `DepthReviewMarker` to 99 when a club player ranks high at a position he hardly played.
  std::function<void()> ReviewPositionDepth;
  // The team record's extra total; by default left for a later load (marker kept).
  std::function<void()> SumTeamExtraTotal;

  // --- season data feed tools ---
  // Writes the queued record numbers into the players and their records to
  // "BBPLAYER" (whole records), then `CorrectBoxFilePlayerNumbers`. False
  // when a record could not be written (reported).
  std::function<bool()> CorrectPlayerIdInBoxFiles;
  // The player numbers in the league's box files; by default not changed.
  std::function<void()> CorrectBoxFilePlayerNumbers;
};

// The routines in force; the defaults until an owner installs its own.
RosterServices& Services();
// The least-behaviour routines.
RosterServices DefaultRosterServices();
// True for a routine that is the default one doing nothing.
bool LeavesAsIs(const std::function<void()>& service);

// --- the default routines that do something, for owners and tests -------------

// Distinct batting slots 1 to 10 that the players of `club` among places 1 to
// 100 of `slot` hold in saved lineup `lineup`.
int SavedLineupSlotsFilled(int slot, int club, int lineup);

}  // namespace halvar::league
