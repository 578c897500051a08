// The encyclopedia window's printouts: the statistic grids as fixed-column
// text with their totals, the record books side by side and the two career
// leader lists side by side. Each gives the report's lines; the window writes
// them to the report file and shows it.
#pragma once

#include <string>
#include <vector>

#include "encyclopedia/search.h"

namespace halvar::encyclopedia {

struct StatsReportOptions {
  bool playerLayout = true;  // the player tab's columns; else the team tab's
  bool careers = false;      // the grid lists careers: a space after each cell, no totals
  bool totalsRow = false;    // the grid holds its own totals row: one more space, no totals
  ReportKind report = ReportKind::Batting;
};

// The grid's cells in the widths their headers call for, a blank line, then
// the batting or pitching totals worked out from the cells.
std::vector<std::string> StatsReport(const ResultGrid& grid, const StatsReportOptions& options);

// The record book's tables side by side: the player book's three (batting,
// pitching, fielding) from columns 1, 42 and 84, or the team book's two from
// columns 1 and 42.
std::vector<std::string> RecordBookReport(const std::vector<ResultGrid>& tables, bool team);

// The batting and pitching career leaders side by side, from columns 1 and 42.
std::vector<std::string> CareerLeadersReport(const ResultGrid& batting, const ResultGrid& pitching);

// The report's rate texts: a batting rate cut to five characters (.3456 " .345",
// 1.5 "1.500"), a pitching rate rounded to three decimals and cut by its size
// (.5 " .500", 3.456 "3.45").
std::string BattingRateText(double value);
std::string PitchingRateText(double value, bool earnedRunAverage);

}  // namespace halvar::encyclopedia
