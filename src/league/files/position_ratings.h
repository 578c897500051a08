// Range ratings and expected fielding averages of a loaded player at every
// position, kept by position, team slot and player beside the team slots.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "records/player_record.h"

namespace halvar::league {

inline constexpr int kPositions = 9;        // 1 P, 2 C, 3 1B, 4 2B, 5 3B, 6 SS, 7 LF, 8 CF, 9 RF
inline constexpr int kRatingSlots = 4;      // team slots 0 to 3
inline constexpr int kRatingPlayers = 102;  // players 0 to 101

struct PositionRatingState {
  // [position 0..9][team slot 0..3][player 0..101]
  std::array<std::array<std::array<std::int32_t, kRatingPlayers>, kRatingSlots>, kPositions + 1> PositionRangeRatings{};
  std::array<std::array<std::array<double, kRatingPlayers>, kRatingSlots>, kPositions + 1> PositionFieldingValues{};
};

// The one instance for the run.
PositionRatingState& PositionRatings();
void ResetPositionRatings();

// The range rating at `position` (0 to 9) of `player` of team slot `slot`;
// 0 for a slot or player the table does not hold.
inline int RangeRatingOf(int position, int slot, int player) {
  if (slot < 0 || slot >= kRatingSlots || player < 0 || player >= kRatingPlayers) return 0;
  return PositionRatings().PositionRangeRatings[static_cast<std::size_t>(position)][static_cast<std::size_t>(slot)]
                                               [static_cast<std::size_t>(player)];
}

// What the ratings are built from: the player's range ratings and his real
// fielding line at each position (index 1 to 9), and his real season.
struct PositionRatingInput {
  std::array<int, kPositions + 1> range{};
  std::array<int, kPositions + 1> games{};
  std::array<int, kPositions + 1> putouts{};
  std::array<int, kPositions + 1> assists{};
  std::array<int, kPositions + 1> errors{};
  int year = 0;
};

struct PositionRatingResult {
  std::array<std::int32_t, kPositions + 1> range{};
  std::array<double, kPositions + 1> fielding{};
};

// The ratings at positions 1 to 9. `leagueErrors` is the era table's errors rate
// of league 1 in the player's season; `fieldingPosition` the position he is
// being put at (0 for none).
PositionRatingResult ComputePositionRatings(const PositionRatingInput& input, double leagueErrors,
                                            bool outfieldersOutOfPosition, int fieldingPosition);

// The ratings by position and the real (set 1) fielding lines of a player record.
PositionRatingInput PositionRatingInputOf(const records::PlayerRecord& player);

// The era table's errors rate of league 1 for a player's season (2013 stands in
// for a season outside 1876 to 2050).
double LeagueErrorsForSeason(int year);

// The ratings SetPlayerPositionRatings gives `player`, worked out afresh from
// his record, the era table and the league's rules, with nothing kept.
PositionRatingResult FreshPositionRatings(const records::PlayerRecord& player);

// Fills positions 1 to 9 of both tables for player `place` (1 to 100) of team
// slot `slot` (1 to 3), from his record in `GamePlayers`, the era table, the
// league's outfielders rule and `FieldingPosition`; any other slot or player
// writes nothing.
void SetPlayerPositionRatings(int slot, int place);

}  // namespace halvar::league
