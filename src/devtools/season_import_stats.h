// A season player's real statistics from his public database rows, with the
// estimated splits the database lacks (left/right and the outfield positions).
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <cstdint>
#include <vector>

#include "devtools/csv_reader.h"
#include "records/player_record.h"

namespace halvar::devtools {

// The batting row's numbers into the real totals and extras, then the batter split.
void ApplyBattingRow(records::PlayerRecord& player, const CsvTable& batting, std::int64_t row);
// Real totals into the lines against left- (1) and right-handed (4) pitchers, by his bats.
void SplitBatter(records::PlayerRecord& player);

// The pitching row's numbers into the pitching line and the totals against him,
// the at bats against him, then the pitcher split.
void ApplyPitchingRow(records::PlayerRecord& player, const CsvTable& pitching, std::int64_t row);
// Totals against him into the lines against left- (1) and right-handed (4) batters, by his throws.
void SplitPitcher(records::PlayerRecord& player);

// The fielding lines and innings at each position from his rows (in file
// order, a later row of a position replacing an earlier one), then the
// outfield split of "OF"-only players: the database's games by field where it
// has them, else an even estimate; their innings split as their games.
// Where the database keeps the games at left, centre and right field of an "OF"
// row's stint (before the outfield split file begins), `gamesByField` gives
// them: each field gets those games and the row's other figures in their share.
struct OutfieldGames {
  double left = 0, centre = 0, right = 0;
};
using OutfieldGamesOfStint = std::function<std::optional<OutfieldGames>(std::string_view stint)>;
// The innings at each position are set too, unless only the five lines are kept.
enum class FieldingRowsKept { kWithInnings, kLinesOnly };
void ApplyFieldingRows(records::PlayerRecord& player, const CsvTable& fielding, const std::vector<std::int64_t>& rows,
                       const OutfieldGamesOfStint& gamesByField = {},
                       FieldingRowsKept kept = FieldingRowsKept::kWithInnings);
// His real lines at left, centre and right field from his rows of the outfield
// split file (kept from 1954 on, while the fielding file has only "OF" rows):
// they replace the estimated split whole, a position with no row getting an
// empty line; likewise his innings there, from the rows that have outs.
void ApplyOutfieldSplit(records::PlayerRecord& player, const CsvTable& split, const std::vector<std::int64_t>& rows);

// Fielding position of a position code: "P" 1 ... "RF" 9, "OF" 10; 0 for anything else.
int FieldingPositionOf(std::string_view code);

}  // namespace halvar::devtools
