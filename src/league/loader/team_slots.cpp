// The one instance of the team loader's globals.
#include "league/loader/team_slots.h"

#include <algorithm>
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

// Zero bytes as long as the longest record image, to compare records with.
constexpr std::size_t kZeroBytes = 8192;
const unsigned char kZero[kZeroBytes]{};

// True when the bytes are all zero: reading a clean record costs less than
// writing it over.
bool AllZero(const unsigned char* bytes, std::size_t size) {
  for (std::size_t k = 0; k < size; k += kZeroBytes) {
    const std::size_t n = std::min(kZeroBytes, size - k);
    if (std::memcmp(bytes + k, kZero, n) != 0) return false;
  }
  return true;
}

// A table of record images back to default-built (all zero bytes): assigning a
// fresh table built it first and then copied it. A game's set-up clears four
// tables of both clubs, most of whose places the last club never filled, so
// only the records holding a byte are written.
template <class Record, std::size_t Places>
void ZeroTable(SlotTable<Record, Places>& table) {
  static_assert(std::is_trivially_copyable_v<Record> && sizeof(Record) == Record::kSize,
                "a record image is its bytes alone, zero when default-built");
  for (Record& record : table) {
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    if (!AllZero(bytes, sizeof(Record))) std::memset(bytes, 0, sizeof(Record));
  }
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
