// A box's lines, one per player who took part: the summary keeps 25 a side,
// and a game of more players keeps the 26th and later in the summary's spare
// block. In memory those are lines 1 on of a summary and header of their own,
// so a line is read the same wherever it lies.
#pragma once

#include "records/box_header_record.h"
#include "records/box_summary_record.h"
#include "season/box/box_state.h"

namespace halvar::season {

inline constexpr int kBoxLinesPerSide = records::box_file::kBoxPlayers + records::box_summary::kSpareLinesPerSide;

// Where a line lies: the records that hold it and its number there. Empty
// (no records) for a line the box does not keep.
struct BoxLineAt {
  const records::BoxSummaryRecord* summary = nullptr;
  const records::BoxHeaderRecord* header = nullptr;
  int n = 0;
  explicit operator bool() const { return summary != nullptr; }
};

// Line `n` (1 to kBoxLinesPerSide) of `side` in `box`.
BoxLineAt BoxLine(const BoxState& box, int side, int n);

// The spare lines written in `box`'s summary: the counts of each side.
int SpareLineCount(const records::BoxSummaryRecord& summary, int side);

// Packs lines 1 to `counts[side]` of `from` (a summary and header the writer
// filled as if they were lines 1 on) into `into`'s spare block, marked; with
// no line on either side the block is left as it is.
void PackSpareLines(const records::BoxSummaryRecord& from, const records::BoxHeaderRecord& fromHeader,
                    const int (&counts)[3], records::BoxSummaryRecord& into);

// Spreads the spare block of `box.BoxSummary` into `box.SpareSummary` and
// `box.SpareHeader` (copies of the box's own records, every line emptied
// first): after each read or take of a box.
void UnpackSpareLines(BoxState& box);

}  // namespace halvar::season
