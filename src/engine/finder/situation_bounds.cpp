// Keeps the match-up values within reach of the batter's real line: bounds from
// his split line, fill-ins for thin samples, bunt ratings and base running.
#include "engine/finder/situation_common.h"
#include "engine/finder/stages.h"
#include "formulas/random.h"

namespace halvar::engine {

using namespace situation;

namespace {

// Rates here are of the order of 0.001 to 1; differences below this are rounding.
constexpr double kRoundingSlack = 1e-12;

// A rate that divides by a sample: a sample of 0 or less (a damaged record)
// reads as 1, so the rate stays a finite number.
double RateOf(double count, double sample) { return count / (sample > 0 ? sample : 1.0); }

// The floor and ceiling of one hit type by the real rate r.
void HoldNearRealRate(double& value, double r, double k) {
  if (k * r > value / 1000) value = k * r * 1000;
  if (5 * r < value / 1000) value = 5 * r * 1000;
}

}  // namespace

void ApplySplitLineBounds() {
  if (AlternateRealityOn() || !BatterSplitLineInUse()) return;
  FinderState& f = Finder();
  const records::PlayerRecord& batter = BatterRecord();
  const records::PlayerRecord& pitcher = PitcherRecord();
  const auto line = batter.Batting(VsPitcherHand(1));
  const double hits = line.Get(bl::Hits);
  const double doubles = line.Get(bl::Doubles);
  const double triples = line.Get(bl::Triples);
  const double homeRuns = line.Get(bl::HomeRuns);
  const double bs = f.BatterSample;

  // Outcomes he never had.
  if (triples == 0) f.TriplesPer1000 = 0;
  if (hits == 0) f.HitsPer1000 *= 0.1;
  if (doubles == 0) f.DoublesPer1000 *= 0.1;
  if (homeRuns == 0) f.HomeRunsPer1000 = 0;

  // Extra-base hits within their share of all hits.
  if (f.DoublesPer1000 > f.HitsPer1000 * 0.5) f.DoublesPer1000 = f.HitsPer1000 * 0.5;
  if (f.TriplesPer1000 > f.HitsPer1000 * 0.5) f.TriplesPer1000 = f.HitsPer1000 * 0.5;
  if (f.HomeRunsPer1000 > f.HitsPer1000 * 0.7) f.HomeRunsPer1000 = f.HitsPer1000 * 0.7;

  HoldNearRealRate(f.HitsPer1000, RateOf(hits, bs), 0.3);
  HoldNearRealRate(f.DoublesPer1000, RateOf(doubles, bs), 0.2);
  HoldNearRealRate(f.TriplesPer1000, RateOf(triples, bs), 0.3);
  HoldNearRealRate(f.HomeRunsPer1000, RateOf(homeRuns, bs), 0.2);

  f.DoublesPer1000 = AtMost(f.DoublesPer1000, 150);
  f.TriplesPer1000 = AtMost(f.TriplesPer1000, 100);
  f.HomeRunsPer1000 = AtMost(f.HomeRunsPer1000, 150);
  f.HitsPer1000 = AtMost(f.HitsPer1000, 450);
  if (bs < 50) f.WalksPer1000 = AtMost(f.WalksPer1000, 200);
  if (bs < 100) f.WalksPer1000 = AtMost(f.WalksPer1000, 300);

  // A well-sampled batter against a pitcher with little real work: the test
  // uses 0.2 of the real rate, the new value 0.4. A value the floor above has
  // just set to 0.2 of the rate must not double on a rounding difference, so
  // the test asks for a real shortfall.
  if (bs > 100 && pitcher.Pitching(1).Get(pl::OutsPitched) < 90) {
    const auto lift = [&](double& value, double count) {
      const double r = RateOf(count, bs);
      if (0.2 * r - value / 1000 > kRoundingSlack) value = 0.4 * r * 1000;
    };
    lift(f.HitsPer1000, hits);
    lift(f.DoublesPer1000, doubles);
    lift(f.TriplesPer1000, triples);
    lift(f.HomeRunsPer1000, homeRuns);
  }

  const int realAtBats = batter.RealBattingTotals().Get(bl::AtBats);
  if (AlternateRealityOff() && batter.Pitching(1).Get(pl::Games) == 0 && realAtBats < 50) {
    const records::EraRecord& era = EraLeagueOne(f.BatterYear);
    f.HitsPer1000 = AtLeast(f.HitsPer1000, 0.7 * era.Get(records::era::Hits));
    f.WalksPer1000 = AtLeast(f.WalksPer1000, 0.2 * era.Get(records::era::Walks));
    f.StrikeoutsPer1000 = AtLeast(f.StrikeoutsPer1000, 0.7 * era.Get(records::era::Strikeouts));
  }

  if (realAtBats < 5) {
    f.StrikeoutsPer1000 = AtLeast(f.StrikeoutsPer1000, 400);
  } else if (realAtBats < 15) {
    f.StrikeoutsPer1000 = AtLeast(f.StrikeoutsPer1000, 300);
  } else if (realAtBats < 25) {
    f.StrikeoutsPer1000 = AtLeast(f.StrikeoutsPer1000, 200);
  }
}

namespace {

// Extra-base values straight from the batter's real totals, `scale` times his
// rate per at bat (at bats + 1, never below 1).
void ExtraBaseFromRealTotals(FinderState& f, const records::PlayerRecord& batter, double scale) {
  const auto totals = batter.RealBattingTotals();
  const double a = AtLeast(totals.Get(bl::AtBats) + 1.0, 1.0);
  f.HomeRunsPer1000 = totals.Get(bl::HomeRuns) / a * scale * 1000;
  f.TriplesPer1000 = totals.Get(bl::Triples) / a * scale * 1000;
  f.DoublesPer1000 = totals.Get(bl::Doubles) / a * scale * 1000;
}

}  // namespace

void ApplySmallSamplesAndRunning() {
  FinderState& f = Finder();
  const GameState& g = TheGame();
  const records::PlayerRecord& batter = BatterRecord();
  const records::PlayerRecord& pitcher = PitcherRecord();
  const bool alternateOff = AlternateRealityOff();
  const int realAtBats = batter.RealBattingTotals().Get(bl::AtBats);
  const auto pitcherVsSide = pitcher.PitchingAllowed(VsBatterHand(1));

  // A batter without a real record takes his hits from what the pitcher allows.
  if (f.HitsPer1000 < 100 && realAtBats < 20 && alternateOff) {
    const double q = pitcherVsSide.Get(bl::Hits) / AtLeast(pitcherVsSide.Get(bl::AtBats) + 1.0, 1.0);
    f.HitsPer1000 = q > 0.151 ? 125 : (q > 0.075 ? 100 : 50);
  }

  // Outcome types he never produced, against either hand.
  const auto both = [&](auto field) { return batter.BattingBothHands(1, field); };
  if (both(bl::HomeRuns) == 0) f.HomeRunsPer1000 = 0;
  if (both(bl::Triples) == 0) f.TriplesPer1000 = 0;
  const int d = formulas::RandomNumber(10);
  if (both(bl::Doubles) == 0 && d <= 9) f.DoublesPer1000 = 0;
  if (both(bl::Hits) == 0) f.HitsPer1000 *= 0.1;
  if (both(bl::HitByPitch) == 0) f.HitByPitchPer1000 *= 0.1;

  // Working ranges.
  f.WalksPer1000 = AtLeast(f.WalksPer1000, 0);
  f.DoublesPer1000 = AtLeast(f.DoublesPer1000, 0);
  f.TriplesPer1000 = AtLeast(f.TriplesPer1000, 0);
  f.StrikeoutsPer1000 = AtLeast(f.StrikeoutsPer1000, 0);
  f.HomeRunsPer1000 = AtLeast(f.HomeRunsPer1000, 0);
  f.HitsPer1000 = AtLeast(f.HitsPer1000, 25);
  f.HitsPer1000 = AtMost(f.HitsPer1000, 550);
  if (g.PitchingMode != PitchingMode::Around) {
    f.WalksPer1000 = AtMost(f.WalksPer1000, 500);
    if (f.WalksPer1000 > 350 && f.BatterWalkRate < 0.4) f.WalksPer1000 = 350;
  }
  f.HomeRunsPer1000 = AtMost(f.HomeRunsPer1000, 200);
  f.DoublesPer1000 = AtMost(f.DoublesPer1000, 150);
  f.TriplesPer1000 = AtMost(f.TriplesPer1000, 200);
  f.WalksPer1000 = AtLeast(f.WalksPer1000, 1);
  f.StrikeoutsPer1000 = AtLeast(f.StrikeoutsPer1000, 1);
  f.DoublesPer1000 = AtMost(f.DoublesPer1000, f.HitsPer1000 * 0.5);
  f.HomeRunsPer1000 = AtMost(f.HomeRunsPer1000, f.HitsPer1000 * 0.5);
  f.HitsPer1000 = AtMost(f.HitsPer1000, 550);
  f.HomeRunsPer1000 = AtMost(f.HomeRunsPer1000, 250);

  // A pitcher with a thin real record but much use.
  const double ps = f.PitcherSample;
  if (ps < 5 && f.PitcherUse > 2 * ps + 30 && alternateOff) {
    f.WalksPer1000 = AtLeast(f.WalksPer1000, 100);
    f.HitsPer1000 = AtLeast(f.HitsPer1000, 300);
    ExtraBaseFromRealTotals(f, batter, 1.5);
    f.StrikeoutsPer1000 = AtLeast(f.StrikeoutsPer1000, 150);
  }

  const int capDraw = formulas::RandomNumber(50);
  if (!ChancesOnlyCall() && ps < capDraw + 10) {
    f.HitsPer1000 = AtMost(f.HitsPer1000, 350);
    f.HomeRunsPer1000 = AtMost(f.HomeRunsPer1000, 100);
    f.DoublesPer1000 = AtMost(f.DoublesPer1000, 150);
    f.TriplesPer1000 = AtMost(f.TriplesPer1000, 100);
    f.WalksPer1000 = AtMost(f.WalksPer1000, 150);
  }

  // Bunt ratings are stored as 100 + rating.
  const int buntHit = batter.Get(records::player::BuntHitRating);
  const int n = buntHit - 100;
  if (n <= 7) {
    f.HitsPer1000 += 1.5 * (batter.Get(records::player::BuntSacRating) - 100);
  } else {
    f.HitsPer1000 -= 3 * (n - 7);
    if (n >= 9) f.HitsPer1000 -= 3 * (n - 8);
    f.DoublesPer1000 *= 1 - 0.05 * (n - 7);
    f.TriplesPer1000 *= 1 - 0.07 * (n - 7);
  }

  // Base running, in real play only: the running rating trims the doubles by
  // half the single value, and the triples by half the doubles left.
  if (!ChancesOnlyCall()) {
    const double b = batter.Get(records::player::BaseRunningRating);
    double c = (f.HitsPer1000 - f.DoublesPer1000 - f.TriplesPer1000 - f.HomeRunsPer1000) * 0.5;
    const int runDraw = formulas::RandomNumber(4);
    if (b >= runDraw + 6 && n >= 66) c = c * 0.03 * (95 - buntHit);
    f.DoublesPer1000 = AtLeast(f.DoublesPer1000 - 0.66 * 0.02 * b * c, 0);
    const double c2 = f.DoublesPer1000 * 0.5;
    f.TriplesPer1000 = AtLeast(f.TriplesPer1000 - 0.5 * 0.66 * 0.03 * b * c2, 0);
  }

  BalanceMatchupValues();

  if (AlternateRealityOn()) return;
  f.HitsPer1000 = AtLeast(f.HitsPer1000, 0);
  f.DoublesPer1000 = AtLeast(f.DoublesPer1000, 0);
  f.TriplesPer1000 = AtLeast(f.TriplesPer1000, 0);
  f.HomeRunsPer1000 = AtLeast(f.HomeRunsPer1000, 0);
  f.HitsPer1000 = AtMost(f.HitsPer1000, 450);
  f.HomeRunsPer1000 = AtMost(f.HomeRunsPer1000, 150);
  f.DoublesPer1000 = AtMost(f.DoublesPer1000, 250);
  f.TriplesPer1000 = AtMost(f.TriplesPer1000, 150);
  f.WalksPer1000 = AtLeast(f.WalksPer1000, 1);
  f.StrikeoutsPer1000 = AtLeast(f.StrikeoutsPer1000, 1);
  f.DoublesPer1000 = AtMost(f.DoublesPer1000, f.HitsPer1000 * 0.5);
  f.HomeRunsPer1000 = AtMost(f.HomeRunsPer1000, f.HitsPer1000 * 0.5);
  // A pitcher new to the batter's side: the batter's own real rates, tripled.
  if (pitcherVsSide.Get(bl::AtBats) < 5) {
    f.WalksPer1000 = AtLeast(f.WalksPer1000, 150);
    f.HitsPer1000 = AtLeast(f.HitsPer1000, 350);
    ExtraBaseFromRealTotals(f, batter, 3);
    f.StrikeoutsPer1000 = AtLeast(f.StrikeoutsPer1000, 150);
  }
}

}  // namespace halvar::engine
