// The lineup record's file image, and daily lineups across the two records.
#include "records/lineup_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/files.h"
#include "support/temp_drive.h"

namespace halvar::records {
namespace {

namespace l = lineup;

// Setters write through named fields, and the checks then read raw bytes, so a field that moved in
// the layout fails here even if its own Get and Set still agree. Array subscripts start at 1:
// element 100 of a two-byte array sits 99 * 2 = 198 bytes past its start.
TEST(LineupRecord, FieldsSitAtTheirFileOffsets) {
  LineupRecord rec;
  rec.Set(l::ExportLimitVsRightHitters, 1, 7);
  rec.Set(l::ExportAtBatsTarget, 100, 0x0260);
  rec.Set(l::DailyLineupMarker, 4326);
  rec.Set(l::LineupNames, 10, "5 vs Right");
  rec.Set(l::OpposingPitchers, 1000, -1);
  rec.Set(l::LineupVsPitcher, 1, 6);

  EXPECT_EQ(rec.bytes[100], 7);
  EXPECT_EQ(rec.bytes[701 + 198], 0x60);
  EXPECT_EQ(rec.bytes[701 + 199], 0x02);
  // Two-byte numbers are stored low byte first: 4326 is 16 * 256 + 230, so byte 1202 holds 230 and
  // byte 1203 holds 16.
  EXPECT_EQ(rec.bytes[1202], 4326 & 0xFF);
  EXPECT_EQ(rec.bytes[1203], 4326 >> 8);
  // Names are 15 bytes wide, so name 10 starts 9 * 15 = 135 bytes in. Its 10 characters are
  // followed by five blanks, the last of them at 6314.
  EXPECT_EQ(rec.bytes[6165 + 135], '5');
  EXPECT_EQ(rec.bytes[6314], ' ');
  // -1 is stored as two 0xFF bytes, in the last of 1000 entries; the next field begins directly
  // after it at 8315.
  EXPECT_EQ(rec.bytes[8313], 0xFF);
  EXPECT_EQ(rec.bytes[8314], 0xFF);
  EXPECT_EQ(rec.bytes[8315], 6);
  EXPECT_EQ(rec.Get(l::LineupNames, 10), "5 vs Right     ");

  EXPECT_EQ(LineupRecord::kSize, 19315u);
  EXPECT_EQ(FirstGap(l::kLayout), l::kLayout.size());
}

// Each winter grid holds 2 months * 31 days * 10 slots * 2 games = 1240 bytes, with the month
// varying fastest. The steps are therefore 1, 2, 62 and 620. The last early position is 2444 + 1 +
// 60 + 558 + 620 = 3683, right before the late grid starts at 3684.
TEST(LineupRecord, WinterGridsSitAtTheirFileOffsets) {
  EXPECT_EQ(l::EarlyDailyLineupPlayers.OffsetOf(1, 1, 1, 1), 1204u);
  EXPECT_EQ(l::EarlyDailyLineupPlayers.OffsetOf(2, 1, 1, 1), 1205u);
  EXPECT_EQ(l::EarlyDailyLineupPlayers.OffsetOf(1, 2, 1, 1), 1206u);
  EXPECT_EQ(l::EarlyDailyLineupPlayers.OffsetOf(1, 1, 2, 1), 1204u + 62);
  EXPECT_EQ(l::EarlyDailyLineupPlayers.OffsetOf(1, 1, 1, 2), 1204u + 620);
  EXPECT_EQ(l::EarlyDailyLineupPositions.OffsetOf(2, 31, 10, 2), 3683u);
  EXPECT_EQ(l::LateDailyLineupPlayers.OffsetOf(11, 1, 1, 1), 3684u);
  EXPECT_EQ(l::LateDailyLineupPositions.OffsetOf(12, 31, 10, 2), 6163u);
  // The month subscript is the calendar month, not a count from the grid's start. October belongs
  // to the manager record, so the late grid must refuse it rather than compute an offset before
  // its own start.
  EXPECT_THROW(l::LateDailyLineupPlayers.OffsetOf(10, 1, 1, 1), std::out_of_range);
}

// Each month's entry lands in its own record at its own offset, and nowhere else.
TEST(DailyLineups, EachMonthGoesToItsRecord) {
  struct Case {
    int month, day, slot, game;
    bool inManager;
    std::size_t playerOffset, positionOffset;
  };
  // Months 1, 2, 11 and 12 are expected in the lineup record, 3 and 10 in the manager record. For
  // February 28, slot 9, game 2 the player byte is 1204 + 1 + 54 + 496 + 620 = 2375, and the
  // position byte lies 1240 further on.
  const Case cases[] = {
      {1, 1, 1, 1, false, 1204, 2444},
      {2, 28, 9, 2, false, 1204 + 1 + 2 * 27 + 62 * 8 + 620, 2444 + 1 + 2 * 27 + 62 * 8 + 620},
      {3, 1, 1, 1, true, 747, 5707},
      {10, 31, 10, 2, true, 5706, 10666},
      {11, 1, 1, 1, false, 3684, 4924},
      {12, 15, 4, 1, false, 3684 + 1 + 2 * 14 + 62 * 3, 4924 + 1 + 2 * 14 + 62 * 3},
  };
  for (const auto& c : cases) {
    ManagerRecord manager;
    LineupRecord lineups;
    SetDailyLineupEntry(manager, lineups, c.month, c.day, c.slot, c.game, {42, 6});

    // The expected images are built from raw offsets instead of the setter under test. Comparing
    // whole records then also exposes a stray write elsewhere in either one.
    ManagerRecord wantManager;
    LineupRecord wantLineups;
    if (c.inManager) {
      wantManager.bytes[c.playerOffset] = 42;
      wantManager.bytes[c.positionOffset] = 6;
    } else {
      wantLineups.bytes[c.playerOffset] = 42;
      wantLineups.bytes[c.positionOffset] = 6;
    }
    EXPECT_EQ(manager, wantManager) << "month " << c.month;
    EXPECT_EQ(lineups, wantLineups) << "month " << c.month;
    EXPECT_EQ(GetDailyLineupEntry(manager, lineups, c.month, c.day, c.slot, c.game), (DailyLineupEntry{42, 6}));
    // 3 - game picks the day's other game (1 gives 2, 2 gives 1), which must still read as an
    // empty entry.
    EXPECT_EQ(GetDailyLineupEntry(manager, lineups, c.month, c.day, c.slot, 3 - c.game), DailyLineupEntry{});
  }
}

TEST(DailyLineups, OutOfRangeSubscriptsAreRefused) {
  struct Case {
    int month, day, slot, game;
  };
  // Each case breaks one subscript, just below or just above its range, and the months come from
  // both records so that both storage paths are tested.
  const Case bad[] = {{0, 1, 1, 1}, {13, 1, 1, 1}, {5, 0, 1, 1}, {5, 32, 1, 1},
                      {1, 1, 0, 1}, {12, 1, 11, 1}, {4, 1, 1, 0}, {4, 1, 1, 3}};
  ManagerRecord manager;
  LineupRecord lineups;
  for (const auto& c : bad) {
    EXPECT_FALSE(IsDailyLineupEntry(c.month, c.day, c.slot, c.game)) << c.month << "/" << c.day;
    EXPECT_THROW(GetDailyLineupEntry(manager, lineups, c.month, c.day, c.slot, c.game), std::out_of_range);
    EXPECT_THROW(SetDailyLineupEntry(manager, lineups, c.month, c.day, c.slot, c.game, {1, 1}), std::out_of_range);
  }
  // A refused Set must leave no half-written entry. The attempted values are nonzero, so a player
  // byte stored before the position was rejected would show up here.
  EXPECT_EQ(manager, ManagerRecord{});
  EXPECT_EQ(lineups, LineupRecord{});
  EXPECT_TRUE(IsDailyLineupEntry(1, 31, 10, 2));
  EXPECT_TRUE(IsDailyLineupEntry(12, 1, 1, 1));
}

TEST(LineupRecord, ExportHelpers) {
  // The target is clamped to what one byte can hold: 256 becomes 255 instead of wrapping to 0, and
  // -4 becomes 0.
  EXPECT_EQ(l::ExportedInningsTarget(255), 255);
  EXPECT_EQ(l::ExportedInningsTarget(256), 255);
  EXPECT_EQ(l::ExportedInningsTarget(-4), 0);
  EXPECT_EQ(l::ExportedInningsTarget(180), 180);
  EXPECT_FALSE(l::IsSavedLineupChoice(0));
  EXPECT_TRUE(l::IsSavedLineupChoice(10));
  EXPECT_FALSE(l::IsSavedLineupChoice(11));
}

// Record N + 80 carries every byte back, and leaves the rest of its slot alone.
TEST(LineupRecord, RoundTripsThroughTheManagerFile) {
  testing::TempDrive drive;
  const auto path = drive.Root() / "BBManager";
  const int number = manager::LineupRecordNumber(80);

  LineupRecord written;
  // The multiplier is odd, so the pattern runs through 256 different values before repeating, and
  // data shifted by a few bytes cannot compare equal.
  for (std::size_t i = 0; i < written.bytes.size(); ++i) written.bytes[i] = static_cast<std::uint8_t>(i * 13 + 1);
  written.Set(l::OpposingPitchers, 3, 31000);
  {
    // The whole slot is filled first so that the bytes past the shorter image have a known value.
    // The inner scope destroys this RecordFile before the path is opened again for reading.
    std::vector<std::uint8_t> filler(20000, 0xEE);
    platform::RecordFile file(path, manager::kRecordLength);
    ASSERT_TRUE(file.Write(number, filler));
    ASSERT_TRUE(file.Write(number, written.span()));
  }
  platform::RecordFile file(path, manager::kRecordLength);
  // Lineup record 80 is file record 160, the last slot here, so the file ends at 3,200,000 bytes.
  EXPECT_EQ(file.Length(), 160u * 20000u);
  LineupRecord read;
  ASSERT_TRUE(file.Read(number, read.span()));
  EXPECT_EQ(read, written);
  EXPECT_EQ(read.Get(l::OpposingPitchers, 3), 31000);

  auto raw = platform::ReadWholeFile(path);
  ASSERT_TRUE(raw);
  // Record numbers start at 1, so record 160 begins after 159 full slots, at byte 3,180,000.
  const std::size_t base = static_cast<std::size_t>(number - 1) * 20000;
  EXPECT_EQ(static_cast<std::uint8_t>((*raw)[base + 9315]), written.bytes[9315]);
  // Byte 19315 is the first one past the image and must keep the filler.
  EXPECT_EQ(static_cast<std::uint8_t>((*raw)[base + 19315]), 0xEE);
}

}  // namespace
}  // namespace halvar::records
