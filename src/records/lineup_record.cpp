// Daily-lineup access across the manager and lineup records.
#include "records/lineup_record.h"

#include <stdexcept>

namespace halvar::records {
namespace {

// Where one entry's two bytes are: which record, and their offsets in it.
struct EntryPlace {
  // True selects the manager record's bytes, false the lineup record's. Both records count offsets
  // from their own byte 0, so the offsets below mean nothing without this flag.
  bool inManager;
  std::size_t player;
  std::size_t position;
};

EntryPlace Locate(int month, int day, int slot, int game) {
  // April 2, slot 1, game 1 is one month and one day into the grids: 747 + 1 + 8 = 756 for the
  // player and 5707 + 9 = 5716 for the position.
  if (month >= 3 && month <= 10)
    return {true, manager::DailyLineupPlayers.OffsetOf(month, day, slot, game),
            manager::DailyLineupPositions.OffsetOf(month, day, slot, game)};
  if (month >= 1 && month <= 2)
    return {false, lineup::EarlyDailyLineupPlayers.OffsetOf(month, day, slot, game),
            lineup::EarlyDailyLineupPositions.OffsetOf(month, day, slot, game)};
  if (month >= 11 && month <= 12)
    return {false, lineup::LateDailyLineupPlayers.OffsetOf(month, day, slot, game),
            lineup::LateDailyLineupPositions.OffsetOf(month, day, slot, game)};
  // Months such as 0 or 13 end here, before a caller has touched any record's bytes.
  throw std::out_of_range("daily lineup month out of range");
}

}  // namespace

bool IsDailyLineupEntry(int month, int day, int slot, int game) {
  // The month is tested on its own because no single grid spans the year. The fixed 3 is a month
  // this grid accepts, so its answer depends on day, slot and game alone, whose ranges are the
  // same in all three grids.
  return month >= 1 && month <= 12 && manager::DailyLineupGrid::Holds(3, day, slot, game);
}

DailyLineupEntry GetDailyLineupEntry(const ManagerRecord& manager, const LineupRecord& lineups, int month, int day,
                                     int slot, int game) {
  const EntryPlace p = Locate(month, day, slot, game);
  const std::uint8_t* bytes = p.inManager ? manager.bytes.data() : lineups.bytes.data();
  return {bytes[p.player], bytes[p.position]};
}

void SetDailyLineupEntry(ManagerRecord& manager, LineupRecord& lineups, int month, int day, int slot, int game,
                         DailyLineupEntry entry) {
  // Locate runs before the first write, so a month it rejects leaves both records unchanged.
  const EntryPlace p = Locate(month, day, slot, game);
  std::uint8_t* bytes = p.inManager ? manager.bytes.data() : lineups.bytes.data();
  bytes[p.player] = entry.player;
  bytes[p.position] = entry.position;
}

}  // namespace halvar::records
