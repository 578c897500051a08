// The player record's 1200-byte image: a golden image, nested line places and a round trip through "BBPLAYER".
#include "records/player_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/files.h"
#include "support/temp_drive.h"

namespace halvar::records {
namespace {

namespace pl = player;
namespace b = batting_line;

TEST(PlayerRecord, FieldTableCoversTheImageInOrder) {
  EXPECT_EQ(PlayerRecord::kSize, 1200u);
  // Image and slot have the same length, so a write replaces the whole record and there is no tail
  // to preserve.
  EXPECT_EQ(PlayerRecord::kRecordLength, 1200u);
  EXPECT_EQ(FirstGap(pl::kLayout), pl::kLayout.size());
}

// A few fields across the record, scalars and nested lines, and the exact
// bytes they leave; every other byte stays 0.
TEST(PlayerRecord, GoldenImage) {
  PlayerRecord rec;
  rec.Set(pl::LastName, "Marsh");
  rec.Set(pl::TeamNumber, 17);
  rec.Set(pl::Bats, "S");
  rec.Set(pl::Year, 1927);
  rec.Batting(5).Set(b::Hits, 0x0123);          // replay vs right-handed pitchers
  rec.BattingExtra(2).Set(batting_extras::Runs, 77);
  rec.PitchingAllowed(4).Set(b::AtBats, -2);
  rec.Pitching(3).Set(pitching_line::OutsPitched, 0x0A0B);
  rec.Fielding(position::kCatcher, stat_set::kReplay).Set(fielding_line::Assists, 0x0304);
  rec.Set(pl::InningsAtPosition, 9, 0x7FFF);
  // The first subscript runs from 2 and the second steps by 9, so (10, 2) is 983 + 8 + 9 = byte
  // 1000.
  rec.Set(pl::PositionDepth(10, 2), 3);
  rec.Set(pl::PhotoFile, "Jo_Marsh.jpg");
  rec.Set(pl::RecalcMark, 111);

  PlayerRecord want;
  // Puts raw bytes at a stated offset, going around the field definitions, so an error in the
  // layout cannot appear in both images and cancel out.
  const auto put = [&](std::size_t offset, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) want.bytes[offset + i] = static_cast<std::uint8_t>(bytes[i]);
  };
  put(0, "Marsh          ");
  put(45, "\x11");
  put(46, "S");
  put(49, std::string("\x87\x07", 2));               // 1927
  put(64 + 4 * 17 + 5, std::string("\x23\x01", 2));  // Batting(5).Hits
  put(260 + 12 + 2, "\x4D");                         // BattingExtra(2).Runs
  put(346 + 3 * 17, std::string("\xFE\xFF", 2));     // PitchingAllowed(4).AtBats
  put(516 + 2 * 26 + 19, std::string("\x0B\x0A", 2));
  // Fielding lines are 10 bytes, with nine positions per set. Position 2 of set 2 has 9 + 1 = 10
  // lines before it, so it starts at 736 and its assists at 739.
  put(636 + 10 * 10 + 3, std::string("\x04\x03", 2));  // element 11: catcher, replay
  put(1059 + 16, std::string("\xFF\x7F", 2));
  put(983 + 8 + 9, "\x03");                           // DH against right-handed starters
  put(1091, "Jo_Marsh.jpg                  ");
  put(1199, "\x6F");
  // Comparing byte by byte and stopping at the first difference reports the offset, which a
  // comparison of the whole records would not.
  for (std::size_t i = 0; i < want.bytes.size(); ++i) ASSERT_EQ(rec.bytes[i], want.bytes[i]) << "byte " << i;

  halvar::testing::TempDrive drive;
  const auto path = drive.Root() / "BBPLAYER";
  {
    platform::RecordFile file(path, PlayerRecord::kRecordLength);
    ASSERT_TRUE(file.Write(3, rec.span()));
  }
  EXPECT_EQ(platform::FileLength(path), 3 * 1200u);
  platform::RecordFile file(path, PlayerRecord::kRecordLength);
  PlayerRecord back;
  ASSERT_TRUE(file.Read(3, back.span()));
  EXPECT_EQ(back, rec);
  // The nested line is read through the reloaded record, which shows that the line accessors work
  // on its bytes and hold nothing outside the image.
  EXPECT_EQ(back.Batting(5).Get(b::Hits), 0x0123);
  EXPECT_EQ(back.Get(pl::Year), 1927);
}

// Every byte, the unused ones included, goes through a write and a read.
TEST(PlayerRecord, RoundTripKeepsEveryByte) {
  PlayerRecord rec;
  for (std::size_t i = 0; i < rec.bytes.size(); ++i) rec.bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
  halvar::testing::TempDrive drive;
  platform::RecordFile file(drive.Root() / "BBPLAYER", PlayerRecord::kRecordLength);
  ASSERT_TRUE(file.Write(1, rec.span()));
  PlayerRecord back;
  ASSERT_TRUE(file.Read(1, back.span()));
  EXPECT_EQ(back, rec);
}

// Both names are 15 bytes wide. The first name is stored before the last name on purpose: if the
// 20-character last name ran over its end, it would damage the first name checked below.
TEST(PlayerRecord, TextIsCutOrPaddedToItsWidth) {
  PlayerRecord rec;
  rec.Set(pl::FirstName, "Bartholomewsonic");  // 16 characters
  rec.Set(pl::LastName, "Abcdefghijklmnopqrst");
  rec.Set(pl::OriginalTeam, "NY");
  EXPECT_EQ(rec.Get(pl::LastName), "Abcdefghijklmno");
  EXPECT_EQ(rec.Get(pl::FirstName), "Bartholomewsoni");
  EXPECT_EQ(rec.Get(pl::OriginalTeam), "NY ");
  // The first name fills bytes 15 to 29, so its sixteenth character would have landed here.
  EXPECT_EQ(rec.bytes[30], 0);  // the short name after them is untouched
}

// Where each accessor's line starts in the image.
TEST(PlayerRecord, NestedLinesSitAtTheirOffsets) {
  PlayerRecord rec;
  // A view points into the record's own byte array, so the distance between the two pointers is
  // the line's offset. This would mean nothing for a view of copied data.
  const auto at = [&](ConstLineView<BattingLine> v) { return static_cast<std::size_t>(v.Data() - rec.bytes.data()); };
  const auto atF = [&](ConstFieldingLineView v) { return static_cast<std::size_t>(v.Data() - rec.bytes.data()); };
  // Calling through a const reference selects the const accessors, so their offsets are the ones
  // tested here.
  const PlayerRecord& c = rec;
  const struct {
    const char* what;
    std::size_t got;
    std::size_t want;
  } cases[] = {
      {"Batting(1)", at(c.Batting(1)), 64},
      {"replay vs left", at(c.BattingVsLeft(2)), 64 + 17},
      {"replay vs right", at(c.BattingVsRight(2)), 64 + 4 * 17},
      {"Batting(6)", at(c.Batting(6)), 149},
      {"BattingHome", at(c.BattingHome()), 166},
      {"ClutchBatting", at(c.ClutchBatting()), 200},
      {"PinchHitting", at(c.PinchHitting()), 217},
      {"allowed game vs right", at(c.PitchingAllowedVsRight(3)), 346 + 5 * 17},
      {"PitchingAllowedHome", at(c.PitchingAllowedHome()), 448},
      {"ClutchAllowed", at(c.ClutchAllowed()), 482},
      {"RealBattingTotals", at(c.RealBattingTotals()), 932},
      {"RealPitchingTotals", at(c.RealPitchingTotals()), 949},
      {"second-situation line", at(c.Line(pl::SecondSituationBatting)), 183},
      {"fielding P real", atF(c.Fielding(1, 1)), 636},
      {"fielding C replay (element 11)", atF(c.Fielding(2, 2)), 636 + 10 * 10},
      {"fielding RF game", atF(c.Fielding(9, 3)), 636 + 26 * 10},
      {"pitching game set", static_cast<std::size_t>(c.Pitching(3).Data() - rec.bytes.data()), 516 + 52},
      {"extras game set", static_cast<std::size_t>(c.BattingExtra(3).Data() - rec.bytes.data()), 260 + 24},
  };
  for (const auto& k : cases) EXPECT_EQ(k.got, k.want) << k.what;
}

// An index outside its range would reach a neighbouring field; it throws instead.
TEST(PlayerRecord, LineIndexesOutsideTheirRangesThrow) {
  PlayerRecord rec;
  EXPECT_THROW(rec.Batting(0), std::out_of_range);
  EXPECT_THROW(rec.Batting(7), std::out_of_range);
  EXPECT_THROW(rec.BattingVsRight(4), std::out_of_range);
  EXPECT_THROW(rec.Pitching(0), std::out_of_range);
  EXPECT_THROW(rec.BattingExtra(4), std::out_of_range);
  EXPECT_THROW(rec.Fielding(10, 1), std::out_of_range);  // would be the set-2 pitcher line
  // Position 0 of set 2 would step back onto position 9 of set 1.
  EXPECT_THROW(rec.Fielding(0, 2), std::out_of_range);
  EXPECT_THROW(rec.Fielding(1, 4), std::out_of_range);
  EXPECT_EQ(rec, PlayerRecord{});
}

TEST(PlayerRecord, ReplayTotalsAreTheSumOfTheHandSplits) {
  PlayerRecord rec;
  rec.BattingVsLeft(stat_set::kReplay).Set(b::Hits, 40);
  rec.BattingVsRight(stat_set::kReplay).Set(b::Hits, 110);
  rec.BattingVsLeft(stat_set::kReal).Set(b::Hits, 7);  // another set does not count
  EXPECT_EQ(rec.Batting(2).Get(b::Hits) + rec.Batting(5).Get(b::Hits), 150);
}

TEST(PlayerRecord, MonthIndexClampsToAprilAndSeptember) {
  // Within the season the element is month - 3, so May gives 2. Earlier months share element 1
  // with April and later ones share element 6 with September, so the result stays a valid
  // subscript.
  const struct {
    int month;
    std::size_t element;
  } cases[] = {{1, 1}, {3, 1}, {4, 1}, {5, 2}, {9, 6}, {10, 6}, {12, 6}};
  for (const auto& c : cases) EXPECT_EQ(pl::MonthIndex(c.month), c.element) << c.month;
  PlayerRecord rec;
  rec.Set(pl::MonthAtBats, pl::MonthIndex(10), 4);
  EXPECT_EQ(rec.bytes[1145 + 5], 4);
}

TEST(PlayerRecord, RecordCountIsTheNearestWholeNumber) {
  // A partial record counts once it reaches half of 1200 bytes: 599 gives 0 and 600 gives 1, while
  // 1799 still gives 1 and 1800 gives 2.
  const struct {
    std::uint64_t length;
    std::uint64_t count;
  } cases[] = {{0, 0}, {599, 0}, {600, 1}, {1200, 1}, {1799, 1}, {1800, 2}, {1200 * 3000, 3000}};
  for (const auto& c : cases) EXPECT_EQ(pl::RecordCount(c.length), c.count) << c.length;
}

// The loader's names reach the same bytes as the record's own.
TEST(PlayerRecord, LoaderNamesShareTheBytes) {
  PlayerRecord rec;
  rec.Set(pl::SavedLineupSpot, 10, 9);
  EXPECT_EQ(rec.Get(pl::SavedLineupOrder, 10), 9);
  // The closer roles overlap the pitching depth from its sixth element on, so depth 7 is closer
  // role 2. Writing through either name changes the other.
  rec.Set(pl::PitchingDepth, 7, 1);
  EXPECT_EQ(rec.Get(pl::CloserRole, 2), 1);
  // The replay counters start two elements into the game counters, so replay counter 1 is game
  // counter 3.
  rec.Set(pl::ReplayCounters, 1, 5);
  EXPECT_EQ(rec.Get(pl::GameCounters, 3), 5);
  rec.Line(pl::BattingTwoOutRisp).Set(b::Walks, 3);
  EXPECT_EQ(rec.ClutchBatting().Get(b::Walks), 3);
}

}  // namespace
}  // namespace halvar::records
