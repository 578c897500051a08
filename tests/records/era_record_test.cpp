// The era record's file image: stated offsets, record numbers and a round trip.
#include "records/era_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/files.h"
#include "support/temp_drive.h"

namespace halvar::records {
namespace {

TEST(EraRecord, FieldsSitAtTheirStatedOffsets) {
  EXPECT_EQ(EraRecord::kSize, 184u);
  EraRecord r;
  r.Set(era::LeagueName, "National");
  r.Set(era::Games, 154);
  r.Set(era::Hits, 265.0);
  r.Set(era::Errors, 18.5);
  r.Set(era::SluggingPercentage, 0.381);
  // Copying with memcpy reads the eight bytes as the host's own double and needs no alignment of
  // the byte array.
  auto doubleAt = [&](std::size_t offset) {
    double v;
    std::memcpy(&v, r.bytes.data() + offset, sizeof v);
    return v;
  };
  EXPECT_EQ(r.bytes[0], 'N');
  // The name fills bytes 0 to 29 and is blank-padded; the game count follows directly at 30.
  EXPECT_EQ(r.bytes[29], ' ');
  EXPECT_EQ(r.bytes[30], 154);
  EXPECT_EQ(doubleAt(40), 265.0);
  EXPECT_EQ(doubleAt(128), 18.5);
  EXPECT_EQ(doubleAt(168), 0.381);
}

TEST(EraRecord, RecordNumbersRunByYearThenLeague) {
  EXPECT_EQ(era::RecordNumber(1876, 1), 1);
  EXPECT_EQ(era::RecordNumber(1876, 20), 20);
  // Each year takes 20 numbers, one per league, so 1877 starts at 20 * 1 + 1 = 21. The last is 224
  // * 20 + 20 = 4500.
  EXPECT_EQ(era::RecordNumber(1877, 1), 21);
  EXPECT_EQ(era::RecordNumber(2100, 20), era::kRecordCount);
}

TEST(EraRecord, RoundTripsThroughAFileOfThreeHundredByteRecords) {
  halvar::testing::TempDrive drive;
  EraRecord r;
  // The values run from 1 to 184, so no two bytes are equal and none is zero.
  for (std::size_t i = 0; i < r.bytes.size(); ++i) r.bytes[i] = static_cast<std::uint8_t>(i + 1);
  auto path = drive.Root() / "Baseball-Era.dat";
  {
    platform::RecordFile file(path, EraRecord::kRecordLength);
    ASSERT_TRUE(file.Write(2, r.span()));
  }
  // Record 2 starts one record length in, and only the 184 image bytes are written, so the file
  // ends short of a full second slot.
  EXPECT_EQ(platform::FileLength(path), EraRecord::kRecordLength + EraRecord::kSize);
  platform::RecordFile file(path, EraRecord::kRecordLength);
  EraRecord back;
  ASSERT_TRUE(file.Read(2, back.span()));
  EXPECT_EQ(back, r);
}

}  // namespace
}  // namespace halvar::records
