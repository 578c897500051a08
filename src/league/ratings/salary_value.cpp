/*
 * Values a player from his real statistics, restated from his own season, league and home park to
 * the level of league 1 in 2000. ValuePlayer does the arithmetic on a read-only record: batters
 * and pitchers take separate branches to a quality figure, and a common last step scales it by
 * playing time into the salary. Norms supplies the era ratios and park multipliers. SetSalaryValue
 * stores the outcome in this file's state and, for low places, in the team tables as well. The
 * era, park and team data are read from League() at each call, so they must be loaded first.
 */
#include "league/ratings/salary_value.h"

#include <algorithm>
#include <cmath>

#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "platform/state_reset.h"
#include "records/era_record.h"
#include "records/park_record.h"

namespace halvar::league {

namespace {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pi = records::pitching_line;
namespace er = records::era;

SalaryValueState& State() {
  static SalaryValueState state;
  return state;
}
const platform::StateResetRegistrar kReset{"salary values", [] { platform::ResetInPlace(State()); }};

constexpr int kReferenceYear = 2000;

// Nearest, halves to the even one.
double Round(double v) { return std::nearbyint(v); }

// Years and leagues outside the table read its nearest edge instead of failing, so a league above
// kLeagues is valued on the last league's row.
const records::EraRecord& EraRow(int year, int league) {
  return league::League().era.At(std::clamp(year, er::kFirstYear, er::kLastYear), std::clamp(league, 1, er::kLeagues));
}

// Statistic x of the era record, in stored order from hits (1) to stolen bases (10).
double EraFigure(const records::EraRecord& row, int x) {
  // A number without a case gives 0, which Norms::E turns into the neutral ratio 1.
  switch (x) {
    case 1: return row.Get(er::Hits);
    case 2: return row.Get(er::Doubles);
    case 3: return row.Get(er::Triples);
    case 4: return row.Get(er::HomeRuns);
    case 5: return row.Get(er::Walks);
    case 10: return row.Get(er::StolenBases);
    default: return 0;
  }
}

// The year must be set before E or P is used; ValuePlayer does so at the head of each branch.
struct Norms {
  int year = 0, league = 0, park = 1;
  // The reference ratio of statistic x; a figure of 0 has no ratio and counts as 1.
  double E(int x) const {
    const double own = EraFigure(EraRow(year, league), x);
    // A league with 200 hits against 270 in the reference row gives 1.35, so hits from a
    // low-hitting season are scaled up.
    return own > 0 ? EraFigure(EraRow(kReferenceYear, 1), x) / own : 1.0;
  }
  // The multiplier of a park block for the year; a park outside the table is neutral.
  double P(int block) const {
    const auto& parks = league::League().parks.ParkTable;
    if (park < 1 || static_cast<std::size_t>(park) >= parks.size()) return 1.0;
    const int y = std::clamp(year, records::park::kFirstFactorYear, records::park::kLastFactorYear);
    // Each block holds one byte per year, with 175 bytes from one block to the next.
    const records::At<std::uint8_t> at{40 + 175 * static_cast<std::size_t>(block) +
                                       static_cast<std::size_t>(y - records::park::kFirstFactorYear)};
    // A stored factor of 100 is neutral, and one of 120 gives 200/220 = 0.91, taking back part of
    // what the park added.
    return 200.0 / (100.0 + parks[static_cast<std::size_t>(park)].Get(at));
  }
  double Games(int y, int lg) const { return EraRow(y, lg).Get(er::Games); }
};

double SampleFactor(double n) {
  if (n <= 10) return 1.6;
  if (n <= 20) return 1.5;
  if (n <= 30) return 1.4;
  if (n <= 40) return 1.3;
  if (n <= 50) return 1.2;
  if (n <= 60) return 1.1;
  return 1.0;
}
int SampleCap(double n) {
  if (n <= 10) return 70;
  if (n <= 20) return 75;
  if (n <= 30) return 80;
  if (n <= 40) return 85;
  if (n <= 50) return 90;
  if (n <= 60) return 95;
  return 100;
}

}  // namespace

SalaryValueState& SalaryValues() { return State(); }

double BatterRating(double v) {
  double r = v / 5.15 * 45;
  // From about 9.155 on, a point of v adds 3 instead of about 8.7. The two lines meet near 80, so
  // the rating does not jump there; 10.155 gives 83. There is no upper limit here.
  if (r >= 80) r = (v - 9.155) * 3 + 80;
  return std::max(r, 0.0);
}

SalaryFigures ValuePlayer(const records::PlayerRecord& p) {
  SalaryFigures out;
  const int club = p.Get(pl::TeamNumber), lg = p.Get(pl::League), year = p.Get(pl::Year);
  if (club == 0 || lg < 1 || lg > 20 || year < 1850 || year > 2050) return out;
  // An era table without hits for this row counts as not loaded, and the player stays unvalued.
  if (EraRow(1977, 1).Get(er::Hits) < 10) return out;
  // The short 2020 season is scaled to 0.37 only while a season length factor other than 1 is in
  // force.
  const double s = (league::League().teams.SeasonLengthFactor != 1.0 && year == 2020) ? 60.0 / 162.0 : 1.0;
  Norms n;
  n.league = lg;
  n.park = std::max<int>(p.Get(pl::HomePark), 1);
  // Starting at 3 means a position needs at least four games. A player without one stays at 10,
  // which has its own position factor and no range or arm adjustment.
  int pos = 10, best = 3;
  for (int k = 1; k <= 9; ++k) {
    const int games = p.Fielding(k, 1).Get(records::fielding_line::Games);
    if (games > best) {
      pos = k;
      best = games;
    }
  }
  const auto vsLeft = [&](bool pitcher) { return pitcher ? p.PitchingAllowed(1) : p.Batting(1); };
  const auto vsRight = [&](bool pitcher) { return pitcher ? p.PitchingAllowed(4) : p.Batting(4); };
  auto pair = [&](bool pitcher, auto field, int x, int block) {
    // The left-hand half is rounded before the right-hand half joins it, and this order matters:
    // 10.4 and 10.4 give 10 + 10.4 = 20, where rounding only the sum would give 21. The even block
    // is the park's factor against left-handers, the next one against right-handers.
    return Round(Round(n.E(x) * vsLeft(pitcher).Get(field) * n.P(block)) + n.E(x) * vsRight(pitcher).Get(field) * n.P(block + 1));
  };
  double v = 0, r = 0, pa = 0;
  int cap = 100;
  const auto real = p.RealBattingTotals();
  if (pos != 1) {
    n.year = std::max(year, 1880);
    const double h = pair(false, bl::Hits, 1, 0), d = pair(false, bl::Doubles, 2, 2), t = pair(false, bl::Triples, 3, 4);
    // Era and park together may raise a batter's home runs by 30 percent at the utmost; the
    // pitcher branch has no such limit.
    const double m1 = std::min(n.E(4) * n.P(6), 1.3), m2 = std::min(n.E(4) * n.P(7), 1.3);
    const double hr = Round(Round(p.Batting(1).Get(bl::HomeRuns) * m1) + p.Batting(4).Get(bl::HomeRuns) * m2);
    const double bb = Round(n.E(5) * real.Get(bl::Walks));
    double sb = 0, cs = 0;
    if (EraFigure(EraRow(n.year, lg), 10) > 0) {
      sb = n.E(10) * p.BattingExtra(1).Get(bx::StolenBases);
      cs = n.E(10) * p.BattingExtra(1).Get(bx::CaughtStealing);
    }
    const double ab = real.Get(bl::AtBats), hbp = real.Get(bl::HitByPitch), sh = real.Get(bl::SacrificeHits),
                 sf = real.Get(bl::SacrificeFlies), k = real.Get(bl::Strikeouts),
                 gdp = p.BattingExtra(1).Get(bx::GroundedIntoDoublePlays);
    pa = ab + bb + hbp + sh + sf;
    const double singles = h - d - t - hr;
    // Runs created: the weighted value of his hits, walks and steals times his net times on base,
    // less a little for strikeouts, per plate appearance.
    const double rc = ((0.29 * (bb + hbp) + 1.125 * singles + 1.69 * d + 3.02 * t + 3.73 * hr + 0.492 * (sh + sf + sb)) *
                           (h + bb + hbp - cs - gdp) -
                       0.04 * k) /
                      std::max(pa, 1.0);
    // Outs are turned into games of 26 outs, so v is runs per game. At least one game is counted,
    // which keeps a nearly outless line from exploding.
    const double u = std::max((ab - h + cs + gdp) / 26.0, 1.0);
    v = rc / u;
    const double games = n.Games(n.year, 1);
    // At-bats are first stretched to a 162-game season: 57 in a 154-game season count as 59.96 and
    // still get the 1.1 factor.
    v *= SampleFactor((games > 0 ? 162.0 / games : 1.0) * ab * s);
    static constexpr double kPositionFactor[] = {0, 0, 1.06, 1.0, 1.05, 1.0, 1.07, 0.95, 1.04, 0.95, 0.85};
    // A rating of 6 is neutral, and each point of range is worth 4 percent, so a 9 multiplies by
    // 1.12.
    const double range = pos <= 9 ? 1 + (p.Get(pl::RangeRating, static_cast<std::size_t>(pos)) - 6) * 0.04 : 1.0;
    const double arm = pos == 2 ? 1 + (p.Get(pl::CatcherArm) - 6) * 0.03
                       : pos >= 7 && pos <= 9 ? 1 + (p.Get(pl::OutfieldArm) - 6) * 0.01
                                              : 1.0;
    v = std::max(range * v * arm * kPositionFactor[pos], 0.0);
    r = BatterRating(v);
    out.rosterRating = static_cast<int>(std::floor(r + 0.5));
  } else {
    n.year = year;
    const double ab = p.PitchingAllowed(1).Get(bl::AtBats) + p.PitchingAllowed(4).Get(bl::AtBats);
    const double h = std::max(pair(true, bl::Hits, 1, 0), 2.0), d = pair(true, bl::Doubles, 2, 2),
                 t = pair(true, bl::Triples, 3, 4);
    const double hr = Round(Round(n.E(4) * p.PitchingAllowed(1).Get(bl::HomeRuns) * n.P(6)) +
                            n.E(4) * p.PitchingAllowed(4).Get(bl::HomeRuns) * n.P(7));
    auto both = [&](auto field) { return double(p.PitchingAllowed(1).Get(field) + p.PitchingAllowed(4).Get(field)); };
    const double hbp = both(bl::HitByPitch), sh = both(bl::SacrificeHits), sf = both(bl::SacrificeFlies);
    const double bb = Round(n.E(5) * both(bl::Walks));
    pa = hbp + ab + bb + sh + sf;
    const double tb = h + d + 2 * t + 3 * hr;
    const double rc = (0.26 * (bb + hbp) + tb + 0.52 * (sh + sf)) * (bb + h + hbp) / std::max(pa, 1.0);
    double u = (ab - h) / 26.0;
    if (u < 1) u = 0.1;
    double big = rc / u;
    const double outs = p.Pitching(1).Get(pi::OutsPitched), games = n.Games(n.year, 1);
    const double innings = (games > 0 ? 162.0 / games : 1.0) * (outs / 3);
    big *= SampleFactor(innings);
    cap = SampleCap(innings);
    const double ip = outs / 3, g = p.Pitching(1).Get(pi::Games);
    // Short relief: 60 innings in 50 games are 1.18 per game, so his runs are raised by a tenth.
    if (ip < 100 && ip / (g + 1) < 2) big *= 1.1;
    big = std::max(big, 0.1);
    // Turns runs allowed into a figure where more is better, on the batters' scale: 5.15 runs stay
    // 5.15, and half as many give 10.3. The floor of 0.1 above keeps the divisor positive.
    v = 5.15 * 5.15 / big;
    // Each year before 1920 takes off 0.4 percent, so 1900 multiplies by 0.92.
    if (year < 1920) v *= 1 - (1920 - year) * 0.004;
    const double rab = real.Get(bl::AtBats);
    if (rab >= 20 && (real.Get(bl::Hits) / rab > 0.251 ||
                      (real.Get(bl::Doubles) + real.Get(bl::Triples) + real.Get(bl::HomeRuns)) / rab > 0.04))
      v *= 1.02;
    v *= 1 + (p.Get(pl::RangeRating, 1) - 6) * 0.005;
    // The cap follows the innings: with 25 of them he can't rate above 80, however few runs he
    // allowed.
    r = std::max(std::min(v * 10, static_cast<double>(cap)), 0.0);
    out.rosterRating = static_cast<int>(std::floor(r + 0.5));
  }
  const double lgGames = n.Games(n.year, lg);
  // Playing time as a share of 600 plate appearances, corrected for schedule length. A full share
  // on an equal schedule with v = 5.15 gives a value of 515.
  const double f = s * pa / 600 * (lgGames > 0 ? n.Games(kReferenceYear, 1) / lgGames : 1.0);
  const double value = std::clamp(f * v * 100, 35.0, 5000.0);
  out.unrounded = value;
  out.value = static_cast<int>(Round(value));
  // Held to 100, unlike a batter's rosterRating, which can go above it.
  out.rating = static_cast<int>(std::floor(std::min(r, 100.0) + 0.5));
  out.valued = true;
  return out;
}

void SetSalaryValue(const records::PlayerRecord& player, int slot, int place) {
  auto& st = State();
  // The upper bound is itself a valid place, so the arrays need kPlayers + 1 entries.
  if (place < 0 || place > SalaryValueState::kPlayers) return;
  const SalaryFigures f = ValuePlayer(player);
  // A player who can't be valued leaves the earlier figures of this place in the tables.
  if (!f.valued) return;
  // Slot 3 shares the tables of slot 1, and other numbers outside the range go to the nearest
  // slot.
  const std::size_t into = static_cast<std::size_t>(std::clamp<int>(slot == 3 ? 1 : slot, 0, league::kTeamSlots - 1));
  const auto index = static_cast<std::size_t>(place);
  st.WorkDouble = f.unrounded;
  if (place <= 100) {
    league::League().teams.RosterSalaryValues[into][index] = f.value;
    league::League().teams.RosterValueRatings[into][index] = f.rosterRating;
  }
  // The salary limit of 5000 keeps the figure within 16 bits.
  st.PlayerValue[index] = static_cast<std::int16_t>(f.value);
  st.PlayerValueRating[index] = static_cast<std::uint8_t>(f.rating);
}

}  // namespace halvar::league
