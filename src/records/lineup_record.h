// A team's lineup store: record N + 80 of "BBManager" (team N), and record 2
// of a manager file (".MAN"); with the daily-lineup access across both records.
#pragma once

#include <array>
#include <cstdint>

#include "records/codec.h"
#include "records/grid.h"
#include "records/manager_record.h"

namespace halvar::records {

// 19315 bytes of fields in a 20000-byte slot.
struct LineupRecord : Image<19315> {
  static constexpr std::size_t kRecordLength = 20000;
};

namespace lineup {

inline constexpr int kSavedLineups = 10;      // 1 to 5 against left-handed starters, 6 to 10 against right
inline constexpr int kOpposingPitchers = 1000;

using PlayerBytes = ArrayAt<std::uint8_t, manager::kPlayers, 1>;
using EarlyDailyLineupGrid = GridAt<std::uint8_t, Dim{1, 2}, Dim{1, 31}, Dim{1, 10}, Dim{1, 2}>;
using LateDailyLineupGrid = GridAt<std::uint8_t, Dim{11, 12}, Dim{1, 31}, Dim{1, 10}, Dim{1, 2}>;

inline constexpr PlayerBytes ExportLimitVsLeftHitters{0};
inline constexpr PlayerBytes ExportLimitVsRightHitters{100};
inline constexpr PlayerBytes ExportGamesTarget{500};
inline constexpr PlayerBytes ExportGamesStartedTarget{600};
inline constexpr At<std::uint8_t> ExportTargetsMarker{700};
inline constexpr ArrayAt<std::int16_t, manager::kPlayers, 1> ExportAtBatsTarget{701};
inline constexpr PlayerBytes ExportInningsTarget{901};
inline constexpr At<std::uint8_t> UsageFlagsMarker{1001};
inline constexpr PlayerBytes ExportAlwaysActiveIfAvailable{1002};
inline constexpr PlayerBytes ExportOnlyInEmergency{1102};
inline constexpr At<std::int16_t> DailyLineupMarker{1202};
inline constexpr EarlyDailyLineupGrid EarlyDailyLineupPlayers{1204};
inline constexpr EarlyDailyLineupGrid EarlyDailyLineupPositions{2444};
inline constexpr LateDailyLineupGrid LateDailyLineupPlayers{3684};
inline constexpr LateDailyLineupGrid LateDailyLineupPositions{4924};
inline constexpr At<std::uint8_t> LineupNamesMarker{6164};
inline constexpr TextArrayAt<15, kSavedLineups, 1> LineupNames{6165};
inline constexpr ArrayAt<std::int16_t, kOpposingPitchers, 1> OpposingPitchers{6315};
inline constexpr ArrayAt<std::uint8_t, kOpposingPitchers, 1> LineupVsPitcher{8315};

inline constexpr std::array kLayout = {
    Spec("ExportLimitVsLeftHitters", ExportLimitVsLeftHitters),
    Spec("ExportLimitVsRightHitters", ExportLimitVsRightHitters),
    Reserved(200, 300),  // Reserved1
    Spec("ExportGamesTarget", ExportGamesTarget),
    Spec("ExportGamesStartedTarget", ExportGamesStartedTarget),
    Spec("ExportTargetsMarker", ExportTargetsMarker),
    Spec("ExportAtBatsTarget", ExportAtBatsTarget),
    Spec("ExportInningsTarget", ExportInningsTarget),
    Spec("UsageFlagsMarker", UsageFlagsMarker),
    Spec("ExportAlwaysActiveIfAvailable", ExportAlwaysActiveIfAvailable),
    Spec("ExportOnlyInEmergency", ExportOnlyInEmergency),
    Spec("DailyLineupMarker", DailyLineupMarker),
    Spec("EarlyDailyLineupPlayers", EarlyDailyLineupPlayers),
    Spec("EarlyDailyLineupPositions", EarlyDailyLineupPositions),
    Spec("LateDailyLineupPlayers", LateDailyLineupPlayers),
    Spec("LateDailyLineupPositions", LateDailyLineupPositions),
    Spec("LineupNamesMarker", LineupNamesMarker),
    Spec("LineupNames", LineupNames),
    Spec("OpposingPitchers", OpposingPitchers),
    Spec("LineupVsPitcher", LineupVsPitcher),
    Reserved(9315, 10000),  // ReservedText
};
static_assert(Contiguous(kLayout, LineupRecord::kSize));

// The innings target as the one-byte export holds it: above 255 is 255, and a
// damaged negative target exports as 0 rather than wrapping.
constexpr std::uint8_t ExportedInningsTarget(int innings) {
  return static_cast<std::uint8_t>(innings < 0 ? 0 : innings > 255 ? 255 : innings);
}

// True for a stored `LineupVsPitcher` value that names a saved lineup (1 to 10).
constexpr bool IsSavedLineupChoice(int value) { return value >= 1 && value <= kSavedLineups; }

}  // namespace lineup

// --- daily lineups --------------------------------------------------------------
//
// Entry (month, day, batting slot, game of the day) holds a roster place (1 to
// 100) and a fielding position (1 = pitcher); 0 means no entry. March to
// October live in the manager record, the other months in the lineup record.

struct DailyLineupEntry {
  std::uint8_t player = 0;
  std::uint8_t position = 0;
  bool operator==(const DailyLineupEntry&) const = default;
};

// True when every subscript is in range: month 1-12, day 1-31, slot 1-10, game 1-2.
bool IsDailyLineupEntry(int month, int day, int slot, int game);

// The entry of a date; throws std::out_of_range for a subscript out of range.
DailyLineupEntry GetDailyLineupEntry(const ManagerRecord& manager, const LineupRecord& lineups, int month, int day,
                                     int slot, int game);
// Stores the entry in whichever record holds its month; the other is untouched.
void SetDailyLineupEntry(ManagerRecord& manager, LineupRecord& lineups, int month, int day, int slot, int game,
                         DailyLineupEntry entry);

}  // namespace halvar::records
