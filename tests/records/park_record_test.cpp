// The park record's file image: stated offsets and a round trip through a park file.
#include "records/park_record.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/temp_drive.h"

namespace halvar::records {
namespace {
namespace p = park;

TEST(ParkRecord, FieldsSitAtTheirStatedOffsets) {
  EXPECT_EQ(ParkRecord::kSize, 2331u);
  ParkRecord r;
  r.Set(p::City, "Anycity");
  r.Set(p::HitsFactor(1, 1876), 11);
  r.Set(p::HitsFactor(2, 1876), 12);
  r.Set(p::HitsFactor(2, 2050), 13);
  r.Set(p::HomeRunsFactor(1, 1900), 14);
  r.Set(p::InfieldErrorsFactor, 2050, 15);
  r.Set(p::AverageTemperature, 10, 60);
  r.Set(p::FenceDistance, 3, 410);
  r.Set(p::Capacity, 50000);
  r.Set(p::ConfigPhotos(1, p::kPhotoNight), "Night.jpg");
  r.Set(p::ConfigToYear, 3, 1999);
  const struct {
    std::size_t offset;
    int value;
  } cases[] = {
      {20, 'A'},          // City
      {40, 11},           // hits, left-handed batters, 1876
      {215, 12},          // hits, right-handed batters, 1876
      {389, 13},          // hits, right-handed batters, 2050
      {1090 + 24, 14},    // home runs, left, 1900
      {1614, 15},         // infield errors, 2050
      {1622, 60},         // October temperature
      {1659, 410 & 0xFF}, // centre-field distance
      {1660, 410 >> 8},
      {1895, 50000 & 0xFF},
      {1914 + 4 * 30, 'N'},  // configuration 1, night
      {2284, 1999 & 0xFF},
  };
  for (const auto& c : cases) EXPECT_EQ(r.bytes[c.offset], c.value) << "offset " << c.offset;
}

TEST(ParkRecord, RoundTripsThroughAFileOfTwentyFiveHundredByteRecords) {
  halvar::testing::TempDrive drive;
  ParkRecord r;
  for (std::size_t i = 0; i < r.bytes.size(); ++i) r.bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  auto path = drive.Root() / "PARKS";
  {
    platform::RecordFile file(path, ParkRecord::kRecordLength);
    ASSERT_TRUE(file.Write(2, r.span()));
  }
  EXPECT_EQ(platform::FileLength(path), ParkRecord::kRecordLength + ParkRecord::kSize);
  platform::RecordFile file(path, ParkRecord::kRecordLength);
  ParkRecord back;
  ASSERT_TRUE(file.Read(2, back.span()));
  EXPECT_EQ(back, r);
}

}  // namespace
}  // namespace halvar::records
