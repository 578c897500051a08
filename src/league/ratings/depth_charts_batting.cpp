// The pinch-hitting chart by pitcher hand and the position chart by starter
// hand, from the players' real batting, fielding and playing time.
#include <algorithm>

#include "league/ratings/default_manager_stat_lines.h"
#include "league/ratings/depth_charts.h"
#include "league/ratings/depth_charts_club.h"
#include "platform/basic.h"

namespace halvar::league {

namespace player = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace pos = records::position;
using namespace depth_charts;

namespace {

// Turns players' real seasons into numeric weights, and the weights into depth places written back
// on the player records. Both builders follow one path: ChartClubOf finds the club, a weight
// function scores one player against one pitcher hand, and RankPlaces with GivePlaces turns a
// column of scores into places. Columns are indexed by place from 1, and hand 1 is left and 2
// right throughout. The weight functions only read the record; besides the charts,
// BuildPositionDepthChart also raises stored season games to at least 30.
constexpr int kReal = records::stat_set::kReal;
constexpr int kChartHands = 2;

// Real at bats against pitchers of hand 1 (left) or 2 (right).
int AtBatsAgainst(const records::PlayerRecord& p, int hand) { return p.Batting(hand == 1 ? 1 : 4).Get(bl::AtBats); }

// --- pinch hitting ---------------------------------------------------------------

}  // namespace

// Scales the runs created against one hand, then favours men who came to the plate seldom per
// game. A left-handed batter with a figure of 6 against right-handers becomes 6 * 5 + 10 = 40; at
// 1.4 appearances a game that becomes 40 * 6 + 6 = 246. The hand must be 1 or 2, since hand - 1
// indexes RunsCreated.
double depth_charts::PinchHitWeight(const records::PlayerRecord& p, const BattingLineTexts& line, int usagePreference,
                                    int hand) {
  const auto real = p.RealBattingTotals();
  const double ab = real.Get(bl::AtBats);
  const double bb = real.Get(bl::Walks);
  const double g = p.BattingExtra(kReal).Get(bx::Games);
  const std::string bats = p.Get(player::Bats);

  double v = platform::Val(line.RunsCreated[static_cast<std::size_t>(hand - 1)]);
  // Only a batter facing the opposite hand gains here; a Bats value other than L or R leaves the
  // figure as it is.
  if ((hand == 2 && bats == "L") || (hand == 1 && bats == "R")) v = v * 5 + 10;
  if (AtBatsAgainst(p, hand) < 30) v *= 0.25;
  if ((usagePreference == 1 && ab > 25) || ab > 100) {
    // Part-time players of real life are the pinch hitters; regulars rarely.
    const double pa = (ab + bb) / (g + 1);
    // Each cap comes before its multiplier, so these tiers top out at 246, 244, 242 and 241, just
    // under the final limit of 255.
    if (pa < 1.5) v = std::min(v, 40.0) * 6 + 6;
    else if (pa < 2) v = std::min(v, 60.0) * 4 + 4;
    else if (pa < 2.5) v = std::min(v, 120.0) * 2 + 2;
    else if (pa < 3) v = std::min(v, 240.0) + 1;
    else if (pa < 3.5) v *= 0.4;
    else if (pa < 4) v *= 0.3;
    else v *= 0.2;
  }
  if (usagePreference == 0) {
    // Below 20 games both tests apply and leave a quarter; 20 to 39 games leave half.
    if (g < 20) v *= 0.5;
    if (g < 40) v *= 0.5;
  }
  const int catcherGames = p.Fielding(pos::kCatcher, kReal).Get(fl::Games);
  // These stack as well: past 50 games at catcher only 0.04 of the weight is left.
  if (catcherGames > 20) v *= 0.2;
  if (catcherGames > 50) v *= 0.2;
  if (ab > 500) v *= 0.2;
  return std::min(v, 255.0);
}

namespace {

// --- positions ----------------------------------------------------------------------

// Range counts most up the middle and least at the corners of the outfield.
double RangeFactor(int position, int range) {
  // A range of 5 is neutral in all three formulas. A 9 gives 19/15 = 1.27 at shortstop, 29/25 =
  // 1.16 at third base and 39/35 = 1.11 in left field.
  switch (position) {
    case pos::kCatcher:
    case pos::kShortstop:
    case pos::kCenterField: return (range + 10) / 15.0;
    case pos::kFirstBase:
    case pos::kSecondBase:
    case pos::kThirdBase: return (range + 20) / 25.0;
    default: return (range + 30) / 35.0;
  }
}

// Takes the share of a man's fielding games spent at one position. The bounds are exclusive, so a
// share of exactly 0.2 gives 0.8, not 1.
double ShareFactor(double s) {
  if (s > 0.2) return 1;
  if (s > 0.15) return 0.8;
  if (s > 0.11) return 0.6;
  if (s > 0.08) return 0.4;
  if (s > 0.04) return 0.3;
  if (s > 0.03) return 0.2;
  if (s > 0.01) return 0.1;
  if (s > 0) return 0.05;
  return 0;
}

double OnBasePlusSlugging(const BattingLineTexts& line, std::size_t entry) {
  return platform::Val(line.OnBase[entry]) + platform::Val(line.Slugging[entry]);
}

}  // namespace

// Multiplies playing time by hitting, range and share of games. Under preference 0, a shortstop
// with 150 of 162 games, 0.800 against both hands and range 5 gets 150 * 0.9 * 0.3 = 40.5; the
// bonus of 1.3 and the closing 0.3 make that 15.8. Preference 0 also divides by seasonGames, which
// must not be zero.
double depth_charts::PositionWeight(const records::PlayerRecord& p, const BattingLineTexts& line, int usagePreference,
                                    double seasonGames, int position, int hand) {
  const bool field = position <= pos::kRightField;
  const double gp = field ? p.Fielding(position, kReal).Get(fl::Games) : 0;
  double sg = 0;
  // A game at two positions can count twice here, so sg may exceed g; the max with 0 below absorbs
  // that.
  for (int q = pos::kPitcher; q <= pos::kRightField; ++q) sg += p.Fielding(q, kReal).Get(fl::Games);
  const double g = p.BattingExtra(kReal).Get(bx::Games);

  double v = 0;
  if (field) {
    if (usagePreference == 0) v = gp;
    else if (usagePreference == 1) v = gp >= 10 ? 162 : gp;
  } else {
    // Games not spent in the field, tripled, and a twentieth of all games.
    v = 3 * std::max(0.0, g - sg) + 0.05 * g;
  }
  if (usagePreference == 0) v = v * 162 / seasonGames;

  const double ownHand = OnBasePlusSlugging(line, hand == 1 ? 0 : 1) + 0.1;
  const double otherHand = OnBasePlusSlugging(line, hand == 1 ? 1 : 0) + 0.1;
  v *= 0.75 * ownHand + 0.25 * otherHand;
  v *= 0.3;

  if (field) {
    // A rating of 0 skips the range factor instead of being scored as very poor range.
    const int r = p.Get(player::RangeRating, static_cast<std::size_t>(position));
    if (r >= 1) v *= RangeFactor(position, r);
    const double s = gp / std::max(1.0, sg);
    double f = ShareFactor(s);
    // Under preference 1 the share matters less: 0.12 of his games gives 0.6, lifted to 0.8.
    if (usagePreference == 1 && s >= 0.1) f = (f + 1) / 2;
    v *= f;
    if (r <= 1 && s < 0.1) v *= 0.5;
  }

  if (usagePreference == 0) {
    const std::string bats = p.Get(player::Bats);
    if ((bats == "L" && hand == 1) || (bats == "R" && hand == 2)) v *= 0.8;
    const int t = AtBatsAgainst(p, 1) + AtBatsAgainst(p, 2);
    if (hand == 1) {
      if (t < 20) v *= 0.25;
      else if (t < 40) v *= 0.5;
      else if (t < 60) v *= 0.75;
    } else {
      if (t < 40) v *= 0.5;
      else if (t < 80) v *= 0.75;
    }
    if (field) {
      if (gp > 120) v *= 1.3;
      else if (gp > 100) v *= 1.2;
      else if (gp > 80) v *= 1.1;
    }
  }

  // The factor is not 0, and the floor at the end still lifts a man who played the position to 1,
  // so the flag sinks a fielder without removing him.
  if ((hand == 1 && p.Get(player::NeverHitVsLefty) == 1) || (hand == 2 && p.Get(player::NeverHitVsRighty) == 1))
    v *= 0.01;
  v *= 0.3;
  v = std::min(v, 255.0);
  // Whoever played the position at all stays a candidate there.
  if (field && gp > 0 && v < 1) v = 1;
  return v;
}

void BuildPinchHittingDepthChart(int team, int slot) {
  const auto found = ChartClubOf(team, slot);
  if (!found) return;
  const ChartClub& club = *found;

  // Places skipped below keep a weight of 0 in both columns.
  std::array<Column, kChartHands + 1> weights{};
  for (int place = 1; place <= kPlaces; ++place) {
    const records::PlayerRecord& p = club.Player(place);
    // Pitchers and players of a handful of games never pinch-hit.
    if (!club.OnClub(place) || p.Pitching(kReal).Get(pl::Games) != 0 || p.BattingExtra(kReal).Get(bx::Games) < 5)
      continue;
    const BattingLineTexts line = ReadBattingLine(slot, place);
    for (int hand = 1; hand <= kChartHands; ++hand)
      weights[static_cast<std::size_t>(hand)][static_cast<std::size_t>(place)] =
          Whole(PinchHitWeight(p, line, club.usagePreference, hand));
  }

  for (int hand = 1; hand <= kChartHands; ++hand) {
    const Column& column = weights[static_cast<std::size_t>(hand)];
    Column places{};
    GivePlaces(places, column, RankPlaces(column, false), 1, 15, 15);
    // Writes every place, on the club or not, so a place that was given nothing has its old choice
    // overwritten with 0.
    for (int place = 1; place <= kPlaces; ++place)
      club.Player(place).Set(player::PinchHitChoice, static_cast<std::size_t>(hand),
                             static_cast<std::uint8_t>(places[static_cast<std::size_t>(place)]));
  }
}

void BuildPositionDepthChart(int team, int slot) {
  const auto found = ChartClubOf(team, slot);
  if (!found) return;
  const ChartClub& club = *found;

  // [position 2..10][hand 1..2]
  std::array<std::array<Column, kChartHands + 1>, pos::kDesignatedHitter + 1> weights{};
  for (int place = 1; place <= kPlaces; ++place) {
    if (!club.OnClub(place)) continue;
    const records::PlayerRecord& p = club.Player(place);
    const BattingLineTexts line = ReadBattingLine(slot, place);
    double seasonGames = 162;
    if (std::int32_t* stored = RealSeasonGamesOf(slot, place)) {
      // Writes the floor into the stored table itself, so later readers see 30 too. It holds the
      // season scaling in PositionWeight to at most 162 / 30 = 5.4.
      if (*stored < 30) *stored = 30;
      seasonGames = *stored;
    }
    for (int position = pos::kCatcher; position <= pos::kDesignatedHitter; ++position)
      for (int hand = 1; hand <= kChartHands; ++hand)
        weights[static_cast<std::size_t>(position)][static_cast<std::size_t>(hand)]
               [static_cast<std::size_t>(place)] = Whole(PositionWeight(p, line, club.usagePreference, seasonGames, position, hand));
  }

  for (int place = 1; place <= kPlaces; ++place)
    for (int position = pos::kCatcher; position <= pos::kDesignatedHitter; ++position)
      for (int hand = 1; hand <= kChartHands; ++hand) club.Player(place).Set(player::PositionDepth(position, hand), 0);

  for (int position = pos::kCatcher; position <= pos::kDesignatedHitter; ++position) {
    for (int hand = 1; hand <= kChartHands; ++hand) {
      Column& column = weights[static_cast<std::size_t>(position)][static_cast<std::size_t>(hand)];
      // Rewrites the column in place, so it must come before the ranking; the pinch-hitting chart
      // ranks its weights as they are.
      ToShares(column);
      Column places{};
      GivePlaces(places, column, RankPlaces(column, false), 1, 7, 7);
      for (int place = 1; place <= kPlaces; ++place)
        club.Player(place).Set(player::PositionDepth(position, hand),
                               static_cast<std::uint8_t>(places[static_cast<std::size_t>(place)]));
    }
  }
}

}  // namespace halvar::league
