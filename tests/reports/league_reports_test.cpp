// The record book, league lists and data tools of the main window.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "league/files/era.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/ratings/salary_value.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "records/league_rules_record.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/address_book_record.h"
#include "records/league_records_entry.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "reports/data_tools.h"
#include "reports/dispatcher.h"
#include "reports/league_lists.h"
#include "records/game_score_record.h"
#include "records/top_performances_record.h"
#include "reports/player_table_ratings.h"
#include "reports/record_book.h"
#include "reports/top_performances_report.h"
#include "season/box/report_text.h"
#include "support/fixture_league.h"
#include "support/test_dialogs.h"

namespace halvar::reports {
namespace {

namespace entry = records::league_records_entry;

// Fills record book entries directly in the league's memory and compares the report lines
// character by character, so the column widths are part of what is tested.
class RecordBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& lg = league::League();
    // The report title follows this folder: the league folder gives the name set in address book
    // entry 1, while the all-time folder gives a title of its own.
    lg.records.RecordsFolder = lg.folders.LeagueFolder;
    lg.records.AddressBook[1].Set(records::address_book::LeagueName, "Fixture <League>");
  }
  // Stores the mark of rank k, counted from 1, in category c. Set 1 holds season marks and set 2
  // single-game marks. The value is stored in 16 bits, so it must not exceed 32767.
  void Mark(int c, int set, int k, int value, const char* holder, const char* team, const char* opp, const char* date) {
    auto& e = league::League().records.Entry(c, set);
    e.Set(entry::Values, k, static_cast<std::int16_t>(value));
    e.Set(entry::Holders, k, holder);
    e.Set(entry::Teams, k, team);
    e.Set(entry::Opponents, k, opp);
    e.Set(entry::Dates, k, date);
  }
  void Name(int c, const char* name) { league::League().names.RecordCategoryNames[static_cast<std::size_t>(c)] = name; }
  testing::FixtureLeague league;
};

TEST_F(RecordBookTest, FiveBestListsGameAndSeasonColumns) {
  Name(3, "Hits");
  Mark(3, 2, 1, 6, "Able", "HAR", "PEL", "May 3, 1990");
  // The value column is four characters wide and keeps the last four digits, so 12345 is expected
  // as 2345.
  Mark(3, 1, 1, 12345, "Baker", "HAR", "", "1990");
  Mark(3, 1, 2, 200, "Cole", "PEL", "", "1990");
  const auto lines = RecordReportLines(1, 5);
  // Each row has a game half of 46 characters followed by the season half. There is no second game
  // mark, so the second row starts with 46 blanks to keep Cole under Baker.
  const std::vector<std::string> want = {
      " Fixture <League> Records",
      "",
      "     Batting",
      "     Hits/Game" + std::string(32, ' ') + "     Hits/Season",
      // Dates at columns 34 and 73, in their full twelve characters.
      "   6 Able(HAR vs PEL)" + std::string(12, ' ') + "May 3, 1990  2345 Baker(HAR)" + std::string(11, ' ') + "1990        ",
      std::string(46, ' ') + " 200 Cole(PEL)" + std::string(12, ' ') + "1990        ",
      "",
  };
  EXPECT_EQ(lines, want);
}

TEST_F(RecordBookTest, SeasonOnlyAveragesEarnedRunAveragesAndTeamRecords) {
  Name(45, "Average");
  // Averages are stored in thousandths: 405 prints as .405.
  Mark(45, 1, 1, 405, "Able", "HAR", "", "1990");
  Name(100, "ERA");
  Mark(100, 1, 1, 9764, "Pitts", "PEL", "", "1990");
  Name(310, "Runs");
  // For a team record the holder is the club itself and the team field is empty, so the
  // parentheses hold just the opponent.
  Mark(310, 2, 1, 21, "Harrowgate", "", "PEL", "Jun 9, 1990");
  const auto lines = RecordReportLines(40, 310);
  // Finds the first line with the given start. It returns a marker text when there is none, so a
  // missing line shows up as a failed comparison and the end iterator is not dereferenced.
  auto line = [&](const std::string& start) {
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    return at == lines.end() ? std::string("<none>") : *at;
  };
  // The average has no game column, so its heading goes straight to the season.
  EXPECT_EQ(line("     Average/"), "     Average/Season");
  // Without single-game marks the season dates stand at column 35; a game date at 34.
  EXPECT_EQ(line(" .405"), " .405 Able(HAR)" + std::string(19, ' ') + "1990        ");
  // 9999 - 9764 is 2.35 earned runs a game, four characters with no blank in front.
  EXPECT_EQ(line("2.35"), "2.35 Pitts(PEL)" + std::string(19, ' ') + "1990        ");
  EXPECT_EQ(line("  21"), "  21 Harrowgate(vs PEL)" + std::string(10, ' ') + "Jun 9, 1990 ");
  // Changing the folder is enough to change the title; the records in memory stay as they were.
  league::League().records.RecordsFolder = league::AllTimeRecordsFolder();
  EXPECT_EQ(RecordReportTitle(), " All-Time Records");
}

TEST_F(RecordBookTest, BestOnlyReportSeparatesTheFieldingPositions) {
  Name(212, "Great Plays/P");
  Mark(212, 1, 1, 4, "Able", "HAR", "", "1990");
  Name(593, "Great Plays");
  Mark(593, 1, 1, 40, "Harrowgate", "", "", "1990");
  const auto lines = RecordReportTop1Lines();
  const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(" Great Plays/P", 0) == 0; });
  ASSERT_NE(at, lines.end());
  // The mark from column 28, the year from column 52 after its sign blank.
  EXPECT_EQ(*at, " Great Plays/P" + std::string(13, ' ') + "   4 Able(HAR)  " + std::string(7, ' ') + " 1990   ");
  // A blank line follows this category, which sets the fielding positions apart from what comes
  // next.
  EXPECT_EQ(*(at + 1), "");
  // The blank after the name matters: without it the search would stop at " Great Plays/P". This
  // line must also be the last one, with no blank line after it.
  const auto team = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(" Great Plays ", 0) == 0; });
  ASSERT_NE(team, lines.end());
  EXPECT_EQ(team + 1, lines.end());
}

// Index 0 is a placeholder that stays in front; the keys start at 1. Swapping a place with each
// later one whose key is strictly greater gives 2,1,3,4, then 4,1,3,2, then 4,3,1,2, then 4,3,2,1.
// A stable sort would put 2 before 3 and change the order of tied players.
TEST(ExchangeOrderTest, DescendingWithTheExchangesTieOrder) {
  // Equal keys: the exchange leaves 3 before 2 once 4 has moved through.
  EXPECT_EQ(ExchangeOrder({0, 5, 7, 7, 9}), (std::vector<int>{0, 4, 3, 2, 1}));
  EXPECT_EQ(ExchangeOrder({0}), (std::vector<int>{0}));
}

TEST(InjuryHistoryTest, ItemsEndAtACommaOrALineEndAndAQuotedItemKeepsItsCommas) {
  // The cases also fix the edges: blanks around an item are trimmed, an empty line counts as an
  // empty item, text between a closing quote and the next comma is dropped, and a line end at the
  // end of the file adds no item.
  const struct {
    const char* file;
    std::vector<std::string> items;
  } cases[] = {
      {"Ruth, sprained ankle, 5 days\r\n\"Gehrig, bruise\"\r\n", {"Ruth", "sprained ankle", "5 days", "Gehrig, bruise"}},
      {"  one  \ntwo\r\n\r\nthree", {"one", "two", "", "three"}},
      {"\"quoted\" tail,next\n", {"quoted", "next"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    // The title heads the list even for an empty file.
    std::vector<std::string> expected{"League Injury History"};
    expected.insert(expected.end(), c.items.begin(), c.items.end());
    EXPECT_EQ(InjuryHistoryLines(c.file), expected) << c.file;
  }
}

class LeagueListsTest : public ::testing::Test {
 protected:
  testing::FixtureLeague league;
  // Returns the club's entry in the live table by reference, so a Set on it changes what the
  // reports read. The fixture's own Team records are separate and have to be copied in.
  records::TeamRecord& Club(int n) { return league::League().teams.TeamTable[static_cast<std::size_t>(n)]; }
};

TEST_F(LeagueListsTest, AManagerWithNoRunsEitherWayIsRankedWithoutADivisionByZero) {
  league.Write();
  ASSERT_TRUE(league.Load(1));
  auto& lg = league::League();
  // All three clubs start with no runs scored or allowed, which makes a share of runs 0 divided by
  // 0. Club 2 gets runs further down, and club 41 is left without games as well.
  for (int t : {1, 2, 41}) {
    Club(t).Set(records::team::Active, std::uint8_t{1});
    Club(t).TeamBattingTotals(2).Set(records::team_batting::Runs, std::int16_t{0});
    Club(t).TeamPitching(2).Set(records::team_pitching::RunsAllowed, std::int16_t{0});
  }
  Club(1).Set(records::team::Wins, std::int16_t{6});
  Club(1).Set(records::team::Losses, std::int16_t{4});
  // With the runs squared, 250000 / (250000 + 160000) is .610, or 98.8 wins in 162 games. That
  // agrees with the 99 and 63 looked for below.
  Club(2).TeamBattingTotals(2).Set(records::team_batting::Runs, std::int16_t{500});
  Club(2).TeamPitching(2).Set(records::team_pitching::RunsAllowed, std::int16_t{400});
  Club(2).Set(records::team::Wins, std::int16_t{99});
  Club(2).Set(records::team::Losses, std::int16_t{63});
  Club(41).Set(records::team::Wins, std::int16_t{0});
  Club(41).Set(records::team::Losses, std::int16_t{0});
  const auto lines = ManagerOfTheYearLines();
  // A floating-point 0 / 0 does not stop the program but would print as "nan", so the text of the
  // lines is searched for it.
  for (const auto& line : lines) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
  (void)lg;
  // The 6-4 club with no runs is expected to play as it did: 6 and 4.
  const auto six = std::find_if(lines.begin() + 5, lines.end(), [](const std::string& l) { return l.find("  6   4   .600") != std::string::npos; });
  ASSERT_NE(six, lines.end());
  // The expected wins and losses stand after the actual percentage, so the match has to include
  // the .600 to tell them from the actual 6 and 4 in front of it.
  EXPECT_NE(six->find(".600     6   4 "), std::string::npos) << *six;
  const auto big = std::find_if(lines.begin() + 5, lines.end(), [](const std::string& l) { return l.find(" 99  63") != std::string::npos; });
  ASSERT_NE(big, lines.end());
  EXPECT_NE(big->find("    99  63 "), std::string::npos) << *big;
}

// A field never written holds NULs, one written by an outside tool may hold
// text after its NUL: the report shows neither.
TEST_F(LeagueListsTest, ManagerNamesOfNulsShowAsBlanks) {
  using namespace std::string_literals;
  league.Write();
  ASSERT_TRUE(league.Load(1));
  for (int t : {1, 2}) Club(t).Set(records::team::Active, std::uint8_t{1});
  Club(1).Set(records::team::ManagerName, std::string(20, '\0'));
  // The s suffix keeps the characters after the first NUL. A plain literal would end there, and
  // the junk would never reach the record.
  Club(2).Set(records::team::ManagerName, "Ives\0\0\x01\x7Fjunk"s);
  Club(2).Set(records::team::City, "Pell\0River"s);
  const auto lines = ManagerOfTheYearLines();
  // The set of characters needs the s suffix too; otherwise it would be empty and the search could
  // not fail.
  for (const auto& line : lines) EXPECT_EQ(line.find_first_of("\0\x01\x7F"s), std::string::npos) << line;
  const auto ives = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Ives") != std::string::npos; });
  ASSERT_NE(ives, lines.end());
  // Ives with 17 blanks fills 21 characters, the 20 of the name field and one between the columns.
  // Pell with 11 blanks fills the 15 of the city.
  EXPECT_NE(ives->find(" Ives" + std::string(17, ' ') + "Pell" + std::string(11, ' ')), std::string::npos) << *ives;
  EXPECT_EQ(ives->find("River"), std::string::npos) << *ives;
}

// Works on the player file on disk. The previous-team fields are set before Write so that they
// reach the file, and its bytes are then kept for comparison.
class DataToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    league.Player(1).Set(records::player::OriginalTeam, "HAR");
    league.Player(1).Set(records::player::AcquiredFromTeam, "PEL");
    league.Write();
    path = platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, records::player::kFileName));
    before = platform::ReadWholeFile(path).value_or("");
  }
  testing::FixtureLeague league;
  std::filesystem::path path;
  std::string before;
};

TEST_F(DataToolsTest, NothingChangesUnlessTheAnswerIsYes) {
  // With the default switched off, the dialogs give the answer set here to each question.
  league.dialogs.useDefault = false;
  league.dialogs.answer = false;
  EXPECT_FALSE(ClearOriginalTeamAbbreviations());
  EXPECT_FALSE(ClearPreviousTeamReferences());
  EXPECT_FALSE(CleanLeagueFolder());
  EXPECT_EQ(platform::ReadWholeFile(path), before);
  // One question for each tool: none of them gives up before asking, and none asks twice.
  EXPECT_EQ(league.dialogs.questions.size(), 3u);
}

TEST_F(DataToolsTest, YesClearsThePreviousTeamReferences) {
  league.dialogs.useDefault = false;
  league.dialogs.answer = true;
  EXPECT_TRUE(ClearPreviousTeamReferences());
  // Reads the record back from disk, so the test sees what the tool wrote there and not a copy in
  // memory.
  platform::RecordFile file(path, records::player::kRecordLength);
  records::PlayerRecord p;
  ASSERT_TRUE(file.Read(1, p.span()));
  // A cleared abbreviation is three blanks, not NULs, and its mark is 99.
  EXPECT_EQ(p.Get(records::player::OriginalTeam), "   ");
  EXPECT_EQ(p.Get(records::player::AcquiredFromTeam), "   ");
  EXPECT_EQ(p.Get(records::player::OriginalTeamMark), 99);
  // The records are rewritten in place; a change in size would mean that records were added or
  // lost.
  EXPECT_EQ(platform::ReadWholeFile(path)->size(), before.size());
}

TEST_F(DataToolsTest, TheCleanUpBlanksPlayersNoRosterUsesAndKeepsTheReleased) {
  auto& teams = league::League().teams.TeamTable;
  // The rosters are arranged in the live table, starting from copies of the fixture's clubs.
  for (int t : {1, 2, 41}) teams[static_cast<std::size_t>(t)] = league.Team(t);
  teams[1].Set(records::team::Active, std::uint8_t{1});
  // Player 1 on the roster of club 1; player 2 released; player 3 on no roster.
  for (int p = 1; p <= 100; ++p) teams[1].Set(records::team::RosterRecordNumbers, static_cast<std::size_t>(p), std::int16_t{0});
  teams[1].Set(records::team::RosterRecordNumbers, 1, std::int16_t{1});
  // With clubs 2 and 41 inactive, club 1's roster is the one left among the three, and it names
  // player 1 alone.
  teams[2].Set(records::team::Active, std::uint8_t{0});
  teams[41].Set(records::team::Active, std::uint8_t{0});
  platform::RecordFile file(path, records::player::kRecordLength);
  records::PlayerRecord p;
  ASSERT_TRUE(file.Read(2, p.span()));
  // Club number 99 marks a released player. He is on no roster either, so this number is what
  // separates him from player 3.
  p.Set(records::player::TeamNumber, std::uint8_t{99});
  ASSERT_TRUE(file.Write(2, p.span()));
  // Closed before the tool runs, so the change to player 2 is on disk and the file is not held
  // open here.
  file.Close();
  league.dialogs.useDefault = false;
  league.dialogs.answer = true;
  ASSERT_TRUE(CleanLeagueFolder());
  platform::RecordFile after(path, records::player::kRecordLength);
  for (int n : {1, 2, 3}) {
    ASSERT_TRUE(after.Read(n, p.span()));
    // A blanked record has a last name of 15 NULs. The comparison demands this for player 3 and
    // rules it out for players 1 and 2.
    EXPECT_EQ(p.Get(records::player::LastName) == std::string(15, '\0'), n == 3) << n;
  }
  EXPECT_TRUE(league.dialogs.Mentions("Clean Complete!"));
}

}  // namespace
}  // namespace halvar::reports

namespace halvar::reports {
namespace {

namespace gs = records::game_score;

// Builds game scores in the schedule table. The clubs are copied in for their cities and
// abbreviations, and month 5 gets its name because the lines print dates.
class TopPerformancesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& lg = league::League();
    for (int t : {1, 2}) lg.teams.TeamTable[static_cast<std::size_t>(t)] = league.Team(t);
    lg.names.MonthNames[5] = "May";
  }
  // Game n: visitor 1 at home 2 on May n, with runs, hits and innings.
  void Game(int n, int visitorRuns, int homeRuns, int visitorHits, int homeHits, int innings) {
    auto& g = league::League().schedule.ScoresTable[static_cast<std::size_t>(n)];
    g.Set(gs::VisitorTeam, std::uint8_t{1});
    g.Set(gs::HomeTeam, std::uint8_t{2});
    g.Set(gs::Month, std::uint8_t{5});
    g.Set(gs::Day, static_cast<std::uint8_t>(n));
    // The totals go in the order visitor runs, home runs, visitor hits, home hits.
    g.Set(gs::TeamTotals, 1, static_cast<std::uint8_t>(visitorRuns));
    g.Set(gs::TeamTotals, 2, static_cast<std::uint8_t>(homeRuns));
    g.Set(gs::TeamTotals, 3, static_cast<std::uint8_t>(visitorHits));
    g.Set(gs::TeamTotals, 4, static_cast<std::uint8_t>(homeHits));
    g.Set(gs::Innings, static_cast<std::uint8_t>(innings));
    // The count is raised to the highest game entered and never lowered, so games can be added in
    // any order.
    league::League().schedule.ScoresCount = std::max(league::League().schedule.ScoresCount, n);
  }
  // Returns the lines between a heading and the next empty line. The heading must be present,
  // spelled with its exact leading blanks, because the search steps past it without a check.
  std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& heading) {
    std::vector<std::string> out;
    auto at = std::find(lines.begin(), lines.end(), heading);
    for (++at; at != lines.end() && !at->empty(); ++at) out.push_back(*at);
    return out;
  }
  testing::FixtureLeague league;
};

TEST_F(TopPerformancesTest, TeamGamesByTotalNewestFirstAmongEquals) {
  // The run totals are 12, 11 and 12. Games 3 and 1 tie, and the later one is expected first.
  Game(1, 7, 5, 7, 7, 9);
  Game(2, 6, 5, 3, 4, 12);
  Game(3, 8, 4, 2, 9, 9);
  const auto lines = TopTeamPerformanceLines();
  EXPECT_EQ(Section(lines, "   Runs - Both Teams"),
            (std::vector<std::string>{"12 Harrowgate-Pell River" + std::string(10, ' ') + "May 3",
                                      "12 Harrowgate-Pell River" + std::string(10, ' ') + "May 1",
                                      "11 Harrowgate-Pell River" + std::string(10, ' ') + "May 2"}));
  // Seven hits a side in one game: two lines, the visitor first.
  const auto hits = Section(lines, "   Hits - One Team");
  // The first line belongs to the nine hits of game 3, so the tied pair from game 1 follows at
  // places 1 and 2.
  ASSERT_GE(hits.size(), 3u);
  EXPECT_EQ(hits[1], " 7 Harrowgate       May 1 (PEL)");
  EXPECT_EQ(hits[2], " 7 Pell River       May 1 (HAR)");
  // The two games of nine innings do not count as long; the one of twelve does.
  EXPECT_EQ(Section(lines, "   Long Games"), (std::vector<std::string>{"12 Harrowgate-Pell River" + std::string(10, ' ') + "May 2"}));
}

TEST_F(TopPerformancesTest, PlayerEntriesOutsideTheLeagueAreNotListed) {
  namespace tp = records::top_performances;
  records::TopPerformancesRecord table;
  // The table is read only if it carries this mark. Setting the mark to 0 below empties the
  // section although the entries are still there.
  table.Set(tp::FormatMark, tp::kFormat);
  for (int k : {1, 2}) {
    const auto e = tp::Entry(6, k);
    table.Set(tp::Values, e, std::uint8_t{3});
    // The two entries differ in the club alone: 1 is in the league and 81 is not, so one line of
    // the two remains.
    table.Set(tp::TeamNumbers, e, static_cast<std::uint8_t>(k == 1 ? 1 : 81));
    table.Set(tp::OpponentNumbers, e, std::uint8_t{2});
    table.Set(tp::Names, e, "Able");
    table.Set(tp::Months, e, std::uint8_t{5});
    table.Set(tp::Days, e, std::uint8_t{9});
  }
  const auto lines = TopPlayerPerformanceLines(table);
  EXPECT_EQ(Section(lines, "    Home Runs"), std::vector<std::string>{"  3 Able            HAR May 9(PEL)"});
  table.Set(tp::FormatMark, std::uint8_t{0});
  EXPECT_TRUE(Section(TopPlayerPerformanceLines(table), "    Home Runs").empty());
}

}  // namespace
}  // namespace halvar::reports


namespace halvar::reports {
namespace {

namespace player = records::player;
namespace pl = records::pitching_line;
namespace bl = records::batting_line;

TEST(PlayerTableRatingsTest, Durability) {
  // Pitching is given in outs, three to an inning: 240 outs are 80 innings and 36 outs are 12.
  // Both regulars come to 4.2 plate appearances a game, 672 / 160 and 630 / 150, so they differ in
  // games and not in rate.
  struct Case {
    const char* what;
    int pitcherGames, outs, battingGames, plateAppearances, fieldingGames;
    int want;
  };
  for (const Case& c : {Case{"reliever, 70 games and 80 innings", 70, 240, 0, 0, 0, 10},
                        Case{"12 innings: 1, then the batting-games bonuses", 10, 36, 0, 0, 0, 4},
                        Case{"regular of 160 games, 4.2 a game", 0, 0, 160, 672, 160, 10},
                        Case{"regular of 150 games", 0, 0, 150, 630, 150, 9}}) {
    records::PlayerRecord p;
    p.Pitching(1).Set(pl::Games, static_cast<std::uint8_t>(c.pitcherGames));
    p.Pitching(1).Set(pl::OutsPitched, static_cast<std::int16_t>(c.outs));
    p.BattingExtra(1).Set(records::batting_extras::Games, static_cast<std::int16_t>(c.battingGames));
    // No walks are set, so the at bats alone make up the plate appearances.
    p.BattingVsRight(1).Set(bl::AtBats, static_cast<std::int16_t>(c.plateAppearances));
    p.Fielding(7, 1).Set(records::fielding_line::Games, static_cast<std::uint8_t>(c.fieldingGames));
    EXPECT_EQ(PlayerTableDurability(p, 162), c.want) << c.what;
  }
}

TEST(PlayerTableRatingsTest, AvailableGames) {
  records::PlayerRecord p;
  p.Set(player::AvailableFromMonth, std::uint8_t{5});
  p.Set(player::AvailableFromDay, std::uint8_t{15});
  // Available from 15 May, he loses 41 of the 162 games.
  EXPECT_EQ(PlayerTableAvailableGames(p, 162), 121);
  // A new record, so the May date above does not also count against him.
  records::PlayerRecord q;
  // Within one month: nothing; 10 June to 5 July: 22 games.
  q.Set(player::InactiveStartMonth, 1, std::uint8_t{6});
  q.Set(player::InactiveStartDay, 1, std::uint8_t{10});
  q.Set(player::InactiveStopMonth, 1, std::uint8_t{6});
  q.Set(player::InactiveStopDay, 1, std::uint8_t{25});
  EXPECT_EQ(PlayerTableAvailableGames(q, 162), 162);
  q.Set(player::InactiveStopMonth, 1, std::uint8_t{7});
  q.Set(player::InactiveStopDay, 1, std::uint8_t{5});
  EXPECT_EQ(PlayerTableAvailableGames(q, 162), 140);
}

TEST(PlayerTableRatingsTest, ClutchPitchingWithTheClosersFloors) {
  struct Case {
    int hits, saves, want;
  };
  // An earned-run average of 3.00 against 100 at bats with five doubles.
  for (const Case& c : {Case{29, 0, 4}, Case{29, 45, 7}, Case{31, 0, 6}, Case{31, 25, 5}, Case{31, 35, 6}}) {
    records::PlayerRecord p;
    p.Pitching(1).Set(pl::EarnedRuns, std::int16_t{9});
    p.Pitching(1).Set(pl::OutsPitched, std::int16_t{81});
    p.Pitching(1).Set(pl::Saves, static_cast<std::uint8_t>(c.saves));
    p.PitchingAllowedVsRight(1).Set(bl::AtBats, std::int16_t{100});
    p.PitchingAllowedVsRight(1).Set(bl::Hits, static_cast<std::int16_t>(c.hits));
    p.PitchingAllowedVsRight(1).Set(bl::Doubles, std::uint8_t{5});
    EXPECT_EQ(PlayerTableClutchPitching(p), c.want) << c.hits << " hits, " << c.saves << " saves";
  }
  // A blank record has no outs and no at bats to divide by, and rates 0.
  EXPECT_EQ(PlayerTableClutchPitching(records::PlayerRecord{}), 0);
}

}  // namespace
}  // namespace halvar::reports

namespace halvar::reports {
namespace {

TEST_F(LeagueListsTest, SalariesOfTheStoredContractsByClubAndByPlayer) {
  // Players 1 and 2 belong to Harrowgate, 1,250,000 together, and player 6 to Pell River. The
  // average is 3,250,000 / 3 = 1,083,333 with the fraction dropped, and Oskana counts in it with a
  // payroll of 0.
  league.Extra(1).Set(records::player_extra::Salary, std::int32_t{1000000});
  league.Extra(2).Set(records::player_extra::Salary, std::int32_t{250000});
  league.Extra(6).Set(records::player_extra::Salary, std::int32_t{2000000});
  league.Write();
  // The clubs must be in the table before the players are loaded, because the load checks the
  // players against the rosters.
  for (int t : {1, 2, 41}) Club(t) = league.Team(t);
  ASSERT_TRUE(LoadLeaguePlayerTable());
  // 1 takes the salaries from the stored contracts; 0, used in the last test, takes the computed
  // values.
  league::League().rules.LeagueRules.Set(records::league_rules::SalaryValue, std::uint8_t{1});
  EXPECT_EQ(TeamSalaryLines(), (std::vector<std::string>{"League Salary Report", "Pell River            2,000,000",
                                                         "Harrowgate            1,250,000", "Oskana                        0", "",
                                                         "League Average        1,083,333"}));
  const auto top = TopPlayerSalaryLines();
  ASSERT_GE(top.size(), 4u);
  EXPECT_EQ(top[0], std::string(40, ' ') + "        Player Salaries");
  // The best-paid of each list heads it, his club's code and the amount after him.
  const std::string& first = top[3];
  // Two lists stand side by side, the second from offset 57. Rank 1 is accepted at the head of
  // either one, so the test does not depend on which list player 6 falls in.
  const bool batterFirst = first.rfind("  1 ", 0) == 0;
  EXPECT_TRUE(batterFirst || first.find("  1 ", 57) == 57) << first;
  EXPECT_NE(first.find("PEL   2,000,000"), std::string::npos) << first;
}

// The league reports read the player file as it stands: a player whose
// record names a club that no longer lists him keeps that club there, while
// the player database marks him released.
TEST_F(LeagueListsTest, TheStreakReportKeepsTheClubThePlayerFileNames) {
  namespace be = records::batting_extras;
  league.Player(3).BattingExtra(2).Set(be::CurrentHitStreak, std::int16_t{12});
  // Takes player 3 off club 1's roster while his own record still names the club. It has to come
  // before Write and before the clubs are copied.
  league.Roster(1, 3, 0);
  league.Write();
  for (int t : {1, 2, 41}) Club(t) = league.Team(t);
  // With false the load leaves his club number alone, so the streak line still shows HAR. The
  // default load below changes that number to the released one.
  ASSERT_TRUE(LoadLeaguePlayerTable(false));
  const auto lines = HittingStreakLines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_NE(lines[3].find("HAR  12"), std::string::npos) << lines[3];
  ASSERT_TRUE(LoadLeaguePlayerTable());
  EXPECT_EQ(league::League().rules.DatabasePlayers[3].Get(records::player::TeamNumber), records::player::kReleasedTeam);
}

// The reports of the league player table are built under a busy spell of
// their own, the report window's spell after it and the pointer normal when
// the report is shown; the injury history gives a league without one an
// empty file before it reads it.
TEST_F(LeagueListsTest, TheTableReportsKeepTheBusyPointerAndTheInjuryHistoryIsMade) {
  league.Write();
  for (int t : {1, 2, 41}) Club(t) = league.Team(t);
  // Stands in for the report window and notes whether the pointer was busy when the report was
  // shown. The note is never reset, so one busy showing is enough to fail the test.
  struct Shown : reports::ReportPresenter {
    explicit Shown(const testing::TestDialogs& d) : dialogs(d) {}
    void ShowReportWindow() override {
      ++shown;
      busyWhenShown = busyWhenShown || dialogs.busy;
    }
    bool OpenDocument(const std::filesystem::path&) override { return false; }
    const testing::TestDialogs& dialogs;
    int shown = 0;
    bool busyWhenShown = false;
  };
  const struct Case {
    const char* report;
    void (*show)();
  } cases[] = {{"hitting streaks", ShowHittingStreaks},
               {"team salaries", ShowTeamSalaries},
               {"top salaries", ShowTopPlayerSalaries}};
  for (const Case& c : cases) {
    // New dialogs for each report start the count of busy spells at 0. They are declared before
    // the presenter, which holds a reference to them, and so outlive it.
    testing::TestDialogs dialogs;
    platform::ScopedBinding<platform::Dialogs> boundDialogs(platform::DialogsBinding(), dialogs);
    Shown presenter(dialogs);
    platform::ScopedBinding<reports::ReportPresenter> boundPresenter(reports::ReportPresenterBinding(), presenter);
    c.show();
    EXPECT_EQ(presenter.shown, 1) << c.report;
    EXPECT_EQ(dialogs.busySpells, 2) << c.report << ": the table's and the report window's";
    EXPECT_FALSE(presenter.busyWhenShown) << c.report;
    EXPECT_FALSE(dialogs.busy) << c.report;
  }
  const auto history = testing::FixtureLeague::File("BBInjuryHistory.txt");
  // Removing a file that is not there is no error, so this works whether or not the fixture made
  // one.
  std::filesystem::remove(history);
  ShowInjuryHistory();
  ASSERT_TRUE(std::filesystem::exists(history));
  EXPECT_EQ(std::filesystem::file_size(history), 0u);
  // The empty file yields the title alone, read back here from the report file.
  EXPECT_EQ(season::ReadReportFile(), std::vector<std::string>{"League Injury History"});
}

// The computed values' rule: each club's payroll is its players' values in units of 10000.
TEST_F(LeagueListsTest, SalariesOfTheComputedValuesByClub) {
  // The values are reckoned against the reference season: the fixture's own.
  auto& era = league::League().era;
  era.At(1977, 1) = era.At(testing::FixtureLeague::kYear, 1);
  league.Write();
  for (int t : {1, 2, 41}) Club(t) = league.Team(t);
  ASSERT_TRUE(LoadLeaguePlayerTable());
  league::League().rules.LeagueRules.Set(records::league_rules::SalaryValue, std::uint8_t{0});
  const auto& lg = league::League();
  std::map<std::string, long long> expected;
  // Works out each payroll independently of the report, by going through the 100 roster places of
  // the club.
  for (int t : {1, 2, 41}) {
    long long payroll = 0;
    for (int place = 1; place <= 100; ++place) {
      const int n = Club(t).Get(records::team::RosterRecordNumbers, static_cast<std::size_t>(place));
      // An empty roster place holds 0, and a number past the loaded players would index outside
      // the table.
      if (n < 1 || n > lg.rules.DatabasePlayerCount) continue;
      const auto& p = lg.rules.DatabasePlayers[static_cast<std::size_t>(n)];
      // A player counts for the club his own record names, so one listed on a roster but recorded
      // elsewhere adds nothing here.
      if (p.Get(records::player::TeamNumber) != t) continue;
      const auto figures = league::ValuePlayer(p);
      // The LL suffix makes the product long long, so a large value cannot overflow an int. A
      // value of 150, for example, adds 1,500,000.
      if (figures.valued) payroll += figures.value * 10000LL;
    }
    expected[platform::FieldText(Club(t).Get(records::team::City))] = payroll;
  }
  const auto lines = TeamSalaryLines();
  // The title, three clubs, an empty line and the average.
  ASSERT_EQ(lines.size(), 6u);
  long long any = 0;
  // The clubs are sorted by payroll, so each line is matched by the city in its first 15
  // characters and not by its position.
  for (std::size_t k = 1; k <= 3; ++k) {
    const std::string city = platform::Trim(lines[k].substr(0, 15));
    // Checked first because expected[city] would quietly add an unknown city with a payroll of 0.
    ASSERT_TRUE(expected.count(city)) << lines[k];
    std::string digits;
    // Keeps the digits alone, so 1,250,000 reads as 1250000.
    for (char c : lines[k].substr(16)) if (c >= '0' && c <= '9') digits += c;
    EXPECT_EQ(std::stoll(digits), expected[city]) << lines[k];
    any += expected[city];
  }
  // Without this the test would also pass if no player had been valued and each payroll were 0.
  EXPECT_GT(any, 0);
}

}  // namespace
}  // namespace halvar::reports
