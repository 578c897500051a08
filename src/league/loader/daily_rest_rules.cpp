// The rest rules of one pitcher for one day: rotation turn, bullpen use and
// appearance pace turn his estimate into the pitches he may throw today.
#include <algorithm>
#include <cmath>

#include "league/loader/daily_status.h"
#include "platform/basic.h"

namespace halvar::league {
namespace {

void RaiseTo(double& a, double x) {
  if (a < x) a = x;
}

// How much a starter's start frequency is stretched by his era.
double EraStartBonus(int year) {
  if (year <= 1900) return 0.06;
  if (year <= 1910) return 0.05;
  if (year <= 1920) return 0.04;
  if (year <= 1940) return 0.03;
  if (year <= 1960) return 0.02;
  if (year <= 1980) return 0.01;
  return 0;
}

// Trend factor by replay usage against real usage: ahead of pace rests more.
double TrendFactor(double q) {
  if (q >= 1.3) return 0.6;
  if (q >= 1.2) return 0.75;
  if (q >= 1.15) return 0.85;
  if (q >= 1.02) return 0.95;
  if (q >= 0.99) return 1;
  if (q >= 0.95) return 1.15;
  if (q >= 0.9) return 1.2;
  if (q >= 0.85) return 1.25;
  return 1.3;
}

}  // namespace

std::int32_t RoundUpToFive(double pitches) {
  return static_cast<std::int32_t>(platform::Int(pitches / 5 + 0.99) * 5);
}

PitcherDay JudgePitcherDay(const PitcherDayInput& in) {
  const PitchEstimateInput& e = in.estimate;
  PitcherDay day;
  day.estimate = EstimatePitchCount(e);
  PitchEstimate& est = day.estimate;
  const auto& P = e.P;
  const double G = e.G, GS = e.GS, CG = e.CG, SV = e.SV, rG = e.rG;
  const double E = est.E;
  const double SG = est.SG;
  const bool D2 = est.D2;
  const int N = est.N;
  const double L = est.L;
  const double GSR = est.GSR;
  double R = est.R;

  // Rotation rules.
  if (N == 0) RaiseTo(R, GSR * 100);
  const double U1 = G / SG;
  const double TG = in.TG;
  const double U2 = rG / (TG + 0.1);
  if (!e.PlayoffGame && U1 > 0 && U2 > 0 && (N >= 2 || (N >= 1 && E > 89))) {
    const double S = TG / SG * 162;
    double limit = 0;
    if (S >= 80) limit = 1.05;
    else if (S >= 50) limit = 1.1;
    else if (S >= 20) limit = 1.2;
    if (limit > 0 && U2 / U1 > limit) R = 0;
  }
  if (GS / (G + 1) > 0.5) {
    double J = 0;
    if (U1 > 0) {
      const double q = U2 / U1;
      if (q <= 1.05 || TG < 20) J = EraStartBonus(e.Year);
      if (q > 1.1 && TG >= 50) J -= 0.02;
      if (q > 1.2 && TG >= 50) J -= 0.02;
      if (q < 1.1 && TG <= 40) J += 0.02;
      if (q < 1 && TG >= 50) J += 0.02;
    }
    const double F = U1 + J;
    if (F > 0.41) {
      if (P[1] > 0) R = 0;
      if (P[1] == 0) R = E;
      if (U1 > 0.5 && P[1] <= 149 && e.Year <= 1900) R = E;
    } else if (F > 0.31) {
      if (P[1] > 0) R = 0;
      if (P[2] > 0.2 * E) R = 0;
      if (P[1] == 0 && P[2] == 0) R = E;
      if (D2) {
        if (P[2] > 0) R = 0;
        if (P[3] > 0.2 * E) R = 0;
        if (P[2] == 0 && P[3] == 0) R = E;
      }
    } else if (F > 0.21) {
      if (P[1] > 0) R = 0;
      if (P[2] > 0.2 * E) R = 0;
      if (P[3] > 0.4 * E) R = 0;
      if (P[1] == 0 && P[2] == 0 && P[3] == 0) R = E;
      if (D2) {
        if (P[2] > 0) R = 0;
        if (P[3] > 0.2 * E) R = 0;
        if (P[4] > 0.4 * E) R = 0;
        if (P[2] == 0 && P[3] == 0 && P[4] == 0) R = E;
      }
    } else {
      if (P[1] > 0 || P[2] > 0 || P[3] > 0 || P[4] > 0) R = 0;
    }
  }

  // Relief rules.
  double Q = G / SG * (D2 ? 4 : 5) * 162 / 180 * 1.3;
  if (rG / (G + 1) > 0.15 && U1 > 0 && U2 > 0) {
    const double q = U2 / U1;
    if (q >= 1.2) Q -= 1;
    else if (q >= 1.1) Q -= 0.75;
    else if (q >= 1.01) Q -= 0.5;
  }
  Q = std::max(Q, 1.0);
  if (G > 100) Q = 4;

  double A = R;
  if (!D2) {
    if ((U1 > 0.41 && P[1] == 0) || (U1 > 0.31 && U1 <= 0.41 && P[1] == 0 && P[2] == 0) ||
        (U1 > 0.21 && U1 <= 0.31 && P[1] == 0 && P[2] == 0 && P[3] == 0))
      RaiseTo(A, E);
  } else {
    if ((U1 > 0.31 && U1 <= 0.41 && P[1] == 0 && P[2] == 0 && P[3] == 0) ||
        (U1 > 0.21 && U1 <= 0.31 && P[1] == 0 && P[2] == 0 && P[3] == 0 && P[4] == 0))
      RaiseTo(A, E);
  }
  if (N > Q) A = 0;
  if (!((P[1] >= 25 && P[2] >= 25) || G < 60)) {
    if (P[1] == 0 && SV > 14) RaiseTo(A, 25);
    if (!((P[1] > 0 && P[2] > 0) || SV < 15)) RaiseTo(A, 20);
    if (!((P[1] > 0 && P[2] > 0 && P[3] > 0) || SV < 30)) RaiseTo(A, 25);
  }
  if (P[1] < 30 && GSR < 0.2 && G > 9) {
    if (in.M >= 5) A += 10;
    else if (in.M == 4) A += 5;
  }
  if (N == 0) {
    R = E;
    if (GS == 1) RaiseTo(R, 90);
    else if (GS >= 2 && GS <= 4) RaiseTo(R, 95);
    else if (GS >= 5) RaiseTo(R, 100);
    A = R;
  }
  if (U1 <= 0.22 && L >= 20 && N >= 1 && GSR >= 0.5) A = 0;
  if (A == 0 && U1 * 162 >= 54 && N <= 2 && P[1] == 0 && L <= 50) A = R;
  if (P[1] == 0 && U1 >= 0.4 && P[2] < 10 && P[3] < 30 && P[4] < 60) RaiseTo(A, E);
  A = std::min(A, E);
  if (A > 0 && A < E) A = E;
  if (A > 115 && CG == 0) A = 115;
  if (A >= 50) {
    switch (in.ArmCondition) {
      case 1: A -= 15; break;
      case 2: A -= 10; break;
      case 3: A -= 5; break;
      case 5: A += 5; break;
      case 6: A += 10; break;
      case 7: A += 15; break;
      default: break;
    }
  }
  if (D2) A = std::max(A - P[1], 0.0);

  // Appearance pace, in real appearances per 162 games of his era.
  double PACE = U1 * 162;
  if (in.EraGames > 20 && in.EraGames < 200) PACE = PACE * 162 / in.EraGames;
  double Z = 1;
  if (!e.PlayoffGame && in.M <= 6 && N >= 2 && rG > G * 0.25 && U1 > 0 && G > 19) Z = TrendFactor(U2 / U1);
  // (A real line with more starts than games is repaired by the caller; it
  // cannot meet the test below either way.)
  if (G - GS > 9 && GS > 9) PACE = PACE * 1.5 + 15;
  PACE *= Z;
  day.PACE = PACE;

  // Relief rest by pace.
  const double svShare = SV / (G + 1);
  if (N == 4 && PACE < 100) A = 0;
  if (PACE < 80 && P[1] > 0 && P[2] > 0 && P[3] > 0) A = 0;
  if (PACE < 60 && svShare < 0.3 && P[1] > 0 && P[2] > 0) A = 0;
  if (PACE < 80 && svShare < 0.3 && N >= 3 && P[4] == 0) A = 0;
  if (PACE < 80 && P[1] > 0 && N >= 2 && L > 2 * E) A = 0;
  double W = est.W;
  if (N == 0) W = R;
  if (L > 1.2 * W) A = 0;
  if (P[1] >= 0.5 * W) A = 0;
  if (P[1] + P[2] >= 0.8 * W) A = 0;
  if (P[1] + P[2] + P[3] >= W) A = 0;
  bool rest = false;
  if (PACE < 35) {
    rest = N >= 2 || P[1] > 0.1 * E;
  } else if (PACE < 45) {
    rest = N >= 3 || (N >= 2 && P[1] > 0 && P[2] > 0);
  } else if (PACE < 55) {
    rest = N >= 3 || (N >= 2 && (L > 2 * E || P[1] > 0) && (P[2] > 0.6 * E || P[3] > 0.6 * E));
  } else if (PACE < 65) {
    rest = (N >= 3 && P[1] > 10) || (N >= 2 && (L > 2.25 * E || P[1] > 0) && (P[2] > 0.7 * E || P[3] > 0.8 * E));
  } else if (PACE < 75) {
    rest = (N >= 3 && P[1] > 10) || (N >= 2 && (L > 2.5 * E || P[1] > 0) && (P[2] > 0.8 * E || P[3] > 0.8 * E));
  } else if (PACE < 85) {
    rest = N >= 3 && (P[1] > 0.5 * E || P[2] > 0.8 * E);
  } else if (PACE < 95) {
    rest = N >= 3 && (P[1] > 0.6 * E || P[2] > 0.9 * E);
  }
  if (rest) A = 0;

  // Short outings and closers.
  if (N == 1 && GSR < 0.75 && L < 0.7 * E) RaiseTo(A, 0.5 * E);
  if (L < 2 * E || P[2] == 0 || P[1] == 0) {
    if (SV > 20) {
      if (N == 3 || N == 4) RaiseTo(A, 25);
      else RaiseTo(A, R);
      if (P[1] == 0) RaiseTo(A, R);
    } else if (SV >= 11) {
      if (N == 3 || N == 4) RaiseTo(A, 20);
      else RaiseTo(A, R);
    }
  }

  // Today's starter by the daily lineup (never an opener).
  if (in.DailyLineupStarter && !est.O && P[1] == 0 && P[2] <= 10) A = E;

  // No replay record yet, or an exhibition: only the estimate counts.
  if (in.PlayoffGames + rG == 0 || in.ExhibitionInProgress) A = E;

  // Final bounds.
  if (A < 0) A = 0;
  if (A >= 5 && A < 0.9 * E) A = 0.9 * E;
  if (A > 0 && A < 20) A = 20;
  A = std::min(A, 150 + est.B);
  if (PACE >= 120 && e.Year < 1906) A = E;

  day.A = A;
  day.PermanentEPC = RoundUpToFive(A);
  // His own starts' spacing, from his real usage alone (the rotation above
  // may shorten it by the era and the replay's pace): the dates he rests.
  if (GS / (G + 1) > 0.5) {
    const int restDates = U1 > 0.41 ? 1 : U1 > 0.31 ? 2 : U1 > 0.21 ? 3 : 4;
    for (int k = 1; k <= restDates; ++k)
      if (P[static_cast<std::size_t>(k)] >= 0.5 * E) day.StartedWithinUsualRest = true;
  }
  est.R = R;
  return day;
}

}  // namespace halvar::league
