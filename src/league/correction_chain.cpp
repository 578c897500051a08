// The correction chain's entry, its shared helpers and the team load's calls
// around it.
#include <stdexcept>

#include "league/corrections.h"
#include "league/league_state.h"
#include "league/team_slots.h"
#include "platform/basic.h"

namespace halvar::league {

namespace corrections {

namespace {
// Finds the loaded records of the player and club that the team loader currently points at, and
// runs the correction passes over them. `TeamSlot`, `PlayerIndex` and `CurrentTeamNumber` in the
// loader state pick the record, so they must be set before a lookup or a pass is called. `Checked`
// refuses a negative index before the cast to unsigned, and one equal to the table size, with
// std::out_of_range. The name helpers build comparison keys from the record without changing it.
std::size_t Checked(std::int32_t index, std::size_t size, const char* what) {
  if (index < 0 || static_cast<std::size_t>(index) >= size) throw std::out_of_range(what);
  return static_cast<std::size_t>(index);
}
}  // namespace

// The slot is checked before the place in it. The result refers into the loader's own table, so a
// write through it changes the loaded roster.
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

// Throws, through `CurrentExtra`, when the slot has no extra records.
bool CorrectionsNotYetApplied() { return CurrentExtra().Get(CorrectionsApplied) != kCorrectionsAppliedMark; }

std::string JoinedExact(const records::PlayerRecord& p) {
  return platform::Trim(p.Get(records::player::FirstName)) + platform::Trim(p.Get(records::player::LastName));
}
std::string JoinedCapitals(const records::PlayerRecord& p) { return platform::UCase(JoinedExact(p)); }
std::string SpacedExact(const records::PlayerRecord& p) {
  return platform::Trim(p.Get(records::player::FirstName)) + " " + platform::Trim(p.Get(records::player::LastName));
}
std::string SpacedCapitals(const records::PlayerRecord& p) { return platform::UCase(SpacedExact(p)); }
std::string TrimmedCity(const records::TeamRecord& team) { return platform::Trim(team.Get(records::team::City)); }

// Built at the first call, so code that runs during program start can use it too.
CorrectionGlobals& Shared() {
  static CorrectionGlobals globals;
  return globals;
}
void ResetShared() { Shared() = CorrectionGlobals{}; }

}  // namespace corrections

// The passes run in this order on the same records, so a later pass sees what an earlier one
// wrote.
void ApplyPlayerDataCorrections() {
  FirstNameKeyedCorrectionPass();
  ApplyJoinedNameCorrections();
  SpacedNameCorrectionPass();
}

void EstimateEarlySeasonSplits() {}
void ApplyCorrectionChainToTeam(bool) {}

}  // namespace halvar::league
