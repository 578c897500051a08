// League run norms behind ERA+: a runs-created estimate per 26 outs of a
// league-average batter of one league-season, with and without a park's hit
// factors, and the park's run factor that follows from the two.
#pragma once

#include <span>

#include "records/era_record.h"
#include "records/park_record.h"

namespace halvar::formulas {

// A league-season's rates per 1000 at bats (the era table's figures).
struct LeagueRates {
  double Hits = 0, Doubles = 0, Triples = 0, HomeRuns = 0, Walks = 0, HitByPitch = 0;
  double SacrificeHits = 0, SacrificeFlies = 0, StolenBases = 0, DoublePlays = 0;
};

// A park's factors in per cent for one season and batter hand, 100 neutral.
struct ParkHitFactors {
  double Hits = 100, Doubles = 100, Triples = 100, HomeRuns = 100;
};

// The norm of one hand: the estimate, below 100 rounded to one decimal, at
// least 2. `beforeFloor`, when given, receives the value before the floor.
double HandRunNorm(const LeagueRates& rates, const ParkHitFactors& park, double* beforeFloor = nullptr);

// The tables the norms read, the caller's (the league's era and park tables).
struct NormTables {
  std::span<const records::EraRecord> era;     // in record order (`records::era::RecordNumber` - 1)
  std::span<const records::ParkRecord> parks;  // by park number; element 0 unused
};

// Reads NormParkNumber, NormYear, NormLeague of `Formulas()`; writes
// ReferenceRunNorm (park 1) and ParkRunNorms 1 (left), 2 (right), 3 (2/3 right
// + 1/3 left). A park or year out of range leaves the three norms at 0; a
// league out of range leaves them at 0 and ReferenceRunNorm as it was.
void ComputePlusStatNorms(const NormTables& tables);
// The combined norm with park 1's factors, into ReferenceRunNorm; a year or
// league out of range leaves it as it was.
void ComputeReferenceRunNorm(const NormTables& tables);

// The park adjustment of ERA+: F = ((parkNorm / referenceNorm)^1.2 + 1) / 2;
// 1 (neutral) while either norm is not positive.
double ParkRunFactor(double parkNorm, double referenceNorm);
// 100 x league ERA / (ERA / F); 999 when ERA / F is 0.
double EraPlus(double leagueEarnedRunAverage, double earnedRunAverage, double parkFactor);

}  // namespace halvar::formulas
