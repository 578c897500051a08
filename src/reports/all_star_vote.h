// The all-star voting: a vote total for every eligible player from his replay
// figures, his club's wins and his age; the ten leading vote-getters of each
// position (the designated hitter a tenth); the voting report's lines.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::reports {

inline constexpr int kAllStarPositions = 10;  // 1 P .. 9 RF, 10 DH
inline constexpr int kAllStarRanks = 10;

struct AllStarVote {
  std::vector<long long> votes;  // by player index; 0 for those not voted for
  // top[position][rank]: the player index, 0 when the rank is empty (index 0 of each unused).
  std::array<std::array<int, kAllStarRanks + 1>, kAllStarPositions + 1> top{};
  int Leader(int position) const { return top[static_cast<std::size_t>(position)][1]; }
  long long VotesOf(int player) const {
    return player > 0 && static_cast<std::size_t>(player) < votes.size() ? votes[static_cast<std::size_t>(player)] : 0;
  }
  // The rank-1 catcher to right fielder with the most votes (the earlier
  // position among equals), 0 when none has a vote.
  int MostValuable() const;
};

struct AllStarScope {
  std::array<bool, 81> teamIncluded{};   // clubs 1..80
  std::array<bool, 3> leagueIncluded{};  // all-star leagues 1 (clubs 1..40) and 2 (41..80)
};

// Every entry 1.. of `players` is considered; `clubs` by club number 0..80 at least.
AllStarVote ComputeAllStarVote(std::span<const records::PlayerRecord> players,
                               std::span<const records::TeamRecord> clubs, const AllStarScope& scope);

// The report "QVT.txt" as lines: the MVP and leading pitcher, then each
// position's ten with their totals; `positions` 9 or 10.
// `positionNames` by position 1..10 (the full names).
std::vector<std::string> AllStarVotingLines(const AllStarVote& vote, std::span<const records::PlayerRecord> players,
                                            std::span<const records::TeamRecord> clubs,
                                            std::span<const std::string> positionNames, int positions);

}  // namespace halvar::reports
