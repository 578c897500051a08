// The highlight layout: 1700 bytes, the play's lines then the situation.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "records/highlight_record.h"
#include "support/temp_drive.h"

namespace halvar::records {
namespace {

namespace hl = highlight;

TEST(HighlightRecordLayout, FieldsSitAtTheirOffsetsAndRoundTrip) {
  // A wrong size stops the build here, before any offset is checked.
  static_assert(HighlightRecord::kSize == 1700);
  HighlightRecord rec;
  rec.Set(hl::Lines, 1, "Ruth hits a long fly to right");
  rec.Set(hl::Lines, 30, "and the crowd goes wild");
  rec.Set(hl::Inning, 9);
  rec.Set(hl::VisitorRuns, 3);
  rec.Set(hl::HomeRuns, 4);
  // Nine characters go into a ten-byte field, 1503 to 1512, which leaves one blank at the end.
  rec.Set(hl::RunnersText, "1st & 3rd");
  rec.Set(hl::Outs, 2);
  rec.Set(hl::VisitorTeamNumber, 12);
  rec.Set(hl::HomeTeamNumber, 80);
  rec.Set(hl::GameMonth, 9);
  rec.Set(hl::GameDay, 30);

  EXPECT_EQ(rec.bytes[0], 'R');
  EXPECT_EQ(rec.bytes[49], ' ');      // lines are blank-padded to 50
  EXPECT_EQ(rec.bytes[29 * 50], 'a');  // line 30
  EXPECT_EQ(rec.bytes[1500], 9);
  EXPECT_EQ(rec.bytes[1501], 3);
  EXPECT_EQ(rec.bytes[1502], 4);
  EXPECT_EQ(rec.bytes[1503], '1');
  EXPECT_EQ(rec.bytes[1512], ' ');
  EXPECT_EQ(rec.bytes[1513], 2);
  EXPECT_EQ(rec.bytes[1514], 12);
  EXPECT_EQ(rec.bytes[1515], 80);
  EXPECT_EQ(rec.bytes[1516], 9);
  EXPECT_EQ(rec.bytes[1517], 30);
  // This is the first byte after the day. Nothing sets it, so it shows that a new record starts
  // out zeroed and that the day takes one byte.
  EXPECT_EQ(rec.bytes[1518], 0);

  testing::TempDrive drive;
  const auto path = drive.Root() / "Highlights";
  {
    platform::RecordFile f(path, HighlightRecord::kRecordLength);
    ASSERT_TRUE(f.Write(2, rec.span()));
  }
  // The image fills its whole slot, so writing record 2 ends exactly at two record lengths.
  EXPECT_EQ(platform::FileLength(path), 2 * HighlightRecord::kRecordLength);
  HighlightRecord back;
  platform::RecordFile f(path, HighlightRecord::kRecordLength);
  ASSERT_TRUE(f.Read(2, back.span()));
  EXPECT_EQ(back, rec);
  // The padding blank comes back with the text; callers that want the bare words must trim it.
  EXPECT_EQ(back.Get(hl::RunnersText), "1st & 3rd ");
}

}  // namespace
}  // namespace halvar::records
