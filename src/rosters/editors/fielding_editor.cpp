/*
 * Turns the fielding lines and ratings of the listed players into a grid of texts for one
 * position, and writes such a grid back. The kLine table drives both directions, while range,
 * second rating and passed balls sit at fixed columns after it. SaveFielding matches cells by row
 * and column number alone, so it needs the same players, set and position that ShowFielding built
 * the grid with.
 */
#include "rosters/editors/fielding_editor.h"

#include <array>
#include <vector>

#include "platform/basic.h"

namespace halvar::rosters::editors {

namespace {

namespace player = records::player;
namespace fl = records::fielding_line;
using records::PlayerRecord;

constexpr int kNameWidth = 850, kCellWidth = 575;
constexpr double kOutfieldThird = 0.333;

struct LineColumn {
  const char* header;
  int upper;
  int (*get)(records::ConstFieldingLineView);
  void (*set)(records::FieldingLineView, int);
};

// The field is a template argument, so the lambdas capture nothing and convert to the plain
// function pointers of LineColumn.
template <auto& F>
constexpr LineColumn Line(const char* header, int upper) {
  return {header, upper, [](records::ConstFieldingLineView v) { return static_cast<int>(v.Get(F)); },
          [](records::FieldingLineView v, int x) { v.Set(F, x); }};
}

// Entry k is grid column k + 1, after the name in column 0. Six entries are what put range at
// column 7, so adding one shifts the fixed numbers below.
const std::array<LineColumn, 6> kLine = {{Line<fl::Games>("   G", 254), Line<fl::Putouts>("  PO", 2000),
                                          Line<fl::Assists>(" AST", 2000), Line<fl::Errors>("   E", 255),
                                          Line<fl::DoublePlays>("  DP", 255), Line<fl::TriplePlays>("  TP", 9)}};

constexpr int kRangeColumn = 7, kSecondRating = 8, kPassedBalls = 9;
constexpr int kMostRating = 10, kMostPassedBalls = 99;

bool Catcher(int pos) { return pos == 2; }
bool MiddleInfield(int pos) { return pos == 4 || pos == 6; }
bool Outfield(int pos) { return pos >= 7 && pos <= 9; }

// The name, six line columns and range make 8; a second rating makes 9 and passed balls 10.
// Position 2 gives 10, 6 gives 9 and 3 gives 8. The outfield totals also give 8, with the range
// cells left empty.
int Columns(int pos) { return Catcher(pos) ? 10 : (MiddleInfield(pos) || Outfield(pos)) ? 9 : 8; }

// Valid only where Columns(pos) is at least 9: a position without a second rating would fall
// through to the outfield arm.
records::At<std::uint8_t> SecondRating(int pos) {
  return Catcher(pos) ? player::CatcherArm : MiddleInfield(pos) ? player::DoublePlayPivot : player::OutfieldArm;
}

}  // namespace

EditorGrid ShowFielding(std::span<const PlayerRecord* const> players, int set, int pos) {
  EditorGrid g;
  g.columns.push_back({"", kNameWidth});
  for (const LineColumn& c : kLine) g.columns.push_back({c.header, kCellWidth});
  g.columns.push_back({"Range", kCellWidth});
  if (Columns(pos) >= 9) g.columns.push_back({MiddleInfield(pos) ? "Pivot" : " Arm", kCellWidth});
  if (Columns(pos) == 10) g.columns.push_back({"PBalls", kCellWidth});
  g.Resize(static_cast<int>(players.size()));
  for (std::size_t i = 0; i < players.size(); ++i) {
    const PlayerRecord& p = *players[i];
    auto& row = g.cells[i];
    row[0] = platform::RTrim(p.Get(player::ShortName));
    if (pos == 0) continue;
    for (std::size_t k = 0; k < kLine.size(); ++k) {
      int value = 0;
      if (pos == kOutfieldTotals)
        for (int of = 7; of <= 9; ++of) value += kLine[k].get(p.Fielding(of, set));  // worked wide
      else
        value = kLine[k].get(p.Fielding(pos, set));
      row[k + 1] = CountText(value);
    }
    // SaveFielding stops at the same point, so the empty range cell of the totals is not read back
    // as a 0.
    if (pos == kOutfieldTotals) continue;
    row[kRangeColumn] = CountText(p.Get(player::RangeRating, static_cast<std::size_t>(pos)));
    if (Columns(pos) >= 9) row[kSecondRating] = CountText(p.Get(SecondRating(pos)));
    if (Catcher(pos)) row[kPassedBalls] = CountText(p.Get(player::PassedBalls, static_cast<std::size_t>(set)));
  }
  return g;
}

SaveOutcome SaveFielding(const EditorGrid& grid, std::span<PlayerRecord* const> players, int set, int pos) {
  if (pos == 0) return {true, {}};
  // Every cell is read, changed or not (the outfield totals too: each of the
  // three outfield lines takes a third of its total); one outside its
  // column's range is passed over without a word.
  auto whole = [](double v) { return static_cast<int>(platform::RoundHalfEven(v)); };
  for (std::size_t i = 0; i < players.size() && static_cast<int>(i) < grid.Rows(); ++i) {
    PlayerRecord& p = *players[i];
    const int row = static_cast<int>(i);
    for (std::size_t k = 0; k < kLine.size(); ++k) {
      // The bound is tested before rounding, and for the outfield on the total itself: summed
      // games of 300 exceed 254, so all three lines keep what they held.
      const auto v = BoundedValue(grid, row, static_cast<int>(k) + 1, 0, kLine[k].upper);
      if (!v) continue;
      if (pos == kOutfieldTotals) {
        // A total of 30 gives 30 × 0.333 = 9.99, stored as 10 in each line.
        for (int of = 7; of <= 9; ++of) kLine[k].set(p.Fielding(of, set), whole(*v * kOutfieldThird));
      } else {
        kLine[k].set(p.Fielding(pos, set), whole(*v));
      }
    }
    if (pos == kOutfieldTotals) continue;
    if (const auto v = BoundedValue(grid, row, kRangeColumn, 0, kMostRating))
      p.Set(player::RangeRating, static_cast<std::size_t>(pos), whole(*v));
    if (Columns(pos) >= 9)
      if (const auto v = BoundedValue(grid, row, kSecondRating, 0, kMostRating)) p.Set(SecondRating(pos), whole(*v));
    if (Catcher(pos))
      if (const auto v = BoundedValue(grid, row, kPassedBalls, 0, kMostPassedBalls))
        p.Set(player::PassedBalls, static_cast<std::size_t>(set), whole(*v));
  }
  return {true, {}};
}

void ClearAllFielding(std::span<PlayerRecord* const> players, int set) {
  for (PlayerRecord* p : players) {
    for (int pos = 1; pos <= 9; ++pos) {
      records::FieldingLineView line = p->Fielding(pos, set);
      for (auto f : {fl::Games, fl::Errors, fl::DoublePlays, fl::TriplePlays, fl::GreatPlays})
        line.Set(f, 0);
      for (auto f : {fl::Putouts, fl::Assists}) line.Set(f, 0);
      // Range ratings are indexed by position and not by set, so clearing another set must leave
      // them alone; the same holds for the arm and pivot ratings below.
      if (set == 1) p->Set(player::RangeRating, static_cast<std::size_t>(pos), 0);
    }
    p->Set(player::PassedBalls, static_cast<std::size_t>(set), 0);
    if (set == 1)
      for (auto f : {player::CatcherArm, player::OutfieldArm, player::DoublePlayPivot}) p->Set(f, 0);
  }
}

}  // namespace halvar::rosters::editors
