// The manager record's file image: offsets, grids and a round trip through "BBManager".
#include "records/manager_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/temp_drive.h"

namespace halvar::records {
namespace {

namespace m = manager;

// Fields are set by name and then checked as raw bytes, which pins the layout independently of the
// getters. The values have differing bytes, so a swapped byte order would be noticed.
TEST(ManagerRecord, ScalarsSitAtTheirFileOffsets) {
  ManagerRecord rec;
  rec.Set(m::DHRuleMarker, 99);
  rec.Set(m::PlayoffWins, 0x1234);
  rec.Set(m::ThirdColor, 0x00A1B2C3);
  rec.Set(m::RosterDateYear, 1927);
  rec.Set(m::PinchRunMarker, 99);
  rec.Set(m::AkaAbbreviations, 2, "NYG");
  rec.Set(m::CoachPicture, "Coach.jpg");

  EXPECT_EQ(rec.bytes[293], 99);
  EXPECT_EQ(rec.bytes[417], 0x34);
  EXPECT_EQ(rec.bytes[418], 0x12);
  // The color takes four bytes, low byte first: C3, B2, A1, 00. Bytes 19724 and 19727 are its two
  // ends.
  EXPECT_EQ(rec.bytes[19724], 0xC3);
  EXPECT_EQ(rec.bytes[19727], 0x00);
  EXPECT_EQ(rec.bytes[19850], 1927 & 0xFF);
  EXPECT_EQ(rec.bytes[19851], 1927 >> 8);
  EXPECT_EQ(rec.bytes[19858], 99);
  // Abbreviations are three bytes each and numbered from 1, so the second one fills bytes 409 to
  // 411 with no terminator.
  EXPECT_EQ(rec.bytes[409], 'N');
  EXPECT_EQ(rec.bytes[411], 'G');
  EXPECT_EQ(rec.bytes[19810], 'C');
  EXPECT_EQ(rec.bytes[19839], ' ');  // text is blank-padded to its width
  // Get returns the full 30-byte field: nine characters and 21 blanks. Callers that compare with a
  // plain name have to allow for the padding.
  EXPECT_EQ(rec.Get(m::CoachPicture), "Coach.jpg" + std::string(21, ' '));
}

TEST(ManagerRecord, FieldTableCoversTheImageInOrder) {
  EXPECT_EQ(ManagerRecord::kSize, 19876u);
  // A result equal to the table's size means that no gap was found. The next check adds that the
  // last field ends exactly where the image does.
  EXPECT_EQ(FirstGap(m::kLayout), m::kLayout.size());
  EXPECT_EQ(m::kLayout.back().offset + m::kLayout.back().width, 19876u);
}

// Element offsets of the multi-dimensional arrays, first subscript fastest.
TEST(ManagerRecord, GridElementsSitAtTheirFileOffsets) {
  struct Case {
    const char* what;
    std::size_t got;
    std::size_t want;
  };
  // The daily grids cover months 3 to 10, so the steps are 1, 8, 8 * 31 = 248 and 2480. October
  // 31, slot 10, game 2 is 747 + 7 + 240 + 2232 + 2480 = 5706, one byte before the position grid.
  // The depth grids put 100 places in each column, and position depth starts its second subscript
  // at 2. Relief choices count from 0 in the first two subscripts but from 1 in the third: (6,6,3)
  // is 19375 + 6 + 42 + 98 = 19521.
  const Case cases[] = {
      {"daily player (3,1,1,1)", m::DailyLineupPlayers.OffsetOf(3, 1, 1, 1), 747},
      {"daily player (4,1,1,1)", m::DailyLineupPlayers.OffsetOf(4, 1, 1, 1), 748},
      {"daily player (3,2,1,1)", m::DailyLineupPlayers.OffsetOf(3, 2, 1, 1), 747 + 8},
      {"daily player (3,1,2,1)", m::DailyLineupPlayers.OffsetOf(3, 1, 2, 1), 747 + 248},
      {"daily player (3,1,1,2)", m::DailyLineupPlayers.OffsetOf(3, 1, 1, 2), 747 + 2480},
      {"daily player (10,31,10,2)", m::DailyLineupPlayers.OffsetOf(10, 31, 10, 2), 5706},
      {"daily position (3,1,1,1)", m::DailyLineupPositions.OffsetOf(3, 1, 1, 1), 5707},
      {"daily position (7,4,9,2)", m::DailyLineupPositions.OffsetOf(7, 4, 9, 2), 5707 + 4 + 8 * 3 + 248 * 8 + 2480},
      {"pitching depth (1,1)", m::ExportPitchingDepth.OffsetOf(1, 1), 10667},
      {"pitching depth (1,3)", m::ExportPitchingDepth.OffsetOf(1, 3), 10867},
      {"pitching depth (1,4)", m::ExportPitchingDepth.OffsetOf(1, 4), 10967},
      {"pitching depth (100,5)", m::ExportPitchingDepth.OffsetOf(100, 5), 10967 + 199},
      {"pitching depth (1,6)", m::ExportPitchingDepth.OffsetOf(1, 6), 11167},
      {"pitching depth (100,7)", m::ExportPitchingDepth.OffsetOf(100, 7), 11366},
      {"position depth (1,2,1)", m::ExportPositionDepth.OffsetOf(1, 2, 1), 11367},
      {"position depth (5,3,1)", m::ExportPositionDepth.OffsetOf(5, 3, 1), 11367 + 4 + 100},
      {"position depth (1,2,2)", m::ExportPositionDepth.OffsetOf(1, 2, 2), 11367 + 900},
      {"position depth (100,10,2)", m::ExportPositionDepth.OffsetOf(100, 10, 2), 13166},
      {"pinch-hit depth (1,2)", m::ExportPinchHitDepth.OffsetOf(1, 2), 14067},
      {"saved positions (1,2)", m::ExportSavedLineupPositions.OffsetOf(1, 2), 14268},
      {"saved spots (100,10)", m::ExportSavedLineupSpots.OffsetOf(100, 10), 16167},
      {"usage column 1", m::ExportUsagePreferences.OffsetOf(1, 1), 16271},
      {"usage column 13 (player byte 1136)", m::ExportUsagePreferences.OffsetOf(1, 13), 17471},
      {"usage column 19 (pull when tired)", m::ExportUsagePreferences.OffsetOf(1, m::kUsagePullWhenTired), 18071},
      {"usage column 27, place 100", m::ExportUsagePreferences.OffsetOf(100, m::kUsageNeverPullForPinchHitter), 18970},
      {"starter don't pitch past (1,4)", m::ExportStarterDontPitchPast.OffsetOf(1, 4), 18975 + 300},
      {"relief (0,0,1)", m::ReliefChoices.OffsetOf(0, 0, 1), 19375},
      {"relief (5,4,1)", m::ReliefChoices.OffsetOf(5, 4, 1), 19375 + 5 + 28},
      {"relief (0,0,2)", m::ReliefChoices.OffsetOf(0, 0, 2), 19375 + 49},
      {"relief (6,6,3)", m::ReliefChoices.OffsetOf(6, 6, 3), 19521},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// Each subscript is checked against its own range, not just the final offset. Day 32 of March in
// slot 1 would come to 747 + 248, a valid byte that belongs to March 1 in slot 2.
TEST(ManagerRecord, GridSubscriptOutOfRangeIsRefused) {
  EXPECT_THROW(m::DailyLineupPlayers.OffsetOf(2, 1, 1, 1), std::out_of_range);
  EXPECT_THROW(m::DailyLineupPlayers.OffsetOf(11, 1, 1, 1), std::out_of_range);
  EXPECT_THROW(m::DailyLineupPlayers.OffsetOf(3, 32, 1, 1), std::out_of_range);
  EXPECT_THROW(m::DailyLineupPlayers.OffsetOf(3, 1, 1, 0), std::out_of_range);
  // The second subscript runs from 2 to 10, so 1 is refused even though it is a valid first place
  // elsewhere in the same call.
  EXPECT_THROW(m::ExportPositionDepth.OffsetOf(1, 1, 1), std::out_of_range);
  // The first two subscripts run from 0 to 6; an unchecked (7,0,1) would land on (0,1,1). The
  // third starts at 1, which is why the 0 in the next case is refused.
  EXPECT_THROW(m::ReliefChoices.OffsetOf(7, 0, 1), std::out_of_range);
  EXPECT_THROW(m::ReliefChoices.OffsetOf(0, 0, 0), std::out_of_range);
}

// Player bytes 1124 to 1141 map to usage columns by subtracting 1123, so 1141 gives 18. Offsets on
// either side give 0, which is no column. Without the upper limit 1142 would give 19, the column
// for pulling a tired pitcher.
TEST(ManagerRecord, UsageColumnsFollowThePlayerBytes) {
  EXPECT_EQ(m::UsageColumnOfPlayerOffset(1124), m::kUsagePitchOnlyInBlowouts);
  EXPECT_EQ(m::UsageColumnOfPlayerOffset(1129), m::kUsageOneBatterMax);
  EXPECT_EQ(m::UsageColumnOfPlayerOffset(1135), m::kUsagePullForLateInningDefence);
  EXPECT_EQ(m::UsageColumnOfPlayerOffset(1141), 18);
  EXPECT_EQ(m::UsageColumnOfPlayerOffset(1123), 0);
  EXPECT_EQ(m::UsageColumnOfPlayerOffset(1142), 0);
}

TEST(ManagerRecord, ListChoiceHelpers) {
  // The largest listed era, 5, is shown as it is, while 6 falls back to choice 3. Settings behave
  // alike with their limit at 9.
  EXPECT_EQ(m::ShownStrategyEra(5), 5);
  EXPECT_EQ(m::ShownStrategyEra(6), 3);
  EXPECT_EQ(m::ShownStrategySetting(9), 9);
  EXPECT_EQ(m::ShownStrategySetting(10), 3);
  // Manager records use the file numbers up to 80 and lineup records start at 81, so the two kinds
  // share one file without overlapping.
  EXPECT_EQ(m::ManagerRecordNumber(80), 80);
  EXPECT_EQ(m::LineupRecordNumber(1), 81);
}

// Every byte, named or not, comes back from the file as written, and the rest
// of the 20000-byte slot is left alone.
TEST(ManagerRecord, RoundTripsThroughTheManagerFile) {
  testing::TempDrive drive;
  const auto path = drive.Root() / "BBManager";

  ManagerRecord written;
  for (std::size_t i = 0; i < written.bytes.size(); ++i) written.bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  // These two fields are set after the pattern fill, which would otherwise overwrite them. -2
  // shows that the sign survives the file, and the position is the last byte of its grid.
  written.Set(m::WinsVsRight, -2);
  written.Set(m::DailyLineupPositions(10, 31, 10, 2), 9);
  {
    std::vector<std::uint8_t> filler(20000, 0xEE);
    platform::RecordFile file(path, m::kRecordLength);
    // Both slots are filled before the image is written over the first. This lets the raw checks
    // below tell a write that runs into the slot's tail from one that reaches the next record.
    ASSERT_TRUE(file.Write(m::ManagerRecordNumber(1), filler));
    ASSERT_TRUE(file.Write(m::ManagerRecordNumber(2), filler));
    ASSERT_TRUE(file.Write(m::ManagerRecordNumber(1), written.span()));
  }
  platform::RecordFile file(path, m::kRecordLength);
  ManagerRecord read;
  ASSERT_TRUE(file.Read(1, read.span()));
  EXPECT_EQ(read, written);
  EXPECT_EQ(read.Get(m::WinsVsRight), -2);
  EXPECT_EQ(read.Get(m::DailyLineupPositions(10, 31, 10, 2)), 9);

  auto raw = platform::ReadWholeFile(path);
  ASSERT_TRUE(raw);
  ASSERT_EQ(raw->size(), 40000u);
  // Byte 19875 is the image's last byte, so it must hold the new pattern while its neighbour keeps
  // the filler.
  EXPECT_EQ(static_cast<std::uint8_t>((*raw)[19875]), written.bytes[19875]);
  EXPECT_EQ(static_cast<std::uint8_t>((*raw)[19876]), 0xEE);  // beyond the image: untouched
  EXPECT_EQ(static_cast<std::uint8_t>((*raw)[20000]), 0xEE);  // next record untouched
}

// Reading a record that was never written counts as success and gives a zeroed image, so the
// return value does not tell a caller whether the record exists.
TEST(ManagerRecord, RecordBeyondTheEndReadsAsZeros) {
  testing::TempDrive drive;
  platform::RecordFile file(drive.Root() / "BBManager", m::kRecordLength);
  ManagerRecord read;
  // The buffer starts out nonzero so that the zeros must come from the read itself and not from
  // the record's initial state.
  read.bytes.fill(0x55);
  ASSERT_TRUE(file.Read(m::ManagerRecordNumber(80), read.span()));
  EXPECT_EQ(read, ManagerRecord{});
}

}  // namespace
}  // namespace halvar::records
