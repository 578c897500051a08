#include "league/files/leader_lists.h"

#include <algorithm>

#include "platform/state_reset.h"

namespace halvar::league {

namespace {

LeaderListsState& Instance() {
  static LeaderListsState state;
  return state;
}

const platform::StateResetRegistrar kStateReset{"leader lists", &ResetLeaderLists};

}  // namespace

LeaderListsState& LeaderLists() { return Instance(); }

void ResetLeaderLists() { Instance() = LeaderListsState{}; }

int LeaderPlace(int kind, int record, int places) {
  if (kind < 0 || kind >= kLeaderListKinds || record <= 0) return 0;
  const auto& list = Instance().Leaders[static_cast<std::size_t>(kind)];
  for (int place = 1; place <= std::min(places, kLeaderListPlaces); ++place)
    if (list[static_cast<std::size_t>(place)] == record) return place;
  return 0;
}

}  // namespace halvar::league
