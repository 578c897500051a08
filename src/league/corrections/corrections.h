// The correction chain: built-in corrections of historical player data that the
// team load applies to each roster player, the passes it runs in order, and the
// correction services the team load and other windows call around it.
//
// Every pass takes the roster player it works on (`corrections::Target`: place
// `place` of team slot `slot` in `GamePlayers`, a player of club `club`) and
// patches his records in memory only. Nothing here reads or writes a file.
//
// Order of one chain run (`ApplyPlayerDataCorrections`):
//   1. the entry's own repairs and list;
//   2. `ApplyJoinedNameCorrectionsFirst` (its three stretches and general repairs
//      only: the chain entry makes the closing calls below, the pass does not);
//   3. `ApplyJoinedNameCorrections` (which first runs `ApplyCatcherCorrections` for the
//      1979 catchers it picks);
//   4. `ApplySpacedNameCorrections` (which itself runs `ApplyNicknameCorrections`
//      once per extra record and `SetListedSwitchHitters` from its rule);
//   5. `ApplyCityNameCorrections`, only for an unsaved 2012 club with real
//      won-lost figures and a 2012 player.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "platform/basic.h"

#include "records/extra_player_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::league {

// --- markers that decide how often corrections apply -------------------------

namespace corrections {

// `PlayerExtraRecord.CorrectionsApplied`: 99 once the chain has run for the player.
inline constexpr auto CorrectionsApplied = records::player_extra::NameFixMark;
inline constexpr std::uint8_t kCorrectionsAppliedMark = 99;
// `PlayerExtraRecord.NicknameCorrectionsApplied`: 123 once the nickname and
// first-name corrections have run for the extra record.
inline constexpr auto NicknameCorrectionsApplied = records::player_extra::NameFixValue;
inline constexpr std::uint8_t kNicknameCorrectionsMark = 123;
// `ManagerRecord.SavedMarker`: 33 once the club has been saved.
inline constexpr std::uint8_t kTeamSavedMark = 33;
// `ManagerRecord.EarlySplitsMarker`: 22 once the early-season split estimate has run.
inline constexpr std::uint8_t kEarlySplitsMark = 22;

// --- the player a pass works on ---------------------------------------------------

struct Target {
  int club = 0;   // the club the player is corrected for (its team and manager records)
  int slot = 0;   // the team slot his records are loaded in
  int place = 0;  // his roster place in that slot
};

// The target's records and club. Each throws std::out_of_range for a target
// outside its table (the extra records hold slots 0 to 3 only), which ends the
// chain and the load as a run-time error would.
records::PlayerRecord& PlayerOf(const Target& who);
records::PlayerExtraRecord& ExtraOf(const Target& who);
records::TeamRecord& TeamOf(const Target& who);
records::ManagerRecord& ManagerOf(const Target& who);

// True while the target's extra record is not yet marked 99; false for
// a slot without extra records, whose mark cannot be told.
bool CorrectionsNotYetApplied(const Target& who);

// --- name keys, built afresh from the record; the stored fields never change ---

std::string JoinedExact(const records::PlayerRecord& p);     // first + last, trimmed, as stored
std::string JoinedCapitals(const records::PlayerRecord& p);  // the same, upper-cased
std::string SpacedExact(const records::PlayerRecord& p);     // first, one blank, last
std::string SpacedCapitals(const records::PlayerRecord& p);  // the same, upper-cased
std::string TrimmedCity(const records::TeamRecord& team);    // City without surrounding blanks
// City, first name and last name, each trimmed, joined by single blanks, upper-cased.
std::string CityNameKey(const records::PlayerRecord& p, const records::TeamRecord& team);

// --- corrected counts --------------------------------------------------------

// A whole number stored into a field of type T: beyond its width is an error
// (platform::OverflowError), never a wrap.
template <class T>
T Fit(long long v) {
  if (v < static_cast<long long>(std::numeric_limits<T>::min()) ||
      v > static_cast<long long>(std::numeric_limits<T>::max()))
    throw platform::OverflowError("corrected count out of range");
  return static_cast<T>(v);
}
// The whole-number part of a share (digits after the point dropped); an error
// beyond any count.
long long WholePart(double v);

// Working values the passes share and leave set: the statistic set a
// correction names and the position a count stopped past. The set is also
// the statistic editors': the real-or-replay chooser sets it, and the passes
// that name it and the card's projection leave it at 1 (the loader's and the
// card's estimate of suspect split lines leaves it as it was).
struct CorrectionGlobals {
  std::int32_t EditStatSet = 0;  // 1 real, 2 replay, 3 current game
  std::int32_t LoopIndex = 0;    // left past the last position counted
};
CorrectionGlobals& Shared();
void ResetShared();

// True for a 1979 player with real catcher games whose real passed balls equal
// his real catcher double plays: the second pass sends him to `ApplyCatcherCorrections`.
bool CatcherCorrectionsDue(const records::PlayerRecord& p);

// Tells the user which player's corrections failed (a value that does not fit
// its field, a selection outside its table).
void ReportChainFailure(const Target& who);

}  // namespace corrections

// --- the chain -------------------------------------------------------------------

// The chain entry: group repairs, its own list, then the passes in the order above.
// A value that does not fit its field throws (platform::OverflowError, or
// std::out_of_range for a selection outside its table); the patches made
// before it stay.
void ApplyPlayerDataCorrections(const corrections::Target& who);
// The same for one player, for the team load's roster repair: false (after a
// message naming the player) when the chain failed; the load should then stop.
bool ApplyCorrectionsToPlayer(int club, int slot, int place);
// First name-keyed pass with its general repairs.
void ApplyJoinedNameCorrectionsFirst(const corrections::Target& who);
// Second name-keyed pass (runs `ApplyCatcherCorrections` first when the player qualifies).
void ApplyJoinedNameCorrections(const corrections::Target& who);
// Spaced-name pass, with the nickname corrections and listed switch hitters it runs.
void ApplySpacedNameCorrections(const corrections::Target& who);
// Team-city pass of the 2012 season (availability windows and inactive periods).
void ApplyCityNameCorrections(const corrections::Target& who);

// --- passes and services of the second part ----------------------------------------

// Catcher corrections of the 1979 season.
void ApplyCatcherCorrections(records::PlayerRecord& p);
// Repairs of the stored daily lineups of club `club`, loaded in team slot `slot`
// (eight club-seasons).
void ApplyTeamQualifiedCorrections(int club, int slot);
// Sets Bats to "S" for a listed switch hitter.
void SetListedSwitchHitters(records::PlayerRecord& p);
// Nickname and first-name corrections; team number cleared for an inactive club.
void ApplyNicknameCorrections(records::PlayerRecord& p);

// --- the team load's calls around the chain ---------------------------------------

// Once per club: when `EarlySplitsMarker` of club `club` is not 22, sets it to
// 22 and estimates the splits of every club player of 1920 or earlier in team
// slot `slot`.
void EstimateEarlySeasonSplits(int club, int slot);
// The chain over the roster of club `club` in team slot `slot`: for places 1
// to 100 whose TeamNumber is the club's, `ApplyPlayerDataCorrections`
// then the 99 marker. Skipped while a game is in progress and
// `teamPreparedForGame` (the club's `GameTeamFlag` is 1). False (after
// a message naming the player) when the chain failed for a player: the load
// should then stop, as a run-time error would stop it.
bool ApplyCorrectionChainToTeam(int club, int slot, bool teamPreparedForGame);

}  // namespace halvar::league
