// The team record's stored form: stated offsets, nested totals and a file round trip.
#include "records/team_record.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/paths.h"
#include "support/temp_drive.h"

namespace halvar::records {
namespace {

// Joins two bytes, low one first, without needing an even address; fields such as the one at 53
// start on odd offsets. The cast restores the sign: FE FF becomes 0xFFFE, which is -2.
std::int16_t IntegerAt(const TeamRecord& r, std::size_t offset) {
  return static_cast<std::int16_t>(r.bytes[offset] | r.bytes[offset + 1] << 8);
}

// Array indexes count from 1, so roster entry 100 lies at 101 + 99 × 2 = 299. Split blocks are 24
// bytes long and ordered by side, then by set: set 2 left is block 1 and set 1 right is block 2.
TEST(TeamRecord, FieldsSitAtTheirOffsets) {
  TeamRecord r;
  r.Set(team::City, "Harbor City");
  r.Set(team::Year, 1969);
  r.Set(team::ParkNumber, 300);
  r.Set(team::RosterRecordNumbers, 1, 4321);
  r.Set(team::RosterRecordNumbers, 100, -2);
  r.Set(team::BattingSplits(team::kSplitAtBats, 2, 1), 11);   // block 1 (set 2, left)
  r.Set(team::BattingSplits(team::kSplitSacrificeFlies, 1, 2), 22);  // block 2 (set 1, right)
  r.Set(team::PitchingSplits(team::kSplitHits, 2, 2), 33);     // block 3
  r.Set(team::FieldingExtras(2, team::kPassedBalls), 44);
  r.Set(team::WinsVsTeam, 80, 12);
  r.Set(team::RoadBackgroundColor, 16777215);
  r.Set(team::LastTenResults, 10, 1);

  EXPECT_EQ(std::string(r.bytes.begin(), r.bytes.begin() + 15), "Harbor City    ");
  EXPECT_EQ(IntegerAt(r, 50), 1969);
  EXPECT_EQ(IntegerAt(r, 53), 300);
  EXPECT_EQ(IntegerAt(r, 101), 4321);
  EXPECT_EQ(IntegerAt(r, 299), -2);
  EXPECT_EQ(IntegerAt(r, 301 + 24), 11);
  EXPECT_EQ(IntegerAt(r, 301 + 48 + 22), 22);
  EXPECT_EQ(IntegerAt(r, 555 + 72 + 8), 33);
  EXPECT_EQ(IntegerAt(r, 885 + 2), 44);
  EXPECT_EQ(r.bytes[968], 12);
  // 16777215 is 0xFFFFFF, so the three low bytes of the colour, 985 to 987, are all FF.
  EXPECT_EQ(r.bytes[985], 0xFF);
  EXPECT_EQ(r.bytes[987], 0xFF);
  // The tenth result is the last byte of the 1000-byte record.
  EXPECT_EQ(r.bytes[999], 1);
}

// The second set's line follows the first directly: 19 bytes per batting total, 48 per pitching
// total, 13 per fielding total. Two pitching lines from 747 therefore end at 843, where the
// fielding totals begin.
TEST(TeamRecord, NestedTotalsByStatisticSet) {
  TeamRecord r;
  r.TeamBattingTotals(2).Set(team_batting::GroundedIntoDoublePlays, 101);
  r.TeamPitching(1).Set(team_pitching::ExtraTotalMarker, 99);
  r.TeamPitching(1).Set(team_pitching::ExtraTotal, 555);
  r.TeamPitching(2).Set(team_pitching::FurtherTotalsMarker, 99);
  r.TeamFielding(2).Set(team_fielding::GreatPlays, 7);
  EXPECT_EQ(IntegerAt(r, 517 + 19 + 14), 101);
  EXPECT_EQ(r.bytes[790], 99);
  EXPECT_EQ(IntegerAt(r, 791), 555);  // the extra total other code finds at 791
  EXPECT_EQ(r.bytes[747 + 48 + 34], 99);
  EXPECT_EQ(IntegerAt(r, 843 + 13 + 11), 7);
  EXPECT_THROW(r.TeamPitching(3), std::out_of_range);
}

TEST(TeamRecord, RoundTripsThroughTheFileWithUnnamedBytes) {
  testing::TempDrive drive;
  TeamRecord r;
  // The pattern wraps at 256 and, since 7 is odd, repeats only after 256 bytes, so lost or shifted
  // bytes are noticed even where no field names them.
  for (std::size_t i = 0; i < r.bytes.size(); ++i) r.bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  auto path = platform::HostPath("C:\\league\\Teamdata");
  {
    // The inner block closes the file before its length is taken. Records count from 1, so writing
    // record 3 alone makes a file of 3 × 1000 bytes.
    platform::RecordFile f(path, TeamRecord::kRecordLength);
    ASSERT_TRUE(f.Write(3, r.span()));
  }
  EXPECT_EQ(platform::FileLength(path), 3000u);
  platform::RecordFile f(path, TeamRecord::kRecordLength);
  TeamRecord back;
  ASSERT_TRUE(f.Read(3, back.span()));
  EXPECT_EQ(back, r);
}

}  // namespace
}  // namespace halvar::records
