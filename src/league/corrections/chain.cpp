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
std::size_t Checked(std::int32_t index, std::size_t size, const char* what) {
  if (index < 0 || static_cast<std::size_t>(index) >= size) throw std::out_of_range(what);
  return static_cast<std::size_t>(index);
}
}  // namespace

records::PlayerRecord& CurrentPlayer() {
  TeamLoaderState& s = TeamLoader();
  auto& slot = s.GamePlayers.at(Checked(s.TeamSlot, s.GamePlayers.size(), "team slot out of range"));
  return slot.at(Checked(s.PlayerIndex, slot.size(), "player index out of range"));
}

records::PlayerExtraRecord& CurrentExtra() {
  TeamLoaderState& s = TeamLoader();
  auto& slot = s.GamePlayers2.at(Checked(s.TeamSlot, s.GamePlayers2.size(), "no extra records for this team slot"));
  return slot.at(Checked(s.PlayerIndex, slot.size(), "player index out of range"));
}

records::TeamRecord& CurrentTeam() {
  auto& table = League().teams.TeamTable;
  return table.at(Checked(TeamLoader().CurrentTeamNumber, table.size(), "team number out of range"));
}

records::ManagerRecord& CurrentManager() {
  auto& table = League().teams.ManagerTable;
  return table.at(Checked(TeamLoader().CurrentTeamNumber, table.size(), "team number out of range"));
}

bool CorrectionsNotYetApplied() {
  const std::int32_t slot = TeamLoader().TeamSlot;
  if (slot < 0 || slot >= kExtraSlots) return false;
  return CurrentExtra().Get(CorrectionsApplied) != kCorrectionsAppliedMark;
}

std::string JoinedExact(const records::PlayerRecord& p) {
  return platform::Trim(p.Get(records::player::FirstName)) + platform::Trim(p.Get(records::player::LastName));
}
std::string JoinedCapitals(const records::PlayerRecord& p) { return platform::UCase(JoinedExact(p)); }
std::string SpacedExact(const records::PlayerRecord& p) {
  return platform::Trim(p.Get(records::player::FirstName)) + " " + platform::Trim(p.Get(records::player::LastName));
}
std::string SpacedCapitals(const records::PlayerRecord& p) { return platform::UCase(SpacedExact(p)); }
std::string TrimmedCity(const records::TeamRecord& team) { return platform::Trim(team.Get(records::team::City)); }

long long WholePart(double v) {
  if (!std::isfinite(v) || std::fabs(v) > 1e15) throw platform::OverflowError("corrected count out of range");
  return static_cast<long long>(std::trunc(v));
}

CorrectionGlobals& Shared() {
  static CorrectionGlobals globals;
  return globals;
}
void ResetShared() { Shared() = CorrectionGlobals{}; }

void ReportChainFailure() {
  const TeamLoaderState& s = TeamLoader();
  std::string who = "the player at roster place " + std::to_string(s.PlayerIndex);
  try {
    who = SpacedExact(CurrentPlayer());
  } catch (const std::exception&) {
  }
  ReportFileProblem("The built-in corrections could not be applied to " + who + " of team " +
                    std::to_string(s.CurrentTeamNumber) +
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
  if (p.Get(player::Year) != 1979 || p.Pitching(1).Get(pl::Games) <= 0) return;
  const auto& rows = ProgramCorrectionList(ShutoutListShape()).Table("");
  if (rows.empty()) return;
  const std::string key = SpacedExact(p);
  int value = 0;
  for (const auto& row : rows) {
    if (row.values.size() < 2 || row.values[0] != key) continue;
    value = std::clamp(std::atoi(row.values[1].c_str()), 0, 255);
    break;
  }
  p.Pitching(1).Set(pl::Shutouts, value);
}

// The closing pass of the 2012 season runs only for a club that has never been
// saved, with real won-lost figures, and for its 2012 players.
bool CityPassDue() {
  const records::PlayerRecord& p = CurrentPlayer();
  const records::TeamRecord& team = CurrentTeam();
  const bool unsaved = CurrentManager().Get(records::manager::SavedMarker) != kTeamSavedMark;
  const bool seasons = p.Get(player::Year) == 2012 && team.Get(records::team::Year) == 2012;
  const bool record = team.Get(records::team::RealWins) > 0 && team.Get(records::team::RealLosses) > 0;
  return unsaved && seasons && record;
}

}  // namespace

}  // namespace corrections

void ApplyPlayerDataCorrections() {
  using namespace corrections;
  using namespace corrections::lists;
  {
    Subject subject = CurrentSubject();
    records::PlayerRecord& p = subject.player;
    // Outs pitched without a game pitched cannot be real.
    if (p.Pitching(1).Get(pl::Games) == 0) p.Pitching(1).Set(pl::OutsPitched, 0);
    const CorrectionList& list = ProgramCorrectionList(EntryListShape());
    list.Run("before-shutouts", subject);
    Repair1979Shutouts(p);
    list.Run("after-shutouts", subject);
  }
  FirstNameKeyedCorrectionPass();
  ApplyJoinedNameCorrections();
  SpacedNameCorrectionPass();
  if (CityPassDue()) ApplyCityNameCorrections();
}

bool ApplyCorrectionsToPlayer() {
  try {
    ApplyPlayerDataCorrections();
    return true;
  } catch (const std::exception&) {
    corrections::ReportChainFailure();
    return false;
  }
}

void EstimateEarlySeasonSplits(int club, int slot) {
  auto& managers = League().teams.ManagerTable;
  records::ManagerRecord& manager =
      managers.at(corrections::Checked(club, managers.size(), "team number out of range"));
  if (manager.Get(records::manager::EarlySplitsMarker) == corrections::kEarlySplitsMark) return;
  manager.Set(records::manager::EarlySplitsMarker, corrections::kEarlySplitsMark);
  auto& players = TeamLoader().GamePlayers.at(static_cast<std::size_t>(slot));
  for (int place = 1; place <= kRosterPlaceCount; ++place) {
    records::PlayerRecord& p = players.at(static_cast<std::size_t>(place));
    if (p.Get(records::player::TeamNumber) == club && p.Get(records::player::Year) <= 1920) EstimatePlayerSplits(p);
  }
}

bool ApplyCorrectionChainToTeam(int club, int slot, bool teamPreparedForGame) {
  TeamLoaderState& s = TeamLoader();
  // The two sides of the game being played keep their records as the game has them.
  if (Game().GameInProgress && teamPreparedForGame) return true;
  const corrections::lists::HeldListSource heldLists;
  // The chain's passes read their player through the selection.
  s.CurrentTeamNumber = club;
  s.TeamSlot = slot;
  try {
    for (s.PlayerIndex = 1; s.PlayerIndex <= kRosterPlaceCount; ++s.PlayerIndex) {
      if (corrections::CurrentPlayer().Get(records::player::TeamNumber) != club) continue;
      ApplyPlayerDataCorrections();
      corrections::CurrentExtra().Set(corrections::CorrectionsApplied, corrections::kCorrectionsAppliedMark);
    }
  } catch (const std::exception&) {
    corrections::ReportChainFailure();
    return false;
  }
  return true;
}

namespace {
const platform::StateResetRegistrar kStateReset{"correction globals", &corrections::ResetShared};
}  // namespace

}  // namespace halvar::league
