/*
 * Keeps one player's statistics as the text of edit boxes, fills them from his records, and checks
 * and writes them back. Show picks the statistic set and remembers the hand and playing time that
 * Set later needs to divide a typed total. Set stores a box and carries a changed total on to its
 * left and right boxes. Save first runs rules across the boxes, then writes them into copies
 * through a Writer that refuses values too large for their field. The caller's records change
 * after the last box has passed, so a refused save leaves them as they were.
 */
#include "rosters/editors/player_stat_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "platform/basic.h"
#include "records/codec.h"

namespace halvar::rosters::editors {

namespace {

namespace player = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
using records::PlayerExtraRecord;
using records::PlayerRecord;

constexpr int kByteTop = std::numeric_limits<std::uint8_t>::max();
constexpr int kIntegerTop = std::numeric_limits<std::int16_t>::max();
constexpr int kBuntRatingBase = 100;  // the field keeps the sacrifice-bunt rating plus 100
constexpr int kLowestRating = 1, kHighestRating = 10;

// A counted field inside a line or record: its offset and whether it is 16-bit.
struct Slot {
  std::size_t offset;
  bool wide;
  // Largest value the field can take; Writer compares against it before storing.
  int Top() const { return wide ? kIntegerTop : kByteTop; }
};

int Read(const std::uint8_t* base, Slot s) {
  return s.wide ? records::LoadLE<std::int16_t>(base + s.offset) : records::LoadLE<std::uint8_t>(base + s.offset);
}
// The cast cuts a value that does not fit without any sign of it, so callers must have checked it
// against Top first, as Writer does.
void Write(std::uint8_t* base, Slot s, int v) {
  if (s.wide)
    records::StoreLE<std::int16_t>(base + s.offset, static_cast<std::int16_t>(v));
  else
    records::StoreLE<std::uint8_t>(base + s.offset, static_cast<std::uint8_t>(v));
}
// Dropping const is sound here because a LineView is itself the writable view; the overload for a
// const line keeps its pointer const.
template <class Line>
std::uint8_t* Base(records::LineView<Line> v) {
  return const_cast<std::uint8_t*>(records::ConstLineView<Line>(v).Data());
}
template <class Line>
const std::uint8_t* Base(records::ConstLineView<Line> v) { return v.Data(); }

constexpr std::array<const char*, kStatSplitRows> kSplitCaptions = {"AB", "H", "2B", "3B", "HR", "RBI",
                                                                    "BB", "K", "HBP", "SH", "SF"};
// Runs parallel to kSplitCaptions, row by row, and serves the batting lines, the lines allowed and
// the real totals alike. A row added or moved must change in both tables, since the captions also
// select the split share.
constexpr std::array<Slot, kStatSplitRows> kSplitSlots = {{
    {bl::AtBats.offset, true}, {bl::Hits.offset, true}, {bl::Doubles.offset, false},
    {bl::Triples.offset, false}, {bl::HomeRuns.offset, false}, {bl::RunsBattedIn.offset, true},
    {bl::Walks.offset, true}, {bl::Strikeouts.offset, true}, {bl::HitByPitch.offset, false},
    {bl::SacrificeHits.offset, false}, {bl::SacrificeFlies.offset, false},
}};
constexpr std::array<const char*, kBatMiscRows> kBatMiscCaptions = {"G", "R", "SB", "CS", "GIDP", "Grand Slams"};
constexpr std::array<Slot, kBatMiscRows> kBatMiscSlots = {{
    {be::Games.offset, true}, {be::Runs.offset, false}, {be::StolenBases.offset, false},
    {be::CaughtStealing.offset, false}, {be::GroundedIntoDoublePlays.offset, false}, {be::GrandSlams.offset, false},
}};
// One-based rows of the two tables below: IP is the fifth caption and ER the seventh. Moving a
// caption means changing these too.
constexpr int kInningsRow = 5, kEarnedRunsRow = 7, kCompleteGamesRow = 4, kSavesRow = 12, kSaveChancesRow = 13;
constexpr std::array<const char*, kPitchMiscRows> kPitchMiscCaptions = {
    "G", "GS", "GF", "CG", "IP", "R", "ER", "WP", "BK", "W", "L", "Sv", "SvOpp", "Sh", "Hold"};
constexpr std::array<Slot, kPitchMiscRows> kPitchMiscSlots = {{
    {pl::Games.offset, false}, {pl::GamesStarted.offset, false}, {pl::GamesFinished.offset, false},
    {pl::CompleteGames.offset, false}, {pl::OutsPitched.offset, true}, {pl::RunsAllowed.offset, true},
    {pl::EarnedRuns.offset, true}, {pl::WildPitches.offset, false}, {pl::Balks.offset, false},
    {pl::Wins.offset, false}, {pl::Losses.offset, false}, {pl::Saves.offset, false},
    {pl::SaveOpportunities.offset, false}, {pl::Shutouts.offset, false}, {pl::Holds.offset, false},
}};
constexpr std::array<const char*, kFieldColumns> kFieldCaptions = {"G", "GS", "Inn", "PO", "A",
                                                                   "E", "DP", "TP", "Great", "Range"};
// The fielding line's columns; Inn and Range live elsewhere.
constexpr std::array<Slot, kFieldColumns> kFieldSlots = {{
    {fl::Games.offset, false}, {fl::GamesStarted.offset, false}, {0, true}, {fl::Putouts.offset, true},
    {fl::Assists.offset, true}, {fl::Errors.offset, false}, {fl::DoublePlays.offset, false},
    {fl::TriplePlays.offset, false}, {fl::GreatPlays.offset, false}, {0, false},
}};
constexpr std::array<const char*, kFieldPositions> kPositionNames = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
constexpr std::array<const char*, kSingleBoxes> kSingleCaptions = {
    "Arm-OF", "Arm-C", "PB", "SB Vs Pitcher", "CS Vs Pitcher", "SB Vs Catcher", "CS Vs Catcher", "Run", "Sac", "H/R"};

// Boxes, rows and columns are numbered from 1 and arrays from 0. A row of 0 wraps to a huge index,
// which the .at lookups in At reject by throwing.
std::size_t Z(int oneBased) { return static_cast<std::size_t>(oneBased - 1); }
// Record fields held per position are indexed by the position number itself, so here nothing is
// subtracted.
std::size_t P(int oneBased) { return static_cast<std::size_t>(oneBased); }
std::string Whole(long long v) { return std::to_string(v); }
// Zero shows as an empty box, and so does a negative count; Whole is for boxes that show the 0.
std::string NonZero(long long v) { return v > 0 ? std::to_string(v) : std::string(); }

std::string Average(double hits, double atBats) { return platform::Format(atBats > 0 ? hits / atBats : 0, "#.000"); }

bool IsWhole(double v) { return v == std::floor(v); }

}  // namespace

std::string InningsPointText(int outs) {
  // Unlike InningsText, the digit after the point is kept for whole innings: 16 outs give "5.1"
  // and 15 give "5.0".
  if (outs <= 0) return {};
  return std::to_string(outs / 3) + "." + std::to_string(outs % 3);
}

double InningsOuts(double innings) {
  double outs = platform::Int(innings) * 3;
  if (!IsWhole(innings)) {
    // The outs are read off the number's last written digit, so 5.2 gives 15 + 2 = 17. Subtracting
    // 5 from 5.2 would bring in binary rounding.
    const std::string text = platform::NumberText(innings);
    outs += text.back() - '0';
  }
  return outs;
}

// The single lookup behind both reading and writing a box; the column counts just for the fielding
// group. Writing through it directly, unlike Set, starts no recalculation.
std::string& PlayerStatEditor::At(Box b) {
  const std::size_t r = Z(b.row);
  switch (b.group) {
    case BoxGroup::BatMisc: return boxes_.batMisc.at(r);
    case BoxGroup::BatTotal: return boxes_.bat[0].at(r);
    case BoxGroup::BatLeft: return boxes_.bat[1].at(r);
    case BoxGroup::BatRight: return boxes_.bat[2].at(r);
    case BoxGroup::PitchMisc: return boxes_.pitchMisc.at(r);
    case BoxGroup::PitchTotal: return boxes_.pitch[0].at(r);
    case BoxGroup::PitchLeft: return boxes_.pitch[1].at(r);
    case BoxGroup::PitchRight: return boxes_.pitch[2].at(r);
    case BoxGroup::Field: return boxes_.field.at(r).at(Z(b.column));
    case BoxGroup::Single: break;
  }
  return boxes_.single.at(r);
}

// The const_cast lets the const reader share At's lookup, which changes nothing itself.
const std::string& PlayerStatEditor::Text(Box b) const { return const_cast<PlayerStatEditor*>(this)->At(b); }

void PlayerStatEditor::Set(Box b, std::string_view text) {
  std::string& box = At(b);
  // Unchanged text stops here, so a total typed again as it stands does not overwrite a split made
  // by hand. The recalculations below have to work around this early return.
  if (box == text) return;
  box = std::string(text);
  switch (b.group) {
    // A new total sets the left box, whose own change then fills the right box with the rest. A
    // right box typed by hand moves nothing else; if the parts no longer add up, BrokenRule stops
    // the save.
    case BoxGroup::BatTotal: BattingTotalChanged(b.row); break;
    case BoxGroup::BatLeft:
      At({BoxGroup::BatRight, b.row}) =
          platform::NumberText(platform::Int(Value({BoxGroup::BatTotal, b.row}) - Value(b)));
      break;
    case BoxGroup::PitchTotal: PitchingTotalChanged(b.row); break;
    case BoxGroup::PitchLeft:
      At({BoxGroup::PitchRight, b.row}) = platform::NumberText(Value({BoxGroup::PitchTotal, b.row}) - Value(b));
      break;
    default: break;
  }
}

// The part of a batting total against left-handed pitchers, by the batter's
// hand, the kind of count and how regularly he plays.
void PlayerStatEditor::BattingTotalChanged(int row) {
  // The at-bats row starts from these fixed shares. Later rows use the share of at bats actually
  // in the left box, so at bats should be entered first for the other counts to follow them.
  double s = bats == "L" ? 0.24 : bats == "R" ? 0.31 : 0.26;
  const double atBatsTotal = Value({BoxGroup::BatTotal, kRowAB});
  if (atBatsTotal > 0 && row >= 2) s = Value({BoxGroup::BatLeft, kRowAB}) / atBatsTotal;
  double h = 0, x = 0;
  // The added 1 keeps the division valid for a player without real games.
  const double perGame = static_cast<double>(realAtBats) / (realGames + 1);
  if (bats == "L" || bats == "R") {
    const double sign = bats == "L" ? -1 : 1;
    // From here s serves at bats, strikeouts and sacrifices, h hits, walks, runs batted in and hit
    // batters, and x extra-base hits. A right-handed batter's h and x are raised, a left-handed
    // one's lowered.
    h = s + sign * 0.013;
    if (perGame >= 3.5) {
      s += 0.005;
      h += 0.005;
    } else if (perGame < 3) {
      s += sign * 0.01;
      h += sign * 0.015;
    }
    // A right-handed batter with 500 at bats in 150 real games has 500 / 151 = 3.31 a game, so
    // neither adjustment applies. With 155 of the 500 at bats on the left, s is 0.31, h 0.323 and
    // x 0.373; 20 home runs give 7.46 + 0.5, cut to 7, leaving 13 on the right.
    x = bats == "L" ? h - 0.02 : h + 0.05;
  } else {
    h = x = s + 0.004;
  }
  const std::string caption = kSplitCaptions[Z(row)];
  const double share = caption == "K" || caption == "AB" || caption == "SH" || caption == "SF" ? s
                       : caption == "2B" || caption == "3B" || caption == "HR"               ? x
                                                                                             : h;
  // The dash makes sure the next Set sees a change. Without it, a left value equal to the old one
  // would return early and the right box would keep the rest of the former total.
  Set({BoxGroup::BatLeft, row}, "-");
  Set({BoxGroup::BatLeft, row}, platform::NumberText(platform::Int(Value({BoxGroup::BatTotal, row}) * share + 0.5)));
}

// The part of the line against him by left-handed batters, by his throwing
// hand; any hand but "L" counts as right-handed.
void PlayerStatEditor::PitchingTotalChanged(int row) {
  const bool left = throws == "L";
  // The same starting shares as in the pitching grid: 0.28 and 0.255 for a left-hander, 0.45 and
  // 0.46 for others. Here, though, a hand that is neither L nor R counts as right.
  double s = left ? 0.28 : 0.45;
  const double atBatsTotal = Value({BoxGroup::PitchTotal, kRowAB});
  if (atBatsTotal > 0 && row >= 2) s = Value({BoxGroup::PitchLeft, kRowAB}) / atBatsTotal;
  // A left-hander's 300 at bats split 84 and 216, so s stays 0.28 for the next rows. His 60 hits
  // then use 0.255: 15.3 + 0.5 is cut to 15, and 45 go to the right.
  const double o = left ? s - 0.025 : s + 0.01;
  const std::string caption = kSplitCaptions[Z(row)];
  const double share = caption == "AB" || caption == "K" || caption == "SH" || caption == "SF" ? s : o;
  Set({BoxGroup::PitchLeft, row}, "-");
  Set({BoxGroup::PitchLeft, row}, platform::NumberText(platform::Int(Value({BoxGroup::PitchTotal, row}) * share + 0.5)));
}

void PlayerStatEditor::Show(const PlayerRecord& p, const PlayerExtraRecord* x, int set) {
  // Any set other than 2 is shown as the real one, and Save later writes to the set remembered
  // here.
  set_ = set == 2 ? 2 : 1;
  const auto k = static_cast<std::size_t>(set_);
  const std::string name = PlayerName(p);
  caption_ = "Statistics Editor - " + name + "       Bats: " + p.Get(player::Bats) + "  Throws: " + p.Get(player::Throws);
  setLabel_ = std::string("  ") + (set_ == 2 ? "Replay Statistics" : "Real Statistics") + "\n" + name + "  ";
  bats = p.Get(player::Bats);
  throws = p.Get(player::Throws);
  // Real at bats and games are kept whatever set is shown, because BattingTotalChanged judges how
  // regularly he plays from them.
  realAtBats = p.RealBattingTotals().Get(bl::AtBats);
  realGames = p.BattingExtra(1).Get(be::Games);
  // The boxes are filled directly from here on, not through Set, so stored splits appear as they
  // are and no share is applied to them.
  boxes_ = {};

  auto& single = boxes_.single;
  single[Z(kBaseRun)] = Whole(p.Get(player::BaseRunningRating));
  // A stored 107 shows as 7; StoreRatings adds the 100 back.
  single[Z(kBunt)] = Whole(p.Get(player::BuntSacRating) - kBuntRatingBase);
  single[Z(kHitAndRun)] = Whole(p.Get(player::HitAndRunRating));
  single[Z(kSBvsPitcher)] = Whole(p.Get(player::PitcherStolenBases, k));
  single[Z(kCSvsPitcher)] = Whole(p.Get(player::PitcherCaughtStealing, k));
  single[Z(kSBvsCatcher)] = Whole(p.Get(player::CatcherStolenBases, k));
  single[Z(kCSvsCatcher)] = Whole(p.Get(player::CatcherCaughtStealing, k));
  single[Z(kPassedBallsBox)] = NonZero(p.Get(player::PassedBalls, k));
  single[Z(kArmOF)] = NonZero(p.Get(player::OutfieldArm));
  single[Z(kArmC)] = NonZero(p.Get(player::CatcherArm));

  // Starter and batting presets come from the real line whatever set is shown.
  const auto real = p.RealBattingTotals();
  const double plateAppearances = real.Get(bl::AtBats) + real.Get(bl::Walks) + real.Get(bl::HitByPitch) +
                                  real.Get(bl::SacrificeHits) + real.Get(bl::SacrificeFlies);
  // 600 plate appearances in 149 games make 600 / 150 = 4, the top preset. The added 1 again
  // covers a player with no games.
  const double perGame = plateAppearances / (realGames + 1);
  choices.starter = perGame >= 4 ? 4 : perGame >= 3 ? 3 : perGame >= 2 ? 2 : perGame >= 1 ? 1 : 0;
  choices.battingGames = std::clamp(realGames, 0, 200);
  choices.battingGamesText = std::to_string(choices.battingGames);
  choices.average = platform::Format(real.Get(bl::AtBats) > 0
                                         ? static_cast<double>(real.Get(bl::Hits)) / real.Get(bl::AtBats)
                                         : 0.0,
                                     "#.000");
  for (int r = 1; r <= kBatMiscRows; ++r)
    boxes_.batMisc[Z(r)] = Whole(Read(Base(p.BattingExtra(set_)), kBatMiscSlots[Z(r)]));
  for (int r = 1; r <= kStatSplitRows; ++r) {
    const int l = Read(Base(p.Batting(k)), kSplitSlots[Z(r)]);
    // The right-hand line lies three after the left-hand one, and the total box is their sum even
    // for the real set, where a separate total is stored.
    const int rr = Read(Base(p.Batting(k + 3)), kSplitSlots[Z(r)]);
    boxes_.bat[0][Z(r)] = Whole(static_cast<long long>(l) + rr);
    boxes_.bat[1][Z(r)] = Whole(l);
    boxes_.bat[2][Z(r)] = Whole(rr);
  }

  const auto line = p.Pitching(set_);
  const int outs = line.Get(pl::OutsPitched);
  choices.pitchingGames = std::clamp(static_cast<int>(line.Get(pl::Games)), 0, 200);
  // 600 outs are 200 innings, so 70 earned runs give 630 / 200 = 3.15; with no outs it shows 0.00
  // instead of dividing by zero.
  choices.era = platform::Format(outs >= 1 ? line.Get(pl::EarnedRuns) * 9.0 / (outs / 3.0) : 0.0, "0.00");
  // Games and earned run average above follow the shown set, but the role is judged from the real
  // line.
  const auto r1 = p.Pitching(1);
  const double games = r1.Get(pl::Games);
  const double startShare = r1.Get(pl::GamesStarted) / (games + 0.01);
  // The bounds sit just under a half, a fifth and a tenth to make up for the 0.01 in the divisor:
  // 10 starts in 20 games come to 0.49975 and still count as half.
  if (startShare >= 0.499) choices.role = 0;
  else if (startShare >= 0.199) choices.role = 1;
  else if (startShare >= 0.099) choices.role = 2;
  else {
    choices.role = 3;
    // Later tests override earlier ones. A pitcher with no games has 0 innings a game and gets
    // role 4, while 20 saves in 60 games give 0.333 and role 5 whatever his innings.
    if (r1.Get(pl::OutsPitched) / 3.0 / (games + 0.01) < 1.2) choices.role = 4;
    if (r1.Get(pl::Saves) / (games + 0.1) > 0.3 && r1.Get(pl::Saves) >= 5) choices.role = 5;
  }
  for (int r = 1; r <= kPitchMiscRows; ++r) {
    const int v = Read(Base(line), kPitchMiscSlots[Z(r)]);
    // The stored field counts outs, so this row alone is turned into innings notation.
    boxes_.pitchMisc[Z(r)] = r == kInningsRow ? InningsPointText(v) : NonZero(v);
  }
  for (int r = 1; r <= kStatSplitRows; ++r) {
    const int l = Read(Base(p.PitchingAllowed(k)), kSplitSlots[Z(r)]);
    const int rr = Read(Base(p.PitchingAllowed(k + 3)), kSplitSlots[Z(r)]);
    boxes_.pitch[0][Z(r)] = NonZero(static_cast<long long>(l) + rr);
    boxes_.pitch[1][Z(r)] = NonZero(l);
    boxes_.pitch[2][Z(r)] = NonZero(rr);
  }

  // The three positions with the most real games, ties to the lower number.
  choices.position = {0, 0, 0};
  // Kept for the places not filled: a player with fewer than three fielded positions leaves
  // position 0 and range 5 in the rest.
  choices.range = {5, 5, 5};
  int taken = 0;
  // Counting the games down and the positions up gives the order without a sort. With 90 games
  // each at positions 4 and 6 and 12 at position 5, the picks are 4, 6, 5. Positions without games
  // are not reached, since the count ends at 1.
  for (int g = 200; g >= 1 && taken < 3; --g)
    for (int pos = 1; pos <= kFieldPositions && taken < 3; ++pos)
      if (p.Fielding(pos, 1).Get(fl::Games) == g) {
        choices.position[Z(taken + 1)] = pos;
        choices.range[Z(taken + 1)] = std::clamp(static_cast<int>(p.Get(player::RangeRating, P(pos))), 0, 10);
        ++taken;
      }
  for (int pos = 1; pos <= kFieldPositions; ++pos) {
    auto& row = boxes_.field[Z(pos)];
    const auto f = p.Fielding(pos, set_);
    for (int c = 1; c <= kFieldColumns; ++c) {
      if (c == kFieldInn) {
        if (set_ == 1) {
          // The real set keeps whole innings per position in the player's record, while the replay
          // set keeps outs in the extras, which may be absent and then leave the box empty.
          const int innings = p.Get(player::InningsAtPosition, P(pos));
          row[Z(c)] = innings > 0 ? std::to_string(innings) + ".0" : std::string();
        } else {
          row[Z(c)] = x ? InningsPointText(x->Get(px::DefenseCounts(P(pos), 2))) : std::string();
        }
      } else if (c == kFieldRange) {
        // The range rating is held once per position, so both sets show and save the same value.
        row[Z(c)] = NonZero(p.Get(player::RangeRating, P(pos)));
      } else {
        // The slots for innings and range are placeholders that keep the columns aligned; the two
        // branches above must catch them before the table is used.
        row[Z(c)] = NonZero(Read(Base(f), kFieldSlots[Z(c)]));
      }
    }
  }
}

std::string PlayerStatEditor::BattingAverageCaption() const {
  // Worked from the boxes, not the records, so the caption follows what has been typed before any
  // save.
  auto avg = [&](BoxGroup g) { return Average(Value({g, kRowH}), Value({g, kRowAB})); };
  return "Avg " + avg(BoxGroup::BatTotal) + "  L " + avg(BoxGroup::BatLeft) + "  R " + avg(BoxGroup::BatRight);
}

std::string PlayerStatEditor::PitchingAverageCaption() const {
  auto avg = [&](BoxGroup g) { return Average(Value({g, kRowH}), Value({g, kRowAB})); };
  return "Avg " + avg(BoxGroup::PitchTotal) + "  L " + avg(BoxGroup::PitchLeft) + "  R " + avg(BoxGroup::PitchRight);
}

std::string PlayerStatEditor::EraCaption() const {
  // "66.2" innings are 200 outs, so 20 earned runs give 180 / 66.67 = 2.70. Dividing by 66.2
  // itself would misread the outs as tenths.
  const double outs = InningsOuts(Value({BoxGroup::PitchMisc, kInningsRow}));
  double era = outs > 0 ? Value({BoxGroup::PitchMisc, kEarnedRunsRow}) * 9 / (outs / 3) : 0;
  era = std::clamp(era, 0.0, 999.0);
  return "ERA  " + platform::Format(era, "##0.00");
}

// --- Save ---------------------------------------------------------------------

namespace {

constexpr std::array<BoxGroup, 6> kSplitGroups = {BoxGroup::BatTotal,   BoxGroup::BatLeft,   BoxGroup::BatRight,
                                                  BoxGroup::PitchTotal, BoxGroup::PitchLeft, BoxGroup::PitchRight};
// The totals are left out because by the time these groups are checked, the parts are known to add
// up to them; what holds for both lines holds for their sum.
constexpr std::array<BoxGroup, 4> kLineGroups = {BoxGroup::BatLeft, BoxGroup::BatRight, BoxGroup::PitchLeft,
                                                 BoxGroup::PitchRight};

std::string GroupName(BoxGroup g) {
  switch (g) {
    case BoxGroup::BatMisc: return "Batting ";
    case BoxGroup::BatTotal: return "Batting Tot ";
    case BoxGroup::BatLeft: return "Batting vsL ";
    case BoxGroup::BatRight: return "Batting vsR ";
    case BoxGroup::PitchMisc: return "Pitching ";
    case BoxGroup::PitchTotal: return "Pitching Tot ";
    case BoxGroup::PitchLeft: return "Pitching vsL ";
    case BoxGroup::PitchRight: return "Pitching vsR ";
    default: return "";
  }
}

// Builds the name a refusal shows, such as "Batting vsL HR" or "SS PO", from the caption tables,
// so those must stay in step with the slots.
std::string BoxName(Box b) {
  switch (b.group) {
    case BoxGroup::BatMisc: return GroupName(b.group) + kBatMiscCaptions[Z(b.row)];
    case BoxGroup::PitchMisc: return GroupName(b.group) + kPitchMiscCaptions[Z(b.row)];
    case BoxGroup::Field: return std::string(kPositionNames[Z(b.row)]) + " " + kFieldCaptions[Z(b.column)];
    case BoxGroup::Single: return kSingleCaptions[Z(b.row)];
    default: return GroupName(b.group) + kSplitCaptions[Z(b.row)];
  }
}

// The eight checks, in their order; empty when every box passes.
std::string BrokenRule(const PlayerStatEditor& e) {
  // The first broken rule is the one reported, and later checks can count on earlier ones having
  // passed, such as no negative values and matching totals.
  auto v = [&](BoxGroup g, int row, int column = 0) { return e.Value({g, row, column}); };
  auto any = [](int from, int to, const std::function<bool(int)>& bad) {
    for (int i = from; i <= to; ++i)
      if (bad(i)) return true;
    return false;
  };
  bool negative = false;
  for (BoxGroup g : kSplitGroups) negative |= any(1, kStatSplitRows, [&](int r) { return v(g, r) < 0; });
  negative |= any(1, kBatMiscRows, [&](int r) { return v(BoxGroup::BatMisc, r) < 0; });
  negative |= any(1, kPitchMiscRows, [&](int r) { return v(BoxGroup::PitchMisc, r) < 0; });
  for (int pos = 1; pos <= kFieldPositions; ++pos)
    negative |= any(1, kFieldColumns, [&](int c) { return v(BoxGroup::Field, pos, c) < 0; });
  // The three ratings come after this range and are not tested; StoreRatings passes over one
  // outside its limits.
  negative |= any(kArmOF, kCSvsCatcher, [&](int s) { return v(BoxGroup::Single, s) < 0; });
  if (negative) return "All entries must be greater than or equal to zero!";

  if (any(1, kStatSplitRows, [&](int r) {
        return v(BoxGroup::BatLeft, r) + v(BoxGroup::BatRight, r) != v(BoxGroup::BatTotal, r) ||
               v(BoxGroup::PitchLeft, r) + v(BoxGroup::PitchRight, r) != v(BoxGroup::PitchTotal, r);
      }))
    return "Left splits + right splits must equal the total!";

  bool field = false;
  for (int pos = 1; pos <= kFieldPositions; ++pos)
    for (int c : {kFieldG, kFieldGS, kFieldE, kFieldDP, kFieldTP, kFieldGreat}) field |= v(BoxGroup::Field, pos, c) > 255;
  field |= any(kPassedBallsBox, kCSvsCatcher, [&](int s) { return v(BoxGroup::Single, s) > 255; });
  if (field) return "All fielding stats except A and PO must be below 255!";

  bool splits = false;
  for (BoxGroup g : kSplitGroups)
    for (int r : {kRow2B, kRow3B, kRowHR, kRowRBI, kRowHBP, kRowSH, kRowSF}) splits |= v(g, r) > 255;
  if (splits) return "All batting\\pitching splits except AB, BB and K must be below 255!";

  if (any(1, kBatMiscRows, [&](int r) { return v(BoxGroup::BatMisc, r) > 255; }) ||
      any(1, kPitchMiscRows, [&](int r) { return (r < 4 || r > 6) && v(BoxGroup::PitchMisc, r) > 255; }))
    return "All batting\\pitching totals except AB, H, R and IP must be below 255!";

  // Both conditions are gathered over all four lines before either is reported, so the hits
  // message comes first even if another line breaks the extra-base rule sooner.
  bool hits = false, extra = false;
  for (BoxGroup g : kLineGroups) {
    hits |= v(g, kRowH) > v(g, kRowAB);
    extra |= v(g, kRow2B) + v(g, kRow3B) + v(g, kRowHR) > v(g, kRowH);
  }
  if (hits) return "H may not exceed AB!";
  if (extra) return "2B + 3B + HR totals may not exceed H totals!";
  if (v(BoxGroup::PitchMisc, kCompleteGamesRow) > v(BoxGroup::PitchMisc, 1)) return "CG totals may not exceed G!";
  return {};
}

// Writes every box into copies, changed or not; the first value past its
// field refuses the save rather than store it cut or wrapped.
class Writer {
 public:
  // Holds the original record for the player's name in a refusal; the values go wherever the
  // caller's base pointer leads, which is in the copies.
  Writer(const PlayerStatEditor& e, PlayerRecord& p) : e_(e), p_(p) {}

  bool Store(Box b, std::uint8_t* base, Slot s) { return Put(b, e_.Value(b), base, s); }
  bool Put(Box b, double value, std::uint8_t* base, Slot s) {
    // Rounding comes before the range test, so the number tested is the one stored: 12.5 is kept
    // as 12, and 255.4 still fits a byte. A refusal shows the value as typed.
    const double v = platform::RoundHalfEven(value);
    if (v < 0 || v > s.Top()) return Refuse(BoxName(b), value, s.Top());
    Write(base, s, static_cast<int>(v));
    return true;
  }
  bool PutSum(const std::string& what, long long sum, std::uint8_t* base, Slot s) {
    // Two parts that each fit may not fit together: 20000 and 20000 at bats pass as lines, but
    // their 40000 is past the 32767 of the total.
    if (sum > s.Top()) return Refuse(what, static_cast<double>(sum), s.Top());
    Write(base, s, static_cast<int>(sum));
    return true;
  }
  // Innings typed in their own notation are refused in it too.
  bool PutInnings(Box b, std::uint8_t* base, Slot s) {
    const double typed = e_.Value(b);
    // The 16-bit limit of 32767 outs is given as 10922.1 innings, so the message speaks in the
    // units of the box.
    if (InningsOuts(typed) > s.Top()) return Refuse(BoxName(b), typed, platform::Val(InningsPointText(s.Top())));
    return Put(b, InningsOuts(typed), base, s);
  }
  bool Refuse(const std::string& what, double value, double top) {
    refusal = RefusalMessage(p_, what, value, 0, top);
    return false;
  }
  // Set by the refused value and returned by Save; the storing functions stop at their first
  // false, so it is not overwritten.
  std::string refusal;

 private:
  const PlayerStatEditor& e_;
  const PlayerRecord& p_;
};

bool StoreRatings(const PlayerStatEditor& e, PlayerRecord& p) {
  auto rating = [&](int box, auto field, int lowest, int offset) {
    const Box b{BoxGroup::Single, box};
    const double v = e.Value(b);
    // A rating outside its limits, or an emptied one whose lowest is 1, leaves the stored rating
    // as it was without refusing the save. A bunt rating of 7 is stored as 107.
    if (v >= lowest && v <= kHighestRating) p.Set(field, static_cast<int>(platform::RoundHalfEven(v)) + offset);
  };
  rating(kBaseRun, player::BaseRunningRating, kLowestRating, 0);
  rating(kBunt, player::BuntSacRating, 0, kBuntRatingBase);
  rating(kHitAndRun, player::HitAndRunRating, kLowestRating, 0);
  return true;
}

bool StoreLines(const PlayerStatEditor& e, PlayerRecord& p, Writer& w) {
  const auto k = static_cast<std::size_t>(e.StatSet());
  // The left lines come before the right ones, which settles the box a refusal names when several
  // are too large.
  const std::array<std::pair<BoxGroup, std::uint8_t*>, 4> lines = {{
      {BoxGroup::BatLeft, Base(p.Batting(k))},
      {BoxGroup::PitchLeft, Base(p.PitchingAllowed(k))},
      {BoxGroup::BatRight, Base(p.Batting(k + 3))},
      {BoxGroup::PitchRight, Base(p.PitchingAllowed(k + 3))},
  }};
  for (const auto& [group, base] : lines)
    for (int r = 1; r <= kStatSplitRows; ++r)
      if (!w.Store({group, r}, base, kSplitSlots[Z(r)])) return false;
  // Separate totals are kept for the real set alone; the replay set has just its two lines.
  if (k != 1) return true;
  // The real totals follow the two real lines, every row at every save.
  for (int r = 1; r <= kStatSplitRows; ++r) {
    const Slot s = kSplitSlots[Z(r)];
    // The sum is read back from the lines just written, not from the total box, so record and
    // lines agree after rounding as well.
    if (!w.PutSum(GroupName(BoxGroup::BatTotal) + kSplitCaptions[Z(r)],
                  static_cast<long long>(Read(Base(p.Batting(1)), s)) + Read(Base(p.Batting(4)), s),
                  Base(p.RealBattingTotals()), s))
      return false;
    if (!w.PutSum(GroupName(BoxGroup::PitchTotal) + kSplitCaptions[Z(r)],
                  static_cast<long long>(Read(Base(p.PitchingAllowed(1)), s)) + Read(Base(p.PitchingAllowed(4)), s),
                  Base(p.RealPitchingTotals()), s))
      return false;
  }
  return true;
}

bool StorePitching(const PlayerStatEditor& e, PlayerRecord& p, Writer& w) {
  const int k = e.StatSet();
  std::uint8_t* line = Base(p.Pitching(k));
  for (int r = 1; r <= kBatMiscRows; ++r)
    if (!w.Store({BoxGroup::BatMisc, r}, Base(p.BattingExtra(k)), kBatMiscSlots[Z(r)])) return false;
  // Innings are skipped here because their box holds innings notation and the field holds outs;
  // the last step of this function stores them.
  for (int r = 1; r <= kPitchMiscRows; ++r)
    if (r != kInningsRow && !w.Store({BoxGroup::PitchMisc, r}, line, kPitchMiscSlots[Z(r)])) return false;
  // Typing 5 saves with 3 chances stores 5 chances. The box keeps its 3, as Save does not touch
  // the boxes.
  auto pitching = p.Pitching(k);
  if (pitching.Get(pl::Saves) > pitching.Get(pl::SaveOpportunities))
    pitching.Set(pl::SaveOpportunities, pitching.Get(pl::Saves));
  // Batters faced: the plate appearances of the lines against him.
  {
    // 448 at bats, 40 walks, 3 hit batters, 5 sacrifice hits and 4 sacrifice flies make 500. The
    // counts come from the edited record, so StoreLines must have run first or the old lines would
    // be added up.
    long long faced = 0;
    auto add = [&](records::ConstBattingLineView v) {
      for (int r : {kRowAB, kRowBB, kRowHBP, kRowSH, kRowSF}) faced += Read(Base(v), kSplitSlots[Z(r)]);
    };
    if (k == 1) {
      add(p.RealPitchingTotals());
    } else {
      add(p.PitchingAllowed(2));
      add(p.PitchingAllowed(5));
    }
    // Batters faced have no box in this window, so the refusal is given a name of its own.
    if (!w.PutSum("Pitching BF", faced, line, {pl::BattersFaced.offset, true})) return false;
  }
  const Box ip{BoxGroup::PitchMisc, kInningsRow};
  return w.PutInnings(ip, line, kPitchMiscSlots[Z(kInningsRow)]);
}

bool StoreFielding(const PlayerStatEditor& e, PlayerRecord& p, PlayerExtraRecord* x, Writer& w) {
  const int k = e.StatSet();
  for (int pos = 1; pos <= kFieldPositions; ++pos) {
    std::uint8_t* line = Base(p.Fielding(pos, k));
    for (int c = 1; c <= kFieldColumns; ++c) {
      const Box b{BoxGroup::Field, pos, c};
      if (c == kFieldInn) {
        if (k == 1) {
          // Real innings are stored as whole innings, not outs, so 812.2 is rounded to 812. In the
          // replay branch below, the same text becomes 2436 + 2 = 2438 outs.
          if (!w.Put(b, e.Value(b), p.bytes.data(), {player::InningsAtPosition[P(pos)].offset, true})) return false;
        } else if (x) {
          if (!w.PutInnings(b, x->bytes.data(), {px::DefenseCounts(P(pos), 2).offset, true})) return false;
        }
      } else if (c == kFieldRange) {
        // This field's offset counts from the start of the player's record, not of the fielding
        // line, hence the different base.
        if (!w.Store(b, p.bytes.data(), {player::RangeRating[P(pos)].offset, false})) return false;
      } else if (!w.Store(b, line, kFieldSlots[Z(c)])) {
        return false;
      }
    }
  }
  std::uint8_t* base = p.bytes.data();
  const auto ks = static_cast<std::size_t>(k);
  if (!w.Store({BoxGroup::Single, kArmOF}, base, {player::OutfieldArm.offset, false}) ||
      !w.Store({BoxGroup::Single, kArmC}, base, {player::CatcherArm.offset, false}) ||
      !w.Store({BoxGroup::Single, kPassedBallsBox}, base, {player::PassedBalls[ks].offset, false}))
    return false;
  // The four steal boxes are written back for the replay set; with the real set, what is typed in
  // them is not stored.
  if (k == 1) return true;
  return w.Store({BoxGroup::Single, kSBvsPitcher}, base, {player::PitcherStolenBases[ks].offset, false}) &&
         w.Store({BoxGroup::Single, kCSvsPitcher}, base, {player::PitcherCaughtStealing[ks].offset, true}) &&
         w.Store({BoxGroup::Single, kSBvsCatcher}, base, {player::CatcherStolenBases[ks].offset, false}) &&
         w.Store({BoxGroup::Single, kCSvsCatcher}, base, {player::CatcherCaughtStealing[ks].offset, true});
}

}  // namespace

SaveOutcome PlayerStatEditor::Save(PlayerRecord& p, PlayerExtraRecord* x) const {
  if (std::string rule = BrokenRule(*this); !rule.empty()) return {false, rule};
  // All storing goes to these copies, including the ratings, so a refusal at the last fielding box
  // still leaves nothing half written.
  PlayerRecord edited = p;
  PlayerExtraRecord extra = x ? *x : PlayerExtraRecord{};
  Writer w(*this, p);
  StoreRatings(*this, edited);
  if (!StoreLines(*this, edited, w) || !StorePitching(*this, edited, w) ||
      !StoreFielding(*this, edited, x ? &extra : nullptr, w))
    return {false, w.refusal};
  p = edited;
  if (x) *x = extra;
  return {true, {}};
}

}  // namespace halvar::rosters::editors
