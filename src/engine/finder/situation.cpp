// Momentum in tied games, home advantage, the fielders' alignment and the
// routing of the call to the bunt, the pitch model or the roll.
#include "engine/finder/situation.h"

#include <cmath>

#include "engine/finder/situation_common.h"
#include "engine/finder/stages.h"
#include "formulas/random.h"

namespace halvar::engine {

using namespace situation;

// Scales the batter's per-1000 rates for the game situation and then chooses how the play is
// resolved. Momentum and home advantage multiply or divide the rates held in FinderState, and the
// fielders' alignment applies its factors to the same fields, so the effects compound.
// MomentumSide outlives a single play: it stays with one side while the score is tied and is
// dropped once it is not.
void ResetSituationGameValues() {
  FinderState& f = Finder();
  f.MomentumSide = 0;
  f.HitBatsmenThisHalf = 0;
}

void ApplyMomentumAndHomeAdvantage() {
  FinderState& f = Finder();
  const GameState& g = TheGame();
  const bool tied = g.RunsBySide[1] == g.RunsBySide[2];
  const bool realPlay = !ChancesOnlyCall();

  if (!tied) f.MomentumSide = 0;
  // Drawn on each call, even when the score is not tied. A draw of 1 lets momentum start in the
  // sixth inning.
  const int a = formulas::RandomNumber(2);
  if (realPlay && tied && g.Inning >= a + 5) {
    if (f.MomentumSide == 0) {
      const int r = formulas::RandomNumber(1000);
      // The edge towards side 2 grows with the innings: in the eighth the limit is 540, so a draw
      // of 540 picks side 2 and 541 picks side 1.
      f.MomentumSide = r <= 5 * g.Inning + 500 ? 2 : 1;
    }
    double factor = 1.1;
    const int b = formulas::RandomNumber(3);
    // Late innings raise the factor slightly, from 1.1 to about 1.105.
    if (g.Inning >= b + 9) factor = std::pow(1.1, 1.05);
    if (f.MomentumSide == g.BattingSide) {
      f.HitsPer1000 *= factor;
      f.WalksPer1000 *= factor;
      f.DoublesPer1000 *= factor;
      f.HomeRunsPer1000 *= factor;
    } else {
      f.HitsPer1000 /= factor;
      f.WalksPer1000 /= factor;
      f.DoublesPer1000 /= factor;
      f.HomeRunsPer1000 /= factor;
    }
  }

  // Later innings cube the edge to about 1.061. Side 1 is divided by it and side 2 multiplied, and
  // extra-base rates are left alone.
  double home = 1.02;
  const int c = formulas::RandomNumber(2);
  if (realPlay && g.Inning >= c + 6) home = 1.02 * 1.02 * 1.02;
  if (g.BattingSide == 1) {
    f.HitsPer1000 /= home;
    f.WalksPer1000 /= home;
  } else if (g.BattingSide == 2) {
    f.HitsPer1000 *= home;
    f.WalksPer1000 *= home;
  }
}

namespace {

// InfieldFactors fills these by position, with triples ahead of doubles; reordering the fields
// would silently swap the numbers.
struct AlignmentFactors {
  double hits = 1;
  double triples = 1;
  double doubles = 1;
  bool buntStep = false;  // a called sacrifice cuts the hits as well
};

AlignmentFactors InfieldFactors(InfieldAlign alignment, int batterHand) {
  if (alignment == InfieldAlign::Guard) return {1.05, 0.75, 0.7, false};
  if (alignment == InfieldAlign::In) return {1.1, 1.3, 1.2, false};
  // A batter hand other than 1 or 2 leaves the rates unchanged but still allows the sacrifice cut.
  if (alignment == InfieldAlign::InThird) {
    if (batterHand == 1) return {1.01, 1.1, 1.07, true};
    if (batterHand == 2) return {1.05, 1.2, 1.15, true};
    return {1, 1, 1, true};
  }
  if (alignment == InfieldAlign::Corners) return {1.07, 1.3, 1.2, true};
  if (alignment == InfieldAlign::Halfway) return {1.05, 1.15, 1.1, false};
  return {0.995, 0.99, 0.99, false};
}

}  // namespace

void ApplyAlignmentAndRoute() {
  FinderState& f = Finder();
  const GameState& g = TheGame();

  if (g.RunnerOnBase[1] > 0) ApplyHoldModeToSingles();

  const AlignmentFactors in = InfieldFactors(g.InfieldAlignment, g.BatterHand);
  f.HitsPer1000 *= in.hits;
  f.TriplesPer1000 *= in.triples;
  f.DoublesPer1000 *= in.doubles;
  // With the corners in, a hit rate of 300 becomes 321, and a called sacrifice takes it to 192.6.
  if (in.buntStep && g.SacrificeBuntOn == CallState::On) f.HitsPer1000 *= 0.6;

  if (g.OutfieldAlignment == OutfieldAlign::In) {
    f.HitsPer1000 *= 0.85;
    f.DoublesPer1000 *= 1.3;
    f.TriplesPer1000 *= 1.3;
  } else if (g.OutfieldAlignment == OutfieldAlign::NoDoubles) {
    f.HitsPer1000 *= 1.15;
    f.DoublesPer1000 *= 0.65;
    f.TriplesPer1000 *= 0.55;
  }

  // The order decides ties: a sacrifice wins over a run-and-hit, a take sign or pitch-by-pitch
  // mode.
  if (g.SacrificeBuntOn == CallState::On) {
    f.Route = FinderRoute::Bunt;
  } else if (g.RunAndHitOn == CallState::On || g.PitchByPitchMode == 1 || g.TakePitchOn == 1) {
    f.Route = FinderRoute::PitchModel;
  } else {
    f.Route = FinderRoute::Roll;
  }
}

}  // namespace halvar::engine
