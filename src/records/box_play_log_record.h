// Records 5 and 6 of a box file: the play log, entries 1 to 200 in record 5
// and 201 to 400 in record 6, each the image of one log entry (28602 bytes
// packed in the 30000-byte slot; the rest of the slot travels back unchanged).
#pragma once

#include <array>
#include <cstdint>

#include "records/box_summary_record.h"
#include "records/codec.h"
#include "records/grid.h"

namespace halvar::records {

// One play-log entry, offsets within it.
namespace box_play_log_entry {
inline constexpr std::size_t kSize = 143;
inline constexpr At<std::uint8_t> Inning{2};  // 99 a separator, 0 or 199 a note without a situation
inline constexpr At<std::uint8_t> Balls{3};
inline constexpr At<std::uint8_t> Strikes{4};  // kLineupChangeStrikes in a lineup change's entry
inline constexpr At<std::uint8_t> Outs{5};
inline constexpr At<std::uint8_t> Batter{6};
inline constexpr At<std::uint8_t> BattingSide{7};
inline constexpr At<std::uint8_t> VisitorRuns{8};  // before the play
inline constexpr At<std::uint8_t> HomeRuns{9};
inline constexpr TextAt<3> Bases{10};  // "-" when empty
inline constexpr TextAt<120> Description{13};

// A lineup change's entry has no count, bases or score of its own: it is
// marked by this many strikes.
inline constexpr std::uint8_t kLineupChangeStrikes = 199;

inline constexpr std::array kLayout = {
    Reserved(0, 2),
    Spec("Inning", Inning),
    Spec("Balls", Balls),
    Spec("Strikes", Strikes),
    Spec("Outs", Outs),
    Spec("Batter", Batter),
    Spec("BattingSide", BattingSide),
    Spec("VisitorRuns", VisitorRuns),
    Spec("HomeRuns", HomeRuns),
    Spec("Bases", Bases),
    Spec("Description", Description),
    Reserved(133, 10),
};
static_assert(Contiguous(kLayout, kSize));
}  // namespace box_play_log_entry

namespace box_play_log {
inline constexpr std::size_t kSize = box_file::kRecordLength;
inline constexpr int kEntriesPerRecord = 200;
inline constexpr std::size_t kPackedSize = 2 + kEntriesPerRecord * box_play_log_entry::kSize;  // 28602

// The log's entry count in record 5; record 6 carries nothing meaningful here.
inline constexpr At<std::int16_t> EntryCount{0};
inline constexpr BlockGridAt<box_play_log_entry::kSize, Dim{1, kEntriesPerRecord}> Entries{2};

inline constexpr std::array kLayout = {
    Spec("EntryCount", EntryCount),
    Spec("Entries", Entries),
    Reserved(kPackedSize, kSize - kPackedSize),  // the slot behind the packed record
};
static_assert(Contiguous(kLayout, kSize));
}  // namespace box_play_log

// A saved game in progress keeps, in the slots behind the two packed play-log
// records, where its random stream stood and the name of its film; a box of a
// finished game leaves them zero. The stream's 312 words go half in each.
namespace saved_game_spare {
inline constexpr std::uint8_t kPresent = 151;
inline constexpr int kWordsPerRecord = 156;
inline constexpr std::size_t kStart = box_play_log::kPackedSize;
inline constexpr At<std::uint8_t> Mark{kStart};            // kPresent in both records
inline constexpr At<std::uint8_t> Finished{kStart + 1};    // record 5: 1 once the game is over
inline constexpr TextAt<80> FilmFileName{kStart + 2};      // record 5
inline constexpr At<std::int32_t> NextValue{kStart + 82};  // record 5
inline constexpr At<std::uint64_t> DrawsTaken{kStart + 86};  // record 5
inline constexpr At<std::uint8_t> StateKept{kStart + 1};   // record 6: 1 when the save's state file was written with it
inline constexpr std::size_t kWordsStart = kStart + 94;    // the record's half of the words
inline constexpr std::size_t kEnd = kWordsStart + 8 * kWordsPerRecord;
static_assert(kEnd <= box_play_log::kSize);
}  // namespace saved_game_spare

struct BoxPlayLogRecord : Image<box_play_log::kSize> {
  static constexpr std::size_t kRecordLength = box_file::kRecordLength;

  // Entry k (1 to 200) of this record.
  View Entry(int k) { return view().Sub(box_play_log::Entries.OffsetOf(k)); }
  ConstView Entry(int k) const { return view().Sub(box_play_log::Entries.OffsetOf(k)); }
};

}  // namespace halvar::records
