// Records 3 (visitors) and 4 (home) of a box file: the side's scorecard cells
// and its pitchers' entry and exit texts (29200 bytes packed in the
// 30000-byte slot; the rest of the slot travels back unchanged).
#pragma once

#include <array>

#include "records/box_summary_record.h"
#include "records/codec.h"
#include "records/grid.h"

namespace halvar::records {

namespace box_team {
inline constexpr std::size_t kSize = box_file::kRecordLength;
inline constexpr std::size_t kPackedSize = 29200;

// Element (p, column): the scoring notation of roster place p's column-th plate appearance.
inline constexpr TextGridAt<20, Dim{1, 100}, Dim{1, 14}> ScorecardCells{0};
inline constexpr TextArrayAt<6, 100, 1> PitcherInTexts{28000};   // "AB1-1": when he came in
inline constexpr TextArrayAt<6, 100, 1> PitcherOutTexts{28600};  // and went out; "End" for the last

inline constexpr std::array kLayout = {
    Spec("ScorecardCells", ScorecardCells),
    Spec("PitcherInTexts", PitcherInTexts),
    Spec("PitcherOutTexts", PitcherOutTexts),
    Reserved(kPackedSize, kSize - kPackedSize),  // the slot behind the packed record
};
static_assert(Contiguous(kLayout, kSize));
}  // namespace box_team

struct BoxTeamRecord : Image<box_team::kSize> {
  static constexpr std::size_t kRecordLength = box_file::kRecordLength;
};

}  // namespace halvar::records
