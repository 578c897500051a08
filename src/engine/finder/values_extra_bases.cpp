// Home runs with the wind, triples and doubles: each a share of the hits value,
// scaled by the players' rates per hit against their seasons' norms.
#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/finder/values_inputs.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"

namespace halvar::engine {

namespace bl = records::batting_line;
namespace lr = records::league_rules;
namespace pr = records::player;
using values::EraNorms;
using values::PerHit;

namespace {

// The cross-era shares of all hits, also the fallback for a season with no hits.
constexpr double kHomeRunShare = 23.0 / 260;
constexpr double kTripleShare = 7.0 / 260;
constexpr double kDoubleShare = 42.0 / 260;


}  // namespace

void ApplyExtraBaseValues() {
  FinderState& f = Finder();
  const GameState& g = TheGame();
  const values::MatchupSamples m = values::Samples();
  const auto& b = f.BatterWorkingLine;
  const auto& p = f.PitcherWorkingLine;
  const EraNorms eb = values::BatterEra();
  const EraNorms ep = values::PitcherEra();
  const EraNorms eg = values::GameEra();
  const int era = values::ActiveGameEra();
  const double s = f.HitsPer1000;
  const bool alternate = league::League().rules.LeagueRules.Get(lr::AlternateRealityRatings) == 1;
  const int storedYear = values::Batter().Get(pr::Year);
  const double pa9 = values::AllowedVsHand(values::Pitcher(), 1, g.BatterHand).Get(bl::AtBats);
  const int cold = values::Coldness();

  // Home runs.
  const double hrB = PerHit(eb.HomeRuns, eb.Hits, kHomeRunShare);
  const double hrP = PerHit(ep.HomeRuns, ep.Hits, kHomeRunShare);
  double hr = 0;
  if (era == 1) hr = s * 23 / 260;
  else if (era >= 2) hr = PerHit(eg.HomeRuns, eg.Hits, kHomeRunShare) * s;
  else hr = (hrP * s + s * hrB) / 2;
  const double nb = hrB;
  const double np = hrP;
  const double batterHits = b.Hits == 0 ? m.PS * 0.15 : b.Hits;
  double rb = b.HomeRuns / batterHits;
  const double h = p.Hits < 10 ? 10 : p.Hits;
  double rp = p.HomeRuns / h;
  if (rp < 0.1 * np) rp = 0.1 * np;
  if (m.PS < 30 && rp < 0.2 * np) rp = 0.2 * np;
  if (m.PS < 10 && rp < 0.4 * np) rp = 0.4 * np;
  if (m.PS < 40 && 1.5 * m.PS + 10 < m.PU && rp < 0.8 * np) rp = 0.8 * np;
  if (rb > 0 && rp == 0) rp = h * 0.001;
  // An early batter without a home run in a fair sample is given one per
  // thousand plate appearances, taken per hit like his own rate (BS x 0.001
  // itself as a rate per hit would rate him far above the sluggers).
  if (rp > 0 && rb == 0 && m.BS > 100 && f.BatterYear < 1930) rb = m.BS * 0.001 / batterHits;
  if (7 * rb < hr / 1000) hr = 7 * rb;
  if (7 * rp < hr / 1000) hr = 7 * rp;
  if (storedYear == 1902) hr *= 0.7;
  if (np > 0 && nb > 0) hr = rb / nb * hr * rp / np;
  hr *= g.BasesOccupied == "123" ? 0.7 : 1.03;
  if (cold == 1) hr *= 1.2;
  if (cold == 2) hr *= 1.4;
  hr *= values::GameWindHomeRunFactor();

  // Triples.
  const double tB = PerHit(eb.Triples, eb.Hits, kTripleShare);
  const double tP = PerHit(ep.Triples, ep.Hits, kTripleShare);
  double t = 0;
  if (era == 1) t = s * 7 / 260;
  else if (era >= 2) t = PerHit(eg.Triples, eg.Hits, kTripleShare) * s;
  else t = (tP * s + s * tB) / 2;
  const double trb = b.Triples / values::AtLeastOne(b.Hits);
  const double trp = p.Triples / values::AtLeastOne(p.Hits);
  if (tB > 0 && tP > 0) t = trb / tB * t * trp / tP;
  if (!alternate) {
    if (pa9 <= 9) t *= 1.2;
    else if (pa9 <= 19) t *= 1.1;
  }
  if (g.Outs == 0 || g.Outs == 2) t *= 0.95;
  else if (g.Outs == 1) t *= 1.1;
  if (storedYear <= 1925) t *= 1.05;
  if (storedYear <= 1920) t *= 1.05;
  if (storedYear <= 1915) t *= 1.05;

  // Doubles.
  const double dB = PerHit(eb.Doubles, eb.Hits, kDoubleShare);
  const double dP = PerHit(ep.Doubles, ep.Hits, kDoubleShare);
  double d = 0;
  if (era == 1) d = s * 42 / 260;
  else if (era >= 2) d = PerHit(eg.Doubles, eg.Hits, kDoubleShare) * s;
  else d = (dB * s + dP * s) / 2;
  const double drb = b.Doubles / values::AtLeastOne(b.Hits);
  const double pitcherDoubles = p.Doubles + (!alternate && p.AtBats < 10 ? 1 : 0);
  const double dh = values::AtLeastOne(p.Hits);
  double drp = pitcherDoubles / dh;
  if (drb > 0 && drp == 0) drp = dh * 0.01;
  if (dB > 0 && dP > 0) d = drb / dB * d * drp / dP;
  if (!alternate) {
    if (pa9 <= 9) d = (d + 1) * 1.3;
    else if (pa9 <= 19) d = (d + 2) * 1.2;
    else if (pa9 <= 29) d = (d + 3) * 1.1;
  }
  if (cold == 1) d *= 1.2;
  if (cold == 2) d *= 1.4;

  f.HomeRunsPer1000 = hr;
  f.TriplesPer1000 = t;
  f.DoublesPer1000 = d;
}

}  // namespace halvar::engine
