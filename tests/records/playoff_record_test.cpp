// The playoff record's stored form: stated offsets, the game-by-series order and
// a round trip that leaves the unused tail of each 30000-byte record alone.
#include "records/playoff_record.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/paths.h"
#include "support/temp_drive.h"

namespace halvar::records {
namespace {

// Subscripts here start at 0, unlike in most records: seed 16 is byte 16, and two-byte entrant 15
// lies 30 bytes past its array's start.
TEST(PlayoffRecord, FieldsSitAtTheirOffsets) {
  PlayoffRecord r;
  r.Set(playoff::SeedTeams, 16, 80);
  r.Set(playoff::FirstEntrants, 15, 12);
  r.Set(playoff::SecondEntrants, 9, 7);
  r.Set(playoff::FirstEntrantWins, 1, 4);
  r.Set(playoff::WinsNeeded, 4, 4);
  // A game's place is series + 16 * game, counted from 0. Series 15, game 9 is 15 + 144 = 159, and
  // with 20 bytes per name it starts at 187 + 159 * 20. Series 1, game 1 is place 17.
  r.Set(playoff::GameBoxFiles, playoff::GameIndex(15, 9), "BOX15-9");
  r.Set(playoff::GameScoreLines, playoff::GameIndex(1, 1), "Harbor 5 Ridge 3");
  r.Set(playoff::ScheduledMonths(15, 9), 10);
  r.Set(playoff::NightGames(1, 2), 1);
  r.Set(playoff::DatesMark, playoff::kDatesDone);
  r.Set(playoff::ReSeed, 1);

  EXPECT_EQ(r.bytes[16], 80);
  EXPECT_EQ(r.bytes[17 + 30], 12);
  EXPECT_EQ(r.bytes[49 + 18], 7);
  EXPECT_EQ(r.bytes[130], 4);
  EXPECT_EQ(r.bytes[150], 4);
  EXPECT_EQ(std::string(r.bytes.begin() + 187 + 159 * 20, r.bytes.begin() + 187 + 160 * 20), "BOX15-9             ");
  EXPECT_EQ(std::string(r.bytes.begin() + 3387 + 17 * 50, r.bytes.begin() + 3387 + 17 * 50 + 16), "Harbor 5 Ridge 3");
  EXPECT_EQ(r.bytes[11743 + 159], 10);
  // The month and night grids use the same order as the text lists: series 1, game 2 is 1 + 32 =
  // 33.
  EXPECT_EQ(r.bytes[12063 + 33], 1);
  EXPECT_EQ(r.bytes[11742], 33);
  EXPECT_EQ(r.bytes[12224], 1);
}

TEST(PlayoffRecord, BracketShape) {
  // Element 0 is a placeholder that lets the series number serve as the subscript. Neighbouring
  // series feed the same next one, 9 + (series - 1) / 2 in whole numbers, so 13 and 14 both lead
  // to 15.
  const int next[] = {0, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15};
  for (int s = 1; s <= 14; ++s) EXPECT_EQ(playoff::NextSeries(s), next[s]) << "series " << s;
  EXPECT_EQ(playoff::RoundOf(8), 1);
  EXPECT_EQ(playoff::RoundOf(9), 2);
  EXPECT_EQ(playoff::RoundOf(14), 3);
  EXPECT_EQ(playoff::RoundOf(15), 4);
}

TEST(PlayoffRecord, RoundTripKeepsTheRestOfTheRecord) {
  testing::TempDrive drive;
  auto path = platform::HostPath("C:\\league\\BBPLAYOFFS");
  {
    // A record slot whose unused tail holds bytes of its own.
    platform::RecordFile f(path, PlayoffRecord::kRecordLength);
    // The slot is filled to its full length first, so that the shorter image written next has a
    // tail it could damage.
    std::vector<std::uint8_t> slot(PlayoffRecord::kRecordLength, 0xAB);
    ASSERT_TRUE(f.Write(2, slot));
  }
  PlayoffRecord r;
  for (std::size_t i = 0; i < r.bytes.size(); ++i) r.bytes[i] = static_cast<std::uint8_t>(i % 251);
  platform::RecordFile f(path, PlayoffRecord::kRecordLength);
  ASSERT_TRUE(f.Write(2, r.span()));
  PlayoffRecord back;
  ASSERT_TRUE(f.Read(2, back.span()));
  EXPECT_EQ(back, r);
  std::vector<std::uint8_t> slot(PlayoffRecord::kRecordLength);
  // The buffer's size decides how much is read: the record's span stops at the image, while this
  // full-length buffer brings in the tail as well.
  ASSERT_TRUE(f.Read(2, slot));
  EXPECT_EQ(slot[playoff::kSize], 0xAB);
  EXPECT_EQ(slot.back(), 0xAB);
  // Slot 1 was never written but still takes up its 30000 bytes, and the shorter second write did
  // not cut the file.
  EXPECT_EQ(f.Length(), 60000u);
}

}  // namespace
}  // namespace halvar::records
