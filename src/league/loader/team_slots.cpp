// The one instance of the team loader's globals.
#include "league/loader/team_slots.h"

#include <cstring>
#include <memory>
#include <type_traits>

#include "platform/state_reset.h"

namespace halvar::league {

namespace {
std::unique_ptr<TeamLoaderState>& Instance() {
  static std::unique_ptr<TeamLoaderState> state = std::make_unique<TeamLoaderState>();
  return state;
}
}  // namespace

constinit TeamLoaderState* teamLoaderState = nullptr;

TeamLoaderState& MakeTeamLoader() {
  teamLoaderState = Instance().get();
  return *teamLoaderState;
}

void ResetTeamLoader() { platform::ResetInPlace(*Instance()); }

namespace {

// A table of record images back to default-built (all zero bytes) in one pass:
// assigning a fresh table built it first and then copied it, and a fill copies
// record by record; a game's set-up clears four tables of both clubs.
template <class Record, std::size_t Places>
void ZeroTable(SlotTable<Record, Places>& table) {
  static_assert(std::is_trivially_copyable_v<Record> && sizeof(Record) == Record::kSize,
                "a record image is its bytes alone, zero when default-built");
  std::memset(static_cast<void*>(table.data()), 0, sizeof(Record) * Places);
}

}  // namespace

void ClearTeamSlot(int slot) {
  if (slot < 0 || slot >= kPlayerSlots) return;
  TeamLoaderState& t = *Instance();
  const auto s = static_cast<std::size_t>(slot);
  ZeroTable(t.GamePlayers[s]);
  ZeroTable(t.GamePlayoffStats[s]);
  t.PlayerNicknames[s] = {};
  t.HotColdBatting[s].fill(1.0);
  t.HotColdPitching[s].fill(1.0);
  t.LoadedTeam[s] = 0;
  if (slot < kExtraSlots) {
    ZeroTable(t.GamePlayers2[s]);
    t.OutOfGame[s] = {};
    t.UnavailableToday[s] = {};
  }
  if (slot < static_cast<int>(t.PitchCountRecords.size())) ZeroTable(t.PitchCountRecords[s]);
}

namespace {
const platform::StateResetRegistrar kStateReset{"team loader and team slots", &ResetTeamLoader};
}  // namespace

}  // namespace halvar::league
