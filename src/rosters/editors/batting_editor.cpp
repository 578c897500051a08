#include "rosters/editors/batting_editor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/basic.h"

namespace halvar::rosters::editors {

namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
using records::BattingLineView;
using records::ConstBattingLineView;
using records::PlayerRecord;

// One unit in the last place above the double nearest 0.24: with it a
// left-hander's 500 at bats split 115 and 385, as the stored lines expect.
const double kLeftHandedAtBatShare = std::bit_cast<double>(std::uint64_t{0x3FCEB851EB851EB9});
constexpr double kRightHandedAtBatShare = 0.31;
constexpr double kSwitchAtBatShare = 0.26;
constexpr double kHandHitShift = 0.013;
constexpr double kSwitchHitShift = 0.004;
constexpr int kNameWidth = 950;
constexpr int kCountWidth = 350;

enum class Share { None, AtBats, Hits };

using LineGet = int (*)(ConstBattingLineView);
using LineSet = void (*)(BattingLineView, int);
using ExtraGet = int (*)(records::ConstBattingExtrasView);
using ExtraSet = void (*)(records::BattingExtrasView, int);

struct Column {
  const char* header;
  int upper;
  Share share;  // None: a field of the batting extras
  LineGet lineGet;
  LineSet lineSet;
  ExtraGet extraGet;
  ExtraSet extraSet;
};

#define HALVAR_LINE(F) [](ConstBattingLineView v) { return static_cast<int>(v.Get(bl::F)); }, \
                       [](BattingLineView v, int x) { v.Set(bl::F, x); }, nullptr, nullptr
#define HALVAR_EXTRA(F) nullptr, nullptr, [](records::ConstBattingExtrasView v) { return static_cast<int>(v.Get(be::F)); }, \
                        [](records::BattingExtrasView v, int x) { v.Set(be::F, x); }

const std::array<Column, 17> kColumns = {{
    {" G", 254, Share::None, HALVAR_EXTRA(Games)},
    {"AB", 999, Share::AtBats, HALVAR_LINE(AtBats)},
    {" H", 299, Share::Hits, HALVAR_LINE(Hits)},
    {"2B", 99, Share::Hits, HALVAR_LINE(Doubles)},
    {"3B", 99, Share::Hits, HALVAR_LINE(Triples)},
    {"HR", 99, Share::Hits, HALVAR_LINE(HomeRuns)},
    {" R", 254, Share::None, HALVAR_EXTRA(Runs)},
    {"RBI", 254, Share::Hits, HALVAR_LINE(RunsBattedIn)},
    {"BB", 254, Share::Hits, HALVAR_LINE(Walks)},
    {"IBB", 250, Share::Hits, HALVAR_LINE(IntentionalWalks)},
    {" K", 299, Share::AtBats, HALVAR_LINE(Strikeouts)},
    {"HP", 99, Share::Hits, HALVAR_LINE(HitByPitch)},
    {"SH", 99, Share::AtBats, HALVAR_LINE(SacrificeHits)},
    {"SF", 99, Share::AtBats, HALVAR_LINE(SacrificeFlies)},
    {"SB", 254, Share::None, HALVAR_EXTRA(StolenBases)},
    {"CS", 254, Share::None, HALVAR_EXTRA(CaughtStealing)},
    {"DP", 99, Share::None, HALVAR_EXTRA(GroundedIntoDoublePlays)},
}};

#undef HALVAR_LINE
#undef HALVAR_EXTRA

constexpr std::size_t kAtBatsColumn = 1;  // index into kColumns (grid column 2)

// Writes total v of one statistic: the real total (real set), then a new
// split only when the two lines do not already add up to it. The part
// against left-handers is kept within 0..v (a scaled share may pass 1).
void WriteSplit(PlayerRecord& p, int set, const Column& c, double v, double share) {
  if (set == 1) c.lineSet(p.RealBattingTotals(), static_cast<int>(platform::RoundHalfEven(v)));
  BattingLineView left = p.Batting(static_cast<std::size_t>(set));
  BattingLineView right = p.Batting(static_cast<std::size_t>(set) + 3);
  if (static_cast<double>(c.lineGet(left) + c.lineGet(right)) == v) return;
  const double leftPart = std::clamp(platform::Int(v * share), 0.0, platform::Int(v));
  c.lineSet(left, static_cast<int>(leftPart));
  c.lineSet(right, static_cast<int>(platform::RoundHalfEven(v - leftPart)));
}

}  // namespace

SplitShares BattingShares(const PlayerRecord& p) {
  const std::string bats = p.Get(player::Bats);
  SplitShares s;
  if (bats == "L") {
    s.atBats = kLeftHandedAtBatShare;
    s.hits = s.atBats - kHandHitShift;
  } else if (bats == "R") {
    s.atBats = kRightHandedAtBatShare;
    s.hits = s.atBats + kHandHitShift;
  } else {
    return {kSwitchAtBatShare, kSwitchAtBatShare + kSwitchHitShift};
  }
  // A regular faces more left-handers than a part-timer of his hand is let.
  const double perGame = static_cast<double>(p.RealBattingTotals().Get(bl::AtBats)) /
                         (static_cast<double>(p.BattingExtra(1).Get(be::Games)) + 1);
  const double sign = bats == "L" ? -1.0 : 1.0;
  if (perGame >= 3.5) {
    s.atBats = s.atBats + 0.005;
    s.hits = s.hits + 0.005;
  } else if (perGame >= 3) {
  } else if (perGame >= 2) {
    s.atBats = s.atBats + sign * 0.01;
    s.hits = s.hits + sign * 0.015;
  } else {
    s.atBats = s.atBats + sign * 0.02;
    s.hits = s.hits + sign * 0.025;
  }
  return s;
}

EditorGrid ShowBatting(std::span<const PlayerRecord* const> players, int set) {
  EditorGrid g;
  g.columns.push_back({"", kNameWidth});
  for (const Column& c : kColumns) g.columns.push_back({c.header, kCountWidth});
  g.Resize(static_cast<int>(players.size()));
  for (std::size_t i = 0; i < players.size(); ++i) {
    const PlayerRecord& p = *players[i];
    auto& row = g.cells[i];
    row[0] = platform::RTrim(p.Get(player::ShortName));
    for (std::size_t k = 0; k < kColumns.size(); ++k) {
      const Column& c = kColumns[k];
      int value = 0;
      if (c.share == Share::None)
        value = c.extraGet(p.BattingExtra(set));
      else if (set == 1)
        value = c.lineGet(p.RealBattingTotals());
      else  // worked wide: two byte lines may pass 255 together
        value = c.lineGet(p.Batting(static_cast<std::size_t>(set))) + c.lineGet(p.Batting(static_cast<std::size_t>(set) + 3));
      row[k + 1] = CountText(value);
    }
  }
  return g;
}

SaveOutcome SaveBatting(const EditorGrid& grid, std::span<PlayerRecord* const> players, int set) {
  std::vector<PlayerRecord> edited;
  edited.reserve(players.size());
  for (std::size_t i = 0; i < players.size() && static_cast<int>(i) < grid.Rows(); ++i) {
    PlayerRecord p = *players[i];
    const int row = static_cast<int>(i);
    SplitShares shares = BattingShares(p);  // from the real figures as stored before this row
    // Every cell is written; one outside its column is passed over, its fields kept.
    for (std::size_t k = 0; k < kColumns.size(); ++k) {
      const Column& c = kColumns[k];
      const int column = static_cast<int>(k) + 1;
      if (const std::optional<double> v = BoundedValue(grid, row, column, 0, c.upper)) {
        if (c.share == Share::None)
          c.extraSet(p.BattingExtra(set), static_cast<int>(platform::RoundHalfEven(*v)));
        else
          WriteSplit(p, set, c, *v, c.share == Share::AtBats ? shares.atBats : shares.hits);
      }
      if (k == kAtBatsColumn) {
        // The hit share follows the at bats as now stored, changed or not.
        const double l = p.Batting(static_cast<std::size_t>(set)).Get(bl::AtBats);
        const double r = p.Batting(static_cast<std::size_t>(set) + 3).Get(bl::AtBats);
        double q = l / (l + r + 1);
        q = q / shares.atBats;
        shares.hits = q * shares.hits;
      }
    }
    edited.push_back(p);
  }
  for (std::size_t i = 0; i < edited.size(); ++i) *players[i] = edited[i];
  return {true, {}};
}

}  // namespace halvar::rosters::editors
