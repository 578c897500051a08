#include "rosters/editors/batting_versus_editor.h"

#include <array>
#include <vector>

#include "platform/basic.h"
#include "rosters/editors/batting_editor.h"

namespace halvar::rosters::editors {

namespace {

namespace player = records::player;
namespace bl = records::batting_line;
using records::BattingLineView;
using records::ConstBattingLineView;
using records::PlayerRecord;

constexpr int kNameWidth = 750, kCellWidth = 375;
constexpr int kFirstHandColumn = 12;

struct Field {
  const char* total;
  const char* hand;
  bool atBatShare;
  bool wide;  // 16-bit, else a byte
  int (*get)(ConstBattingLineView);
  void (*set)(BattingLineView, int);
};

template <auto& F>
constexpr Field Stat(const char* total, const char* hand, bool atBatShare, bool wide) {
  return {total, hand, atBatShare, wide, [](ConstBattingLineView v) { return static_cast<int>(v.Get(F)); },
          [](BattingLineView v, int x) { v.Set(F, x); }};
}

const std::array<Field, 11> kFields = {{
    Stat<bl::AtBats>("AB", "AB", true, true),         Stat<bl::Hits>(" H", " H", false, true),
    Stat<bl::Doubles>(" D", " D", false, false),      Stat<bl::Triples>(" T", " T", false, false),
    Stat<bl::HomeRuns>("HR", "HR", false, false),     Stat<bl::RunsBattedIn>("RBI", "RBI", false, true),
    Stat<bl::Walks>("W", " W", false, true),          Stat<bl::Strikeouts>("K", " K", true, true),
    Stat<bl::SacrificeHits>("SH", "SH", true, false), Stat<bl::SacrificeFlies>("SF", "SF", true, false),
    Stat<bl::HitByPitch>("Hbp", "Hbp", true, false),
}};

std::size_t Line(int set, int hand) { return static_cast<std::size_t>(set + 3 * (hand - 1)); }

}  // namespace

EditorGrid ShowBattingVersus(std::span<const PlayerRecord* const> players, int set, int hand) {
  EditorGrid g;
  g.columns.push_back({"", kNameWidth});
  for (const Field& f : kFields) g.columns.push_back({f.total, kCellWidth});
  for (const Field& f : kFields) g.columns.push_back({f.hand, kCellWidth});
  g.Resize(static_cast<int>(players.size()));
  for (std::size_t i = 0; i < players.size(); ++i) {
    const PlayerRecord& p = *players[i];
    auto& row = g.cells[i];
    row[0] = platform::Trim(p.Get(player::ShortName));
    for (std::size_t k = 0; k < kFields.size(); ++k) {
      const Field& f = kFields[k];
      if (set == 1) row[k + 1] = CountText(f.get(p.RealBattingTotals()));
      else row[k + 1] = std::to_string(f.get(p.Batting(2)) + f.get(p.Batting(5)));  // worked wide
      row[kFirstHandColumn + k] = CountText(f.get(p.Batting(Line(set, hand))));
    }
  }
  g.MarkShown();
  return g;
}

SaveOutcome SaveBattingVersus(const EditorGrid& grid, std::span<PlayerRecord* const> players, int set, int hand) {
  const int other = hand == 1 ? 2 : 1;
  std::vector<PlayerRecord> edited;
  for (std::size_t i = 0; i < players.size() && static_cast<int>(i) < grid.Rows(); ++i) {
    PlayerRecord p = *players[i];
    const int row = static_cast<int>(i);
    for (std::size_t k = 0; k < kFields.size(); ++k) {
      const int column = kFirstHandColumn + static_cast<int>(k);
      if (!grid.Changed(row, column)) continue;
      const Field& f = kFields[k];
      const double entry = CellValue(grid.Cell(row, column));
      const int total = f.get(p.Batting(Line(set, 1))) + f.get(p.Batting(Line(set, 2)));
      if (entry < 0 || entry > total)
        return {false, RefusalMessage(p, grid.columns[static_cast<std::size_t>(column)].header, entry, 0, total)};
      f.set(p.Batting(Line(set, other)), static_cast<int>(platform::RoundHalfEven(total - entry)));
      f.set(p.Batting(Line(set, hand)), static_cast<int>(platform::RoundHalfEven(entry)));
      if (set == 1) {
        const int sum = f.get(p.Batting(1)) + f.get(p.Batting(4));
        f.set(p.RealBattingTotals(), f.wide ? sum : std::min(sum, 255));
      }
    }
    edited.push_back(p);
  }
  for (std::size_t i = 0; i < edited.size(); ++i) *players[i] = edited[i];
  return {true, {}};
}

void EstimateBattingBreakdown(std::span<PlayerRecord* const> players, int set) {
  for (PlayerRecord* p : players) {
    const SplitShares s = BattingShares(*p);
    for (const Field& f : kFields) {
      const int total = f.get(p->Batting(Line(set, 1))) + f.get(p->Batting(Line(set, 2)));
      const int left = static_cast<int>(platform::Int(static_cast<double>(total) * (f.atBatShare ? s.atBats : s.hits)));
      f.set(p->Batting(Line(set, 1)), left);
      f.set(p->Batting(Line(set, 2)), total - left);
    }
  }
}

}  // namespace halvar::rosters::editors
