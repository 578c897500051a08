// The six box records: stated offsets, the manager kinds that move record 2's tail.
#include <gtest/gtest.h>

#include <cstdint>

#include "records/box_header_record.h"
#include "records/box_play_log_record.h"
#include "records/box_summary_record.h"
#include "records/box_team_record.h"

namespace halvar::records {
namespace {

namespace bs = box_summary;
namespace bh = box_header;

TEST(BoxRecords, TablesCoverTheirRecords) {
  // FirstGap gives the index of the first entry that does not start where the one before it ended,
  // so a result equal to the table's size means there is no gap.
  EXPECT_EQ(FirstGap(bs::kLayout), bs::kLayout.size());
  EXPECT_EQ(FirstGap(box_team::kLayout), box_team::kLayout.size());
  EXPECT_EQ(FirstGap(box_play_log::kLayout), box_play_log::kLayout.size());
  // A 2-byte start and 200 entries of 143 bytes: 2 + 143 * 200 = 28602.
  EXPECT_EQ(box_play_log::kPackedSize, 28602u);
  EXPECT_EQ(BoxSummaryRecord::kRecordLength, 30000u);
}

// The wanted offsets are written as base plus stride times steps, so a failure shows which part is
// off. Indexes count from 1, side 1 is the visitors and side 2 the home team. In the batting case,
// player 2 is one step and the second split skips 25 players for each of 2 sides, giving 12 * (1 +
// 50) bytes past 8259. Position tables may start later: right field, 9, is only two steps into
// ExtraGameBytesC.
TEST(BoxRecords, IndexedFieldsSitAtTheirStatedOffsets) {
  const struct {
    const char* what;
    std::size_t got;
    std::size_t want;
  } cases[] = {
      {"runs of inning 3, home", bs::RunsByInning.OffsetOf(3, 2), 4 + 2 + 50},
      {"box player 25 of the home side", bs::BoxPlayerRecordNumbers.OffsetOf(25, 2), 8159 + 2 * 49},
      {"batting vs right of player 2, visitors", bs::GameBatting.OffsetOf(2, 1, 2), 8259 + 12 * (1 + 50)},
      {"fielding in right field of player 1, home", bs::GameFielding.OffsetOf(1, 2, 9), 13009 + 7 * (25 + 50 * 8)},
      {"position text of place 100, home", bs::PositionTexts(100, 2).offset, 16778 + 6 * 199},
      {"bases-loaded RBI (18th count) of player 1", bs::GameSituationCounts.OffsetOf(1, 1, 18), 18870 + 50 * 17},
      {"the spare lines' mark, in the early record's filler", bs::SpareLinesMark.offset, 19770},
      {"spare line 15 of the home side", bs::SpareLines.OffsetOf(15, 2), 19773 + 159 * 29},
      {"the filler after the spare lines", bs::kSpareLinesEnd, 19773 + 159 * 30},
      {"right-field extra byte, player 1", bs::ExtraGameBytesC.OffsetOf(1, 1, 9), 27775 + 50 * 2},
      {"balls of the home side's 15th pitcher", bs::PitcherBalls.OffsetOf(15, 2), 29876 + 29},
      {"home-run note 10 of the home side", bh::HomeRunNoteTexts(2, 10).offset, 23152 + 70 * 19},
      {"poor plays in right field, player 25 home", bh::PoorPlaysByPosition.OffsetOf(25, 2, 9), 26895 + 449},
      {"scorecard cell of place 100, column 14", box_team::ScorecardCells(100, 14).offset, 20 * (99 + 1300)},
      {"play-log entry 200", box_play_log::Entries.OffsetOf(200), 2 + 143 * 199},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(BoxRecords, ManagerKindsMoveTheTailOfRecordTwo) {
  BoxHeaderRecord rec;
  // The kinds are set before any tail field, because Tail places a field according to the lengths
  // they have at that moment. Two one-letter kinds are the case with no shift.
  rec.SetManagerKinds("H", "C");
  EXPECT_EQ(rec.PackedSize(), 29962u);
  EXPECT_EQ(rec.TailShift(), 0);
  rec.Set(rec.Tail(bh::RecapMark), bh::kRecapPresent);
  rec.Set(rec.Tail(bh::GameHost), "Boston");
  EXPECT_EQ(rec.bytes[26894], bh::kRecapPresent);

  // An empty visitor kind pulls every later field one byte forward, the values with it.
  rec.SetManagerKinds("", "C");
  // One letter fewer than the unshifted case gives a shift of -1, so the recap mark goes from byte
  // 26894 to 26893. Fields must be asked for through Tail again after each change of kinds.
  EXPECT_EQ(rec.TailShift(), -1);
  EXPECT_EQ(rec.PackedSize(), 29961u);
  EXPECT_EQ(rec.bytes[26893], bh::kRecapPresent);
  EXPECT_EQ(rec.Get(rec.Tail(bh::RecapMark)), bh::kRecapPresent);
  EXPECT_EQ(rec.ManagerKind(1), "");
  EXPECT_EQ(rec.ManagerKind(2), "C");
  EXPECT_TRUE(rec.ManagerKindsFit());

  rec.SetManagerKinds("H", "C");
  EXPECT_EQ(rec.bytes[26894], bh::kRecapPresent);
  // The tail has moved forward and back by now, and the host's name must have survived both moves.
  // Only six letters are compared, as a text field is padded with blanks to its width.
  EXPECT_EQ(rec.Get(rec.Tail(bh::GameHost)).substr(0, 6), "Boston");
}

TEST(BoxRecords, LengthsThatRunPastTheSlotAreNotTrusted) {
  BoxHeaderRecord rec;
  rec.SetManagerKinds("H", "C");
  // The length is written straight into the bytes, as no text given to SetManagerKinds could have
  // a negative one. Both a length too large and one below zero must be turned down.
  StoreLE<std::int16_t>(rec.bytes.data() + bh::kManagerKindsOffset, std::int16_t{5000});
  EXPECT_FALSE(rec.ManagerKindsFit());
  StoreLE<std::int16_t>(rec.bytes.data() + bh::kManagerKindsOffset, std::int16_t{-3});
  EXPECT_FALSE(rec.ManagerKindsFit());
}

}  // namespace
}  // namespace halvar::records
