// The park layout record's file image: stated offsets and a round trip.
#include "records/park_layout_record.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/temp_drive.h"

namespace halvar::records {
namespace {
namespace lay = park_layout;

// The name fills bytes 0 to 99, blank-padded, and the data bytes follow. Data subscripts start at
// 0, so element 82 is byte 182, the last of the 183.
TEST(ParkLayoutRecord, NameThenDataBytes) {
  EXPECT_EQ(ParkLayoutRecord::kSize, 183u);
  ParkLayoutRecord r;
  r.Set(lay::Name, "Camden.jpg");
  r.Set(lay::Data, 0, 10);
  r.Set(lay::Data, lay::kOnDeckMarker, 211);
  r.Set(lay::Data, 82, 44);
  EXPECT_EQ(r.bytes[0], 'C');
  EXPECT_EQ(r.bytes[99], ' ');
  EXPECT_EQ(r.bytes[100], 10);
  EXPECT_EQ(r.bytes[178], 211);
  EXPECT_EQ(r.bytes[182], 44);
}

TEST(ParkLayoutRecord, RoundTripsThroughAFileOfThousandByteRecords) {
  halvar::testing::TempDrive drive;
  ParkLayoutRecord r;
  // The values run down from 255 to 73 without wrapping, so no two bytes are equal and a shift of
  // any length shows.
  for (std::size_t i = 0; i < r.bytes.size(); ++i) r.bytes[i] = static_cast<std::uint8_t>(255 - i);
  auto path = drive.Root() / "ParkLayouts";
  {
    platform::RecordFile file(path, ParkLayoutRecord::kRecordLength);
    ASSERT_TRUE(file.Write(3, r.span()));
  }
  // The last record is not padded to its full length: two slots of 1000 bytes plus the 183-byte
  // image make 2183.
  EXPECT_EQ(platform::FileLength(path), 2 * ParkLayoutRecord::kRecordLength + ParkLayoutRecord::kSize);
  platform::RecordFile file(path, ParkLayoutRecord::kRecordLength);
  ParkLayoutRecord back;
  ASSERT_TRUE(file.Read(3, back.span()));
  EXPECT_EQ(back, r);
}

}  // namespace
}  // namespace halvar::records
