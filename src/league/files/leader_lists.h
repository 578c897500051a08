// The league's batting leaders: the record numbers of the top twenty in five
// categories, best first, which the announcer reads for a batter's place
// among the leaders. Only a fill owned by the game may set them (never the
// opening page, a display): a watched game must draw as a headless one.
#pragma once

#include <array>
#include <cstdint>

namespace halvar::league {

inline constexpr int kLeaderListPlaces = 20;

enum LeaderListKind : int { kAverageLeaders = 0, kHomeRunLeaders, kRbiLeaders, kDoublesLeaders, kTriplesLeaders };
inline constexpr int kLeaderListKinds = 5;

struct LeaderListsState {
  // [kind][place 1..20]; 0 for an empty place.
  std::array<std::array<std::int32_t, kLeaderListPlaces + 1>, kLeaderListKinds> Leaders{};
};

LeaderListsState& LeaderLists();
void ResetLeaderLists();

// The place (1..`places`) of record number `record` in a list, 0 when it is not there.
int LeaderPlace(int kind, int record, int places);

}  // namespace halvar::league
