// The league's batting leaders: the top twenty in five categories, best
// first, by their entries in the player table (a record number, or past the
// file a combined entry), which the announcer reads for a batter's place
// among the leaders. Only the game's set-up fills them (never the opening
// page, a display): a watched game must draw as a headless one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "records/player_record.h"
#include "records/team_record.h"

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

// What the lists are ranked from: the player file's records (entry 0 unused)
// and the clubs by number.
struct LeaderListInput {
  std::span<const records::PlayerRecord> players;
  std::span<const records::TeamRecord> clubs;
  bool hideRealStats = false;
  int leagueChoice = 0;  // 0 both leagues, 1 or 2 one league's clubs only
  double seasonLengthFactor = 1;
  std::function<int(int year, int league)> eraSeasonGames;  // the real season's games
  bool headToHead = false;                                  // nothing is linked during one
};

// The lists as the opening page ranks its batter grid: the file's records with
// the linked scan's combined entries after them (a player's stints with
// several clubs of one league as one entry, numbered past the file, in place
// of the stints). A combined entry holds its place, but stands for no record
// a batter in a game has, so he is not named by it.
LeaderListsState BuildLeaderLists(const LeaderListInput& in);

// Fills the lists from the league's player file as it stands now; empty
// lists when it cannot be read. Run at every game's set-up, so both
// programs announce the same leaders for one league.
void FillLeaderListsFromLeague(const std::function<int(int year, int league)>& eraSeasonGames, bool headToHead);

// The place (1..`places`) of record number `record` in a list, 0 when it is not there.
int LeaderPlace(int kind, int record, int places);

}  // namespace halvar::league
