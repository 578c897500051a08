// The one instance of the team loader's globals.
#include "league/loader/team_slots.h"

#include <memory>

#include "platform/state_reset.h"

namespace halvar::league {

namespace {
// Built on the first call, so a caller that runs during static initialisation finds it whatever
// order the files initialise in.
std::unique_ptr<TeamLoaderState>& Instance() {
  static std::unique_ptr<TeamLoaderState> state = std::make_unique<TeamLoaderState>();
  return state;
}
}  // namespace

// Null until `MakeTeamLoader` runs; the functions below go through `Instance` and do not need it
// set.
constinit TeamLoaderState* teamLoaderState = nullptr;

TeamLoaderState& MakeTeamLoader() {
  teamLoaderState = Instance().get();
  return *teamLoaderState;
}

// Resets the object and not its owner, so the address held in `teamLoaderState` stays valid.
void ResetTeamLoader() { platform::ResetInPlace(*Instance()); }

void ClearTeamSlot(int slot) {
  if (slot < 0 || slot >= kPlayerSlots) return;
  TeamLoaderState& t = *Instance();
  const auto s = static_cast<std::size_t>(slot);
  t.GamePlayers[s].Clear();
  t.GamePlayoffStats[s].Clear();
  t.PlayerNicknames[s] = {};
  t.HotColdBatting[s].fill(1.0);
  t.HotColdPitching[s].fill(1.0);
  t.LoadedTeam[s] = 0;
  // The tables cover different numbers of slots, so a slot beyond a shorter table skips it instead
  // of indexing past its end.
  if (slot < kExtraSlots) {
    t.GamePlayers2[s].Clear();
    t.OutOfGame[s] = {};
    t.UnavailableToday[s] = {};
  }
  if (slot < static_cast<int>(t.PitchCountRecords.size())) t.PitchCountRecords[s].Clear();
}

namespace {
const platform::StateResetRegistrar kStateReset{"team loader and team slots", &ResetTeamLoader};
}  // namespace

}  // namespace halvar::league
