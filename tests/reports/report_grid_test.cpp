// A text report cut into the grid of its CSV export.
#include "reports/report_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace halvar::reports {
namespace {

std::vector<std::vector<std::string>> Rows(const ExportGrid& grid) { return grid.Cells; }

TEST(ReportGridTest, EachBlockIsCutAtTheColumnsBlankInAllItsLines) {
  const std::vector<std::string> lines = {
      "",
      "Manager Of The Year     Team              W   L    Pct",
      " 1 Huggins              New York Yankee 116  38   .753   ",
      " 2                      Boston Red Sox   55  99   .357",
      ".hidden line",
      "",
      "  Totals   171 137",
  };
  const ExportGrid grid = ReportLinesAsGrid(lines, 5);
  using R = std::vector<std::string>;
  // The first block's blank columns part rank, name, club and figures; the
  // second block, after its empty row, is cut by its own columns; the last line
  // is past `count`.
  EXPECT_EQ(Rows(grid), (std::vector<R>{R{"Manager Of The Year", "Team", "W", "L", "Pct"},
                                         R{"1 Huggins", "New York Yankee", "116", "38", ".753"},
                                         R{"2", "Boston Red Sox", "55", "99", ".357"}, R(5)}))
      << grid.Cols;
  EXPECT_EQ(grid.Rows, 4);
  const ExportGrid whole = ReportLinesAsGrid(lines, 6);
  EXPECT_EQ(Rows(whole).back(), (R{"Totals", "171", "137", "", ""}));
}

TEST(ReportGridTest, RightAlignedFiguresOneBlankApartAreCellsOfTheirOwn) {
  // The leader boards' pitching columns: "K" and "HBP" one blank apart, their
  // figures right-aligned under them.
  const std::vector<std::string> lines = {
      "",
      "Pitcher          W  L   K HBP  Pct",
      "Grove           20 13 150   2 .606",
      "Lyons           22 14  71  12 .611",
  };
  using R = std::vector<std::string>;
  EXPECT_EQ(Rows(ReportLinesAsGrid(lines, 3)),
            (std::vector<R>{R{"Pitcher", "W", "L", "K", "HBP", "Pct"}, R{"Grove", "20", "13", "150", "2", ".606"},
                            R{"Lyons", "22", "14", "71", "12", ".611"}}));
}

TEST(ReportGridTest, AnEmptyReportGivesAnEmptyGrid) {
  const ExportGrid grid = ReportLinesAsGrid({""}, 0);
  EXPECT_EQ(grid.Rows, 0);
  EXPECT_EQ(grid.Cols, 1);
}

}  // namespace
}  // namespace halvar::reports
