// The linked-player scan: a player who changed clubs within a league keeps a
// record per stint; each pair of stints gets one combined entry in memory
// holding both stints' replay figures, and both stints are flagged so that
// leader lists show the combined entry in their place. No file changes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::league {

struct LinkedPlayers {
  // By entry 0 .. the table's new size − 1 (entry 0 unused).
  std::vector<std::uint8_t> flags;   // 1: one stint of a linked pair
  std::vector<std::string> labels;   // a combined entry's "AAA-BBB" (or "---"); empty otherwise
  int firstCombined = 0;             // the first appended entry; the table's old count + 1
  std::vector<int> copiedFrom;       // by appended entry − firstCombined: the stint it was copied from
};

// Leagues of this many players or more get no linked-player scan.
inline constexpr int kLinkedScanBelow = 2000;

// Scans entries 1 .. players.size() − 1 of `players` and appends the combined
// entries to it; `clubs` by club number 0..80 at least. A pair whose sums
// would not fit a field of the record is left uncombined (its stints stay
// flagged), as is one past the games and runs guards. During a head-to-head
// game nothing is linked.
LinkedPlayers ScanComboPlayers(std::vector<records::PlayerRecord>& players,
                               std::span<const records::TeamRecord> clubs, bool headToHead);

// The linking group of a team number: 1 for 1..40 and 101..140, 2 for 41..80
// and 141..180, 0 for every other (free agents, no club).
int LinkGroup(int teamNumber);

}  // namespace halvar::league
