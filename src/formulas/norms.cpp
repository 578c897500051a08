// The park-adjusted league run norms, from the era table and the park table.
#include "formulas/norms.h"

#include <cmath>

#include "formulas/state.h"
#include "formulas/text.h"
#include "records/era_record.h"
#include "records/park_record.h"

namespace halvar::formulas {

namespace {

constexpr int kFirstNormYear = records::park::kFirstFactorYear;  // 1876
constexpr int kLastNormYear = records::park::kLastFactorYear;    // 2050

// Both ends count as in range. The callers test this before FactorsOf looks up park factors by
// year.
bool NormYearInRange(int year) { return year >= kFirstNormYear && year <= kLastNormYear; }

LeagueRates RatesOf(const records::EraRecord& era) {
  namespace e = records::era;
  LeagueRates r;
  r.Hits = era.Get(e::Hits);
  r.Doubles = era.Get(e::Doubles);
  r.Triples = era.Get(e::Triples);
  r.HomeRuns = era.Get(e::HomeRuns);
  r.Walks = era.Get(e::Walks);
  r.HitByPitch = era.Get(e::HitByPitch);
  r.SacrificeHits = era.Get(e::SacrificeHits);
  r.SacrificeFlies = era.Get(e::SacrificeFlies);
  r.StolenBases = era.Get(e::StolenBases);
  r.DoublePlays = era.Get(e::GroundedIntoDoublePlays);
  return r;
}

ParkHitFactors FactorsOf(const records::ParkRecord& park, int year, int hand) {
  namespace p = records::park;
  ParkHitFactors f;
  f.Hits = park.Get(p::HitsFactor(hand, year));
  f.Doubles = park.Get(p::DoublesFactor(hand, year));
  f.Triples = park.Get(p::TriplesFactor(hand, year));
  f.HomeRuns = park.Get(p::HomeRunsFactor(hand, year));
  return f;
}

// The era-table entry of the season, or null for a season the table does not hold.
const records::EraRecord* SeasonRates(const NormTables& tables, int year, int league) {
  if (league < 1 || league > records::era::kLeagues) return nullptr;
  // Record numbers start at 1 and the vector at 0; a season before or past the table falls outside
  // the bounds below.
  const int entry = records::era::RecordNumber(year, league) - 1;
  if (entry < 0 || static_cast<std::size_t>(entry) >= tables.era.size()) return nullptr;
  return &tables.era[static_cast<std::size_t>(entry)];
}

// The norm of park `park` for one hand; leaves the value before its floor in WorkDouble.
double ParkHandNorm(const NormTables& tables, const records::EraRecord& era, int park, int year, int hand) {
  FormulaState& f = Formulas();
  // Parks are indexed by their number without the shift used for the era table, and unchecked
  // here: both callers test the bounds first.
  return HandRunNorm(RatesOf(era), FactorsOf(tables.parks[static_cast<std::size_t>(park)], year, hand), &f.WorkDouble);
}

constexpr int kReferencePark = 1;

}  // namespace

// The rates are per 1000 at bats. With neutral parks and 260 hits, 45 doubles, 5 triples, 25 home
// runs, 90 walks, 5 hit by pitch, 10 sacrifice hits, 8 sacrifice flies, 20 steals and 20 double
// plays, a is 325, b 392.525 and c 1113, giving about 128.1 runs; over 29.6 groups of 26 outs that
// is about 4.33 before rounding.
double HandRunNorm(const LeagueRates& r, const ParkHitFactors& park, double* beforeFloor) {
  // Half the park's effect: the mean of its factor and neutral.
  double fH = (park.Hits + 100) / 200;
  // A factor of 120 becomes (120 + 100) / 200 = 1.10.
  double fD = (park.Doubles + 100) / 200;
  double fT = (park.Triples + 100) / 200;
  double fHR = (park.HomeRuns + 100) / 200;
  double a = fH * r.Hits + r.Walks + r.HitByPitch - 0.5 * r.StolenBases - r.DoublePlays;
  // Singles carry no park factor of their own; the hits factor works through a alone.
  double singles = r.Hits - r.Doubles - r.Triples - r.HomeRuns;
  double b = 1.125 * singles + 1.69 * fD * r.Doubles + 3.02 * fT * r.Triples + 3.73 * fHR * r.HomeRuns;
  double c = 1000 + r.Walks + r.HitByPitch + r.SacrificeHits + r.SacrificeFlies;
  if (c < 1) c = 1;
  double x = ((0.29 * (r.HitByPitch + r.Walks) + b + 0.492 * (r.SacrificeFlies + r.SacrificeHits + r.StolenBases)) * a -
              0.04 * r.SacrificeFlies) /
             c;
  // Outs per 1000 at bats, caught stealing estimated as half the steals; per 26 outs.
  double outs = (1000 - r.Hits + 0.5 * r.StolenBases + r.DoublePlays) / 26;
  // Keeps an extreme hit rate from making the divisor zero or negative.
  if (outs < 1) outs = 1;
  x /= outs;
  if (x > 0 && x < 100) x = RoundForDisplay(x, 1);
  // The caller gets the value already rounded but not yet raised to 2.
  if (beforeFloor) *beforeFloor = x;
  return x < 2 ? 2 : x;
}

// On any early return ReferenceRunNorm keeps its previous value. The loop counter is the shared
// SideIndex, which is left at 3 after a full run.
void ComputeReferenceRunNorm(const NormTables& tables) {
  FormulaState& f = Formulas();
  if (!NormYearInRange(f.NormYear) || tables.parks.size() <= kReferencePark) return;
  const records::EraRecord* era = SeasonRates(tables, f.NormYear, f.NormLeague);
  if (!era) return;  // a league the table does not hold: quietly left as it was
  double norms[3] = {};
  for (f.SideIndex = 1; f.SideIndex <= 2; ++f.SideIndex)
    norms[f.SideIndex] = ParkHandNorm(tables, *era, kReferencePark, f.NormYear, f.SideIndex);
  // Hand 2 weighs double: norms of 4.2 and 4.8 give (9.6 + 4.2) / 3 = 4.6.
  f.ReferenceRunNorm = (2 * norms[2] + norms[1]) / 3;
}

void ComputePlusStatNorms(const NormTables& tables) {
  ComputeReferenceRunNorm(tables);
  FormulaState& f = Formulas();
  // Cleared before the checks, so an unknown park or season leaves zeros, not the last park's
  // norms; ParkRunFactor answers a zero norm with 1.
  f.ParkRunNorms[1] = f.ParkRunNorms[2] = f.ParkRunNorms[3] = 0;
  if (f.NormParkNumber < 1 || static_cast<std::size_t>(f.NormParkNumber) >= tables.parks.size()) return;
  if (!NormYearInRange(f.NormYear)) return;
  const records::EraRecord* era = SeasonRates(tables, f.NormYear, f.NormLeague);
  if (!era) return;
  for (f.SideIndex = 1; f.SideIndex <= 2; ++f.SideIndex)
    f.ParkRunNorms[f.SideIndex] = ParkHandNorm(tables, *era, f.NormParkNumber, f.NormYear, f.SideIndex);
  f.ParkRunNorms[3] = (2 * f.ParkRunNorms[2] + f.ParkRunNorms[1]) / 3;
}

// The result lies halfway between 1 and the powered ratio: norms of 5 and 4 give 1.25 to the power
// 1.2, about 1.307, and so about 1.154.
double ParkRunFactor(double parkNorm, double referenceNorm) {
  // Written as negated comparisons so that a NaN norm also gives the neutral 1.
  if (!(parkNorm > 0) || !(referenceNorm > 0)) return 1;
  return (std::pow(parkNorm / referenceNorm, 1.2) + 1) / 2;
}

// A league average of 4.00 against 3.20 in a park of 1.10 adjusts to about 2.91 and gives 137.5.
double EraPlus(double leagueEarnedRunAverage, double earnedRunAverage, double parkFactor) {
  double adjusted = parkFactor != 0 ? earnedRunAverage / parkFactor : earnedRunAverage;
  // Stands in for a division by zero and is no ceiling: a tiny average above zero can score
  // higher.
  if (adjusted == 0) return 999;
  return 100 * leagueEarnedRunAverage / adjusted;
}

}  // namespace halvar::formulas
