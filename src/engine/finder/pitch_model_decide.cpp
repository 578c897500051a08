// The pitch-by-pitch decision: whether this pitch decides the plate
// appearance, and if not whether it is a ball, a strike or a foul.
#include <cmath>

#include "engine/finder/finder.h"
#include "engine/finder/pitch_model_inputs.h"
#include "engine/finder/stages.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "engine/core/result_codes.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"

namespace halvar::engine {

namespace pm = pitch_model;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;

namespace {

bool ChancesOnlyCall() { return Finder().ChancesOnly == FinderCall::ChancesOnly; }

bool AlternateReality() {
  return league::League().rules.LeagueRules.Get(records::league_rules::AlternateRealityRatings) == 1;
}

// The strike chance of a pitch that does not decide, before the pitch
// calibration: pickoffs, the pitcher's day, fatigue, a cold arm, the count.
double StrikeChanceOfPitcher(double chance) {
  const GameState& g = TheGame();
  // The two tests build on each other: from the fourth throw both apply, and the chance is down to
  // 0.95 * 0.95, about 0.90.
  if (g.PickoffThrowCount >= 2) chance *= 0.95;
  if (g.PickoffThrowCount >= 4) chance *= 0.95;
  switch (pm::PitcherDailyForm()) {
    case -2: chance *= 0.9; break;
    case -1: chance *= 0.95; break;
    case 1: chance *= 1.05; break;
    case 2: chance *= 1.1; break;
    default: break;
  }
  // Fatigue counts the pitches beyond the pitcher's figure for the game: 92 thrown against 80 is
  // 12 past it and costs 0.08. Up to the figure nothing is taken off.
  const int past = pm::PitcherPitchesThrown() - pm::PitcherGameEPC();
  if (past >= 20) {
    chance -= 0.16;
  } else if (past >= 15) {
    chance -= 0.12;
  } else if (past >= 10) {
    chance -= 0.08;
  } else if (past >= 5) {
    chance -= 0.04;
  } else if (past >= 1) {
    chance -= 0.02;
  }
  if (pm::PitcherColdness() == 1) chance *= 0.7;
  if (pm::PitcherColdness() == 2) chance *= 0.5;
  // The clamp comes before the count's change, so the value handed back can run from 0.03 (0.2 at
  // 0-2) to 1.085 (0.9 at 3-0 with a left-handed batter). DecidePitch clamps again before it
  // draws.
  chance = pm::Clamp(chance, 0.2, 0.9);

  struct CountChange {
    int balls;
    int strikes;
    double change;
  };
  static constexpr CountChange kCount[] = {
      {0, 0, 0.02},  {1, 0, 0.06},  {2, 0, 0.11}, {0, 1, -0.12}, {1, 1, -0.03}, {2, 1, 0.05},
      {0, 2, -0.17}, {1, 2, -0.12}, {2, 2, -0.04}, {3, 0, 0.18}, {3, 1, 0.14},  {3, 2, 0.11},
  };
  for (const CountChange& c : kCount) {
    if (g.Balls == c.balls && g.Strikes == c.strikes) {
      chance += c.change;
      break;
    }
  }
  if (g.BatterHand == 1) chance += 0.005;
  return chance;
}

// Real strikeouts over walks (plus 0.01) allowed by the pitcher against both hands in a set.
double PitcherStrikeoutWalkBalance(const records::PlayerRecord& p, int set) {
  double k = 0, w = 0;
  for (int hand : {1, 2}) {
    const auto line = pitch_model::AllowedVsHand(p, set, hand);
    k += line.Get(bl::Strikeouts);
    w += line.Get(bl::Walks);
  }
  // The 0.01 avoids a division by zero for a pitcher without walks; 5 strikeouts and no walk read
  // as 500.
  return k / (w + 0.01);
}

// m of the hit-and-run rating: the per cent of swings that miss the pitch.
int HitAndRunMiss(int rating) {
  switch (rating) {
    case 10: return 1;
    case 9: return 2;
    case 8: return 3;
    case 7: return 5;
    case 6: return 7;
    case 5: return 9;
    case 4: return 11;
    case 3: return 13;
    case 2: return 20;
    case 1: return 35;
    default: return 90;
  }
}

// One band row: the first test with r, the second with r' drawn only when the first holds.
bool BandRow(double season, double own, bool below, double eraRatio, double ratio, bool ratioBelow) {
  // The season's share is moved by up to 20 per cent, and the player's own must still lie beyond
  // it: for a season of 0.75 and r = 0.5 the lower mark is 0.675, so 0.66 passes. The wider the
  // gap, the likelier it passes. The strikeout ratio is tested the same way with up to 30 per
  // cent.
  const double r = formulas::RandomValue();
  const bool first = below ? (1 - 0.2 * r) * season > own : (1 + 0.2 * r) * season < own;
  if (!first) return false;
  const double r2 = formulas::RandomValue();
  return ratioBelow ? (0.7 + 0.3 * r2) * eraRatio > ratio : (1 + 0.3 * r2) * eraRatio < ratio;
}

// The calibration of a replayed ratio against the real one: -1 lowers, +1
// raises, 0 leaves. The second draw is made only when the first test fails.
int CalibrationStep(double ratio) {
  // The random margin makes the correction gradual: a ratio of 1.1 is lowered about half the time,
  // 1.3 every time, and 0.7 is raised every time.
  const double r = formulas::RandomValue();
  if (ratio > 1 + 0.2 * r) return -1;
  const double r2 = formulas::RandomValue();
  if (ratio < 1 - 0.2 * r2) return 1;
  return 0;
}

}  // namespace

namespace pitch_model {

double TwoStrikeFoulPercent(double batterReplayRatio, double pitcherReplayRatio, double batterReplayWalks) {
  const GameState& g = TheGame();
  const FinderState& f = Finder();
  const double bk = f.BatterStrikeoutWalkRatio;
  const double lk = f.BatterEraStrikeoutWalkRatio;
  const double pk = f.PitcherStrikeoutWalkRatio;
  const double lpk = f.PitcherEraStrikeoutWalkRatio;
  double p = 38;
  if (g.Balls == 1) p += 5;
  if (g.Balls == 2) p += 10;
  if (g.Balls >= 3) p += 20;
  // At the season's ratio the subtraction and the addition cancel; twice that ratio costs 3
  // points, and the pitcher's line below costs 5 in the same way.
  p = p - 3 * pm::RatioOr1(bk, lk) + 3;
  // A season ratio that rounds to 0 skips the block, which also keeps it out of the division. A
  // batter with few strikeouts for his walks tends to foul more pitches off, one with many fewer.
  if (bk > 0 && platform::RoundHalfEven(lk) != 0) {
    const double ratio = bk / lk;
    const double r = formulas::RandomValue();
    if (1 - r > ratio) {
      p *= 1.3;
    } else {
      const double r2 = formulas::RandomValue();
      if (1 + r2 < ratio) p *= 0.7;
    }
  }
  p = p - 5 * pm::RatioOr1(pk, lpk) + 5;
  // CalibrationStep gives -1 when the replay has too many strikeouts per walk, so the percentage
  // rises by 5 and more two-strike pitches keep the batter alive.
  if (batterReplayRatio > 0 && bk > 0 && pk > 0 && batterReplayWalks > 5) {
    p -= 5 * CalibrationStep(batterReplayRatio / bk);
    p -= 5 * CalibrationStep(pitcherReplayRatio / pk);
  }
  return pm::Clamp(p, 10, 95);
}

}  // namespace pitch_model

// Returns true when the pitch decides, leaving the result to the caller's roll; otherwise it
// stores a ball, strike, foul, strikeout or walk as the result code and returns false. A
// chances-only call never returns true. The ratios and chances of the two set-up stages must
// already be in the finder state.
bool DecidePitch() {
  FinderState& f = Finder();
  GameState& g = TheGame();
  const bool chancesOnly = ChancesOnlyCall();
  const records::PlayerRecord& batter = pitch_model::Batter();
  const records::PlayerRecord& pitcher = pitch_model::Pitcher();
  const double bk = f.BatterStrikeoutWalkRatio;
  const double lk = f.BatterEraStrikeoutWalkRatio;
  const double pk = f.PitcherStrikeoutWalkRatio;
  const double lpk = f.PitcherEraStrikeoutWalkRatio;

  // --- the strike chance ---
  double strike = StrikeChanceOfPitcher(f.PitchStrikeChance);
  // The cutoff is drawn anew on each call, from 1961 to 1990: a pitcher's year up to 1960 is
  // always within it, 1975 about half the time, and a year after 1990 never.
  const int yearDraw = formulas::RandomNumber(30);
  if (f.PitcherYear <= 1960 + yearDraw) {
    strike *= 0.94;
    f.DecidingPitchChance *= 0.96;
  }
  // Applies only when both players meet in their clubs' own seasons and the pitcher has more than
  // ten replayed innings. A replayed balance of 2.3 against a real 2.0 always costs 10 per cent,
  // 2.1 about half the time.
  if (pm::ClubYear(g.BattingSide) == f.BatterYear && pitcher.Get(records::player::Year) == pm::ClubYear(g.FieldingSide) &&
      pitcher.Pitching(2).Get(pl::OutsPitched) / 3.0 > 10) {
    const double real = PitcherStrikeoutWalkBalance(pitcher, 1);
    const double replay = PitcherStrikeoutWalkBalance(pitcher, 2);
    const double r = formulas::RandomValue();
    if (replay > real * (1 + 0.1 * r)) strike *= 0.9;
    const double r2 = formulas::RandomValue();
    if (replay < real * (1 - 0.1 * r2)) strike *= 1.1;
  }
  if (!chancesOnly) {
    const auto totals = batter.RealBattingTotals();
    const double walks = totals.Get(bl::Walks);
    const double intentional = totals.Get(bl::IntentionalWalks);
    if (intentional > 0 && walks >= 10) {
      const double q = intentional / walks;
      const double r = formulas::RandomValue();
      if (q > 0.1 + 0.1 * r) {
        strike += 0.03;
      } else {
        const double r2 = formulas::RandomValue();
        if (0.04 * r2 > q) strike -= 0.01;
      }
    }
  }

  // --- the deciding chance: in-play shares and strikeout ratios against the seasons' ---
  double deciding = f.DecidingPitchChance;
  if (!chancesOnly) {
    const double lb = f.BatterSeasonInPlayShare;
    const double lq = f.PitcherSeasonInPlayShare;
    // An unknown share comes back as the season's own, which fails BandRow's first test in both
    // directions, so such a player shifts nothing.
    const double bp = pm::BatterInPlayShareFigure(lb);
    const double pp = pm::PitcherInPlayShareFigure(lq);
    // A share and a strikeout ratio that stray from the season in the same direction add 0.08;
    // opposite directions take it off. A player can match only one of his four rows, so both
    // players together move the chance by at most 0.16.
    if (BandRow(lb, bp, true, lk, bk, true)) deciding += 0.08;
    if (BandRow(lb, bp, false, lk, bk, false)) deciding += 0.08;
    if (BandRow(lb, bp, true, lk, bk, false)) deciding -= 0.08;
    if (BandRow(lb, bp, false, lk, bk, true)) deciding -= 0.08;
    if (BandRow(lq, pp, true, lpk, pk, true)) deciding += 0.08;
    if (BandRow(lq, pp, false, lpk, pk, false)) deciding += 0.08;
    if (BandRow(lq, pp, true, lpk, pk, false)) deciding -= 0.08;
    if (BandRow(lq, pp, false, lpk, pk, true)) deciding -= 0.08;
  }
  // From a plate appearance's chance to a pitch's. A match-up figure of one
  // pitch or less (no usable data) is taken at the era's figure.
  double pitches = f.ExpectedPitchesPerPA;
  // The negated test also catches a figure that is not a number, and it keeps the divisor below
  // above zero.
  if (!(pitches > 1)) pitches = f.EraPitchesPerPA > 1 ? f.EraPitchesPerPA : 3.72;
  // At 0-0 a chance of 0.299 with 3.72 expected pitches becomes 0.299 / 2.72, about 0.11 for this
  // pitch.
  deciding /= pitches - 1;
  if (g.HitAndRunOn == CallState::On) {
    const int m = HitAndRunMiss(batter.Get(records::player::HitAndRunRating));
    // Replaces the chance built so far instead of scaling it: a rating of 6 misses 7 per cent, and
    // 0.93 to the power 1.2 is about 0.92.
    deciding = std::pow((100.0 - m) / 100.0, 1.2);
  }
  if (g.PitchingMode == PitchingMode::Around) {
    strike *= 0.7;
    deciding *= 0.7;
  } else if (g.PitchingMode == PitchingMode::Aggressive) {
    strike *= 1.2;
    deciding *= 1.2;
  }
  // Stored before the decision because the chances-only exit in pitch-by-pitch mode multiplies the
  // hit rates by this chance.
  f.DecidingPitchChance = deciding;
  f.PitchStrikeChance = strike;

  // --- the decision ---
  const double decideDraw = formulas::RandomValue();
  const bool decides = g.TakePitchOn != 1 && deciding > decideDraw;
  if (decides && !chancesOnly) return true;

  // --- a pitch that only changes the count ---
  double batterReplayRatio = 0;
  double pitcherReplayRatio = 0;
  const auto batterReplay = pitch_model::BattingVsHand(batter, 2, g.PitcherHand);
  const double batterReplayWalks = batterReplay.Get(bl::Walks);
  if (!chancesOnly && !AlternateReality()) {
    if (bk > 0 && batterReplay.Get(bl::AtBats) > 30) {
      if (batterReplayWalks > 5) batterReplayRatio = batterReplay.Get(bl::Strikeouts) / batterReplayWalks;
      strike += 0.02 * CalibrationStep(batterReplayRatio / bk);
    }
    const auto pitcherReplay = pitch_model::AllowedVsHand(pitcher, 2, g.BatterHand);
    const double pitcherReplayWalks = pitcherReplay.Get(bl::Walks);
    if (pk > 0 && pitcherReplay.Get(bl::AtBats) > 30 && pitcherReplayWalks > 0) {
      if (pitcherReplayWalks > 5) pitcherReplayRatio = pitcherReplay.Get(bl::Strikeouts) / pitcherReplayWalks;
      strike += 0.02 * CalibrationStep(pitcherReplayRatio / pk);
    }
  }
  // This clamp brings back values that the count's change pushed past the limits, so neither a
  // ball nor a strike is ever certain.
  strike = pm::Clamp(strike * f.EraPitchesPerPA / 3.73, 0.1, 0.9);
  f.PitchStrikeChance = strike;

  const double strikeDraw = formulas::RandomValue();
  ResultCode code = strike > strikeDraw ? ResultCode::Strike : ResultCode::Ball;
  if (code == ResultCode::Strike) {
    if (g.Strikes == 0) {
      if (formulas::RandomNumber(100) <= 23) code = ResultCode::Foul;
    } else if (g.Strikes == 1) {
      if (formulas::RandomNumber(100) <= 28) code = ResultCode::Foul;
    } else {
      const double p = pm::TwoStrikeFoulPercent(batterReplayRatio, pitcherReplayRatio, batterReplayWalks);
      if (formulas::RandomNumber(100) <= p) code = ResultCode::Foul;
      // A long at-bat keeps producing fouls.
      for (int extra : {6, 10}) {
        const int lengthDraw = formulas::RandomNumber(3);
        const int foulDraw = formulas::RandomNumber(100);
        // The passes start at 7 to 9 and at 11 to 13 pitches, depending on the draw. From 13
        // pitches on both apply, and a strike not already turned into a foul survives them only
        // about 6 times in 100 (0.25 * 0.25).
        if (f.PlateAppearancePitchCount >= lengthDraw + extra && g.Strikes == 2 && foulDraw <= 75)
          code = ResultCode::Foul;
      }
    }
  }
  // A taken pitch cannot be a foul. Turning it into a strike before the next line lets it become
  // the strikeout, while a real foul with two strikes never meets that test.
  if (g.TakePitchOn == 1 && code == ResultCode::Foul) code = ResultCode::Strike;
  if (code == ResultCode::Strike && g.Strikes + 1 == g.StrikesForStrikeout) code = ResultCode::Strikeout;
  if (code == ResultCode::Ball && g.Balls + 1 >= g.BallsForWalk) code = ResultCode::Walk;
  g.ResultCode = code;
  return false;
}

}  // namespace halvar::engine
