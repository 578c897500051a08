// Layouts of the schedule, scores, record book, address book, news and day-game list records.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "records/address_book_record.h"
#include "records/game_score_record.h"
#include "records/league_records_entry.h"
#include "records/news_item_record.h"
#include "records/schedule_convert_record.h"
#include "records/schedule_game_record.h"
#include "support/temp_drive.h"

namespace halvar::records {
namespace {

// Writes `rec` as record 2 of a file of `recordLength`, reads it back and checks
// the file length: the image only is written, the rest of the record is not.
template <class R>
R RoundTrip(const R& rec, std::size_t recordLength) {
  // Every call gets its own drive, so the file length checked below cannot include bytes from an
  // earlier record.
  testing::TempDrive drive;
  auto path = drive.Root() / "rec.bin";
  {
    platform::RecordFile f(path, recordLength);
    // ASSERT_TRUE cannot be used in this function: on failure it returns without a value, and the
    // function has to return a record.
    EXPECT_TRUE(f.Write(2, rec.span()));
  }
  // Record 2 starts at recordLength, so the file ends R::kSize bytes after that.
  EXPECT_EQ(platform::FileLength(path), recordLength + R::kSize);
  R back;
  // The writing file object is destroyed at the end of the block above, before this one opens the
  // same path.
  platform::RecordFile f(path, recordLength);
  EXPECT_TRUE(f.Read(2, back.span()));
  return back;
}

TEST(ScheduleGameRecordLayout, FieldsSitAtTheirOffsetsAndRoundTrip) {
  namespace s = schedule_game;
  static_assert(ScheduleGameRecord::kSize == 200);
  ScheduleGameRecord rec;
  rec.Set(s::VisitorTeam, 12);
  rec.Set(s::HomeTeam, 34);
  // Elements count from 1, so the second kind is at byte 3 and the first at byte 2.
  rec.Set(s::ManagerKinds, 2, "H");
  rec.Set(s::Year, 1987);
  rec.Set(s::Status, "P");
  rec.Set(s::PitcherLines, 3, "Closer 12");
  rec.Set(s::TeamTotals, s::kHomeErrors, 3);
  rec.Set(s::TeamTexts, 2, "5-12");
  rec.Set(s::DayNight, "N");
  rec.Set(s::Headline, "Rain delays the opener");
  rec.Set(s::GameOfDay, 2);
  // 9999 is 0x270F and needs both bytes, 196 and 197.
  rec.Set(s::ParkNumber, 9999);
  rec.Set(s::FormatMark, 99);
  rec.Set(s::Innings, 11);
  // Equality covers the whole image, so these two marks make the round trip fail if a byte without
  // a field name is dropped.
  rec.bytes[4] = 0xA5;  // unnamed bytes travel with the record
  rec.bytes[177] = 0x5A;

  EXPECT_EQ(rec.bytes[0], 12);
  EXPECT_EQ(rec.bytes[1], 34);
  EXPECT_EQ(rec.bytes[3], 'H');
  // The low byte comes first: 1987 is 0x07C3, stored as 0xC3 and then 0x07.
  EXPECT_EQ(rec.bytes[7] | (rec.bytes[8] << 8), 1987);
  EXPECT_EQ(rec.bytes[9], 'P');
  EXPECT_EQ(rec.bytes[52], 'C');
  EXPECT_EQ(rec.bytes[77], 3);
  EXPECT_EQ(rec.bytes[85], '5');
  EXPECT_EQ(rec.bytes[107], 'N');
  EXPECT_EQ(rec.bytes[119], 'R');
  EXPECT_EQ(rec.bytes[195], 2);
  EXPECT_EQ(rec.bytes[196] | (rec.bytes[197] << 8), 9999);
  EXPECT_EQ(rec.bytes[198], 99);
  EXPECT_EQ(rec.bytes[199], 11);

  EXPECT_EQ(RoundTrip(rec, s::kRecordLength), rec);
}

TEST(GameScoreRecordLayout, SharesTheScheduleHeadAndRoundTrips) {
  namespace g = game_score;
  static_assert(GameScoreRecord::kSize == 744);
  // The two layouts have to agree at the front of the record, and this breaks the build if the
  // home team moves in only one of them.
  static_assert(g::HomeTeam.offset == schedule_game::HomeTeam.offset);
  GameScoreRecord rec;
  rec.Set(g::Month, 10);
  rec.Set(g::TeamTotals, 2, 7);
  rec.Set(g::GameKind, "P");
  rec.Set(g::Innings, 9);
  // Only the head is shared. The innings stay at 199 in both layouts, but this mark is at 200 here
  // and at 198 in the schedule record.
  rec.Set(g::FormatMark, 99);
  rec.Set(g::ScheduleGameIndex, 2301);
  rec.Set(g::GameHeadline, "Walk-off");
  rec.Set(g::SummaryLines, 2, "Home");
  rec.Set(g::StarLines, 6, "Star");
  // 200 is more than a signed byte can hold, and flag 6 is the last byte of the 744.
  rec.Set(g::StarFlags, 6, 200);
  for (std::size_t i : {196u, 197u, 198u}) rec.bytes[i] = 0x33;

  EXPECT_EQ(rec.bytes[5], 10);
  EXPECT_EQ(rec.bytes[73], 7);
  EXPECT_EQ(rec.bytes[177], 'P');
  EXPECT_EQ(rec.bytes[199], 9);
  EXPECT_EQ(rec.bytes[200], 99);
  EXPECT_EQ(rec.bytes[201] | (rec.bytes[202] << 8), 2301);
  EXPECT_EQ(rec.bytes[203], 'W');
  EXPECT_EQ(rec.bytes[328], 'H');
  EXPECT_EQ(rec.bytes[678], 'S');
  EXPECT_EQ(rec.bytes[743], 200);

  EXPECT_EQ(RoundTrip(rec, g::kRecordLength), rec);
}

TEST(LeagueRecordsEntryLayout, FieldsAndRecordNumbers) {
  namespace e = league_records_entry;
  static_assert(LeagueRecordsEntry::kSize == 200);
  // Every entry owns two neighbouring records, numbered 2 * (entry - 1) + second argument: (7,2)
  // gives 12 + 2 = 14, and (600,2) gives 1200.
  static_assert(e::RecordNumber(7, 2) == 14);
  static_assert(e::RecordNumber(600, 1) == 1199);
  static_assert(e::RecordNumber(600, 2) == 1200);
  LeagueRecordsEntry rec;
  // Values are signed, two bytes wide and count from 1, so the fifth starts at 2 * 4 = 8; -2 is
  // stored as 0xFE, 0xFF.
  rec.Set(e::Values, 5, -2);
  rec.Set(e::Holders, 1, "Holder");
  // The fifth team code fills 122 to 124, and the first opponent follows at 125. Setting the last
  // element of one array and the first of the next pins the border between them.
  rec.Set(e::Teams, 5, "ABC");
  rec.Set(e::Opponents, 1, "XYZ");
  rec.Set(e::Dates, 5, "1999");
  EXPECT_EQ(rec.bytes[8], 0xFE);
  EXPECT_EQ(rec.bytes[9], 0xFF);
  EXPECT_EQ(rec.bytes[10], 'H');
  EXPECT_EQ(rec.bytes[122], 'A');
  EXPECT_EQ(rec.bytes[125], 'X');
  EXPECT_EQ(rec.bytes[188], '1');
  EXPECT_EQ(RoundTrip(rec, e::kRecordLength), rec);
}

TEST(AddressBookRecordLayout, PerTeamArraysStartAtTeamZero) {
  namespace a = address_book;
  static_assert(AddressBookRecord::kSize == 29030);
  AddressBookRecord rec;
  // Subscripts run from 0 to 100, so each array has 101 elements. The flags fill bytes 0 to 100
  // and the contact names start at 101.
  rec.Set(a::TeamFlags, 100, 1);
  rec.Set(a::ContactNames, 0, "Contact");
  // Emails are 40 bytes wide: 7171 + 101 * 40 = 11211, which is where the automatic report flags
  // begin.
  rec.Set(a::Emails, 1, "x@example.org");
  rec.Set(a::AutoReports, 0, 1);
  rec.Set(a::Zips, 100, "12345");
  rec.Set(a::InstantMessageNames, 100, "im");
  rec.Set(a::LeagueStatistician, 7);
  rec.Set(a::LeagueName, "Our League");
  rec.Set(a::FormatMark, 99);
  // This byte lies between the statistician at 28987 and the league name at 28989 and must survive
  // the file too.
  rec.bytes[28988] = 0x42;
  EXPECT_EQ(rec.bytes[100], 1);
  EXPECT_EQ(rec.bytes[101], 'C');
  EXPECT_EQ(rec.bytes[7171 + 40], 'x');
  EXPECT_EQ(rec.bytes[11211], 1);
  EXPECT_EQ(rec.bytes[24947 + 1000], '1');
  EXPECT_EQ(rec.bytes[25957 + 3000], 'i');
  EXPECT_EQ(rec.bytes[28987], 7);
  EXPECT_EQ(rec.bytes[28989], 'O');
  EXPECT_EQ(rec.bytes[29029], 99);
  EXPECT_EQ(RoundTrip(rec, a::kRecordLength), rec);
}

TEST(NewsItemRecordLayout, FieldsAndRoundTrip) {
  namespace n = news_item;
  static_assert(NewsItemRecord::kSize == 71);
  NewsItemRecord rec;
  rec.Set(n::Month, 7);
  rec.Set(n::DateByte, 14);
  rec.Set(n::TeamNumber, 3);
  rec.Set(n::PlayerRecordNumber, 1234);
  rec.Set(n::Kind, "P");
  // The carriage return is stored as an ordinary character: the text starts at 6, "Smith" takes
  // five bytes, and the return lands at 11.
  rec.Set(n::Text, "Smith\r3 hits");
  // The name field runs from 56 to 70, so the six characters are followed by nine blanks.
  rec.Set(n::Name, "BOX137");
  EXPECT_EQ(rec.bytes[1], 14);
  EXPECT_EQ(rec.bytes[3] | (rec.bytes[4] << 8), 1234);
  EXPECT_EQ(rec.bytes[5], 'P');
  EXPECT_EQ(rec.bytes[11], '\r');
  EXPECT_EQ(rec.bytes[56], 'B');
  EXPECT_EQ(rec.bytes[70], ' ');
  EXPECT_EQ(RoundTrip(rec, n::kRecordLength), rec);
}

TEST(ScheduleConvertRecordLayout, FieldsAndRoundTrip) {
  namespace c = schedule_convert;
  static_assert(ScheduleConvertRecord::kSize == 13);
  ScheduleConvertRecord rec;
  rec.Set(c::Year, 1985);
  rec.Set(c::Month, 6);
  rec.Set(c::Day, 30);
  rec.Set(c::GameOfDay, 2);
  // Team codes are exactly three characters: this one fills bytes 5 to 7 and the home code 9 to
  // 11.
  rec.Set(c::VisitorCode, "NYA");
  rec.Set(c::HomeCode, "CHN");
  rec.Set(c::HomeLeague, 2);
  EXPECT_EQ(rec.bytes[0] | (rec.bytes[1] << 8), 1985);
  EXPECT_EQ(rec.bytes[4], 2);
  EXPECT_EQ(rec.bytes[5], 'N');
  EXPECT_EQ(rec.bytes[9], 'C');
  EXPECT_EQ(rec.bytes[12], 2);
  EXPECT_EQ(RoundTrip(rec, c::kRecordLength), rec);
}

}  // namespace
}  // namespace halvar::records
