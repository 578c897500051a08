// What the statistic grid editors share: a grid of typed texts over the
// players listed in the roster window, read back into their records only on
// Save. Every cell is read and one outside its column is passed over
// silently (`BoundedValue`).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/player_record.h"

namespace halvar::rosters::editors {

struct EditorColumn {
  std::string header;
  int width = 0;  // twips; 0 hides the column
};

struct EditorGrid {
  std::vector<EditorColumn> columns;
  std::vector<std::vector<std::string>> cells;  // [player row][column]

  int Rows() const { return static_cast<int>(cells.size()); }
  int Columns() const { return static_cast<int>(columns.size()); }
  std::string& Cell(int row, int column) { return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]; }
  const std::string& Cell(int row, int column) const {
    return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }
  // Typing: the text goes in without its blanks around it, judged only on Save.
  void Type(int row, int column, std::string_view text);
  // "Clear Spreadsheet" after its two questions: columns first..last of every row.
  void Clear(int firstColumn, int lastColumn);
  // Sizes the rows, every cell empty.
  void Resize(int rows);
};

// Where Enter moves the edit cell: one column right, past the last column to
// `wrapColumn` of the next row (of the same row in the last one).
std::pair<int, int> NextCell(int row, int column, int rows, int columns, int wrapColumn);

// A cell's value: the number at the start of its text, 0 when there is none.
double CellValue(std::string_view text);
// A stored count as a cell shows it: the digits when above zero, else empty.
std::string CountText(int value);

// The save's answer: `message` names the player and column that refused it.
struct SaveOutcome {
  bool saved = false;
  std::string message;
  // A save stopped part-way by a rule: what it wrote before the stop stays
  // written, the message is told and the editor stays open.
  bool stopped = false;
};

// "Ed Ruiz: AB 1200 is outside 0 to 999; nothing was saved."
std::string RefusalMessage(const records::PlayerRecord& p, std::string_view column, double value, double lower,
                           double upper);

// The per-cell rule of Save: the cell's value when it lies within
// lower..upper (both included); nullopt passes the cell over without a word,
// its field keeping what it held.
std::optional<double> BoundedValue(const EditorGrid& grid, int row, int column, double lower, double upper);

// The displayed name of a player (first name, a blank, last name).
std::string PlayerName(const records::PlayerRecord& p);

}  // namespace halvar::rosters::editors
