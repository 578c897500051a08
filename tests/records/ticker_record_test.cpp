// The ticker snapshot layout: 1395 bytes of fields in 1500-byte records.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "records/ticker_record.h"
#include "support/temp_drive.h"

namespace halvar::records {
namespace {

namespace tk = ticker;

TEST(TickerRecordLayout, FieldsSitAtTheirOffsetsAndRoundTrip) {
  // The data is shorter than the step between records, so 105 bytes after each record's fields
  // belong to no field. Checking both sizes at compile time stops the build as soon as the layout
  // changes.
  static_assert(TickerRecord::kSize == 1395);
  static_assert(TickerRecord::kRecordLength == 1500);
  TickerRecord rec;
  rec.Set(tk::GameNumber, 517);
  rec.Set(tk::GameMonth, 7);
  rec.Set(tk::GameDay, 31);
  rec.Set(tk::ClockTime, 1355);
  rec.Set(tk::Inning, 9);
  rec.Set(tk::HalfInning, 2);
  rec.Set(tk::Final, 1);
  rec.Set(tk::TeamNumbers, 1, 12);
  rec.Set(tk::TeamNumbers, 2, 44);
  rec.Set(tk::Runs, 1, 3);
  rec.Set(tk::Runs, 2, 5);
  rec.Set(tk::PitcherTexts, 1, "L:Smith(10-5)");
  rec.Set(tk::PitcherTexts, 2, "W:Jones(3-1)");
  rec.Set(tk::Text1, "Doubles: Brown");
  rec.Set(tk::Text2, "K: Green 3");
  // Byte 1394 is the last of the data, so a write or read that stops one byte short fails the
  // comparison at the end.
  rec.bytes[194] = 0xA5;   // unnamed bytes travel with the record
  rec.bytes[1394] = 0x5A;

  EXPECT_EQ(rec.bytes[0] | (rec.bytes[1] << 8), 517);
  EXPECT_EQ(rec.bytes[2], 7);
  EXPECT_EQ(rec.bytes[3], 31);
  EXPECT_EQ(rec.bytes[4] | (rec.bytes[5] << 8), 1355);
  EXPECT_EQ(rec.bytes[6], 9);
  EXPECT_EQ(rec.bytes[7], 2);
  EXPECT_EQ(rec.bytes[8], 1);
  EXPECT_EQ(rec.bytes[9], 12);
  EXPECT_EQ(rec.bytes[10], 44);
  EXPECT_EQ(rec.bytes[12], 5);
  EXPECT_EQ(rec.bytes[13], 'L');
  // The first pitcher text has 40 places, 13 to 52, and its 13 letters end at 25, so place 52 must
  // be padding.
  EXPECT_EQ(rec.bytes[52], ' ');  // texts are blank-padded
  EXPECT_EQ(rec.bytes[53], 'W');
  EXPECT_EQ(rec.bytes[93], 'D');
  EXPECT_EQ(rec.bytes[143], 'K');

  testing::TempDrive drive;
  const auto path = drive.Root() / "BBTICKER";
  {
    platform::RecordFile f(path, tk::kRecordLength);
    ASSERT_TRUE(f.Write(2, rec.span()));
  }
  // The last record ends right after its data.
  EXPECT_EQ(platform::FileLength(path), tk::kRecordLength + TickerRecord::kSize);
  // Record 2 ends at 1500 + 1395 = 2895, before a full 3000, and reading it must still succeed.
  TickerRecord back;
  platform::RecordFile f(path, tk::kRecordLength);
  ASSERT_TRUE(f.Read(2, back.span()));
  EXPECT_EQ(back, rec);
  // Get returns the text with its padding, so the 12 letters written are cut out before comparing.
  EXPECT_EQ(back.Get(tk::PitcherTexts, 2).substr(0, 12), "W:Jones(3-1)");
}

}  // namespace
}  // namespace halvar::records
