/*
 * Turns the records of a list of pitchers into an editable grid and back, one statistic set at a
 * time. ShowPitching and SavePitching both walk kColumns, where a column's kind decides which
 * stored field a cell stands for. Counts allowed are kept in two lines, one per batter's hand, so
 * showing adds them and saving divides the typed total by shares that start from the pitcher's
 * throwing hand. Saving runs left to right because later cells use what earlier ones stored. The
 * estimates and the walk repair work on set 1 straight in the records, without a grid.
 */
#include "rosters/editors/pitching_editor.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "league/files/era.h"
#include "platform/basic.h"
#include "records/era_record.h"

namespace halvar::rosters::editors {

namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
using records::BattingLineView;
using records::ConstBattingLineView;
using records::ConstPitchingLineView;
using records::PitchingLineView;
using records::PlayerRecord;

constexpr int kNameWidth = 750;
// The limit applies to innings as typed, before conversion: 2500 becomes 7500 outs.
constexpr int kMostInnings = 2500;
constexpr double kBaseAtBatShare = 0.3;
// Columns bounded only above take a negative count as typed, down to what 16 bits hold.
constexpr int kNoLowerBound = -32768;

// Chooses how SavePitching writes a cell: as typed, converted to outs, or divided between the two
// lines by one of two shares. At bats have a kind of their own because saving them also checks the
// batters faced and rescales the hit share.
enum class Kind { Pitching, Innings, AtBats, AllowedAtBatShare, AllowedHitShare };

// A column fills either the pitchGet/pitchSet pair or the lineGet/lineSet pair, and the innings
// column fills neither, so the kind must be tested before a pointer is called.
struct Column {
  const char* header;
  int width;
  Kind kind;
  int upper;
  int lower;
  int (*pitchGet)(ConstPitchingLineView);
  void (*pitchSet)(PitchingLineView, int);
  int (*lineGet)(ConstBattingLineView);
  void (*lineSet)(BattingLineView, int);
};

// The field is a template argument, so the lambdas capture nothing and convert to the plain
// function pointers the table holds.
template <auto& F>
constexpr Column Pitch(const char* header, int width, int upper, int lower = 0) {
  return {header, width, Kind::Pitching, upper, lower, [](ConstPitchingLineView v) { return static_cast<int>(v.Get(F)); },
          [](PitchingLineView v, int x) { v.Set(F, x); }, nullptr, nullptr};
}
template <auto& F>
constexpr Column Allowed(const char* header, int width, Kind kind, int upper, int lower = 0) {
  return {header, width, kind, upper, lower, nullptr, nullptr,
          [](ConstBattingLineView v) { return static_cast<int>(v.Get(F)); }, [](BattingLineView v, int x) { v.Set(F, x); }};
}

// The order is part of the save: BF must come before AB, which is checked against it, and AB
// before the columns of kind AllowedHitShare, whose share is worked out from the at bats as split.
const std::array<Column, 25> kColumns = {{
    Pitch<pl::Games>("G", 300, 255),
    Pitch<pl::GamesStarted>("GS", 300, 255),
    Pitch<pl::CompleteGames>("CG", 300, 255),
    Pitch<pl::GamesFinished>("GF", 300, 255),
    {"  IP", 480, Kind::Innings, kMostInnings, 0, nullptr, nullptr, nullptr, nullptr},
    Pitch<pl::BattersFaced>(" BF", 450, 2000),
    Allowed<bl::AtBats>(" AB", 450, Kind::AtBats, 2000),
    Allowed<bl::Hits>(" H", 350, Kind::AllowedHitShare, 999, kNoLowerBound),
    Pitch<pl::RunsAllowed>(" R", 350, 999, kNoLowerBound),
    Pitch<pl::EarnedRuns>(" ER", 350, 999, kNoLowerBound),
    Allowed<bl::Doubles>("D", 320, Kind::AllowedHitShare, 255),
    Allowed<bl::Triples>("T", 320, Kind::AllowedHitShare, 255),
    Allowed<bl::HomeRuns>("HR", 320, Kind::AllowedHitShare, 255),
    Allowed<bl::SacrificeHits>("Sh", 320, Kind::AllowedHitShare, 255),
    Allowed<bl::SacrificeFlies>("Sf", 320, Kind::AllowedHitShare, 255),
    Allowed<bl::HitByPitch>("Hp", 320, Kind::AllowedHitShare, 255),
    Allowed<bl::Walks>("BB", 350, Kind::AllowedHitShare, 255, kNoLowerBound),
    Allowed<bl::IntentionalWalks>("Ibb", 350, Kind::AllowedAtBatShare, 255),
    Allowed<bl::Strikeouts>(" K", 350, Kind::AllowedAtBatShare, 999, kNoLowerBound),
    Pitch<pl::WildPitches>("Wp", 320, 255),
    Pitch<pl::Balks>("Bk", 320, 255),
    Pitch<pl::Wins>(" W", 320, 255),
    Pitch<pl::Losses>(" L", 320, 255),
    Pitch<pl::Shutouts>("Sh", 320, 255),
    Pitch<pl::Saves>("Sv", 320, 255),
}};

// The line pass's fields, in its order.
constexpr std::array kPassFields = {bl::AtBats, bl::Hits, bl::RunsBattedIn, bl::Walks, bl::Strikeouts};
constexpr std::array kPassByteFields = {bl::Doubles, bl::Triples, bl::HomeRuns, bl::SacrificeHits, bl::SacrificeFlies,
                                        bl::HitByPitch};

struct Shares {
  double atBats, hits;
};

// By the hand he throws with; any hand but L and R takes the base share for both.
Shares PitchingShares(const PlayerRecord& p) {
  const std::string throws = p.Get(player::Throws);
  if (throws == "L") return {kBaseAtBatShare - 0.02, (kBaseAtBatShare - 0.02) - 0.025};
  if (throws == "R") return {kBaseAtBatShare + 0.15, (kBaseAtBatShare + 0.15) + 0.01};
  return {kBaseAtBatShare, kBaseAtBatShare};
}

BattingLineView Left(PlayerRecord& p, int set) { return p.PitchingAllowed(static_cast<std::size_t>(set)); }
BattingLineView Right(PlayerRecord& p, int set) { return p.PitchingAllowed(static_cast<std::size_t>(set) + 3); }

void WriteSplit(PlayerRecord& p, int set, const Column& c, double x, double share) {
  // The real set keeps its total apart from the two lines, so it is written even when the split
  // below is left alone.
  if (set == 1) c.lineSet(p.RealPitchingTotals(), static_cast<int>(platform::RoundHalfEven(x)));
  // A total that already equals the sum of the lines leaves them untouched, so saving an unchanged
  // 100 keeps a split such as 20 and 80 instead of dividing it afresh.
  const int stored = c.lineGet(Left(p, set)) + c.lineGet(Right(p, set));  // worked wide
  if (static_cast<double>(stored) == x) return;
  // Each part kept between 0 and the total, on the total's side of 0: a hit
  // share scaled past 1 would leave the other part below 0.
  const double whole = platform::Int(x);
  // With 101 at bats and a share of 0.45, 45.45 is cut to 45 for the left line and the right line
  // takes the remaining 56.
  const double left = std::clamp(platform::Int(x * share), std::min(0.0, whole), std::max(0.0, whole));
  c.lineSet(Left(p, set), static_cast<int>(left));
  c.lineSet(Right(p, set), static_cast<int>(platform::RoundHalfEven(x - left)));
}

template <class Field>
void LinePass(PlayerRecord& p, int set, Field f) {
  // The sum is below one line's count exactly when the other line's count is negative, which
  // columns without a lower bound can store; the count tested then becomes 0. The sum is taken
  // anew for the right line because the left may just have changed.
  for (int side = 0; side < 2; ++side) {
    BattingLineView self = side == 0 ? Left(p, set) : Right(p, set);
    const int sum = Left(p, set).Get(f) + Right(p, set).Get(f);
    if (sum < self.Get(f)) self.Set(f, 0);
  }
}

}  // namespace

std::string InningsText(int outs) {
  // Negative outs show blank as well, and whole innings carry no point.
  if (outs <= 0) return {};
  const int rest = outs % 3;
  return std::to_string(outs / 3) + (rest == 0 ? std::string() : "." + std::to_string(rest));
}

int OutsFromInnings(double innings) {
  const double whole = platform::Int(innings);
  // The half guards against binary fractions: 4.1 - 4 comes out just under 0.1, and cutting ten
  // times that would lose the out. With it, 4.1 gives 12 + 1 = 13 outs.
  const double extra = platform::Int((innings - whole) * 10 + 0.5);
  return static_cast<int>(3 * whole + extra);
}

SplitShares PitchingVersusShares(const PlayerRecord& p) {
  const Shares s = PitchingShares(p);
  return {s.atBats, s.hits};
}

EditorGrid ShowPitching(std::span<const PlayerRecord* const> players, int set) {
  EditorGrid g;
  // The name takes grid column 0, so entry k of kColumns sits in grid column k + 1; SavePitching
  // relies on the same shift.
  g.columns.push_back({"", kNameWidth});
  for (const Column& c : kColumns) g.columns.push_back({c.header, c.width});
  g.Resize(static_cast<int>(players.size()));
  for (std::size_t i = 0; i < players.size(); ++i) {
    const PlayerRecord& p = *players[i];
    auto& row = g.cells[i];
    row[0] = platform::RTrim(p.Get(player::ShortName));
    const ConstPitchingLineView line = p.Pitching(set);
    for (std::size_t k = 0; k < kColumns.size(); ++k) {
      const Column& c = kColumns[k];
      if (c.kind == Kind::Innings) {
        row[k + 1] = InningsText(line.Get(pl::OutsPitched));
      } else if (c.kind == Kind::Pitching) {
        row[k + 1] = CountText(c.pitchGet(line));
      } else {
        // Shown as the lines hold them: a real total the lines do not add up to
        // is put right only by a save of the cell.
        row[k + 1] = CountText(c.lineGet(p.PitchingAllowed(static_cast<std::size_t>(set))) +
                               c.lineGet(p.PitchingAllowed(static_cast<std::size_t>(set) + 3)));
      }
    }
  }
  return g;
}

SaveOutcome SavePitching(const EditorGrid& grid, std::span<PlayerRecord* const> players, int set) {
  // Every cell is read, changed or not, and written before the next is read;
  // one outside its column's range is passed over without a word. At bats
  // above the batters faced stop the save there: what came before stays written.
  for (std::size_t i = 0; i < players.size() && static_cast<int>(i) < grid.Rows(); ++i) {
    PlayerRecord& p = *players[i];
    const int row = static_cast<int>(i);
    // Taken afresh for each pitcher, since the at-bats cell changes the hit share for the rest of
    // his row.
    Shares shares = PitchingShares(p);
    for (std::size_t k = 0; k < kColumns.size(); ++k) {
      const Column& c = kColumns[k];
      const int column = static_cast<int>(k) + 1;
      PitchingLineView line = p.Pitching(set);
      if (c.kind == Kind::AtBats) {
        // The limit is the BF cell just saved from this row or, if that cell was out of range, the
        // count already stored.
        if (CellValue(grid.Cell(row, column)) > line.Get(pl::BattersFaced))
          return {false, PlayerName(p) + ": AB may not be greater than BF!", true};
        if (const auto v = BoundedValue(grid, row, column, c.lower, c.upper)) WriteSplit(p, set, c, *v, shares.atBats);
        // The hit share follows the at bats against him as now split.
        const double l = Left(p, set).Get(bl::AtBats), r = Right(p, set).Get(bl::AtBats);
        // For a right-hander, 401 at bats split 180 and 221, so the hit share becomes 0.46 * (180
        // / 402) / 0.45, about 0.458. The added 1 keeps the divisor above 0 when both lines are
        // empty; the share is then 0 and new hits go to the right line.
        shares.hits = shares.hits * (l / (l + r + 1)) / shares.atBats;
        continue;
      }
      const auto v = BoundedValue(grid, row, column, c.lower, c.upper);
      if (!v) continue;
      switch (c.kind) {
        case Kind::Pitching: c.pitchSet(line, static_cast<int>(platform::RoundHalfEven(*v))); break;
        case Kind::Innings: line.Set(pl::OutsPitched, OutsFromInnings(*v)); break;
        case Kind::AllowedAtBatShare: WriteSplit(p, set, c, *v, shares.atBats); break;
        case Kind::AllowedHitShare: WriteSplit(p, set, c, *v, shares.hits); break;
        case Kind::AtBats: break;
      }
    }
    PitchingLineView line = p.Pitching(set);
    // Save opportunities have no column here, so they are raised to the saves just typed: 12 saves
    // with 9 opportunities stored makes 12.
    if (line.Get(pl::SaveOpportunities) < line.Get(pl::Saves)) line.Set(pl::SaveOpportunities, line.Get(pl::Saves));
    for (auto f : kPassFields) LinePass(p, set, f);
    for (auto f : kPassByteFields) LinePass(p, set, f);
  }
  return {true, {}};
}

void EstimateAtBatsAgainst(std::span<PlayerRecord* const> players) {
  for (PlayerRecord* pp : players) {
    PlayerRecord& p = *pp;
    const ConstPitchingLineView line = std::as_const(p).Pitching(1);
    BattingLineView real = p.RealPitchingTotals();
    const double estimate = line.Get(pl::OutsPitched) / 3.0 * 2.77 + real.Get(bl::Hits);
    const int faced = line.Get(pl::BattersFaced);
    // With 500 faced, 5 sacrifice hits, 4 sacrifice flies, 3 hit batters and 40 walks, 448 at bats
    // remain; a right-hander's lines get 202 and 246. Without batters faced, just the real total
    // is set, from the estimate, and the two lines stay as they are.
    if (faced >= 1) {
      const int n = faced - real.Get(bl::SacrificeHits) - real.Get(bl::SacrificeFlies) - real.Get(bl::HitByPitch) -
                    real.Get(bl::Walks);
      const int left = static_cast<int>(platform::RoundHalfEven(n * PitchingShares(p).atBats));
      Left(p, 1).Set(bl::AtBats, left);
      Right(p, 1).Set(bl::AtBats, n - left);
      real.Set(bl::AtBats, n);
    } else {
      real.Set(bl::AtBats, static_cast<int>(platform::RoundHalfEven(estimate)));
    }
  }
}

void RepairIntentionalWalks(std::span<PlayerRecord* const> players, int set) {
  constexpr double kLeftShare = 0.3;
  if (set != 1) return;
  for (PlayerRecord* pp : players) {
    PlayerRecord& p = *pp;
    const int total = std::as_const(p).RealPitchingTotals().Get(bl::IntentionalWalks);
    if (Left(p, 1).Get(bl::IntentionalWalks) + Right(p, 1).Get(bl::IntentionalWalks) == total) continue;
    // A total of 7 gives 2.1, rounded to 2, and the other line takes 5, so the sum matches and a
    // second run changes nothing.
    const int left = static_cast<int>(platform::RoundHalfEven(total * kLeftShare));
    Left(p, 1).Set(bl::IntentionalWalks, left);
    Right(p, 1).Set(bl::IntentionalWalks, total - left);
  }
}

void EstimateBattersFaced(std::span<PlayerRecord* const> players) {
  for (PlayerRecord* pp : players) {
    PlayerRecord& p = *pp;
    const ConstBattingLineView real = std::as_const(p).RealPitchingTotals();
    // For 300 outs, 90 hits, 30 walks, 2 hit batters, 3 sacrifice hits and 5 sacrifice flies this
    // is 270 + 130 = 400. Once a count of at least 1 is stored, EstimateAtBatsAgainst works from
    // it instead of from innings and hits.
    const double faced = p.Pitching(1).Get(pl::OutsPitched) / 3.0 * 2.7 + real.Get(bl::Hits) + real.Get(bl::Walks) +
                         real.Get(bl::HitByPitch) + real.Get(bl::SacrificeHits) + real.Get(bl::SacrificeFlies);
    p.Pitching(1).Set(pl::BattersFaced, static_cast<int>(std::clamp(platform::RoundHalfEven(faced), 0.0, 32767.0)));
  }
}

void EstimateDoublesTriplesAllowed(std::span<PlayerRecord* const> players) {
  namespace er = records::era;
  for (PlayerRecord* pp : players) {
    PlayerRecord& p = *pp;
    const records::EraRecord* era = league::EraRowIfHeld(p.Get(player::Year), p.Get(player::League));
    // No era hits for his season: nothing to take the shares from.
    if (era == nullptr || era->Get(er::Hits) <= 0) continue;
    const double d = era->Get(er::Doubles) / era->Get(er::Hits), t = era->Get(er::Triples) / era->Get(er::Hits);
    for (BattingLineView line : {Left(p, 1), Right(p, 1)}) {
      // A saved grid may hold negative hits, which count as none here.
      const int hits = std::max(0, static_cast<int>(line.Get(bl::Hits)));
      line.Set(bl::Doubles, hits == 0 ? 0 : static_cast<int>(std::min(255.0, platform::Int(hits * d + 0.5))));
      line.Set(bl::Triples, hits == 0 ? 0 : static_cast<int>(std::min(255.0, platform::Int(hits * t + 0.5))));
    }
    BattingLineView real = p.RealPitchingTotals();
    // The real totals are added up from the two rounded lines, not worked out from total hits, so
    // they agree with them unless the sum passes the 255 a byte holds.
    real.Set(bl::Doubles, std::min(255, Left(p, 1).Get(bl::Doubles) + Right(p, 1).Get(bl::Doubles)));
    real.Set(bl::Triples, std::min(255, Left(p, 1).Get(bl::Triples) + Right(p, 1).Get(bl::Triples)));
  }
}

}  // namespace halvar::rosters::editors
