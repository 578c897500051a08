#include "rosters/editors/batting_versus_editor.h"

#include <array>
#include <vector>

#include "platform/basic.h"
#include "rosters/editors/batting_editor.h"
#include "rosters/editors/pitching_editor.h"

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

// The batting lines against pitchers, or (kAllowed) the lines against him.
template <bool kAllowed>
BattingLineView LineOf(PlayerRecord& p, std::size_t e) {
  if constexpr (kAllowed) return p.PitchingAllowed(e);
  else return p.Batting(e);
}
template <bool kAllowed>
ConstBattingLineView LineOf(const PlayerRecord& p, std::size_t e) {
  if constexpr (kAllowed) return p.PitchingAllowed(e);
  else return p.Batting(e);
}
template <bool kAllowed>
BattingLineView RealTotals(PlayerRecord& p) {
  if constexpr (kAllowed) return p.RealPitchingTotals();
  else return p.RealBattingTotals();
}
template <bool kAllowed>
SplitShares SharesOf(const PlayerRecord& p) {
  if constexpr (kAllowed) return PitchingVersusShares(p);
  else return BattingShares(p);
}

template <bool kAllowed>
EditorGrid ShowVersus(std::span<const PlayerRecord* const> players, int set, int hand) {
  EditorGrid g;
  g.columns.push_back({"", kNameWidth});
  // The pitching grid heads both halves alike; the batting grid's totals read "W" and "K".
  for (const Field& f : kFields) g.columns.push_back({kAllowed ? f.hand : f.total, kCellWidth});
  for (const Field& f : kFields) g.columns.push_back({f.hand, kCellWidth});
  g.Resize(static_cast<int>(players.size()));
  for (std::size_t i = 0; i < players.size(); ++i) {
    const PlayerRecord& p = *players[i];
    auto& row = g.cells[i];
    row[0] = platform::RTrim(p.Get(player::ShortName));
    for (std::size_t k = 0; k < kFields.size(); ++k) {
      const Field& f = kFields[k];
      if (!kAllowed && set == 1) row[k + 1] = CountText(f.get(p.RealBattingTotals()));
      else row[k + 1] = std::to_string(f.get(LineOf<kAllowed>(p, Line(set, 1))) + f.get(LineOf<kAllowed>(p, Line(set, 2))));  // worked wide
      row[kFirstHandColumn + k] = CountText(f.get(LineOf<kAllowed>(p, Line(set, hand))));
    }
  }
  return g;
}

template <bool kAllowed>
SaveOutcome SaveVersus(const EditorGrid& grid, std::span<PlayerRecord* const> players, int set, int hand) {
  const int other = hand == 1 ? 2 : 1;
  // Every hand cell is read, changed or not: an entry up to the two lines'
  // total takes its hand's part and leaves the rest to the other hand; one
  // above it is passed over without a word.
  for (std::size_t i = 0; i < players.size() && static_cast<int>(i) < grid.Rows(); ++i) {
    PlayerRecord& p = *players[i];
    const int row = static_cast<int>(i);
    for (std::size_t k = 0; k < kFields.size(); ++k) {
      const int column = kFirstHandColumn + static_cast<int>(k);
      const Field& f = kFields[k];
      const double entry = CellValue(grid.Cell(row, column));
      // The split is of the two lines as they stand, not of the real totals the
      // grid shows beside them: those follow the lines once an entry is taken.
      const int total = f.get(LineOf<kAllowed>(p, Line(set, 1))) + f.get(LineOf<kAllowed>(p, Line(set, 2)));
      if (entry > total) continue;
      // Only the lines against him take an entry below 0. Parts or a real
      // total their field cannot hold are passed over too, never cut.
      if (!kAllowed && entry < 0) continue;
      const double bottom = f.wide ? -32768 : 0, top = f.wide ? 32767 : 255;
      const double mine = platform::RoundHalfEven(entry), rest = platform::RoundHalfEven(total - entry);
      if (mine < bottom || mine > top || rest < bottom || rest > top) continue;
      if (set == 1 && (mine + rest < bottom || mine + rest > top)) continue;
      f.set(LineOf<kAllowed>(p, Line(set, other)), static_cast<int>(rest));
      f.set(LineOf<kAllowed>(p, Line(set, hand)), static_cast<int>(mine));
      if (set == 1) f.set(RealTotals<kAllowed>(p), f.get(LineOf<kAllowed>(p, 1)) + f.get(LineOf<kAllowed>(p, 4)));
    }
  }
  return {true, {}};
}

template <bool kAllowed>
void EstimateBreakdown(std::span<PlayerRecord* const> players, int set) {
  for (PlayerRecord* p : players) {
    const SplitShares s = SharesOf<kAllowed>(*p);
    for (const Field& f : kFields) {
      const int total = f.get(LineOf<kAllowed>(*p, Line(set, 1))) + f.get(LineOf<kAllowed>(*p, Line(set, 2)));
      const int left = static_cast<int>(platform::Int(static_cast<double>(total) * (f.atBatShare ? s.atBats : s.hits)));
      f.set(LineOf<kAllowed>(*p, Line(set, 1)), left);
      f.set(LineOf<kAllowed>(*p, Line(set, 2)), total - left);
    }
  }
}

}  // namespace

EditorGrid ShowBattingVersus(std::span<const PlayerRecord* const> players, int set, int hand) {
  return ShowVersus<false>(players, set, hand);
}
SaveOutcome SaveBattingVersus(const EditorGrid& grid, std::span<PlayerRecord* const> players, int set, int hand) {
  return SaveVersus<false>(grid, players, set, hand);
}
void EstimateBattingBreakdown(std::span<PlayerRecord* const> players, int set) { EstimateBreakdown<false>(players, set); }

EditorGrid ShowPitchingVersus(std::span<const PlayerRecord* const> players, int set, int hand) {
  return ShowVersus<true>(players, set, hand);
}
SaveOutcome SavePitchingVersus(const EditorGrid& grid, std::span<PlayerRecord* const> players, int set, int hand) {
  return SaveVersus<true>(grid, players, set, hand);
}
void EstimatePitchingBreakdown(std::span<PlayerRecord* const> players, int set) { EstimateBreakdown<true>(players, set); }

}  // namespace halvar::rosters::editors
