// The extra player record's 4982-byte image: stated offsets, the per-opponent arrays and the untouched slot tail.
#include "records/extra_player_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/temp_drive.h"

namespace halvar::records {
namespace {

namespace x = player_extra;

TEST(PlayerExtraRecord, FieldTableCoversTheWrittenPart) {
  EXPECT_EQ(PlayerExtraRecord::kSize, 4982u);
  EXPECT_EQ(PlayerExtraRecord::kRecordLength, 5000u);
  EXPECT_EQ(FirstGap(x::kLayout), x::kLayout.size());
  EXPECT_EQ(AlternateRealityRatings::kSize, 25u);
  EXPECT_EQ(HighGameEntry::kSize, 9u);
}

// The two-byte values have unequal halves, such as 0x0102, so that checking one byte also shows
// which half is stored first.
TEST(PlayerExtraRecord, FieldsSitAtTheirStatedOffsets) {
  PlayerExtraRecord rec;
  rec.Set(x::Nickname, "'Lefty'");
  // The nested accessors write into this record's own bytes, which is why the checks below can
  // look for their values in rec.bytes.
  rec.AlternateReality().Set(alternate_reality::PitcherStrikeouts, 0x0102);
  rec.AlternateReality().Set(alternate_reality::Durability, 7);
  // Day comes before night and each line takes 17 bytes: batting by day starts at 68, by night at
  // 85, and pitching by day at 102.
  rec.BattingDayNight(x::kNight).Set(batting_line::AtBats, 0x0304);
  rec.PitchingAllowedDayNight(x::kDay).Set(batting_line::SacrificeFlies, 9);
  rec.Set(x::Balls, 0x0506);
  // Entries are nine bytes long and count from 1, so entry 30 starts at 3931 + 29 * 9 = 4192 and
  // its second value lies five bytes further on.
  rec.HighGame(30).Set(high_game::SecondValue, 0x0708);
  rec.HighGame(1).Set(high_game::OpponentTeam, 80);
  // As a double, 1.5 is 0x3FF8 followed by zeros. Stored low byte first, its 0x3F is the eighth
  // byte of the value, at 4210 + 7.
  rec.Set(x::GameLogValues, 2, 1.5);
  // The expected 17 elements fit nine positions per column with the second subscript starting at
  // 2, not 1: 8 + 9 * (3 - 2) = 17.
  rec.Set(x::PoorPlays(9, 3), 0x090A);
  rec.Set(x::PitchingByMonth(6, 4), 11);
  // In hex this is 0x075BCD15, so the four bytes from 4353 run from 0x15 up to 0x07.
  rec.Set(x::Salary, 123456789);
  rec.Set(x::GroundBallCounts(3, 1), 0x0B0C);
  rec.Set(x::Notes, "1927 MVP");
  rec.Set(x::PullStarterOpener, 12);
  rec.Set(x::BreakdownEarnedRuns, 7, 0x0D0E);
  rec.Set(x::NameFixMark, 99);
  // Only the outfield positions 7 to 9 have a place here, so (9,3) is (9 - 7) + 3 * (3 - 2) = 5
  // bytes past 36.
  rec.Set(x::GreatCatches(9, 3), 3);
  rec.Set(x::OutfieldAdvances(7, 3), 4);
  rec.Set(x::DesignatedHitterGameMark, 1);
  // A negative value is stored in two's complement: -2 is 0xFFFE, giving 0xFE and then 0xFF.
  rec.Set(x::PlusMinus(9, 3), -2);
  rec.Set(x::ReservedText, "z");

  const struct {
    const char* what;
    std::size_t offset;
    std::uint8_t want;
  } cases[] = {
      {"nickname", 2, '\''},
      {"alternate pitcher strikeouts", 43 + 22, 0x02},
      {"alternate durability", 43 + 24, 7},
      {"night at bats", 68 + 17, 0x04},
      {"day sacrifice flies against", 102 + 16, 9},
      {"strikes", 3917, 0x06},
      {"last high game second value", 3931 + 29 * 9 + 5, 0x08},
      {"first high game opponent", 3931 + 2, 80},
      {"game log value 2 (1.5 high byte)", 4210 + 7, 0x3F},
      {"poor plays RF current game", 4225 + 2 * 17, 0x0A},
      {"pitching by month (6, 4)", 4262 + 5 + 6 * 3, 11},
      {"salary low byte", 4353, 0x15},
      {"salary high byte", 4356, 0x07},
      {"ground balls set 3 pitcher", 4357 + 2, 0x0C},
      {"notes", 4410, '1'},
      {"notes padded", 4509, ' '},
      {"pull starter opener", 4518, 12},
      {"breakdown earned runs 7", 4561 + 12, 0x0E},
      {"name fix mark", 4581, 99},
      {"great catches RF current game", 36 + 2 + 3, 3},
      {"outfield advances LF current game", 4403 + 3, 4},
      {"designated hitter game mark", 4536, 1},
      {"plus-minus RF current game low byte", 4582 + 2 * 17, 0xFE},
      {"plus-minus RF current game high byte", 4582 + 2 * 17 + 1, 0xFF},
      {"reserved text", 4618, 'z'},
      {"reserved text padded", 4981, ' '},
  };
  // Each row checks a single byte, and its label is printed because the offset alone would not
  // tell which field moved.
  for (const auto& c : cases) EXPECT_EQ(rec.bytes[c.offset], c.want) << c.what;
  EXPECT_EQ(rec.Get(x::Salary), 123456789);
  EXPECT_EQ(rec.Get(x::GameLogValues, 2), 1.5);
}

// Each array holds one element for each of 80 teams, so a byte array takes 80 bytes and a two-byte
// array 160. Games fill 136 to 215, at bats 216 to 375. The batting arrays end with their spare at
// 1895, and pitching starts at 1896.
TEST(PlayerExtraRecord, PerOpponentArraysByTeamNumber) {
  const struct {
    const char* what;
    std::size_t got;
    std::size_t want;
  } cases[] = {
      {"batting games vs team 80", x::VsTeamGames.OffsetOf(80), 136 + 79},
      {"at bats vs team 1", x::VsTeamAtBats.OffsetOf(1), 136 + 80},
      {"at bats vs team 80", x::VsTeamAtBats.OffsetOf(80), 136 + 80 + 158},
      {"sacrifice flies vs team 1", x::VsTeamSacrificeFlies.OffsetOf(1), 136 + 1200},
      {"spare array 6, team 80", x::VsTeamBattingSpare.OffsetOf(80, 6), 136 + 1759},
      {"pitching games vs team 1", x::VsTeamPitchingGames.OffsetOf(1), 136 + 1760},
      {"outs vs team 2", x::VsTeamOutsPitched.OffsetOf(2), 136 + 2882},
      {"games started vs team 80", x::VsTeamGamesStarted.OffsetOf(80), 136 + 3359},
      {"last spare byte", x::VsTeamPitchingSpare.OffsetOf(80, 5), 3895},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  PlayerExtraRecord rec;
  rec.Set(x::VsTeamAtBats(1), 0x0201);
  EXPECT_EQ(rec.bytes[216], 0x01);
  EXPECT_EQ(rec.bytes[217], 0x02);
  // A team number outside 1 to 80 would land in the next array.
  EXPECT_THROW(rec.Set(x::VsTeamGames(81), 1), std::out_of_range);
  // Teams count from 1, so 0 must be refused as well; it would fall just before the array.
  EXPECT_THROW(rec.Get(x::VsTeamHits(0)), std::out_of_range);
  // Entry 31 would start at 4201, just past the thirtieth entry.
  EXPECT_THROW(rec.HighGame(31), std::out_of_range);
  // A third line would start at 68 + 2 * 17 = 102, on top of the pitching line by day.
  EXPECT_THROW(rec.BattingDayNight(3), std::out_of_range);
}

// The written part makes the round trip whole; the 18 bytes after it in the
// file slot are neither written nor read.
TEST(PlayerExtraRecord, RoundTripLeavesTheSlotTailAlone) {
  halvar::testing::TempDrive drive;
  const auto path = drive.Root() / "BBPLAYER2";
  {
    std::ofstream out(path, std::ios::binary);
    // Two full slots of filler let the test see a stray write on either side: in record 1 or in
    // the tail of record 2.
    const std::vector<char> filler(2 * 5000, static_cast<char>(0xEE));
    out.write(filler.data(), static_cast<std::streamsize>(filler.size()));
  }
  PlayerExtraRecord rec;
  for (std::size_t i = 0; i < rec.bytes.size(); ++i) rec.bytes[i] = static_cast<std::uint8_t>(i * 13 + 1);
  {
    platform::RecordFile file(path, PlayerExtraRecord::kRecordLength);
    // The file already exists, so opening and writing must not cut it short; the 10000-byte check
    // below depends on that.
    ASSERT_TRUE(file.Write(2, rec.span()));
  }
  const auto bytes = platform::ReadWholeFile(path).value();
  ASSERT_EQ(bytes.size(), 10000u);
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[4999]), 0xEE);  // record 1 untouched
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[5000]), rec.bytes[0]);
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[5000 + 4981]), rec.bytes[4981]);
  // ASSERT stops at the first changed byte instead of reporting every one in the tail.
  for (std::size_t i = 5000 + 4982; i < 10000; ++i) ASSERT_EQ(static_cast<std::uint8_t>(bytes[i]), 0xEE) << i;

  platform::RecordFile file(path, PlayerExtraRecord::kRecordLength);
  PlayerExtraRecord back;
  ASSERT_TRUE(file.Read(2, back.span()));
  EXPECT_EQ(back, rec);
}

// Each pair is two names for the same place in the image, so setting one changes what the other
// reads. If either field is moved, the other has to move with it.
TEST(PlayerExtraRecord, LoaderNamesShareTheBytes) {
  const struct {
    const char* what;
    std::size_t got;
    std::size_t want;
  } cases[] = {
      {"RecentSeasonMarker", x::RecentSeasonMarker.offset, x::LoaderMarks1[1].offset},
      {"InheritedRunnersMarker", x::InheritedRunnersMarker.offset, x::LoaderMarks1[2].offset},
      {"PitchTotalsMarker", x::PitchTotalsMarker.offset, x::LoaderMarks2[2].offset},
      {"StreaksMarker", x::StreaksMarker.offset, x::LoaderMarks3[4].offset},
      {"PitcherStreaks 1", x::PitcherStreaks[1].offset, x::CurrentWinStreak.offset},
      {"PitcherStreaks 3", x::PitcherStreaks[3].offset, x::Reserved3927[1].offset},
      {"PoorPlaysMarker", x::PoorPlaysMarker.offset, x::LoaderMarks5[7].offset},
      {"BiographyMarker", x::BiographyMarker.offset, x::CatcherBytes[4].offset},
  };
  // Only offsets are compared here, not the widths of the two fields.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

}  // namespace
}  // namespace halvar::records
