#include "rosters/display_grid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/basic.h"

namespace halvar::rosters {

namespace {

// The value of a cell that is a number as a whole ("12", " .250", "-3.5"),
// nothing for any other text ("Inj-5/20", "", "1,250,000").
std::optional<double> NumberOf(const std::string& cell) {
  const std::string_view t = platform::TrimmedView(cell);
  if (t.empty()) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return value;
}

}  // namespace

void SortRows(DisplayGrid& grid, int column, int order) {
  if (order != kSortAscending && order != kSortDescending) return;
  if (column < 0 || column >= grid.ColumnCount()) return;
  const auto col = static_cast<std::size_t>(column);
  // Blank cells, then numbers by value, then other texts: one order for any
  // mix of cells, so a column of numbers with a few words still sorts.
  struct Key {
    int kind;  // 0 blank, 1 number, 2 text
    double value;
    const std::string* text;
  };
  auto key = [col](const std::vector<std::string>& row) {
    const std::string& cell = row[col];
    if (platform::TrimmedView(cell).empty()) return Key{0, 0, &cell};
    if (const auto v = NumberOf(cell)) return Key{1, *v, &cell};
    return Key{2, 0, &cell};
  };
  auto less = [](const Key& a, const Key& b) {
    if (a.kind != b.kind) return a.kind < b.kind;
    if (a.kind == 1) return a.value < b.value;
    return a.kind == 2 && *a.text < *b.text;
  };
  const bool down = order == kSortDescending;
  std::stable_sort(grid.rows.begin(), grid.rows.end(), [&](const auto& a, const auto& b) {
    return down ? less(key(b), key(a)) : less(key(a), key(b));
  });
}

void ScaleWidths(DisplayGrid& grid, double fontPoints) {
  constexpr double kDesignPoints = 8.3;  // the widths are laid out for this font
  for (GridColumn& c : grid.columns)
    c.width = static_cast<int>(platform::RoundHalfEven(c.width * fontPoints / kDesignPoints));
}

}  // namespace halvar::rosters
