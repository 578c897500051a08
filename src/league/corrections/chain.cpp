// The correction chain's entry, its shared helpers and the team load's calls
// around it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "league/corrections/corrections.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/corrections/list_files.h"
#include "league/corrections/split_estimates.h"
#include "league/files/game_globals.h"
#include "league/files/program_files.h"
#include "platform/basic.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace corrections {

namespace {
// Runs the built-in corrections over one player or a whole roster, in memory. A `Target` of club,
// slot and place is resolved afresh by each helper: slot and place find the player's records, club
// finds the team and manager records. `ApplyPlayerDataCorrections` runs the chain for one target
// and lets exceptions out; `ApplyCorrectionsToPlayer` and `ApplyCorrectionChainToTeam` catch them,
// report the player and return false. Marks in the extra and manager records tell later calls what
// has already run.
std::size_t Checked(std::int32_t index, std::size_t size, const char* what) {
  if (index < 0 || static_cast<std::size_t>(index) >= size) throw std::out_of_range(what);
  return static_cast<std::size_t>(index);
}
}  // namespace

records::PlayerRecord& PlayerOf(const Target& who) {
  TeamLoaderState& s = TeamLoader();
  auto& slot = s.GamePlayers.at(Checked(who.slot, s.GamePlayers.size(), "team slot out of range"));
  return slot.at(Checked(who.place, slot.size(), "player index out of range"));
}

records::PlayerExtraRecord& ExtraOf(const Target& who) {
  TeamLoaderState& s = TeamLoader();
  auto& slot = s.GamePlayers2.at(Checked(who.slot, s.GamePlayers2.size(), "no extra records for this team slot"));
  return slot.at(Checked(who.place, slot.size(), "player index out of range"));
}

records::TeamRecord& TeamOf(const Target& who) {
  auto& table = League().teams.TeamTable;
  return table.at(Checked(who.club, table.size(), "team number out of range"));
}

records::ManagerRecord& ManagerOf(const Target& who) {
  auto& table = League().teams.ManagerTable;
  return table.at(Checked(who.club, table.size(), "team number out of range"));
}

// The slot is tested first, so one without extra records gives false instead of the exception
// `ExtraOf` would throw. A bad place in a valid slot still throws.
bool CorrectionsNotYetApplied(const Target& who) {
  if (who.slot < 0 || who.slot >= kExtraSlots) return false;
  return ExtraOf(who).Get(CorrectionsApplied) != kCorrectionsAppliedMark;
}

std::string JoinedExact(const records::PlayerRecord& p) {
  return platform::Trim(p.Text(records::player::FirstName)) + platform::Trim(p.Text(records::player::LastName));
}
std::string JoinedCapitals(const records::PlayerRecord& p) { return platform::UCase(JoinedExact(p)); }
std::string SpacedExact(const records::PlayerRecord& p) {
  return platform::Trim(p.Text(records::player::FirstName)) + " " + platform::Trim(p.Text(records::player::LastName));
}
std::string SpacedCapitals(const records::PlayerRecord& p) { return platform::UCase(SpacedExact(p)); }
std::string TrimmedCity(const records::TeamRecord& team) { return platform::Trim(team.Get(records::team::City)); }

// Infinities, not-a-number and sizes above 1e15 are refused before the cast, which is undefined
// for a value long long cannot hold. The cut is toward zero: 2.9 gives 2 and -2.9 gives -2.
long long WholePart(double v) {
  if (!std::isfinite(v) || std::fabs(v) > 1e15) throw platform::OverflowError("corrected count out of range");
  return static_cast<long long>(std::trunc(v));
}

CorrectionGlobals& Shared() {
  static CorrectionGlobals globals;
  return globals;
}
void ResetShared() { Shared() = CorrectionGlobals{}; }

// The failure may be the target itself being out of range, in which case looking up the name
// throws again. That second exception is swallowed and the message names the roster place instead.
void ReportChainFailure(const Target& who) {
  std::string name = "the player at roster place " + std::to_string(who.place);
  try {
    name = SpacedExact(PlayerOf(who));
  } catch (const std::exception&) {
  }
  ReportFileProblem("The built-in corrections could not be applied to " + name + " of team " +
                    std::to_string(who.club) +
                    ": a corrected value does not fit its field. The team load stops here.");
}

namespace {

namespace player = records::player;
namespace pl = records::pitching_line;
using namespace lists;

const ListShape& EntryListShape() {
  static const ListShape shape{"BB-Player-Corrections.txt", {"before-shutouts", "after-shutouts"}, {}};
  return shape;
}
const ListShape& ShutoutListShape() {
  static const ListShape shape{"BB-Shutouts-1979.txt", {}, {""}};
  return shape;
}

// Real shutouts of the 1979 pitchers: the listed value, 0 for a pitcher not
// listed. Without a list to go by the shutouts are left alone, so a missing or
// empty list cannot wipe a season's shutouts.
void Repair1979Shutouts(records::PlayerRecord& p) {
  // Year and games are read after the "before-shutouts" entries have run, so a year or game count
  // they patched decides here.
  if (p.Get(player::Year) != 1979 || p.Pitching(1).Get(pl::Games) <= 0) return;
  const auto& rows = ProgramCorrectionList(ShutoutListShape()).Table("");
  if (rows.empty()) return;
  const std::string key = SpacedExact(p);
  int value = 0;
  for (const auto& row : rows) {
    if (row.values.size() < 2 || row.values[0] != key) continue;
    // `atoi` gives 0 for text without leading digits; the clamp turns 300 into 255.
    value = std::clamp(std::atoi(row.values[1].c_str()), 0, 255);
    break;
  }
  p.Pitching(1).Set(pl::Shutouts, value);
}

// The closing pass of the 2012 season runs only for a club that has never been
// saved, with real won-lost figures, and for its 2012 players.
bool CityPassDue(const Target& who) {
  // All three records are looked up before any test, so a club outside its table throws even for a
  // player of another season.
  const records::PlayerRecord& p = PlayerOf(who);
  const records::TeamRecord& team = TeamOf(who);
  const bool unsaved = ManagerOf(who).Get(records::manager::SavedMarker) != kTeamSavedMark;
  const bool seasons = p.Get(player::Year) == 2012 && team.Get(records::team::Year) == 2012;
  const bool record = team.Get(records::team::RealWins) > 0 && team.Get(records::team::RealLosses) > 0;
  return unsaved && seasons && record;
}

}  // namespace

}  // namespace corrections

void ApplyPlayerDataCorrections(const corrections::Target& who) {
  using namespace corrections;
  using namespace corrections::lists;
  {
    Subject subject = SubjectOf(who);
    records::PlayerRecord& p = subject.player;
    // Outs pitched without a game pitched cannot be real.
    if (p.Pitching(1).Get(pl::Games) == 0) p.Pitching(1).Set(pl::OutsPitched, 0);
    // The shutout repair stands between the two sections on purpose of order: an entry in
    // "after-shutouts" has the last word over the repaired value, while shutouts set in
    // "before-shutouts" are overwritten for a 1979 pitcher once the shutout list has rows.
    const CorrectionList& list = ProgramCorrectionList(EntryListShape());
    list.Run("before-shutouts", subject);
    Repair1979Shutouts(p);
    list.Run("after-shutouts", subject);
  }
  // Each pass works on what the one before left. `CityPassDue` is asked last, so it judges the
  // year as the earlier passes leave it.
  ApplyJoinedNameCorrectionsFirst(who);
  ApplyJoinedNameCorrections(who);
  ApplySpacedNameCorrections(who);
  if (CityPassDue(who)) ApplyCityNameCorrections(who);
}

// Does not set the 99 mark, unlike `ApplyCorrectionChainToTeam`.
bool ApplyCorrectionsToPlayer(int club, int slot, int place) {
  const corrections::Target who{club, slot, place};
  try {
    ApplyPlayerDataCorrections(who);
    return true;
  } catch (const std::exception&) {
    corrections::ReportChainFailure(who);
    return false;
  }
}

void EstimateEarlySeasonSplits(int club, int slot) {
  // `ManagerOf` reads only the club, so the place of 0 is never looked up.
  records::ManagerRecord& manager = corrections::ManagerOf({club, slot, 0});
  if (manager.Get(records::manager::EarlySplitsMarker) == corrections::kEarlySplitsMark) return;
  // Marked before the loop, so a second call returns at once even when an estimate threw partway.
  manager.Set(records::manager::EarlySplitsMarker, corrections::kEarlySplitsMark);
  auto& players = TeamLoader().GamePlayers.at(static_cast<std::size_t>(slot));
  // Roster places count from 1; place 0 is not visited.
  for (int place = 1; place <= kRosterPlaceCount; ++place) {
    records::PlayerRecord& p = players.at(static_cast<std::size_t>(place));
    if (p.Get(records::player::TeamNumber) == club && p.Get(records::player::Year) <= 1920)
      EstimatePlayerSplits(p);
  }
}

// A skipped run returns true, so the caller's load goes on.
bool ApplyCorrectionChainToTeam(int club, int slot, bool teamPreparedForGame) {
  // The two sides of the game being played keep their records as the game has them.
  if (Game().GameInProgress && teamPreparedForGame) return true;
  const corrections::lists::HeldListSource heldLists;
  corrections::Target who{club, slot, 0};
  try {
    // The target's own place is the loop counter, so after an exception the handler below still
    // knows which player failed.
    for (who.place = 1; who.place <= kRosterPlaceCount; ++who.place) {
      if (corrections::PlayerOf(who).Get(records::player::TeamNumber) != who.club) continue;
      ApplyPlayerDataCorrections(who);
      // The mark must follow the chain: `ApplyCityNameCorrections` returns without work once it
      // reads 99. A player whose chain threw stays unmarked, while those before him keep both
      // patches and marks. The slot must have extra records, or `ExtraOf` throws here and the run
      // ends as a failure.
      corrections::ExtraOf(who).Set(corrections::CorrectionsApplied, corrections::kCorrectionsAppliedMark);
    }
  } catch (const std::exception&) {
    corrections::ReportChainFailure(who);
    return false;
  }
  return true;
}

namespace {
// Names `ResetShared` as the way to put the working values back to their starting state.
const platform::StateResetRegistrar kStateReset{"correction globals", &corrections::ResetShared};
}  // namespace

}  // namespace halvar::league
