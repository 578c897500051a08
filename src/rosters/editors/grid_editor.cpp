/*
 * Holds the text grid's operations and the shared rules for reading it. Typed text enters a cell
 * trimmed and stays text until BoundedValue turns it into a number and tests it against the limits
 * its caller gives.
 */
#include "rosters/editors/grid_editor.h"

#include <cstdio>

#include "platform/basic.h"

namespace halvar::rosters::editors {

namespace player = records::player;

void EditorGrid::Type(int row, int column, std::string_view text) { Cell(row, column) = platform::Trim(text); }

void EditorGrid::Clear(int firstColumn, int lastColumn) {
  for (auto& row : cells)
    for (int c = firstColumn; c <= lastColumn && c < static_cast<int>(row.size()); ++c)
      row[static_cast<std::size_t>(c)].clear();
}

void EditorGrid::Resize(int rows) {
  // Each row takes its length from columns, so the columns have to be set first; earlier texts are
  // dropped.
  cells.assign(static_cast<std::size_t>(rows), std::vector<std::string>(columns.size()));
}

std::pair<int, int> NextCell(int row, int column, int rows, int columns, int wrapColumn) {
  // With 5 rows and 8 columns, column 7 of row 2 leads to row 3, while column 7 of row 4 stays on
  // row 4, both at wrapColumn.
  if (column < columns - 1) return {row, column + 1};
  return {row < rows - 1 ? row + 1 : row, wrapColumn};
}

double CellValue(std::string_view text) { return platform::Val(text); }

std::string CountText(int value) { return value > 0 ? std::to_string(value) : std::string(); }

std::optional<double> BoundedValue(const EditorGrid& grid, int row, int column, double lower, double upper) {
  if (row < 0 || row >= grid.Rows() || column < 0 || column >= grid.Columns()) return std::nullopt;
  const double v = CellValue(grid.Cell(row, column));
  // An emptied cell reads as 0, so it passes wherever lower is 0 or less, and the caller then
  // stores 0.
  if (v < lower || v > upper) return std::nullopt;
  return v;
}

std::string PlayerName(const records::PlayerRecord& p) {
  return platform::Trim(p.Get(player::FirstName)) + " " + platform::Trim(p.Get(player::LastName));
}

std::string RefusalMessage(const records::PlayerRecord& p, std::string_view column, double value, double lower,
                           double upper) {
  return PlayerName(p) + ": " + std::string(platform::Trim(column)) + " " + platform::NumberText(value) +
         " is outside " + platform::NumberText(lower) + " to " + platform::NumberText(upper) +
         "; nothing was saved.";
}

}  // namespace halvar::rosters::editors
