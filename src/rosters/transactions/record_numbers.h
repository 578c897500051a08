// The one rule for a new player record's number in "BBPLAYER", for every
// command that makes one (create, copy, release, trade).
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace halvar::rosters {

// Record numbers are 16-bit: 32767 is the last a roster place can name. Past
// this many records a new player reuses an unattached record first.
inline constexpr std::int64_t kLastRecordNumber = 32767;
inline constexpr std::int64_t kReuseFrom = 32000;

struct NewRecordNumber {
  std::int64_t number = 0;  // 0 when refused
  std::string refusal;      // why, in the system's words
};

// How a last part record of "BBPLAYER" counts: from half a record on (a
// created, copied or released player), from a fifth on (an imported one), or
// from a tenth on (a traded one, or one released among several).
enum class PartRecord { FromHalf, FromFifth, FromTenth };

// Whether a new record may take over an unattached one past 32000 records
// (a trade, a create, a copy, a single release) or is always appended.
enum class Reuse { Unattached, Never };

// One past the records of "BBPLAYER" (a part record counted as `part` says),
// at least 1. Past 32000 records, unless `reuse` is Never, the first record of
// team 0 that no club's roster names (nor `taken`) is reused; with none, a
// number above 32767 is refused.
NewRecordNumber TakeNewPlayerRecordNumber(const std::set<std::int64_t>& taken = {},
                                          PartRecord part = PartRecord::FromHalf, Reuse reuse = Reuse::Unattached);

// Whether some club of the team table names `number` in a roster place.
bool OnSomeRoster(std::int64_t number);

}  // namespace halvar::rosters
