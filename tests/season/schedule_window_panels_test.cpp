// The scheduled-games window's panels below the window: the news items of a
// day and their pictures, the leader pictures, and the day grid's texts.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "engine/core/game_state.h"
#include "league/files/rules.h"
#include "league/files/league_state.h"
#include "platform/paths.h"
#include "records/news_item_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "records/schedule_game_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/day_grid.h"
#include "season/autoplay/news_panel.h"
#include "season/autoplay/queue.h"
#include "season/autoplay/schedule_view.h"
#include "season/box/box_file.h"
#include "records/box_summary_record.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"

namespace halvar::season {
namespace {

namespace ni = records::news_item;
namespace sg = records::schedule_game;

// Checks what the scheduled-games window shows below its schedule: news rows with their pictures
// and boxes, leader pictures, and the day grid. The tests fill the league's tables directly and
// put photo, box and player files on a temporary drive, then compare what NewsRows, NewsItemBox,
// LeaderPictureOf and DisplaySked return. SetUp points the league's folders at that drive and
// creates them, which has to come before a file is written there. Tables are read afresh at each
// call, so a test can change an entry or a count and ask again.
class SchedulePanelsTest : public testing::FreshStateTest {
 protected:
  void SetUp() override {
    auto& lg = league::League();
    lg.folders.TeamLogosFolder = "C:\\Logos\\";
    lg.folders.PlayerPhotoFolder = "C:\\Photos\\";
    lg.folders.LeagueFolder = "C:\\League\\";
    // An output stream does not create missing folders, so without these the files written by the
    // tests would silently not exist.
    for (const char* folder : {"Logos", "Photos", "League"}) std::filesystem::create_directories(drive.Drive('C') / folder);
    // Months are counted from 1, so the name at index 0 is a blank filler.
    lg.names.MonthNames = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  }
  // The content is just a run of x characters, so the picture tests depend on a file's name and
  // size and not on a real image.
  void File(const char* folder, const std::string& name, std::size_t bytes) {
    std::ofstream(drive.Drive('C') / folder / name, std::ios::binary) << std::string(bytes, 'x');
  }
  // The count is raised before it is used, so the first item is entry 1. A test that sets
  // NewsCount back to 0 writes over entry 1, but fields not set here, such as the club or player
  // number, keep their earlier values.
  void News(int month, int day, const char* kind, const char* text) {
    auto& lg = league::League();
    auto& item = lg.records.NewsTable[static_cast<std::size_t>(++lg.records.NewsCount)];
    item.Set(ni::Month, static_cast<std::uint8_t>(month));
    item.Set(ni::DateByte, static_cast<std::uint8_t>(day));
    item.Set(ni::Kind, kind);
    item.Set(ni::Text, text);
  }
  testing::TempDrive drive;
};

TEST_F(SchedulePanelsTest, NewsPicturesNeedAKindTheyReadANameWithALastNameAndMoreThanTwentyBytes) {
  struct Case {
    const char* name;
    std::size_t bytes;
    bool shown;
  };
  // The size limit lies between 20 and 21 bytes. A name without an underscore counts as a last
  // name, while Babe_ has nothing after its underscore and is refused.
  for (const Case& c : {Case{"Ruth.jpg", 21, true}, Case{"Ruth.jpg", 20, false}, Case{"Ruth.bmp", 500, true},
                        Case{"Babe_.jpg", 500, false}, Case{"Babe_.jpeg", 500, false}, Case{"Ruth.gif", 500, false},
                        Case{"Ruth.png", 500, false}}) {
    // Opening the file for output empties it first, so the second Ruth.jpg really has 20 bytes and
    // not the 21 of the case before.
    File("Photos", c.name, c.bytes);
    EXPECT_EQ(!NewsPicture(league::League().folders.PlayerPhotoFolder, c.name).empty(), c.shown) << c.name << " " << c.bytes;
  }
  EXPECT_TRUE(NewsPicture(league::League().folders.PlayerPhotoFolder, "Missing.jpg").empty());
}

TEST_F(SchedulePanelsTest, NewsShowsTheNewestFourteenOnOrBeforeTheDay) {
  EXPECT_TRUE(NewsRows(7, 14).empty());
  // An item dated one day after the day asked for must stay out, even when it is the sole item.
  News(7, 15, "X", "tomorrow");
  EXPECT_TRUE(NewsRows(7, 14).empty());
  News(7, 14, "X", " today ");
  News(6, 1, "X", "earlier");
  auto rows = NewsRows(7, 14);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].headline, "Jul 14");
  EXPECT_EQ(rows[0].text, "today");
  EXPECT_EQ(rows[1].headline, "Jun 1");
  // These are dated May 1 to May 20 and added last. With the two newer items ahead of them, May 20
  // takes the third row, which shows that the order is by date and not by entry.
  for (int i = 0; i < 20; ++i) News(5, 1 + i, "X", "May");
  EXPECT_EQ(NewsRows(7, 14).size(), static_cast<std::size_t>(kNewsRows));
  EXPECT_EQ(NewsRows(7, 14)[2].headline, "May 20");
  // A player item without a record counts as an empty record: a right-handed pitcher.
  league::League().records.NewsCount = 0;
  News(7, 1, "P", "someone");
  rows = NewsRows(7, 14);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0].playerItem);
  EXPECT_EQ(rows[0].generic, GenericPicture::PitcherRight);
}

// The row is in its club's own pair, however close the two are: red on navy stays.
TEST_F(SchedulePanelsTest, NewsRowsTakeTheClubsOwnColours) {
  auto& club = league::League().teams.TeamTable[5];
  // Colour values hold red in the lowest byte and blue in the highest, so 0x0000C0 is the red text
  // and 0x400000 the navy fill.
  club.Set(records::team::ForegroundColor, 0x0000C0);
  club.Set(records::team::BackgroundColor, 0x400000);
  News(7, 1, "X", "a club item");
  auto& item = league::League().records.NewsTable[static_cast<std::size_t>(league::League().records.NewsCount)];
  item.Set(ni::TeamNumber, static_cast<std::uint8_t>(5));
  const auto rows = NewsRows(7, 14);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].textColour, 0x0000C0);
  EXPECT_EQ(rows[0].fillColour, 0x400000);
}

// A player item naming no player keeps its picture's height; one naming a
// player (even one not in the file) takes the full height.
TEST_F(SchedulePanelsTest, OnlyAPlayerItemNamingAPlayerSetsTheFullPictureHeight) {
  News(7, 2, "P", "named");
  // No player file exists here, so number 40 matches no record; being a number at all is what
  // makes the row count as naming a player.
  league::League().records.NewsTable[1].Set(ni::PlayerRecordNumber, static_cast<std::int16_t>(40));
  News(7, 1, "P", "nobody");
  const auto rows = NewsRows(7, 14);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].playerNamed);
  EXPECT_FALSE(rows[1].playerNamed);
  EXPECT_EQ(rows[1].generic, GenericPicture::PitcherRight);
}

// The click shows the box its schedule entry names, with that entry's mark;
// a box of no entry, or none at all, stays the item's own.
TEST_F(SchedulePanelsTest, ANewsItemsBoxIsItsScheduleEntrysBox) {
  namespace bs = records::box_summary;
  auto& schedule = league::League().schedule;
  schedule.ScheduleCount = 3;
  // The entry's box name differs from the name of the news item that leads to it, so the result
  // tells which of the two was used.
  schedule.ScheduleTable[3].Set(sg::BoxFileName, "BOX3");
  schedule.ScheduleTable[3].Set(sg::ResultMark, std::int16_t{0});
  auto box = std::make_unique<BoxState>();
  box->BoxSummary.Set(bs::VisitorTeamNumber, std::uint8_t{1});
  box->BoxSummary.Set(bs::HomeTeamNumber, std::uint8_t{2});
  box->BoxSummary.Set(bs::FormatMark, bs::kBlockPresent);
  struct Case {
    const char* itemBox;
    int entry;  // written into the box; -1 writes no box
    const char* shown;
    int mark;
  };
  // BOX7 points to entry 3 and gives BOX3 with that entry's mark. BOX8 points to entry 0, which is
  // no game, and BOX9 is not on the drive, so both keep their own name and the stored mark.
  for (const Case& c : {Case{"BOX7", 3, "BOX3", 0}, Case{"BOX8", 0, "BOX8", sg::kResultStored},
                        Case{"BOX9", -1, "BOX9", sg::kResultStored}}) {
    if (c.entry >= 0) {
      box->BoxSummary.Set(bs::HeadScheduleGameIndex, static_cast<std::int16_t>(c.entry));
      ASSERT_TRUE(WriteBoxFile({c.itemBox, false}, *box));
    }
    league::League().records.NewsCount = 0;
    News(7, 1, "X", "a game");
    league::League().records.NewsTable[1].Set(ni::Name, c.itemBox);
    const auto shown = NewsItemBox(1);
    ASSERT_TRUE(shown.has_value()) << c.itemBox;
    EXPECT_EQ(shown->file.base, c.shown) << c.itemBox;
    EXPECT_EQ(shown->resultMark, c.mark) << c.itemBox;
  }
  // The count is 1, so item 2 lies past the end and gives no box.
  EXPECT_FALSE(NewsItemBox(2).has_value());
}

// The second argument is true for a batting leader and false for a pitching one. An empty name is
// handled like an unknown one.
TEST_F(SchedulePanelsTest, ALeaderMissingFromThePlayerFileGetsTheLeftHandedPicture) {
  EXPECT_EQ(LeaderPictureOf("", true).generic, GenericPicture::BatterLeft);
  EXPECT_EQ(LeaderPictureOf("Nobody Here", false).generic, GenericPicture::PitcherLeft);
  EXPECT_TRUE(LeaderPictureOf("Nobody Here", false).toolTip.empty());
}

// The leaders are looked up in the league-wide player table: a batting
// leader it lacks has the table read again from the player file (and gets
// the fall-back picture this time); a pitching leader it lacks does not.
// A found leader's record is read again from the file for his hand and photo.
TEST_F(SchedulePanelsTest, LeaderPicturesComeFromThePlayerTableAndTheFoundPlayersRecord) {
  namespace pl = records::player;
  const auto player = [](int number, const char* first, const char* last, const char* bats, const char* photo) {
    records::PlayerRecord p;
    p.Set(pl::FirstName, first);
    p.Set(pl::LastName, last);
    p.Set(pl::Bats, bats);
    p.Set(pl::Throws, bats);
    p.Set(pl::PhotoFile, photo);
    p.Set(pl::RecordNumber, static_cast<std::int16_t>(number));
    return p;
  };
  // The two Babe Ruths differ in hand, so the picture returned shows which record was picked.
  // At-bats are given to record 2 alone and outs to Grove, which marks them as the players with
  // replay figures.
  std::vector<records::PlayerRecord> file = {player(1, "Babe", "Ruth", "L", "Babe_Ruth.jpg"),
                                             player(2, "Babe", "Ruth", "R", "Babe_Ruth.jpg"),
                                             player(3, "Lefty", "Grove", "R", "Lefty_Grove.jpg")};
  file[1].BattingVsRight(2).Set(records::batting_line::AtBats, std::int16_t{12});
  file[2].Pitching(2).Set(records::pitching_line::OutsPitched, std::int16_t{27});
  {
    // The inner block closes the stream, so the records are fully written before a lookup reads
    // the file.
    std::ofstream out(drive.Drive('C') / "League" / pl::kFileName, std::ios::binary);
    for (const auto& p : file) out.write(reinterpret_cast<const char*>(p.bytes.data()), static_cast<std::streamsize>(p.bytes.size()));
  }
  File("Photos", "Babe_Ruth.jpg", 20000);
  // Forty bytes would be enough for a news picture, which needs more than 20, but not for a
  // leader's photo, which needs more than 50.
  File("Photos", "Lefty_Grove.jpg", 40);
  auto& rules = league::League().rules;
  ASSERT_EQ(rules.DatabasePlayerCount, 0);

  // Grove throws right in the file, so the left-handed picture proves that he was not found: the
  // table is still empty and a pitching lookup does not fill it.
  EXPECT_EQ(LeaderPictureOf("Lefty Grove", false).generic, GenericPicture::PitcherLeft);
  EXPECT_EQ(rules.DatabasePlayerCount, 0) << "the pitching picture leaves the table as it is";
  const LeaderPicture first = LeaderPictureOf("Babe Ruth", true);
  EXPECT_EQ(first.generic, GenericPicture::BatterLeft);
  EXPECT_TRUE(first.photo.empty());
  EXPECT_EQ(rules.DatabasePlayerCount, 3) << "the batting picture read the table for the next refresh";

  // The namesake without replay at-bats is passed over.
  const LeaderPicture ruth = LeaderPictureOf(" Babe Ruth ", true);
  EXPECT_EQ(ruth.generic, GenericPicture::BatterRight);
  EXPECT_FALSE(ruth.photo.empty());
  EXPECT_EQ(ruth.toolTip, "  Babe Ruth  ");
  // His hand is the file's, whatever the table's entry said.
  rules.DatabasePlayers[3].Set(pl::Throws, "L");
  const LeaderPicture grove = LeaderPictureOf("Lefty Grove", false);
  EXPECT_EQ(grove.generic, GenericPicture::PitcherRight);
  EXPECT_TRUE(grove.photo.empty()) << "a photo of 50 bytes or less is not shown";
  EXPECT_EQ(rules.DatabasePlayers[3].Get(pl::Throws), "R");
}

TEST_F(SchedulePanelsTest, TheDayGridListsTheDatesGamesWithDoubleheadersAndTheTickersMask) {
  auto& lg = league::League();
  auto& schedule = lg.schedule;
  lg.names.MonthFullNames = {"", "January", "February", "March", "April", "May", "June", "July", "August", "September",
                             "October", "November", "December"};
  // Puts a computer-managed day game in May at entry n. Clubs, day, status and the game's place in
  // a doubleheader are what the cases vary.
  auto game = [&](int n, int visitor, int home, int day, const char* status, int gameOfDay) {
    auto& g = schedule.ScheduleTable[static_cast<std::size_t>(n)];
    g.Set(sg::VisitorTeam, static_cast<std::uint8_t>(visitor));
    g.Set(sg::HomeTeam, static_cast<std::uint8_t>(home));
    g.Set(sg::Month, std::uint8_t{5});
    g.Set(sg::Day, static_cast<std::uint8_t>(day));
    g.Set(sg::Status, status);
    g.Set(sg::GameOfDay, static_cast<std::uint8_t>(gameOfDay));
    g.Set(sg::DayNight, "D");
    g.Set(sg::ManagerKinds, 1, "C");
    g.Set(sg::ManagerKinds, 2, "C");
  };
  game(1, 1, 2, 5, "U", 1);
  game(2, 1, 2, 5, "U", 2);
  game(3, 3, 4, 5, "P", 1);
  game(4, 3, 4, 6, "U", 1);
  schedule.ScheduleCount = 4;
  // Start slots 0, 3 and 1 for games 1, 2 and 3 give the tile order 1, 3, 2, so the doubleheader's
  // second game comes after the posted one.
  schedule.GameStartOrder[1] = 0;
  schedule.GameStartOrder[2] = 3;
  schedule.GameStartOrder[3] = 1;
  schedule.DoubleheaderFlags[1] = schedule.DoubleheaderFlags[2] = 1;
  schedule.ScheduleTable[3].Set(sg::TeamTotals, sg::kVisitorRuns, std::uint8_t{4});
  schedule.ScheduleTable[3].Set(sg::TeamTotals, sg::kHomeRuns, std::uint8_t{2});
  engine::TheGame().Today.month = 5;
  engine::TheGame().Today.day = 5;

  DayGrid grid = DisplaySked();
  ASSERT_EQ(grid.tiles.size(), 3u);
  EXPECT_EQ(grid.tiles[0].game, 1);  // by start slot
  EXPECT_EQ(grid.tiles[1].game, 3);
  EXPECT_EQ(grid.tiles[2].game, 2);
  // Row 0 of the table is not a game: tile i fills row i + 1, so game 2, the third tile, is in row
  // 3, and the posted game's score is in row 2.
  EXPECT_EQ(grid.table[1][0], "Unplayed (1)");
  EXPECT_EQ(grid.table[3][0], "Unplayed (2)");
  EXPECT_EQ(grid.table[2][6], "4-2");
  EXPECT_EQ(grid.tiles[0].dayNight, " Day(1) ");
  EXPECT_EQ(grid.dateLabel, "May 5");
  EXPECT_EQ(grid.playCaptions[2], "Play Through\nMay 5");
  // The counts cover the whole schedule and not just the day shown: games 1, 2 and 4 are unplayed,
  // though game 4 is on May 6.
  EXPECT_EQ(grid.statusText, "Played: 1\nTo Play: 0\nUnplayed: 3");
  EXPECT_FALSE(grid.seasonComplete);

  // With the ticker on, the posted game keeps its tile, but its score turns into 22 asterisks and
  // its status and club record are emptied, so the result is not given away.
  league::SetTenMinuteTicker(true);
  grid = DisplaySked();
  EXPECT_EQ(grid.table[2][6], std::string(22, '*'));
  EXPECT_TRUE(grid.tiles[1].status.empty());
  EXPECT_EQ(grid.tiles[1].visitorRecord, "");

  // A month outside the year is repaired to December 1.
  engine::TheGame().Today.month = 13;
  grid = DisplaySked();
  EXPECT_EQ(grid.month, 12);
  EXPECT_EQ(grid.day, 1);
  EXPECT_TRUE(grid.tiles.empty());
}

}  // namespace
}  // namespace halvar::season
