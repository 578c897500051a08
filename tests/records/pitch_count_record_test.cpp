// The pitch-count record: the calendar's date offsets and a round trip through "BBPitchCounts".
#include "records/pitch_count_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "platform/files.h"
#include "support/temp_drive.h"

namespace halvar::records {
namespace {

namespace pc = pitch_count;

TEST(PitchCountRecord, FieldTableCoversTheImage) {
  EXPECT_EQ(PitchCountRecord::kSize, 400u);
  EXPECT_EQ(FirstGap(pc::kLayout), pc::kLayout.size());
}

TEST(PitchCountRecord, DatesMapMonthFastest) {
  // The offset is (month - 1) + 12 * (day - 1), so April 15 is 3 + 168 = 171. Each month has 31
  // cells, which makes 372 bytes with December 31 as the last.
  const struct {
    int month, day;
    std::size_t offset;
  } cases[] = {{1, 1, 0}, {2, 1, 1}, {12, 1, 11}, {1, 2, 12}, {4, 15, 3 + 12 * 14}, {12, 31, 371}};
  for (const auto& c : cases) EXPECT_EQ(pc::PitchesByDate.OffsetOf(c.month, c.day), c.offset) << c.month << "/" << c.day;
  // Without the range check, month 13 on day 1 would give offset 12, which is the cell for January
  // 2.
  EXPECT_THROW(pc::PitchesByDate.OffsetOf(13, 1), std::out_of_range);
  EXPECT_THROW(pc::PitchesByDate.OffsetOf(1, 32), std::out_of_range);
}

TEST(PitchCountRecord, RoundTrip) {
  PitchCountRecord rec;
  rec.Set(pc::PitchesByDate(12, 31), 104);
  rec.Set(pc::PitchesByDate(1, 1), 7);
  rec.Set(pc::CalendarMark, 99);
  rec.Set(pc::ReservedText, "kept");
  EXPECT_EQ(rec.bytes[371], 104);
  EXPECT_EQ(rec.bytes[0], 7);
  // The mark directly follows the last date cell at 371, and the reserved text starts one byte
  // later.
  EXPECT_EQ(rec.bytes[372], 99);
  EXPECT_EQ(rec.bytes[373], 'k');
  halvar::testing::TempDrive drive;
  platform::RecordFile file(drive.Root() / "BBPitchCounts", PitchCountRecord::kRecordLength);
  ASSERT_TRUE(file.Write(2, rec.span()));
  // The image fills its whole 400-byte slot, so writing record 2 brings the file to exactly two
  // slots.
  EXPECT_EQ(platform::FileLength(drive.Root() / "BBPitchCounts"), 800u);
  PitchCountRecord back;
  ASSERT_TRUE(file.Read(2, back.span()));
  EXPECT_EQ(back, rec);
}

}  // namespace
}  // namespace halvar::records
