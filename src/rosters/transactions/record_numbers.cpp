// New player record numbers, with the 16-bit limit.
#include "rosters/transactions/record_numbers.h"

#include <algorithm>
#include <vector>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/files.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::rosters {

namespace player = records::player;
namespace team = records::team;

namespace {

std::filesystem::path PlayerFile() {
  return league::leaguefile::InFolder(league::League().folders.LeagueFolder, player::kFileName).host;
}

}  // namespace

// Scans the team table in memory, so roster entries set earlier in an unfinished change already
// count. An empty place holds 0, so a search for 0 finds the empty places: pass 1 or more.
bool OnSomeRoster(std::int64_t number) {
  const auto& table = league::League().teams.TeamTable;
  for (std::size_t t = 1; t < table.size(); ++t)
    for (std::size_t p = 1; p <= static_cast<std::size_t>(team::kRosterPlaces); ++p)
      if (table[t].Get(team::RosterRecordNumbers, p) == number) return true;
  return false;
}

NewRecordNumber TakeNewPlayerRecordNumber(const std::set<std::int64_t>& taken, PartRecord part, Reuse reuse) {
  const auto length = static_cast<std::uint64_t>(platform::FileLength(PlayerFile()));
  // Added before the whole-number division, this rounds a tail of a tenth or more up to a record.
  // Were a record 1000 bytes, 2100 bytes would give (2100 + 900) / 1000 = 3, and 2099 would give
  // 2.
  constexpr std::uint64_t kTenthUp = player::kRecordLength * 9 / 10;
  constexpr std::uint64_t kFifthUp = player::kRecordLength * 8 / 10;
  const auto count = static_cast<std::int64_t>(part == PartRecord::FromHalf    ? player::RecordCount(length)
                                               : part == PartRecord::FromFifth ? (length + kFifthUp) / player::kRecordLength
                                                                               : (length + kTenthUp) / player::kRecordLength);
  std::int64_t next = count + 1;
  while (taken.count(next)) ++next;
  // With 31999 records the next is 32000 and is returned at once; with 32000 it is 32001, and the
  // search for a reusable record comes first.
  if (next <= kReuseFrom || (reuse == Reuse::Never && next <= kLastRecordNumber)) return {next, ""};
  if (reuse == Reuse::Never) return {0, "The league's player file is full: a record number cannot pass 32767."};
  // A reused record must be on no roster, or two places would share it.
  platform::RecordFile file(PlayerFile(), player::kRecordLength);
  if (file.IsOpen()) {
    const std::int64_t last = std::min(count, kReuseFrom);
    constexpr std::int64_t kChunk = 512;
    std::vector<std::uint8_t> images(static_cast<std::size_t>(kChunk) * player::kRecordLength);
    for (std::int64_t first = 1; first <= last; first += kChunk) {
      // The last chunk is cut to what is left: for 32000 records it starts at 31745 and holds 256.
      const std::int64_t n = std::min(kChunk, last - first + 1);
      std::span<std::uint8_t> part(images.data(), static_cast<std::size_t>(n) * player::kRecordLength);
      // A failed read only ends the search; appending is still tried below.
      if (!file.ReadRange(first, part)) break;
      for (std::int64_t i = 0; i < n; ++i) {
        const std::size_t teamByte = static_cast<std::size_t>(i) * player::kRecordLength + player::TeamNumber.offset;
        const std::int64_t number = first + i;
        // The team byte is tested first, as the roster test walks every club.
        if (part[teamByte] == player::kNoTeam && !taken.count(number) && !OnSomeRoster(number)) return {number, ""};
      }
    }
  }
  // Nothing was reusable, so 32001 to 32767 are still given out by appending.
  if (next <= kLastRecordNumber) return {next, ""};
  return {0, "The league's player file is full: a record number cannot pass 32767 and no unattached record is free."};
}

}  // namespace halvar::rosters
