// The one instance of the team loader's globals.
#include "league/files/team_slots.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/state_reset.h"

namespace halvar::league {

namespace {
std::unique_ptr<TeamLoaderState>& Instance() {
  static std::unique_ptr<TeamLoaderState> state = std::make_unique<TeamLoaderState>();
  return state;
}
}  // namespace

// Null before any start-up initialiser runs, so a `TeamLoader()` call from one of those still
// makes the state first.
constinit TeamLoaderState* teamLoaderState = nullptr;

TeamLoaderState& MakeTeamLoader() {
  teamLoaderState = Instance().get();
  return *teamLoaderState;
}

// The state is reset where it stands, because `teamLoaderState` keeps pointing at it.
void ResetTeamLoader() { platform::ResetInPlace(*Instance()); }

namespace {
// A posting watches a few tables at most.
struct SlotWatches {
  static constexpr std::size_t kMost = 8;
  std::array<std::pair<const void*, SlotKeeper*>, kMost> watched{};
  std::size_t count = 0;
};
SlotWatches& Watches() {
  static SlotWatches watches;
  return watches;
}
}  // namespace

// A table has at most one entry: watching it again replaces its keeper, even when the list is
// full. A ninth different table throws.
void WatchSlotTable(const void* table, SlotKeeper* keeper) {
  SlotWatches& w = Watches();
  for (std::size_t i = 0; i < w.count; ++i)
    if (w.watched[i].first == table) {
      w.watched[i].second = keeper;
      return;
    }
  if (w.count == SlotWatches::kMost) throw std::length_error("too many slot tables watched");
  w.watched[w.count++] = {table, keeper};
}

// The keeper must match too, so one already replaced cannot end its successor's watch.
void StopWatchingSlotTable(const void* table, const SlotKeeper* keeper) {
  SlotWatches& w = Watches();
  for (std::size_t i = 0; i < w.count; ++i)
    if (w.watched[i].first == table && w.watched[i].second == keeper) {
      // The last entry fills the gap, as order does not matter: with three watched, removing entry
      // 0 moves entry 2 there and leaves two.
      w.watched[i] = w.watched[--w.count];
      return;
    }
}

SlotKeeper* KeeperOfSlotTable(const void* table) {
  const SlotWatches& w = Watches();
  for (std::size_t i = 0; i < w.count; ++i)
    if (w.watched[i].first == table) return w.watched[i].second;
  return nullptr;
}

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
  // Slot 4 has no extras or availability rows, so it skips these; the pitch counts, also four
  // slots long, check their own size.
  if (slot < kExtraSlots) {
    t.GamePlayers2[s].Clear();
    t.OutOfGame[s] = {};
    t.UnavailableToday[s] = {};
  }
  if (slot < static_cast<int>(t.PitchCountRecords.size())) t.PitchCountRecords[s].Clear();
}

namespace {
const platform::StateResetRegistrar kStateReset{"team loader and team slots", &ResetTeamLoader};
// Drops the watches without calling their keepers, so nothing is put back.
const platform::StateResetRegistrar kStateReset2{"watched slot tables", [] { Watches() = SlotWatches{}; }};
}  // namespace

}  // namespace halvar::league
