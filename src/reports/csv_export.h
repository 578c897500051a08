// The CSV export of a grid: a window copies its grid into an `ExportGrid`,
// and the export writes one line per row, each field trimmed and written as it
// stands (no quotes).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace halvar::reports {

struct ExportGrid {
  int Rows = 0;
  int Cols = 0;
  std::vector<int> ColWidth;                  // by column; 0 or less leaves the column out
  std::vector<std::vector<std::string>> Cells;  // [row][column]

  void Resize(int rows, int cols);
  std::string& TextMatrix(int row, int col) { return Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
};

// One field: the cell trimmed, with no quotes or escapes.
std::string CsvField(const std::string& text);

// The file's text. Rewrites the grid in place as the export does: a money
// column (header beginning "SAL" or "VAL") gets whole numbers without
// separators, and with `removeBatsThrowsMarks` a trailing "#" or "*" goes.
std::string GridAsCsv(ExportGrid& grid, bool removeBatsThrowsMarks);

enum class CsvSaveResult { Written, Refused, Failed };

// Saves under `folder` + `name` + ".csv": an empty name is refused with
// "Please select a valid file name!", an existing non-empty file is replaced
// only after a Yes, a failed write is told.
CsvSaveResult SaveGridAsCsv(ExportGrid& grid, const std::filesystem::path& folder, const std::string& name,
                            bool removeBatsThrowsMarks);

}  // namespace halvar::reports
