// A grid as the roster window shows it, without any window: column titles,
// widths and alignments, and rows of cell texts. The window copies it into its
// own controls; tests read it as it stands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace halvar::rosters {

// Windows colour values: red in the lowest byte.
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kRed = 0x0000FF;

inline constexpr int kDefaultAlignment = -1;  // the grid's own alignment
inline constexpr int kLeftTop = 0;
inline constexpr int kLeftBottom = 2;

struct GridColumn {
  std::string title;
  int width = 0;  // twips; 0 hides the column but keeps its texts
  int alignment = kDefaultAlignment;
  // A share of the grid's own width, which the window takes in place of
  // `width` whatever width the grid is given (0: `width` stands).
  double share = 0;
};

struct DisplayGrid {
  std::vector<GridColumn> columns;
  std::vector<std::vector<std::string>> rows;  // each as wide as `columns`

  int ColumnCount() const { return static_cast<int>(columns.size()); }
  int RowCount() const { return static_cast<int>(rows.size()); }
  // A new row of empty cells; returns it for filling.
  std::vector<std::string>& AddRow() { return rows.emplace_back(columns.size()); }
  const std::string& Cell(int row, int col) const { return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
};

// Sort orders as the grid control knows them.
inline constexpr int kSortNone = 0;
inline constexpr int kSortAscending = 1;
inline constexpr int kSortDescending = 2;

// The grid control's generic sort of the rows by one column: cells that read
// as numbers compare as numbers, other texts as text, blank cells first.
// Stable, so rows that compare equal keep their order.
void SortRows(DisplayGrid& grid, int column, int order);

// Every width times `fontPoints` / 8.3, rounded halves to even: the widths are
// those of an 8.3-point font.
void ScaleWidths(DisplayGrid& grid, double fontPoints);

}  // namespace halvar::rosters
