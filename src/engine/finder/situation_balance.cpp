// Club-season balancing: in a replayed real club-season, steers the match-up
// values so that the replay statistics stay close to the real ones.
#include "engine/finder/situation_common.h"
#include "engine/finder/stages.h"
#include "formulas/random.h"
#include "engine/scoring/scoring.h"

namespace halvar::engine {

using namespace situation;

namespace {

bool BalancingApplies() {
  const FinderState& f = Finder();
  const GameState& g = TheGame();
  if (!BatterSplitLineInUse()) return false;
  if (f.OffenceLevelOn == 1) return false;
  if ((g.BatterHand != 1 && g.BatterHand != 2) || (g.PitcherHand != 1 && g.PitcherHand != 2)) return false;
  const records::PlayerRecord& batter = BatterRecord();
  if (batter.Batting(VsPitcherHand(2)).Get(bl::AtBats) < 10) return false;
  if (f.FieldingTeamKind != "PRO" || ChancesOnlyCall()) return false;
  const int batterYear = batter.Get(records::player::Year);
  if (batterYear != PitcherRecord().Get(records::player::Year)) return false;
  if (f.BatterUsagePenalized == 1 || f.PitcherUsagePenalized == 1) return false;
  if (f.ActiveGameEra == 1 || (f.ActiveGameEra > 1 && batterYear != f.GameEraYear)) return false;
  return true;
}

// One nudge of a value toward the real rate. Rates are formed only from
// positive denominators, so a damaged line cannot divide by zero.
struct Nudge {
  double& value;
  bool applies;
  double realCount, realBase, replayCount, replayBase;
  double step;
};

// Each comparison draws its own margin: the one for a step up only when the
// step down was not taken.
void NudgeBatter(const Nudge& n) {
  if (!n.applies || n.realBase <= 0 || n.replayBase <= 0) return;
  const double real = n.realCount / n.realBase;
  const double replay = n.replayCount / n.replayBase;
  if (real + (0.011 + 0.021 * formulas::RandomValue()) < replay) {
    n.value -= n.step;
  } else if (real - (0.011 + 0.021 * formulas::RandomValue()) > replay) {
    n.value += n.step;
  }
}

// The pitcher's two comparisons are tested one after the other, each with its
// own margin.
void NudgePitcher(const Nudge& n) {
  if (!n.applies || n.realBase <= 0 || n.replayBase <= 0) return;
  const double real = n.realCount / n.realBase;
  const double replay = n.replayCount / n.replayBase;
  if (real + (0.01 + 0.02 * formulas::RandomValue()) < replay) n.value -= n.step;
  if (replay + (0.01 + 0.02 * formulas::RandomValue()) < real) n.value += n.step;
}

// Draws R(100) and U (both are named by the test) and compares the replay
// sample with a share of the real one.
bool EnoughReplay(double realAtBats, double replayAtBats) {
  const int r = formulas::RandomNumber(100);
  const double u = formulas::RandomValue();
  return realAtBats > 20 + r && replayAtBats > (0.05 + 0.05 * u) * realAtBats;
}

}  // namespace

void BalanceMatchupValues() {
  if (!BalancingApplies()) return;
  FinderState& f = Finder();
  const records::PlayerRecord& batter = BatterRecord();
  const records::PlayerRecord& pitcher = PitcherRecord();

  // The league factors of the outcomes for the current hands.
  const int bh = TheGame().BatterHand, ph = TheGame().PitcherHand;
  f.HitsPer1000 *= HitBalance(bh, ph);
  f.WalksPer1000 *= WalkBalance(bh, ph);
  f.HitByPitchPer1000 *= HitByPitchBalance(bh, ph);
  f.DoublesPer1000 *= DoubleBalance(bh, ph);
  f.TriplesPer1000 *= TripleBalance(bh, ph);
  f.HomeRunsPer1000 *= HomeRunBalance(bh, ph);
  f.BatterYear = batter.Get(records::player::Year);
  f.BatterLeague = batter.Get(records::player::League);
  // Strikeouts went uncounted in those early seasons.
  const bool earlyStrikeouts = (f.BatterLeague == 1 && f.BatterYear < 1910) || (f.BatterLeague == 2 && f.BatterYear <= 1912);
  if (!earlyStrikeouts) f.StrikeoutsPer1000 *= StrikeoutBalance(bh, ph);

  const auto both = [](records::ConstBattingLineView a, records::ConstBattingLineView b, auto field) {
    return static_cast<double>(a.Get(field)) + b.Get(field);
  };

  // The batter against the pitcher's hand.
  if (EnoughReplay(both(batter.Batting(1), batter.Batting(4), bl::AtBats),
                   both(batter.Batting(2), batter.Batting(5), bl::AtBats))) {
    const auto real = batter.Batting(VsPitcherHand(1));
    const auto replay = batter.Batting(VsPitcherHand(2));
    const auto get = [](records::ConstBattingLineView line, auto field) { return static_cast<double>(line.Get(field)); };
    const double rAb = get(real, bl::AtBats), pAb = get(replay, bl::AtBats);
    const double rH = get(real, bl::Hits), pH = get(replay, bl::Hits);
    const double rW = get(real, bl::Walks), pW = get(replay, bl::Walks);
    const double rHr = get(real, bl::HomeRuns), pHr = get(replay, bl::HomeRuns);
    const double r2b = get(real, bl::Doubles), p2b = get(replay, bl::Doubles);
    const double r3b = get(real, bl::Triples), p3b = get(replay, bl::Triples);
    const double rK = get(real, bl::Strikeouts), pK = get(replay, bl::Strikeouts);
    const bool manyHits = rH >= 11 && pH >= 11;
    NudgeBatter({f.HitsPer1000, f.HitsPer1000 >= 150 && rH >= 5 && pH >= 5, rH, rAb, pH, pAb, 25});
    NudgeBatter({f.WalksPer1000, f.WalksPer1000 >= 50 && rW >= 5 && pW >= 5, rW, rAb, pW, pAb, 25});
    NudgeBatter({f.HomeRunsPer1000, manyHits && f.HomeRunsPer1000 >= 20 && rHr >= 5 && pHr >= 5, rHr, rH, pHr, pH, 10});
    NudgeBatter({f.DoublesPer1000, manyHits && f.DoublesPer1000 >= 20 && r2b >= 5 && p2b >= 5, r2b, rH, p2b, pH, 10});
    NudgeBatter({f.TriplesPer1000, manyHits && f.TriplesPer1000 >= 10 && r3b >= 5 && p3b >= 5, r3b, rH, p3b, pH, 5});
    NudgeBatter({f.StrikeoutsPer1000, f.StrikeoutsPer1000 >= 50 && rK >= 5 && pK >= 5, rK, rAb, pK, pAb, 25});
  }

  // The pitcher against the batter's side.
  if (EnoughReplay(both(pitcher.PitchingAllowed(1), pitcher.PitchingAllowed(4), bl::AtBats),
                   both(pitcher.PitchingAllowed(2), pitcher.PitchingAllowed(5), bl::AtBats))) {
    const auto real = pitcher.PitchingAllowed(VsBatterHand(1));
    const auto replay = pitcher.PitchingAllowed(VsBatterHand(2));
    const double rAb = real.Get(bl::AtBats), pAb = replay.Get(bl::AtBats);
    const double rH = real.Get(bl::Hits), pH = replay.Get(bl::Hits);
    const double rW = real.Get(bl::Walks), pW = replay.Get(bl::Walks);
    NudgePitcher({f.HitsPer1000, f.HitsPer1000 >= 150 && rH >= 5 && pH >= 5, rH, rAb, pH, pAb, 50});
    NudgePitcher({f.WalksPer1000, f.WalksPer1000 >= 50 && rW >= 5 && pW >= 5, rW, rAb, pW, pAb, 25});
  }
}

}  // namespace halvar::engine
