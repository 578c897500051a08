// The career file's line: its fields at their offsets, written and read back whole.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "records/career_line_record.h"
#include "support/temp_drive.h"

namespace halvar::records {
namespace {

namespace cl = career_line;

TEST(CareerLineRecordLayout, FieldsSitAtTheirOffsetsAndRoundTrip) {
  static_assert(CareerLineRecord::kRecordLength == 1200);
  CareerLineRecord rec;
  rec.Set(cl::FirstName, "Babe");
  rec.Set(cl::LastName, "Ruth");
  rec.Set(cl::BirthYear, 1895);
  rec.Set(cl::Bats, "L");
  rec.Set(cl::Games, 2503);
  rec.Set(cl::HomeRuns, 714);
  rec.Set(cl::OutsPitched, 3663);
  // Positions count from 1 and take two bytes each, so position 9 lies 8 * 2 = 16 bytes past the
  // table's start at 161.
  rec.Set(cl::GamesAtPosition, 9, 1000);
  rec.Set(cl::GamesStartedAtPosition, 9, 999);
  rec.Set(cl::LineMark, cl::kLineSetUp);
  rec.Set(cl::TeamAbbreviation, "");
  rec.Set(cl::PersonKey, "ruthba01");
  rec.bytes[1199] = 0x5A;  // the unused tail travels with the line

  EXPECT_EQ(rec.bytes[0], 'B');
  EXPECT_EQ(rec.bytes[15], 'R');
  EXPECT_EQ(rec.bytes[45] | (rec.bytes[46] << 8), 1895);
  EXPECT_EQ(rec.bytes[47], 'L');
  EXPECT_EQ(rec.bytes[49] | (rec.bytes[50] << 8), 2503);
  // Numbers are stored low byte first: 714 is 2 * 256 + 202, so byte 65 holds 202 and byte 66
  // holds 2.
  EXPECT_EQ(rec.bytes[65] | (rec.bytes[66] << 8), 714);
  EXPECT_EQ(rec.bytes[105] | (rec.bytes[106] << 8), 3663);
  EXPECT_EQ(rec.bytes[161 + 16] | (rec.bytes[161 + 17] << 8), 1000);
  EXPECT_EQ(rec.bytes[287 + 16] | (rec.bytes[287 + 17] << 8), 999);
  EXPECT_EQ(rec.bytes[307], 99);
  EXPECT_EQ(rec.bytes[308], ' ');
  EXPECT_EQ(rec.bytes[311], 'r');

  testing::TempDrive drive;
  const auto path = drive.Root() / "Career-Test";
  {
    // This file object ends with the block, so the length and the read back are taken after the
    // writer is gone.
    platform::RecordFile f(path, CareerLineRecord::kRecordLength);
    ASSERT_TRUE(f.Write(2, rec.span()));
  }
  // Records count from 1, so writing record 2 to a new file leaves room for record 1 before it: 2
  // * 1200 = 2400 bytes.
  EXPECT_EQ(platform::FileLength(path), 2 * CareerLineRecord::kRecordLength);
  CareerLineRecord back;
  platform::RecordFile f(path, CareerLineRecord::kRecordLength);
  ASSERT_TRUE(f.Read(2, back.span()));
  EXPECT_EQ(back, rec);
}

}  // namespace
}  // namespace halvar::records
