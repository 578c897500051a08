// The first match-up values: walks and hit batters, then hits and strikeouts,
// each an era baseline scaled by the batter's and pitcher's rates against
// their seasons' norms.
#include <string>

#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/finder/values_inputs.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/league_state.h"

namespace halvar::engine {

namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace lr = records::league_rules;
using values::EraNorms;

namespace {

// Only the value 1 turns the rule on here; 0 and every other value count as off.
bool AlternateReality() {
  return league::League().rules.LeagueRules.Get(lr::AlternateRealityRatings) == 1;
}


// The replay pacing of hit batters: a batter whose replay rate runs ahead of
// his real one gets fewer, one who lags behind more.
void PaceHitByPitch(double& hbp) {
  // Works on the caller's value in place. The 20 real at bats needed here also keep the division
  // for r away from zero. The second random value is drawn only when the first test fails, so the
  // number of draws varies by path.
  const records::PlayerRecord& batter = values::Batter();
  const auto real = batter.RealBattingTotals();
  const int r1 = formulas::RandomNumber(3);
  const int r2 = formulas::RandomNumber(10);
  if (!((r1 == 1 || real.Get(bl::HitByPitch) >= r2) && real.Get(bl::AtBats) >= 20)) return;
  const auto left = batter.BattingVsLeft(2);
  const auto right = batter.BattingVsRight(2);
  const double replayAtBats = left.Get(bl::AtBats) + right.Get(bl::AtBats);
  if (!(replayAtBats > formulas::RandomNumber(150) + 10)) return;
  const double q = (left.Get(bl::HitByPitch) + right.Get(bl::HitByPitch)) / replayAtBats;
  const double r = static_cast<double>(real.Get(bl::HitByPitch)) / real.Get(bl::AtBats);
  const double x = formulas::RandomValue();
  // The random margin widens the band in which nothing changes: with r = 0.010 and x = 0.5, the
  // replay rate must pass 0.0115 before the value is halved.
  if (r * (1 + 0.3 * x) < q) {
    hbp *= 0.5;
    return;
  }
  const double y = formulas::RandomValue();
  if (r * (1 - 0.3 * y) > q) hbp *= 1.5;
}

}  // namespace

// Must run before ApplyHitAndStrikeoutValues, which scales its era rates by the AtBatsPer1000 left
// here.
void ApplyWalkValues() {
  FinderState& f = Finder();
  const GameState& g = TheGame();
  const values::MatchupSamples m = values::Samples();
  const auto& b = f.BatterWorkingLine;
  const auto& p = f.PitcherWorkingLine;
  const EraNorms eb = values::BatterEra();
  const EraNorms ep = values::PitcherEra();
  const int era = values::ActiveGameEra();
  const int year = f.BatterYear;

  double w = 0;
  if (era == 1) {
    w = 95.0;
  } else if (era >= 2) {
    w = values::GameEra().Walks / m.EB * 1000;
  } else {
    // Both seasons weigh the same: rates of 0.08 and 0.10 give 40 + 50 = 90 walks per 1000.
    w = ep.Walks / m.EP * 500 + eb.Walks / m.EB * 500;
  }
  double rb = (b.Walks - b.IntentionalWalks) / m.BS;
  const double rp = (p.Walks - p.IntentionalWalks) / m.PS;
  const double norm = year <= 1919 ? 0.97 : year <= 1949 ? 0.95 : year <= 1979 ? 0.93 : 0.92;
  const double nb = norm * eb.Walks / 1000;
  const double np = norm * ep.Walks / 1000;
  // The year factors stack: before 1900 the baseline takes 1.15 and 0.8, then 0.97 near the end,
  // about 0.89 in all.
  if (year <= 1994) w *= 1.15;
  if (year < 1900) w *= 0.8;
  // Capped before it is stored, so a thin sample stays under the 0.4 that
  // ApplySmallSamplesAndRunning tests, and his walks remain subject to its limit of 350.
  if (m.BS < 30 && rb > 0.1) rb = 0.1;
  f.BatterWalkRate = rb;  // the walk bounds later read it
  // Each player's rate over his norm multiplies the baseline: 0.12 against 0.08 for the batter and
  // 0.06 against 0.08 for the pitcher turn 100 into 112.5. A norm of zero leaves the baseline as
  // it is.
  if (np > 0 && nb > 0) w = rb / nb * w * rp / np;
  const int cold = values::Coldness();
  if (cold == 1) w *= 1.4;
  if (cold == 2) w *= 1.8;

  // A patient hitter draws more walks than his line alone says.
  const records::PlayerRecord& batter = values::Batter();
  const auto split = values::BattingVsHand(batter, 1, g.PitcherHand);
  const double splitWalks = split.Get(bl::Walks);
  if (splitWalks / (split.Get(bl::AtBats) + 1) >= 0.35 && batter.RealBattingTotals().Get(bl::Walks) > 149 &&
      splitWalks > 49)
    w *= 1.15;

  // Hit batters.
  double hbp = m.hp * 1000 / m.EP * 500 + m.hb * 1000 / m.EB * 500;
  hbp = b.HitByPitch / (b.Walks + b.AtBats + 1) * hbp / (m.hb * 1000 / m.EB);
  hbp = p.HitByPitch / (p.HitByPitch + p.Walks + p.AtBats + p.SacrificeHits + p.SacrificeFlies + 1) * hbp /
        (m.hp * 1000 / m.EP);
  // Replaces the player rates, but the year factors below still apply: 1980 to 1985 gives 18.2.
  if (AlternateReality()) hbp = 10.0;
  if (f.ChancesOnly != FinderCall::ChancesOnly && !AlternateReality()) PaceHitByPitch(hbp);
  if (year >= 1901 && year <= 1979) hbp *= 1.15;
  else if (year >= 1980 && year <= 1985) hbp *= 1.82;
  else if (year >= 1986 && year <= 1992) hbp *= 1.35;
  else if (year >= 1993 && year <= 1999) hbp *= 1.2;
  if (hbp < 0) hbp = 0;

  // An over-used pitcher walks more, the more so the smaller his sample.
  if (2 * m.PS + 30 < m.PU) {
    if (m.PS <= 10) w = (w + 1) * 1.25;
    else if (m.PS <= 25) w = (w + 1) * 1.15;
    else if (m.PS <= 50) w = (w + 1) * 1.05;
  }
  if (hbp > 100) hbp = 100;
  if (hbp < 1) hbp = 1;
  // Has to follow the floor of 1, which would otherwise bring hit batters back.
  if (g.StealOn == CallState::On) hbp = 0;
  if (year < 1980) w *= 0.97;

  f.WalksPer1000 = w;
  f.HitByPitchPer1000 = hbp;
  f.AtBatsPer1000 = 1000 - w - hbp;
}

void ApplyHitAndStrikeoutValues() {
  FinderState& f = Finder();
  const GameState& g = TheGame();
  const values::MatchupSamples m = values::Samples();
  const auto& b = f.BatterWorkingLine;
  const auto& p = f.PitcherWorkingLine;
  const EraNorms eb = values::BatterEra();
  const EraNorms ep = values::PitcherEra();
  const int era = values::ActiveGameEra();
  const int year = f.BatterYear;
  const double ab1000 = f.AtBatsPer1000;
  const records::PlayerRecord& batter = values::Batter();

  // Hits.
  double s = 0;
  if (era == 1) {
    s = ab1000 * 0.26;
  } else if (era >= 2) {
    s = values::GameEra().Hits / 1000 * ab1000;
  } else {
    s = ab1000 * (ep.Hits / 1000 + eb.Hits / 1000) / 2;
  }
  const double rb = b.Hits / values::AtLeastOne(b.AtBats);
  // Two added hits keep a short line without hits from pulling the whole product to zero: 0 for 10
  // reads as 0.2.
  const double pitcherHits = p.Hits + (p.AtBats < 15 ? 2 : 0);
  const double rp = pitcherHits / values::AtLeastOne(p.AtBats);
  const double nb = eb.Hits / 1000;
  const double np = ep.Hits / 1000;
  if (year >= 1926 && year <= 1930) s *= 0.995;
  // The shift comes before the player ratios, so they scale it too. In 1926 to 1930 both steps
  // apply: 240 becomes 235.8.
  if (year <= 1941) s -= 3;
  else if (year <= 1946) s += 3;
  if (np > 0 && nb > 0) s = rb / nb * s * rp / np;
  // (One season file's calibration keyed by its managers' names is left out:
  // the names are not part of this program's data.)
  if (!AlternateReality() && 2 * m.PS + 30 < m.PU && m.PS <= 50) {
    const double floor = m.PS <= 10 ? 300 : m.PS <= 30 ? 275 : 250;
    // A value of 220 becomes 267, and a sample of 20 then lifts it to the floor of 275.
    s = s * 1.1 + 25;
    if (s < floor) s = floor;
  }
  const double realPa = batter.RealBattingTotals().Get(bl::AtBats) + batter.RealBattingTotals().Get(bl::Walks);
  const double v = realPa > 400 ? 3.5 : realPa > 300 ? 3.0 : realPa > 200 ? 2.5 : 2.0;
  const double replayAtBats = batter.BattingBothHands(2, bl::AtBats);
  const double realAtBats = batter.BattingBothHands(1, bl::AtBats);
  // Comes after the over-used pitcher's floor and so overrides it. With 10 real at bats and v at
  // 2.0, the limit starts once replay at bats pass 25.
  if (realAtBats < 20 && replayAtBats > realAtBats * v + 5 && s > 200) s = 200;
  // Without pitch-by-pitch play the count acts directly on the values: three balls add 30 hits per
  // 1000, and strikes raise k further down.
  if (g.PitchByPitchMode == 0 && g.Balls > 0) s += 10 * g.Balls;
  const int cold = values::Coldness();
  // Unlike the walk and strikeout values, hits ignore coldness under the alternate reality rule.
  if (!AlternateReality()) {
    if (cold == 1) s *= 1.2;
    if (cold == 2) s *= 1.4;
  }
  if (s < 50) s = 50;
  // A thin batter sample keeps at least 40 per cent of his season's norm: 0.260 gives 104. The
  // ceiling of 450 comes last, so it holds over every floor above.
  if (m.BS < 20 && s < nb * 400) s = nb * 400;
  if (s > 450) s = 450;

  // Strikeouts.
  double k = 0;
  if (era == 1) {
    k = 130.0;
  } else if (era >= 2) {
    k = values::GameEra().Strikeouts / 1000 * ab1000;
  } else {
    k = ab1000 * (ep.Strikeouts / 1000 + eb.Strikeouts / 1000) / 2;
  }
  double kb = b.Strikeouts / (b.AtBats + 1);
  // The earliest seasons kept no batters' strikeouts: the era's norm stands in.
  if ((f.BatterLeague == 1 && year < 1910) || (f.BatterLeague == 2 && year <= 1912)) kb = eb.Strikeouts / 1000;
  const double kp = p.Strikeouts / (p.AtBats + 1);
  const double knb = eb.Strikeouts / 1000;
  const double knp = ep.Strikeouts / 1000;
  // Where the norm stood in for kb, kb / knb is 1 and only the pitcher's rate moves the baseline.
  if (knp > 0 && knb > 0) k = kb / knb * k * kp / knp;
  // This limit precedes the count factors, so two strikes can still take 700 to 980.
  if (k > 700) k = 700;
  if (g.PitchByPitchMode == 0) {
    if (g.Strikes == 1) k *= 1.2;
    if (g.Strikes == 2) k *= 1.4;
  }
  if (cold == 1) k *= 0.8;
  if (cold == 2) k *= 0.6;

  f.HitsPer1000 = s;
  f.StrikeoutsPer1000 = k;
}

}  // namespace halvar::engine
