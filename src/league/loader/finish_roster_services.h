// The shared values the last two team-load stages (manager records, roster
// finishing) keep, the routines of theirs kept here, and the seams through
// which they call the other modules' routines (a test stands in for one).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "league/files/team_slots.h"
#include "platform/seam.h"
#include "records/team_record.h"

namespace halvar::league {

// The road background colour a club gets when the main window has not given
// one (a mid grey, the colour of most road uniforms).
inline constexpr std::int32_t kDefaultRoadBackgroundColor = 0x808080;

// Names the loader's historical corrections are keyed by. They are people: an
// entry goes in only where the league data or a public record show it (the
// daily lineups of 2004 and 1956 are in neither here, so those stay empty).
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

// The built-in correction names (common surnames and the fixed nickname filled).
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

// --- what the last two load stages call of this file --------------------------

// `SavedLineupSize`(slot, 1..10): distinct batting slots the players of club
// `club` in team slot `slot` hold.
void CountSavedLineupSlots(int club, int slot);
// The earned run average of `player` in statistic set `set`, as the stat line
// shows it ("#0.00").
double ShownEarnedRunAverage(const records::PlayerRecord& player, int set);
// Writes the queued record numbers into the players of team slot `slot` and
// their records to "BBPLAYER" (whole records), then into the box files of the
// league folder (CorrectBoxFilePlayerIds). False when a record could not be
// written (reported).
bool CorrectPlayerIdInBoxFiles(int slot);
// In every box file of `folder` ("*.box*", at most 10001) whose game `club`
// played, the ids of the club's box players whose roster places have a queued
// correction. A box that cannot be read is named and left as it was; the
// others are corrected all the same. The number of boxes changed.
int CorrectBoxFilePlayerIds(const std::filesystem::path& folder, int club,
                            const std::array<std::int32_t, kPlayerIdQueueSize>& corrections);

// --- the form factors' stat-line values and the other modules' routines --
// The load calls them through seams (platform/seam.h); a test stands in for
// one with a `platform::ScopedSeam`.

// Runs created per 27 outs against all pitchers of `player` in statistic set
// `set`, as the batter stat line shows it (0 without a figure: the form stays 1.0).
double StatLineRunsCreatedPer27(const records::PlayerRecord& player, int set);

// The salary value and the roster's value rating of one record, as the load
// values a club player (league/ratings/salary_value.h), for a card of a player
// no club slot holds.
struct PlayerValueFigures {
  bool valued = false;
  int value = 0;   // 35 to 5000, in the roster's units of 10,000
  int rating = 0;  // 0 to about 100
};
PlayerValueFigures ValueFiguresOf(const records::PlayerRecord& player);

namespace roster_seam {
// `PlayerNicknames`(slot, place) from the nickname table (player_nicknames.h).
extern platform::Seam<void(int slot, int place)> AssignPlayerNickname;
// Uniform numbers of the players of `club` in `slot` without the uniform marker.
extern platform::Seam<void(int club, int slot)> AssignUniformNumbers;
// Salary and value of `player`, kept at `place` of `slot`.
extern platform::Seam<void(const records::PlayerRecord& player, int slot, int place)> SetSalaryValue;
extern platform::Seam<double(const records::PlayerRecord& player, int set)> RunsCreatedPer27;
extern platform::Seam<double(const records::PlayerRecord& player, int set)> EarnedRunAverage;
}  // namespace roster_seam

// Distinct batting slots 1 to 10 that the players of `club` among places 1 to
// 100 of `slot` hold in saved lineup `lineup`.
int SavedLineupSlotsFilled(int slot, int club, int lineup);

}  // namespace halvar::league
