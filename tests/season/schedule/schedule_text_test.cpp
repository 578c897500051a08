// The schedule listings, the CSV export and the CSV import's checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formulas/random.h"
#include "league/files/league_state.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/schedule/schedule_text.h"
#include "support/fresh_state.h"

namespace halvar::season {
namespace {

namespace sg = records::schedule_game;

records::ScheduleGameRecord& G(int i) { return league::League().schedule.ScheduleTable[static_cast<std::size_t>(i)]; }

class ScheduleTextTest : public testing::FreshStateTest {
 protected:
  void SetUp() override {
    Club(1, "Harrowgate", 5);
    Club(2, "Pell River", 6);
    Club(41, "Oskana", 7);
    Club(42, "Oskana", 8);  // shares a city with 41
  }
  static void Club(int n, const char* city, int park) {
    auto& t = league::League().teams.TeamTable[static_cast<std::size_t>(n)];
    t.Set(records::team::City, city);
    t.Set(records::team::Active, 1);
    t.Set(records::team::ParkNumber, park);
    t.Set(records::team::Year, 1990);
  }
  static void Put(int i, int month, int day, const char* status, int visitor = 1, int home = 2) {
    auto& g = G(i);
    g = {};
    g.Set(sg::Month, month);
    g.Set(sg::Day, day);
    g.Set(sg::Status, status);
    g.Set(sg::VisitorTeam, visitor);
    g.Set(sg::HomeTeam, home);
    g.Set(sg::DayNight, "D");
    g.Set(sg::Year, 1990);
    auto& s = league::League().schedule;
    s.ScheduleCount = std::max(s.ScheduleCount, i);
  }
  static std::string Table() {
    const auto& s = league::League().schedule;
    std::string bytes;
    for (int i = 1; i <= s.ScheduleCount; ++i) bytes.append(G(i).bytes.begin(), G(i).bytes.end());
    return bytes;
  }
};

// The bar and its empty line follow the line of a new month's first game,
// from the third game on: the month change at the second game gets none.
TEST_F(ScheduleTextTest, LeagueListingPutsTheSeparatorAfterAMonthsFirstGame) {
  Put(1, 4, 5, "U");
  Put(2, 5, 1, "U");
  Put(3, 5, 2, "D");
  Put(4, 6, 1, "P");
  Put(5, 6, 2, "U");
  G(4).Set(sg::TeamTotals, sg::kVisitorRuns, 5);
  G(4).Set(sg::TeamTotals, sg::kHomeRuns, 3);
  const std::vector<std::string> lines = LeagueScheduleListing();
  const std::string bar(79, '_');
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0].substr(0, 15), "League Schedule");
  EXPECT_EQ(lines[1].substr(0, 32), "Apr 5    Harrowgate @ Pell River");
  EXPECT_EQ(lines[2].substr(0, 9), "May 1    ");
  EXPECT_EQ(lines[3].find_last_not_of(' '), 4u);  // a deleted game: its date alone
  EXPECT_EQ(lines[4].substr(9, 35), std::string("Harrowgate 5 Pell River 3") + std::string(10, ' '));
  EXPECT_EQ(lines[5], bar);
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7].substr(0, 9), "Jun 2    ");
}

// A posted game without a save keeps that place's NULs on file; the listing
// shows it blank, so the line goes on to its end in the report window.
TEST_F(ScheduleTextTest, APostedGameWithoutASaveListsItsPlaceBlank) {
  Put(1, 6, 1, "P");
  G(1).Set(sg::PitcherLines, 1, "Ruth 2-0");
  G(1).Set(sg::PitcherLines, 2, "Grove 0-1");
  const std::string nul(G(1).Get(sg::PitcherLines, 3).size(), '\0');
  G(1).Set(sg::PitcherLines, 3, nul);
  ASSERT_EQ(G(1).Get(sg::PitcherLines, 3), nul);
  for (const std::string& line : LeagueScheduleListing()) EXPECT_EQ(line.find('\0'), std::string::npos) << line;
  const std::string line = LeagueScheduleListing()[1];
  EXPECT_EQ(line.substr(44, 8), "Ruth 2-0");
  EXPECT_EQ(line.substr(64, 9), "Grove 0-1");
}

TEST_F(ScheduleTextTest, TeamListingSeparatesMonthsAndSortsByDate) {
  Put(1, 5, 3, "U");
  Put(2, 4, 20, "U", 41, 42);
  Put(3, 4, 10, "U", 2, 1);
  const std::vector<std::string> lines = TeamScheduleListing(1);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].substr(0, 19), "Harrowgate Schedule");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].substr(0, 6), "Apr 10");
  EXPECT_EQ(lines[3], std::string(99, '_'));
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5].substr(0, 5), "May 3");
  EXPECT_EQ(TeamScheduleListing(41).size(), 3u);
  EXPECT_EQ(TeamScheduleListing(7).size(), 1u);  // no games: the heading alone
}

TEST_F(ScheduleTextTest, ExportLeavesOutDeletedGamesAndImportsBack) {
  Put(1, 4, 5, "D");
  Put(2, 4, 6, "U");
  Put(3, 4, 7, "P", 2, 41);
  EXPECT_EQ(ScheduleCsvText(), "4,6,D,Harrowgate,Pell River\r\n4,7,D,Pell River,Oskana\r\n");
  const ScheduleImport r = ImportScheduleCsv("4,6,D,Harrowgate,Pell River\r\n4,7,D,Pell River,Oskana\r\n");
  // A begun season keeps its posted game and adds the file's games after it.
  ASSERT_TRUE(r.done) << r.message;
  EXPECT_EQ(r.kept, 1);
  EXPECT_EQ(G(3).Get(sg::Status), "P");
  EXPECT_EQ(G(1).Get(sg::Status), "D");
  EXPECT_EQ(G(2).Get(sg::Status), "D");
  EXPECT_EQ(league::League().schedule.ScheduleCount, 5);
  EXPECT_EQ(G(5).Get(sg::HomeTeam), 42);  // two clubs of one city: the higher number
}

// A league's own export read back gives the schedule it had: a game of the
// file with a posted game's date and clubs is that game (each posted game
// once, a doubleheader's two as two), and only the others are added.
TEST_F(ScheduleTextTest, AnExportReadBackAddsNoPostedGameAgain) {
  Put(1, 4, 7, "P");
  Put(2, 4, 7, "P");  // the doubleheader's second game
  Put(3, 4, 8, "U");
  const std::string exported = ScheduleCsvText();
  ScheduleImport r = ImportScheduleCsv(exported);
  ASSERT_TRUE(r.done) << r.message;
  EXPECT_EQ(r.kept, 2);
  EXPECT_NE(r.message.find("2 of the file's games are posted games"), std::string::npos) << r.message;
  EXPECT_EQ(ScheduleCsvText(), exported);
  // The same date with the clubs the other way round is another game, added.
  r = ImportScheduleCsv(exported + "4,7,D,Pell River,Harrowgate\r\n");
  ASSERT_TRUE(r.done) << r.message;
  EXPECT_EQ(ScheduleCsvText(), exported + "4,7,D,Pell River,Harrowgate\r\n");
}

TEST_F(ScheduleTextTest, ImportReadsTheFieldsWhateverTheLineBreaks) {
  struct Case {
    const char* name;
    const char* text;
    int games;
    int month, day;
    const char* dayNight;
  };
  const Case cases[] = {
      {"an empty file clears the schedule", "", 0, 0, 0, ""},
      {"ten fields on one line", "4,1,d,Harrowgate,Pell River,4,2,n,Pell River,Harrowgate", 2, 4, 2, "N"},
      {"five fields on five lines", "Sept\n30\nn\nHarrowgate\n Pell River \n", 1, 9, 30, "N"},
      {"months by name and by number", "SEPTEMBER,1,x,harrowgate,PELL RIVER\r\n04.0,31,D,Oskana,Pell River", 2, 4, 31, "D"},
      {"quoted fields and a day rounded to even", "\"Feb\",\"28.5\",\"day\",\"Harrowgate\",\"Oskana\"", 1, 2, 28, "D"},
      {"February 29 in any year", "2,29,N,Harrowgate,Oskana", 1, 2, 29, "N"},
  };
  for (const Case& c : cases) {
    Put(1, 7, 7, "U");
    const ScheduleImport r = ImportScheduleCsv(c.text);
    ASSERT_TRUE(r.done) << c.name << ": " << r.message;
    ASSERT_EQ(league::League().schedule.ScheduleCount, c.games) << c.name;
    EXPECT_EQ(r.message, "Imported " + std::to_string(c.games) + " games!") << c.name;
    if (c.games == 0) continue;
    const auto& last = G(c.games);
    EXPECT_EQ(last.Get(sg::Month), c.month) << c.name;
    EXPECT_EQ(last.Get(sg::Day), c.day) << c.name;
    EXPECT_EQ(last.Get(sg::DayNight), c.dayNight) << c.name;
    EXPECT_EQ(last.Get(sg::Status), "U") << c.name;
    EXPECT_EQ(last.Get(sg::Year), 1990) << c.name;
    EXPECT_EQ(last.Get(sg::FormatMark), 0) << c.name;
  }
  EXPECT_EQ(G(1).Get(sg::ParkNumber), 8);  // the home club's park (42, the later of two Oskanas)
}

TEST_F(ScheduleTextTest, ABadGameRefusesTheWholeFileWithTheDateItLeaves) {
  struct Case {
    const char* text;
    const char* message;  // the whole message
    int month, day;       // the date the import leaves
  };
  const Case cases[] = {
      {"4,1,D,Harrowgate", "This file is not in the proper format!", -1, -1},
      {"Month,Day,D/N,Visitor,Home", "Invalid month: Month Game: 1", 0, -1},
      {"4,1,D,Harrowgate,Oskana\n\n4,2,D,Harrowgate,Oskana\nJu,3,D,Harrowgate,Oskana", "Invalid month: Ju Game: 3", 0, 2},
      {"13,1,D,Harrowgate,Oskana", "Invalid month: 13 Game: 1", 0, -1},
      {"0,1,D,Harrowgate,Oskana", "Invalid month: 0 Game: 1", 0, -1},
      {"4.5,1,D,Harrowgate,Oskana", "Invalid month: 4.5 Game: 1", 0, -1},
      {"2,30,D,Harrowgate,Oskana", "Invalid Day For Feb : 30", 2, 0},
      {"5,32,D,Harrowgate,Oskana", "Invalid Day For May : 32", 5, 0},
      {"5,x,D,Harrowgate,Oskana", "Invalid Day For May : x", 5, 0},
      {"5,1,D,Harrowgate,Herons", "Invalid Team: Herons", 5, 1},
      {"5,1,D,,Oskana", "Missing team in game 1", 5, 1},
      // Every date is checked before any club.
      {"5,1,D,Nowhere,Oskana,5,40,D,Harrowgate,Oskana", "Invalid Day For May : 40", 5, 0},
      {"4,12,N,Nowhere,Oskana,Sept,30,d,Oskana,Harrowgate", "Invalid Team: Nowhere", 9, 30},
  };
  for (const Case& c : cases) {
    Put(1, 7, 7, "U");
    const std::string before = Table();
    const ScheduleImport r = ImportScheduleCsv(c.text);
    EXPECT_FALSE(r.done) << c.text;
    EXPECT_EQ(r.message, c.message) << c.text;
    EXPECT_EQ(r.month, c.month) << c.text;
    EXPECT_EQ(r.day, c.day) << c.text;
    EXPECT_EQ(Table(), before) << c.text;
  }
  // A file imported leaves the date of its last game, not its first.
  const ScheduleImport done = ImportScheduleCsv("4,12,N,Harrowgate,Oskana\nSept,30,d,Oskana,Harrowgate");
  ASSERT_TRUE(done.done) << done.message;
  EXPECT_EQ(done.month, 9);
  EXPECT_EQ(done.day, 30);
  std::string huge;
  for (int i = 0; i < 10001; ++i) huge += "4,1,D,Harrowgate,Oskana\n";
  const ScheduleImport r = ImportScheduleCsv(huge);
  EXPECT_FALSE(r.done);
  EXPECT_NE(r.message.find("10001 games"), std::string::npos) << r.message;
  EXPECT_FALSE(ImportScheduleCsvFile("/nonexistent/none.csv").done);
}

TEST_F(ScheduleTextTest, ATemplateDealsTheClubsWithinTheirDivisionsOnTheDraws) {
  league::League().teams.TeamTable[41] = {};
  league::League().teams.TeamTable[42] = {};
  std::string bytes;
  // visitor, home, date; club 3 is not in use, and no league has a club 81
  const int games[4][3] = {{1, 2, 410}, {2, 1, 411}, {3, 2, 412}, {81, 1, 413}};
  for (const auto& t : games) {
    records::ScheduleGameRecord g;
    g.Set(sg::VisitorTeam, t[0]);
    g.Set(sg::HomeTeam, t[1]);
    g.Set(sg::Month, t[2] / 100);
    g.Set(sg::Day, t[2] % 100);
    g.Set(sg::Status, "P");
    g.Set(sg::Headline, "a result of the template");
    g.Set(sg::TeamTotals, sg::kVisitorRuns, 9);
    bytes.append(g.bytes.begin(), g.bytes.end());
  }
  bytes.append(99, '\0');  // less than half a game more: no game
  Put(1, 5, 5, "U");
  // Pass 1 exchanges clubs 1 and 2 of division 1; the other 99 draw an empty division.
  std::vector<double> draws = {0.0, 0.0, 0.15};
  for (int pass = 1; pass < 100; ++pass) draws.insert(draws.end(), {0.99, 0.0, 0.0});
  formulas::QueueRandomValues(draws);
  const ScheduleImport r = ImportScheduleTemplate(bytes);
  formulas::ClearQueuedRandomValues();
  ASSERT_TRUE(r.done) << r.message;
  ASSERT_EQ(league::League().schedule.ScheduleCount, 2);
  EXPECT_EQ(G(1).Get(sg::VisitorTeam), 2);
  EXPECT_EQ(G(1).Get(sg::HomeTeam), 1);
  EXPECT_EQ(G(2).Get(sg::VisitorTeam), 1);
  EXPECT_EQ(G(2).Get(sg::Day), 11);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(G(i).Get(sg::Status), "U");
    EXPECT_EQ(G(i).Get(sg::TeamTotals, sg::kVisitorRuns), 0);
    EXPECT_EQ(G(i).Get(sg::Headline).find("result"), std::string::npos);
    EXPECT_EQ(G(i).Get(sg::ParkNumber), sg::kHomePark);
  }
  EXPECT_EQ(r.message, "Schedule import complete.") << "games of a club above 80 are dropped without a word";
}

}  // namespace
}  // namespace halvar::season
