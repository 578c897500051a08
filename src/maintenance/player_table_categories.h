// The statistic cells of one row of the league player table: each column's
// category looked up by its long name (upper case, trimmed), the first rule
// that names it deciding the cell. Every sum is formed in a wide type, so a
// count near its field's limit never wraps; a divisor of 0 never divides.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "maintenance/player_table_view.h"

namespace halvar::maintenance::player_table {

// The value through a numeric picture ("#.000", "##0.0", "##00", ...).
std::string Picture(double value, std::string_view picture);

// What one rule gives a cell: a text, or nothing (the cell keeps what it held).
using CellValue = std::optional<std::string>;

// The row's player as the rules read him.
struct RowPlayer {
  const records::PlayerRecord& player;
  const records::PlayerExtraRecord& extra;
  const records::PlayoffStatsRecord& playoff;
  int statSet = 1;
  int entry = 0;  // its table entry
};

// "RUNS CREATED/27 OUTS" of a table player in a set.
double RunsCreatedPer27(const records::PlayerRecord& player, int entry, int statSet);

// The cell of category `name` (upper case, trimmed) for `who`: the season
// rules (a home or road name, a real-versus-replay name, the range and the
// fielding totals included); nullopt where no rule writes the cell.
CellValue CategoryValue(const std::string& name, const RowPlayer& who);
// The playoff layouts' rules over the playoff record.
CellValue PlayoffBattingValue(const std::string& name, const records::PlayoffStatsRecord& playoff);
CellValue PlayoffPitchingValue(const std::string& name, const records::PlayoffStatsRecord& playoff);

// Fills the statistic cells of data row `row` for table entry `entry`: the
// columns after the fixed and option columns, in layout order. Replay
// columns of a real-versus-replay layout relabel their heading " Rp".
void DisplayPlayer(Grid& grid, int row, int entry, const Filters& filters);

}  // namespace halvar::maintenance::player_table
