// The draft log's file image: where each element of the order, the picks and
// the general managers lies, and a round trip through "DRAFTLOG".
#include "records/draft_log_record.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/files.h"
#include "support/temp_drive.h"

namespace halvar::records {
namespace {

namespace d = draft_log;

TEST(DraftLogRecord, ElementsSitAtTheirFileOffsets) {
  struct Case {
    const char* what;
    std::size_t got;
    std::size_t want;
  };
  // Subscripts count from 1 and the first one varies fastest, so order (r,c) lies at 11 + (r - 1)
  // + 50 * (c - 1). Order (50,80) gives 11 + 49 + 3950 = 4010, the byte just before the first pick
  // at 4011.
  const Case cases[] = {
      {"order (1,1)", d::DraftOrder.OffsetOf(1, 1), 11},
      {"order (2,1): the round varies fastest", d::DraftOrder.OffsetOf(2, 1), 12},
      {"order (1,2)", d::DraftOrder.OffsetOf(1, 2), 61},
      {"order (50,80)", d::DraftOrder.OffsetOf(50, 80), 11 + 49 + 50 * 79},
      {"picked (1,1)", d::DraftedPlayer.OffsetOf(1, 1), 4011},
      {"picked (1,2)", d::DraftedPlayer.OffsetOf(1, 2), 4111},
      {"picked (50,80)", d::DraftedPlayer.OffsetOf(50, 80), 4011 + 2 * (49 + 50 * 79)},
      {"manager kind 1", d::GeneralManagerKind[1].offset, 12011},
      {"manager kind 80", d::GeneralManagerKind[80].offset, 12090},
      {"priority (1,1)", d::GeneralManagerPriority.OffsetOf(1, 1), 12091},
      {"priority (1,2): the club varies fastest", d::GeneralManagerPriority.OffsetOf(1, 2), 12171},
      {"priority (80,10)", d::GeneralManagerPriority.OffsetOf(80, 10), 12890},
      {"notes", d::Notes.offset, 12891},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_EQ(FirstGap(d::kLayout), d::kLayout.size());
  // The notes start at 12891, so this size leaves them 1000 bytes.
  EXPECT_EQ(DraftLogRecord::kSize, 13891u);
}

TEST(DraftLogRecord, APickIsALittleEndianIntegerAndASubscriptPastTheArrayThrows) {
  DraftLogRecord log;
  // A pick takes two bytes, so one full column of 50 rounds puts (1,2) at 4011 + 2 * 50 = 4111.
  log.Set(d::DraftedPlayer(1, 2), 0x1234);
  EXPECT_EQ(log.bytes[4111], 0x34);
  EXPECT_EQ(log.bytes[4112], 0x12);
  // Unchecked, (51,1) would work out as 11 + 50 = 61, which is the byte of order (1,2).
  EXPECT_THROW(log.Get(d::DraftOrder(51, 1)), std::out_of_range);
  // Unchecked, (1,81) would come to 4011 + 2 * 4000 = 12011, the kind of manager 1.
  EXPECT_THROW(log.Get(d::DraftedPlayer(1, 81)), std::out_of_range);
}

TEST(DraftLogRecord, RoundTripsThroughTheLogFileLeavingTheRestOfTheSlot) {
  testing::TempDrive drive;
  const auto path = drive.Root() / "DRAFTLOG";
  DraftLogRecord written;
  // Because 11 is odd, 256 neighbouring bytes all differ, so a shifted copy cannot compare equal.
  for (std::size_t i = 0; i < written.bytes.size(); ++i) written.bytes[i] = static_cast<std::uint8_t>(i * 11 + 5);
  {
    std::vector<std::uint8_t> filler(d::kRecordLength, 0xEE);
    platform::RecordFile file(path, d::kRecordLength);
    // The whole slot is filled first, so that the shorter write that follows can be seen to stop
    // at its own end.
    ASSERT_TRUE(file.Write(1, filler));
    ASSERT_TRUE(file.Write(1, written.span()));
  }
  platform::RecordFile file(path, d::kRecordLength);
  DraftLogRecord read;
  ASSERT_TRUE(file.Read(1, read.span()));
  EXPECT_EQ(read, written);
  const auto raw = platform::ReadWholeFile(path);
  ASSERT_TRUE(raw);
  ASSERT_EQ(raw->size(), d::kRecordLength);
  EXPECT_EQ(static_cast<std::uint8_t>((*raw)[13891]), 0xEE);  // past the fields: untouched
}

TEST(DraftLogRecord, AnEmptyFileReadsAsTheAllZeroRecord) {
  testing::TempDrive drive;
  const auto path = drive.Root() / "DRAFTLOG";
  platform::RecordFile file(path, d::kRecordLength);
  DraftLogRecord read;
  // Starting from sevens proves that the read itself puts the zeros there; a read that left the
  // buffer alone would fail the comparison.
  read.bytes.fill(7);
  ASSERT_TRUE(file.Read(1, read.span()));
  EXPECT_EQ(read, DraftLogRecord{});
}

}  // namespace
}  // namespace halvar::records
