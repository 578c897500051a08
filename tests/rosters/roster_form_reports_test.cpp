// The roster report's widths and names, and the CSV rows' player column.
#include "rosters/roster_form_reports.h"

#include <gtest/gtest.h>

#include "league/files/game_globals.h"
#include "league/files/names.h"
#include "platform/files.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/fixture_league.h"

namespace halvar::rosters {
namespace {

using testing::FixtureLeague;

// Checks the text reports and CSV rows built from a roster grid, whose first row holds headings
// and whose later rows start with a player number. SetUp edits the fixture before Write because
// Load works from what was written; later changes go through Loaded or LoadedTeam to the records
// in memory. Player names in the output come from those records, not from the grid's Player cell.
class RosterReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    league_.Player(3).Set(records::player::FirstName, "Orrinthaddeus");  // "Pellow,Orrinthaddeus" is 20
    league_.Write();
    ASSERT_TRUE(league_.Load(1, 1));
    league::LoadMilestoneNames();  // the month names among the start-up's tables
  }
  FixtureLeague league_;
};

TEST_F(RosterReportTest, WidthsFollowTheHeadingsAndTheTab) {
  // The player column is 20 wide and the name is cut to 19, so a blank parts it from L. AVG takes
  // six places and G four, hence 1234567 prints as 4567. The cell "shown" never reaches the line.
  const GridCells grid = {
      {"#", "", "Player", "L", "Hidden Salary So We Sort By This One", "AVG", "G"},
      {" 3", "", "shown", "1", "999999", ".305", "1234567"},
  };
  const auto batters = RosterReportLines({1, 1}, grid, "Batters", 0);
  ASSERT_EQ(batters.size(), 4u);
  EXPECT_EQ(batters[0], "Harrowgate");
  EXPECT_EQ(batters[1], "");
  EXPECT_EQ(batters[2], "Player              " " L   AVG   G");
  EXPECT_EQ(batters[3], "Pellow,Orrinthaddeu " " 1  .305" "4567") << "cut to 19; a wide cell keeps its end";
  const auto pitchers = RosterReportLines({1, 1}, grid, "Pitchers", 1);
  // On the pitchers' tabs the last four columns are six wide, the hidden one left out.
  EXPECT_EQ(pitchers[2].substr(20), "     L   AVG     G");
  // At six wide, 1234567 keeps 234567 and touches .305 with no blank between.
  EXPECT_EQ(pitchers[3].substr(20), "     1  .305234567");
  const auto status = RosterReportLines({1, 1}, grid, "Status", 3);
  EXPECT_EQ(status[2].substr(20, 2), " L") << "two wide off the pitchers' tab";
}

TEST_F(RosterReportTest, AnEmptyGridGivesTheCityAndTheHeadings) {
  const auto lines = RosterReportLines({1, 1}, {{"#", "", "Player", "G"}}, "Batters", 0);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "Player                 G");
}

TEST_F(RosterReportTest, TheCsvCarriesTheStoredLastName) {
  // "Varsh, D." gives way to the record's last name, trailing blanks included, while the heading
  // and the 12 pass through.
  const GridCells rows = RosterCsvRows({1, 1}, {{"#", "", "Player", "G"}, {" 4", "", "Varsh, D.", "12"}});
  EXPECT_EQ(rows[0][2], "Player");
  EXPECT_EQ(rows[1][2], "Varsh          ");
  EXPECT_EQ(rows[1][3], "12");
}

TEST_F(RosterReportTest, TransactionsListTheWindowAndTheUsedPeriods) {
  records::PlayerRecord& p = FixtureLeague::Loaded(4);
  p.Set(records::player::AvailableFromMonth, std::uint8_t{6});
  p.Set(records::player::AvailableFromDay, std::uint8_t{15});
  // Period 2 is filled while the one before it is unused; the report leaves no gap for that one.
  p.Set(records::player::InactiveStartMonth, 2, 7);
  p.Set(records::player::InactiveStartDay, 2, 1);
  p.Set(records::player::InactiveStopMonth, 2, 7);
  p.Set(records::player::InactiveStopDay, 2, 10);
  const auto lines = TransactionsReportLines({1, 1}, {{"#", "", "Player"}, {" 4", "", ""}, {" 5", "", ""}});
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Harrowgate transactions");
  EXPECT_EQ(lines[2], std::string(26, ' ') + "   Available" + std::string(11, ' ') + "Out");
  // The name is padded to 26 and the window to 23 (16 + 7 here, 15 + 8 for Ickerby), so the
  // periods start under "Out".
  EXPECT_EQ(lines[3], "Varsh,Delmont" + std::string(13, ' ') + "Jun 15 to Dec 31" + std::string(7, ' ') +
                          "Jul 1 to Jul 10   ");
  EXPECT_EQ(lines[4], "Ickerby,Joss" + std::string(14, ' ') + "Jan 1 to Dec 31" + std::string(8, ' '))
      << "no periods: the line ends after the window";
}

TEST_F(RosterReportTest, InjuryHistoryKeepsEveryEntryOfTheCityPastTwentyThousand) {
  const auto file = FixtureLeague::File("BBInjuryHistory.txt");
  // This has to run before the file is written below; the call itself leaves a file behind.
  ASSERT_EQ(InjuryHistoryLines({1, 1}).size(), 1u) << "a missing file gives the title alone";
  EXPECT_TRUE(std::filesystem::exists(file));
  std::string text;
  const std::string own = FixtureLeague::LoadedTeam(1).Get(records::team::City);
  const std::string other = FixtureLeague::LoadedTeam(2).Get(records::team::City);
  // The club's own entries are k = 999, 1999 and so on to 19999, 20 in all; the one added below is
  // the 20,501st.
  for (int k = 0; k < 20500; ++k) text += "5/1/90  " + (k % 1000 == 999 ? own : other) + " Someone " + std::to_string(k) + "\r\n";
  text += "5/2/90  " + own + " Varsh, Delmont C (Game Only)\r\n";
  ASSERT_TRUE(platform::WriteFileAtomically(file, text));
  const auto lines = InjuryHistoryLines({1, 1});
  EXPECT_EQ(lines[0], "Harrowgate Injury History");
  ASSERT_EQ(lines.size(), 1u + 20 + 1);
  EXPECT_EQ(lines[20], "5/1/90  " + own + " Someone 19999");
  EXPECT_EQ(lines[21], "5/2/90  " + own + " Varsh") << "a comma ends the entry";
}

}  // namespace
}  // namespace halvar::rosters
