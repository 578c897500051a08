// A season player's real statistics and estimated splits.
#include "devtools/season_import_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/basic.h"

namespace halvar::devtools {

namespace {

using namespace records;
namespace bl = batting_line;
namespace bx = batting_extras;
namespace pl = pitching_line;
namespace fl = fielding_line;

// A whole value into a field of type T: clamped to the field's range, so an
// outsized number caps instead of wrapping into nonsense.
template <class T>
T Fit(double value) {
  // The test comes before the clamp because a NaN would pass through std::clamp, and casting it to
  // a whole-number type is undefined. After the clamp the cast drops any fraction, so callers
  // round first where that matters. For an unsigned byte, 300 becomes 255 and -5 becomes 0.
  if (!std::isfinite(value)) return 0;
  const double lo = static_cast<double>(std::numeric_limits<T>::min());
  const double hi = static_cast<double>(std::numeric_limits<T>::max());
  return static_cast<T>(std::clamp(value, lo, hi));
}

// The type T comes from the field itself, so each value is capped at the range of the field it
// goes into and callers need not know its width.
template <class View, class Line, class T>
void Put(const View& view, LineAt<Line, T> field, double value) {
  view.Set(field, Fit<T>(value));
}

// A total split by share: the line against left-handed opponents gets
// floor(total x share), the other line the rest.
template <class Line, class T>
void SplitField(const ConstBattingLineView& totals, const BattingLineView& left, const BattingLineView& right,
                LineAt<Line, T> field, double share) {
  const double total = totals.Get(field);
  // The shares are whole thousandths worked out in floating point (0.3 - 0.02
  // is 0.27999...): a product that is a whole number stays that number.
  constexpr double kShareSlack = 1e-9;
  // With a total of 100 and a share of 0.27999..., the plain floor would give 27; the slack makes
  // it 28. The clamp keeps the part between zero and the total, so the remainder never takes the
  // opposite sign.
  const double toLeft =
      std::clamp(std::floor(total * share + kShareSlack), std::min(0.0, total), std::max(0.0, total));
  Put(left, field, toLeft);
  // The remainder is taken from the total, not from a second rounded share, so the two lines add
  // up to the total again.
  Put(right, field, total - toLeft);
}

// Each field is floored on its own, so small counts go wholly to the right-handed line: 3 triples
// at a share of 0.27 give 0.81, hence 0 and 3. Runs batted in and walks follow the hits;
// strikeouts, sacrifices and hit batsmen follow the at bats.
void SplitLine(const ConstBattingLineView& totals, const BattingLineView& left, const BattingLineView& right,
               double atBatShare, double hitShare) {
  SplitField(totals, left, right, bl::AtBats, atBatShare);
  SplitField(totals, left, right, bl::Hits, hitShare);
  SplitField(totals, left, right, bl::Doubles, hitShare);
  SplitField(totals, left, right, bl::Triples, hitShare);
  SplitField(totals, left, right, bl::HomeRuns, hitShare);
  SplitField(totals, left, right, bl::RunsBattedIn, hitShare);
  SplitField(totals, left, right, bl::Walks, hitShare);
  SplitField(totals, left, right, bl::Strikeouts, atBatShare);
  SplitField(totals, left, right, bl::SacrificeHits, atBatShare);
  SplitField(totals, left, right, bl::SacrificeFlies, atBatShare);
  SplitField(totals, left, right, bl::HitByPitch, atBatShare);
  // Intentional walks are not split: both lines keep none.
  left.Set(bl::IntentionalWalks, 0);
  right.Set(bl::IntentionalWalks, 0);
}

double Num(const CsvTable& t, std::int64_t row, int column) { return LeadingNumber(t.Field(row, column)); }

}  // namespace

// Values replace what the record holds and are not added to it, so a second row for the same
// player would overwrite the first. The split comes last because it reads the stored at bats and
// games; the batting hand must already be in the record.
void ApplyBattingRow(PlayerRecord& player, const CsvTable& b, std::int64_t row) {
  namespace c = batting;
  const auto extra = player.BattingExtra(stat_set::kReal);
  const auto totals = player.RealBattingTotals();
  Put(extra, bx::Games, Num(b, row, c::kGames));
  Put(totals, bl::AtBats, Num(b, row, c::kAtBats));
  Put(extra, bx::Runs, Num(b, row, c::kRuns));
  Put(totals, bl::Hits, Num(b, row, c::kHits));
  Put(totals, bl::Doubles, Num(b, row, c::kDoubles));
  Put(totals, bl::Triples, Num(b, row, c::kTriples));
  Put(totals, bl::HomeRuns, Num(b, row, c::kHomeRuns));
  Put(totals, bl::RunsBattedIn, Num(b, row, c::kRunsBattedIn));
  Put(extra, bx::StolenBases, Num(b, row, c::kStolenBases));
  Put(extra, bx::CaughtStealing, Num(b, row, c::kCaughtStealing));
  Put(totals, bl::Walks, Num(b, row, c::kWalks));
  Put(totals, bl::Strikeouts, Num(b, row, c::kStrikeouts));
  Put(totals, bl::IntentionalWalks, Num(b, row, c::kIntentionalWalks));
  Put(totals, bl::HitByPitch, Num(b, row, c::kHitByPitch));
  Put(totals, bl::SacrificeHits, Num(b, row, c::kSacrificeHits));
  Put(totals, bl::SacrificeFlies, Num(b, row, c::kSacrificeFlies));
  Put(extra, bx::GroundedIntoDoublePlays, Num(b, row, c::kGroundedIntoDoublePlays));
  SplitBatter(player);
}

// Works out two shares against left-handed pitchers, `a` for at bats and `h` for hits, then splits
// the real totals by them. Before playing time counts, a left-handed batter has 0.24 and 0.227, a
// right-handed one 0.31 and 0.323.
void SplitBatter(PlayerRecord& player) {
  const std::string bats = player.Get(player::Bats);
  const char hand = bats.empty() ? ' ' : bats[0];
  double a = 0.27;
  double h = 0;
  if (hand == 'L' || hand == 'R') {
    if (hand == 'L') {
      a -= 0.03;
      if (a < 0.15) a = 0.15;
      h = a - 0.013;
    } else {
      a += 0.04;
      if (a < 0.2) a = 0.2;
      h = a + 0.013;
    }
    const double atBats = player.RealBattingTotals().Get(bl::AtBats);
    const double games = player.BattingExtra(stat_set::kReal).Get(bx::Games);
    // The added 1 avoids a division by zero for a player without games and lowers the figure a
    // little: 350 at bats in 100 games give 3.47, which misses the 3.5 step.
    const double q = atBats / (games + 1);
    // Less playing time moves a left-handed batter's shares down and a right-handed one's up, the
    // hits further than the at bats. A left-handed batter with 100 at bats and 30 hits in 80 games
    // has q = 1.23, so shares of 0.22 and 0.202: 22 at bats and 6 hits against left-handers, 78
    // and 24 against right-handers.
    const double sign = hand == 'L' ? -1 : 1;
    if (q >= 3.5) {
      a += 0.005;
      h += 0.005;
    } else if (q >= 3) {
      // no change
    } else if (q >= 2) {
      a += sign * 0.01;
      h += sign * 0.015;
    } else {
      a += sign * 0.02;
      h += sign * 0.025;
    }
  } else {
    // Any other letter, or a blank, gets fixed shares of 0.26 and 0.264, whatever the playing
    // time.
    a -= 0.01;
    if (a < 0.2) a = 0.2;
    h = a + 0.004;
  }
  const PlayerRecord& constPlayer = player;
  SplitLine(constPlayer.RealBattingTotals(), player.Batting(1), player.Batting(4), a, h);
}

// Like the batting row, this replaces the stored values. At bats against are not read from the row
// but derived from the figures just stored, so that step must follow them and come before the
// split. Doubles and triples allowed are not set here.
void ApplyPitchingRow(PlayerRecord& player, const CsvTable& p, std::int64_t row) {
  namespace c = pitching;
  const auto line = player.Pitching(stat_set::kReal);
  const auto against = player.RealPitchingTotals();
  Put(line, pl::Wins, Num(p, row, c::kWins));
  Put(line, pl::Losses, Num(p, row, c::kLosses));
  Put(line, pl::Games, Num(p, row, c::kGames));
  Put(line, pl::GamesStarted, Num(p, row, c::kGamesStarted));
  Put(line, pl::CompleteGames, Num(p, row, c::kCompleteGames));
  Put(line, pl::Shutouts, Num(p, row, c::kShutouts));
  Put(line, pl::Saves, Num(p, row, c::kSaves));
  Put(line, pl::OutsPitched, Num(p, row, c::kOuts));
  Put(against, bl::Hits, Num(p, row, c::kHits));
  Put(line, pl::EarnedRuns, Num(p, row, c::kEarnedRuns));
  Put(against, bl::HomeRuns, Num(p, row, c::kHomeRuns));
  Put(against, bl::Walks, Num(p, row, c::kWalks));
  Put(against, bl::Strikeouts, Num(p, row, c::kStrikeouts));
  Put(against, bl::IntentionalWalks, Num(p, row, c::kIntentionalWalks));
  Put(line, pl::WildPitches, Num(p, row, c::kWildPitches));
  Put(against, bl::HitByPitch, Num(p, row, c::kHitBatsmen));
  Put(line, pl::Balks, Num(p, row, c::kBalks));
  Put(line, pl::BattersFaced, Num(p, row, c::kBattersFaced));
  Put(line, pl::GamesFinished, Num(p, row, c::kGamesFinished));
  Put(line, pl::RunsAllowed, Num(p, row, c::kRuns));
  Put(against, bl::SacrificeHits, Num(p, row, c::kSacrificeHits));
  Put(against, bl::SacrificeFlies, Num(p, row, c::kSacrificeFlies));
  Put(line, pl::DoublePlaysInduced, Num(p, row, c::kGroundedIntoDoublePlays));

  double atBats = 0;
  const double faced = line.Get(pl::BattersFaced);
  if (faced >= 1) {
    // For example, 900 batters faced less 10 sacrifice hits, 5 sacrifice flies, 5 hit batsmen and
    // 60 walks leave 820 at bats.
    atBats = faced - against.Get(bl::SacrificeHits) - against.Get(bl::SacrificeFlies) -
             against.Get(bl::HitByPitch) - against.Get(bl::Walks);
  } else {
    // Without batters faced, the at bats are estimated as 2.77 an inning plus the hits: 600 outs
    // and 180 hits give 200 x 2.77 + 180 = 734.
    atBats = line.Get(pl::OutsPitched) / 3.0 * 2.77 + against.Get(bl::Hits);
  }
  Put(against, bl::AtBats, platform::RoundHalfEven(atBats));
  SplitPitcher(player);
}

// The shares against left-handed batters are 0.28 of at bats and 0.255 of hits for a left-handed
// pitcher, 0.4 and 0.41 for a right-handed one. A right-hander's 734 at bats split into 293 and
// 441.
void SplitPitcher(PlayerRecord& player) {
  const std::string throws = player.Get(player::Throws);
  const char hand = throws.empty() ? ' ' : throws[0];
  double a = 0.3;
  double h = a;  // a pitcher of no known hand: hits go as his at bats do
  if (hand == 'L') {
    a -= 0.02;
    h = a - 0.025;
  } else if (hand == 'R') {
    a += 0.1;
    h = a + 0.01;
  }
  const PlayerRecord& constPlayer = player;
  SplitLine(constPlayer.RealPitchingTotals(), player.PitchingAllowed(1), player.PitchingAllowed(4), a, h);
}

// The order of the codes is the numbering: 1 to 9 are the record's positions, while 10 means the
// outfield as a whole and has no line of its own. An unknown code gives 0, which callers skip.
int FieldingPositionOf(std::string_view code) {
  static constexpr std::string_view kCodes[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "OF"};
  for (int i = 0; i < 10; ++i) {
    if (code == kCodes[i]) return i + 1;
  }
  return 0;
}

// Innings of a fielding row: its outs in the field over three, to the nearest
// inning; 0 when the row has no outs (none are kept for most seasons before 1954).
double RowInnings(const CsvTable& f, std::int64_t row) {
  // 100 outs give 33 innings, 101 give 34.
  return std::floor(Num(f, row, fielding::kInningOuts) / 3 + 0.5);
}

// Rows for single positions are stored at once. A combined outfield row is held back until all
// rows are read, since a later row may still name one of the three fields.
void ApplyFieldingRows(PlayerRecord& player, const CsvTable& f, const std::vector<std::int64_t>& rows,
                       const OutfieldGamesOfStint& gamesByField, FieldingRowsKept kept) {
  namespace c = fielding;
  const bool innings = kept == FieldingRowsKept::kWithInnings;
  // games, putouts, assists, errors, double plays, innings
  double outfield[6] = {0, 0, 0, 0, 0, 0};
  std::string outfieldStint;
  for (std::int64_t row : rows) {
    const int position = FieldingPositionOf(f.Field(row, c::kPosition));
    if (position == 0) continue;
    const double values[6] = {Num(f, row, c::kGames),  Num(f, row, c::kPutouts),     Num(f, row, c::kAssists),
                              Num(f, row, c::kErrors), Num(f, row, c::kDoublePlays), RowInnings(f, row)};
    if (position == 10) {
      // A later combined row replaces an earlier one; they are not summed.
      std::copy(std::begin(values), std::end(values), outfield);
      outfieldStint = std::string(f.Field(row, c::kStint));
      continue;
    }
    const auto line = player.Fielding(position, stat_set::kReal);
    Put(line, fl::Games, values[0]);
    Put(line, fl::Putouts, values[1]);
    Put(line, fl::Assists, values[2]);
    Put(line, fl::Errors, values[3]);
    Put(line, fl::DoublePlays, values[4]);
    if (innings) {
      player.Set(player::InningsAtPosition, static_cast<std::size_t>(position), Fit<std::int16_t>(values[5]));
    }
    if (position == 2) {
      player.Set(player::PassedBalls, stat_set::kReal, Fit<std::uint8_t>(Num(f, row, c::kPassedBalls)));
    }
  }
  const PlayerRecord& constPlayer = player;
  const double cornerGames = constPlayer.Fielding(7, stat_set::kReal).Get(fl::Games) +
                             constPlayer.Fielding(8, stat_set::kReal).Get(fl::Games) +
                             constPlayer.Fielding(9, stat_set::kReal).Get(fl::Games);
  // Games already stored at any of the three fields win, and the combined row is then dropped so
  // that nothing counts twice.
  if (cornerGames != 0 || outfield[0] <= 0) return;
  const std::optional<OutfieldGames> byField = gamesByField ? gamesByField(outfieldStint) : std::nullopt;
  if (byField && byField->left + byField->centre + byField->right > 0) {
    // The games as kept; the other figures go as the games, the field of
    // most games taking what rounding leaves.
    const double games[3] = {byField->left, byField->centre, byField->right};
    const double sum = games[0] + games[1] + games[2];
    // Ties favour centre, then left.
    const int most = games[1] >= games[0] && games[1] >= games[2] ? 1 : (games[0] >= games[2] ? 0 : 2);
    for (int k = 0; k < 6; ++k) {
      double share[3];
      double given = 0;
      for (int i = 0; i < 3; ++i) {
        if (i == most) continue;
        share[i] = k == 0 ? games[i] : platform::RoundHalfEven(outfield[k] * games[i] / sum);
        given += share[i];
      }
      // With 10 assists and 60, 45 and 15 games, centre gets 3.75 rounded to 4, right 1.25 rounded
      // to 1, and left the remaining 5, so the sum stays 10.
      share[most] = k == 0 ? games[most] : std::max(0.0, outfield[k] - given);
      for (int i = 0; i < 3; ++i) {
        const auto line = player.Fielding(7 + i, stat_set::kReal);
        const double v = share[i];
        if (k == 0) Put(line, fl::Games, v);
        if (k == 1) Put(line, fl::Putouts, v);
        if (k == 2) Put(line, fl::Assists, v);
        if (k == 3) Put(line, fl::Errors, v);
        if (k == 4) Put(line, fl::DoublePlays, v);
        if (k == 5) player.Set(player::InningsAtPosition, static_cast<std::size_t>(7 + i), Fit<std::int16_t>(v));
      }
    }
    return;
  }
  double side[6];
  // Without games by field, left and right each get 33 percent, rounded, and centre the rest: 100
  // games become 33, 34 and 33, while 2 games become 1, 0 and 1.
  for (int k = 0; k < 6; ++k) side[k] = platform::RoundHalfEven(outfield[k] * 0.33);
  auto rest = [&](int k) { return std::floor(outfield[k] - 2 * side[k] + 0.5); };
  for (int position : {7, 8, 9}) {
    const auto line = player.Fielding(position, stat_set::kReal);
    auto share = [&](int k) { return position == 8 ? rest(k) : side[k]; };
    Put(line, fl::Games, share(0));
    Put(line, fl::Putouts, share(1));
    Put(line, fl::Assists, share(2));
    Put(line, fl::Errors, share(3));
    Put(line, fl::DoublePlays, share(4));
    if (innings) player.Set(player::InningsAtPosition, static_cast<std::size_t>(position), Fit<std::int16_t>(share(5)));
  }
}

// Must run after ApplyFieldingRows, whose estimate it replaces. With no row for left, centre or
// right field, the record stays as it was.
void ApplyOutfieldSplit(PlayerRecord& player, const CsvTable& split, const std::vector<std::int64_t>& rows) {
  namespace c = fielding;
  bool lines = false;   // the first row's lines replace the estimate at all three positions
  bool innings = false; // likewise the first row with outs for the innings
  for (std::int64_t row : rows) {
    const int position = FieldingPositionOf(split.Field(row, c::kPosition));
    if (position < 7 || position > 9) continue;
    // Cleared once, before the first usable row is stored: a field without a row must not keep its
    // estimated games, and clearing again would wipe the rows already stored.
    if (!lines) {
      for (int p : {7, 8, 9}) {
        const auto line = player.Fielding(p, stat_set::kReal);
        Put(line, fl::Games, 0);
        Put(line, fl::Putouts, 0);
        Put(line, fl::Assists, 0);
        Put(line, fl::Errors, 0);
        Put(line, fl::DoublePlays, 0);
      }
      lines = true;
    }
    const auto line = player.Fielding(position, stat_set::kReal);
    Put(line, fl::Games, Num(split, row, c::kGames));
    Put(line, fl::Putouts, Num(split, row, c::kPutouts));
    Put(line, fl::Assists, Num(split, row, c::kAssists));
    Put(line, fl::Errors, Num(split, row, c::kErrors));
    Put(line, fl::DoublePlays, Num(split, row, c::kDoublePlays));
    // Empty outs mean unknown, not zero, so such a row leaves the innings alone. They are cleared
    // only when a row brings outs.
    if (split.Field(row, c::kInningOuts).empty()) continue;
    if (!innings) {
      for (std::size_t p : {7u, 8u, 9u}) player.Set(player::InningsAtPosition, p, 0);
      innings = true;
    }
    player.Set(player::InningsAtPosition, static_cast<std::size_t>(position), Fit<std::int16_t>(RowInnings(split, row)));
  }
}

}  // namespace halvar::devtools
