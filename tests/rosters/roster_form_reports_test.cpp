// The roster report's widths and names, and the CSV rows' player column.
#include "rosters/roster_form_reports.h"

#include <gtest/gtest.h>

#include "league/files/game_globals.h"
#include "records/player_record.h"
#include "support/fixture_league.h"

namespace halvar::rosters {
namespace {

using testing::FixtureLeague;

class RosterReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    league_.Player(3).Set(records::player::FirstName, "Orrinthaddeus");  // "Pellow,Orrinthaddeus" is 20
    league_.Write();
    ASSERT_TRUE(league_.Load(1, 1));
  }
  FixtureLeague league_;
};

TEST_F(RosterReportTest, WidthsFollowTheHeadingsAndTheTab) {
  const GridCells grid = {
      {"#", "", "Player", "L", "Hidden Salary So We Sort By This One", "AVG", "G"},
      {" 3", "", "shown", "1", "999999", ".305", "1234567"},
  };
  const auto batters = RosterReportLines(grid, "Batters", 0);
  ASSERT_EQ(batters.size(), 4u);
  EXPECT_EQ(batters[0], "Harrowgate");
  EXPECT_EQ(batters[1], "");
  EXPECT_EQ(batters[2], "Player              " " L   AVG   G");
  EXPECT_EQ(batters[3], "Pellow,Orrinthaddeu " " 1  .305" "4567") << "cut to 19; a wide cell keeps its end";
  const auto pitchers = RosterReportLines(grid, "Pitchers", 1);
  // On the pitchers' tabs the last four columns are six wide, the hidden one left out.
  EXPECT_EQ(pitchers[2].substr(20), "     L   AVG     G");
  EXPECT_EQ(pitchers[3].substr(20), "     1  .305234567");
  const auto status = RosterReportLines(grid, "Status", 3);
  EXPECT_EQ(status[2].substr(20, 2), " L") << "two wide off the pitchers' tab";
}

TEST_F(RosterReportTest, AnEmptyGridGivesTheCityAndTheHeadings) {
  const auto lines = RosterReportLines({{"#", "", "Player", "G"}}, "Batters", 0);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "Player                 G");
}

TEST_F(RosterReportTest, TheCsvCarriesTheStoredLastName) {
  const GridCells rows = RosterCsvRows({{"#", "", "Player", "G"}, {" 4", "", "Varsh, D.", "12"}});
  EXPECT_EQ(rows[0][2], "Player");
  EXPECT_EQ(rows[1][2], "Varsh          ");
  EXPECT_EQ(rows[1][3], "12");
}

}  // namespace
}  // namespace halvar::rosters
