// The CSV export of a grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/files/league_state.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "reports/csv_export.h"
#include "support/fixture_league.h"

namespace halvar::reports {
namespace {

// The first row sets the column count, so each later row must be at least as long: its cells are
// read without a bounds check. An empty list gives a grid of 0 by 0.
ExportGrid Grid(const std::vector<std::vector<std::string>>& rows) {
  ExportGrid g;
  g.Resize(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows[0].size()));
  for (int r = 0; r < g.Rows; ++r)
    for (int c = 0; c < g.Cols; ++c) g.TextMatrix(r, c) = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  return g;
}

// A name "last, first" in row 1 of columns 0 to 4 gives its header an extra comma.
TEST(CsvExportTest, ACommaInRowOneWidensTheHeaderOfTheFirstFiveColumns) {
  struct Case {
    std::vector<std::vector<std::string>> rows;
    const char* csv;
  };
  // In the second case the name with the comma sits in column 5, one past the five that are looked
  // at, so the header stays as it is. The third has no row 1 to look at. The fourth shows outer
  // blanks trimmed and quotes written unescaped.
  for (const Case& c : {Case{{{"Name", "Team"}, {"Ruth, Babe", "NYY"}}, "Name,,Team\r\nRuth, Babe,NYY\r\n"},
                        Case{{{"a", "b", "c", "d", "e", "Name"}, {"1", "2", "3", "4", "5", "Ruth, Babe"}},
                             "a,b,c,d,e,Name\r\n1,2,3,4,5,Ruth, Babe\r\n"},
                        Case{{{"Name"}}, "Name\r\n"},
                        Case{{{" \"Doc\" Cramer "}}, "\"Doc\" Cramer\r\n"}}) {
    ExportGrid g = Grid(c.rows);
    EXPECT_EQ(GridAsCsv(g, false), c.csv) << c.csv;
  }
}

// A hidden column leaves no field; a hidden last column leaves the "," of the one before it.
TEST(CsvExportTest, OneLinePerRowWithHiddenColumnsLeftOut) {
  ExportGrid g = Grid({{"Name", "Team", "Salary", "Hidden"}, {"Ruth, Babe*", "NYY", "1,250,000", "x"}, {"Gehrig#", "NYY", "n/a", "y"}});
  g.ColWidth[3] = 0;
  EXPECT_EQ(GridAsCsv(g, false), "Name,,Team,Salary,,\r\nRuth, Babe*,NYY,1250000,\r\nGehrig#,NYY,n/a,\r\n");  // row 1 still holds "1,250,000" when the header is written
  EXPECT_EQ(g.TextMatrix(1, 2), "1250000");  // the export grid keeps the rewritten amount
  // The first export left 1250000 in row 1, so "Salary" has no second comma this time; swapping
  // the two calls would change both texts. With true, the marks after the names go too.
  EXPECT_EQ(GridAsCsv(g, true), "Name,,Team,Salary,\r\nRuth, Babe,NYY,1250000,\r\nGehrig,NYY,n/a,\r\n");
  g.ColWidth[3] = 1000;
  g.ColWidth[1] = 0;
  // The names stay without their marks although false is passed, because the call before had
  // already changed the grid's cells.
  EXPECT_EQ(GridAsCsv(g, false), "Name,,Salary,Hidden\r\nRuth, Babe,1250000,x\r\nGehrig,n/a,y\r\n");
  ExportGrid empty;
  EXPECT_EQ(GridAsCsv(empty, false), "");
}

TEST(CsvExportTest, MarksGoOneAtATimeAndTheHeaderIsNeverReformatted) {
  // "Lazzeri*#" loses its last mark alone, and the header cell "#" becomes an empty field.
  ExportGrid g = Grid({{"#", "Value"}, {"Lazzeri*#", "12.0"}});
  EXPECT_EQ(GridAsCsv(g, true), ",Value\r\nLazzeri*,12\r\n");
}

class CsvSaveTest : public ::testing::Test {
 protected:
  testing::FixtureLeague league;
  // The initialiser reads the league state, so `league` has to stay declared above: members are
  // built in declaration order.
  std::filesystem::path folder = platform::HostPath(league::League().folders.LeagueFolder);
  ExportGrid grid = Grid({{"A"}, {"1"}});
};

TEST_F(CsvSaveTest, AnEmptyNameIsRefusedAndAnExistingFileNeedsAYes) {
  EXPECT_EQ(SaveGridAsCsv(grid, folder, "  ", false), CsvSaveResult::Refused);
  EXPECT_TRUE(league.dialogs.Mentions("Please select a valid file name!"));
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "grid.csv", "old"));
  league.dialogs.useDefault = false;
  league.dialogs.answer = false;
  EXPECT_EQ(SaveGridAsCsv(grid, folder, "grid", false), CsvSaveResult::Refused);
  EXPECT_EQ(platform::ReadWholeFile(folder / "grid.csv"), "old");
  league.dialogs.answer = true;
  EXPECT_EQ(SaveGridAsCsv(grid, folder, "grid", false), CsvSaveResult::Written);
  EXPECT_EQ(platform::ReadWholeFile(folder / "grid.csv"), "A\r\n1\r\n");
  // The blank name raised a message, not a question; the two counted here are the refused and the
  // accepted overwrite.
  ASSERT_EQ(league.dialogs.questions.size(), 2u);
  EXPECT_NE(league.dialogs.questions[0].find(" Already Exists. Overwrite?"), std::string::npos);
}

TEST_F(CsvSaveTest, AFailedWriteIsTold) {
  // A plain file standing where the folder should be makes the write below it fail.
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "blocker", "x"));
  EXPECT_EQ(SaveGridAsCsv(grid, folder / "blocker", "grid", false), CsvSaveResult::Failed);
  EXPECT_TRUE(league.dialogs.Mentions("could not be written"));
}

}  // namespace
}  // namespace halvar::reports
