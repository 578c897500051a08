// The playoff statistics record's 448-byte image: stated offsets and the untouched slot tail.
#include "records/playoff_stats_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/files.h"
#include "support/temp_drive.h"

namespace halvar::records {
namespace {

namespace ps = playoff_stats;

TEST(PlayoffStatsRecord, FieldTableCoversTheWrittenPart) {
  EXPECT_EQ(PlayoffStatsRecord::kSize, 448u);
  EXPECT_EQ(PlayoffStatsRecord::kRecordLength, 500u);
  // The fields cover 448 bytes without a gap; the other 52 bytes of each slot belong to no field.
  EXPECT_EQ(FirstGap(ps::kLayout), ps::kLayout.size());
}

TEST(PlayoffStatsRecord, FieldsSitAtTheirStatedOffsets) {
  PlayoffStatsRecord rec;
  // The line against right-handers is the second 17-byte line, so walks start at 17 + 7. 0x0102
  // leaves 0x02 there and 0x01 in the byte after.
  rec.Batting(ps::kVsRight).Set(batting_line::Walks, 0x0102);
  rec.BattingExtra().Set(batting_extras::StolenBases, 3);
  rec.PitchingAllowed(ps::kVsLeft).Set(batting_line::Strikeouts, 0x0405);
  rec.Pitching().Set(pitching_line::Games, 6);
  // Fielding here takes a position but no statistics set. Position 9 starts 8 * 10 bytes after the
  // first line at 298.
  rec.Fielding(position::kRightField).Set(fielding_line::GreatPlays, 7);
  rec.Set(ps::PitcherCaughtStealing, 0x0809);
  rec.Set(ps::CaughtStealingByBase, 3, 10);
  rec.Set(ps::DefensiveOuts, 9, 0x0B0C);
  rec.Set(ps::DesignatedHitterGameMark, 13);
  const struct {
    const char* what;
    std::size_t offset;
    std::uint8_t want;
  } cases[] = {
      {"walks vs right", 17 + 7, 0x02},     {"walks vs right high", 17 + 8, 0x01},
      {"stolen bases", 128 + 3, 3},         {"strikeouts vs left batters", 170 + 9, 0x05},
      {"pitching games", 272, 6},           {"RF great plays", 298 + 8 * 10 + 8, 7},
      {"pitcher caught stealing", 392, 0x09}, {"caught stealing at home", 401, 10},
      {"RF defensive outs", 441, 0x0C},     {"DH game mark", 447, 13},
  };
  for (const auto& c : cases) EXPECT_EQ(rec.bytes[c.offset], c.want) << c.what;
  EXPECT_THROW(rec.Fielding(10), std::out_of_range);
  EXPECT_THROW(rec.Fielding(0), std::out_of_range);
  // There are just two batting lines, one for each pitching hand, so an index of 3 would reach
  // past them into other data.
  EXPECT_THROW(rec.Batting(3), std::out_of_range);
}

TEST(PlayoffStatsRecord, RoundTripLeavesTheSlotTailAlone) {
  halvar::testing::TempDrive drive;
  const auto path = drive.Root() / "BBPLAYER-Playoff";
  {
    // The slot is prepared with a plain stream, so its content does not depend on the RecordFile
    // being tested. Leaving the scope flushes and closes the stream before the record file opens
    // the path.
    std::ofstream out(path, std::ios::binary);
    const std::vector<char> filler(500, static_cast<char>(0xEE));
    out.write(filler.data(), static_cast<std::streamsize>(filler.size()));
  }
  PlayoffStatsRecord rec;
  for (std::size_t i = 0; i < rec.bytes.size(); ++i) rec.bytes[i] = static_cast<std::uint8_t>(i * 5 + 2);
  {
    platform::RecordFile file(path, PlayoffStatsRecord::kRecordLength);
    ASSERT_TRUE(file.Write(1, rec.span()));
  }
  const auto bytes = platform::ReadWholeFile(path).value();
  // The length is asserted first because the loop below indexes up to byte 499. It also shows that
  // writing 448 bytes neither shortened nor extended the file.
  ASSERT_EQ(bytes.size(), 500u);
  // The cast matters because plain char may be signed, in which case 0xEE would compare as -18.
  for (std::size_t i = 448; i < 500; ++i) ASSERT_EQ(static_cast<std::uint8_t>(bytes[i]), 0xEE) << i;
  platform::RecordFile file(path, PlayoffStatsRecord::kRecordLength);
  PlayoffStatsRecord back;
  ASSERT_TRUE(file.Read(1, back.span()));
  EXPECT_EQ(back, rec);
}

}  // namespace
}  // namespace halvar::records
