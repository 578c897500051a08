// A text report cut into a grid for the CSV export: each block of lines (the
// lines between empty ones) is cut at the columns blank in all its lines, so
// a fixed-width table gives one cell per column.
#pragma once

#include <string>
#include <vector>

#include "reports/csv_export.h"

namespace halvar::reports {

// Lines 1 to `count` of `lines` (entry 0 unused); lines beginning with "." are
// left out, an empty line gives an empty row. Cells are trimmed; a row shorter
// than the widest is filled with empty cells.
ExportGrid ReportLinesAsGrid(const std::vector<std::string>& lines, int count);

}  // namespace halvar::reports
