// One pitcher's estimated pitch count for a full outing: the window measures of
// his recent work and the estimate from his real line, era and replay usage.
#include <algorithm>
#include <cmath>

#include "league/loader/daily_status.h"
#include "platform/basic.h"

namespace halvar::league {
namespace {

void RaiseTo(double& r, double x) {
  if (r < x) r = x;
}

// The cap on a full outing by his season: pitchers went longer in older eras.
double EraCap(int year) {
  if (year <= 1960) return 150;
  if (year <= 1970) return 145;
  if (year <= 1980) return 140;
  if (year <= 1990) return 135;
  if (year <= 2000) return 130;
  return 120;
}

}  // namespace

PitchEstimate EstimatePitchCount(const PitchEstimateInput& in) {
  PitchEstimate out;
  const auto& P = in.P;
  const double G = in.G, GS = in.GS, CG = in.CG, SV = in.SV;

  // Window measures.
  out.D2 = in.SecondGameOfDay;
  out.CGR = CG / (GS + 0.1);
  out.L = out.D2 ? 1.9 * P[1] + 1.2 * P[2] + 1.1 * P[3] + 0.9 * P[4]
                 : 1.2 * P[1] + 1.1 * P[2] + 0.9 * P[3] + 0.8 * P[4];
  for (int k = 1; k <= 4; ++k)
    if (P[k] > 0) ++out.N;
  if (out.D2 && P[1] > 0) ++out.N;
  // A workhorse who also relieves carries a light recent load lightly.
  if (GS > 19 && G > 29 && CG > 9 && G - GS > 4 && out.N == 1 && P[1] < 25 && P[2] < 30) out.L = 0;
  const double PPB = in.PPB;
  out.GSR = GS / G;
  out.BFG = in.BF / G;
  out.IPG = in.OUTS / 3 / (G + 0.1);
  out.O = out.CGR == 0 && GS > 0 && in.Year > 2017 && out.IPG <= 2;

  // The estimate.
  double R = out.BFG * PPB * 1.06;
  if (in.AlternateReality) R *= 1.1;
  R = std::min(R, 135.0);

  out.SG = in.SG == 0 ? 162 : in.SG;
  const double SG = out.SG;

  double W = in.BF * 5 / SG * 1.35;
  if (in.AlternateReality) W *= 1.1;
  W *= PPB;
  if (G >= 100) W *= 1.2;
  out.W = std::max(W, R);

  if (out.IPG >= 5 && in.rG > 0 && GS > 4) R *= 1.05;
  if (!out.O && GS > 0 && GS < G) R = R + 40 - 40 * GS / (G + 0.01);
  if (!out.O && out.N <= 3) {
    if (GS > 0) RaiseTo(R, 80);
    if (GS > 2) RaiseTo(R, 85);
    if (GS > 6) RaiseTo(R, 90);
    if (out.CGR > 0 && GS > 6) RaiseTo(R, 95);
    if (out.CGR >= 0.03) RaiseTo(R, 95);
  }
  RaiseTo(R, out.IPG * 15);
  if (CG > 1) {
    const double cgr = out.CGR;
    if (cgr >= 0.3) RaiseTo(R, 124);
    else if (cgr >= 0.2) RaiseTo(R, 119);
    else if (cgr >= 0.1) RaiseTo(R, 114);
    else if (cgr >= 0.05) RaiseTo(R, 108);
    else if (cgr >= 0.03) RaiseTo(R, 103);
  }
  if (in.Year <= 1969) R += std::min((1969 - in.Year) * 0.15 + R * 0.03, 10.0);

  // Replay trend: a pitcher going longer in the replay than in real life tires later.
  if (!in.PlayoffGame && R >= 20 && in.rG > 2 && in.rG >= (G + 0.01) * 0.05 && in.OUTS > 20 && in.rOUTS > 20) {
    double rIPG = in.rOUTS / 3 / (in.rG + 0.01);
    if (G > 0 && GS > 0 && in.rGS > 0 && in.rG > 0) {
      const double q = (in.rGS / in.rG) / (GS / G);
      if (q >= 1.2) rIPG -= 0.5;
      else if (q >= 1.1) rIPG -= 0.25;
    }
    if (out.IPG > 0 && rIPG > 0) {
      const double t = std::clamp(std::pow(rIPG / out.IPG, 4), 0.93, 1.07);
      R /= t;
      if (R <= 75) {
        if (t >= 1) R += 3;
        if (t >= 1.05) R += 3;
      }
    }
  }

  if (R >= 10 && in.Year > 1972 && (in.League == 1 || (in.League == 2 && in.Year <= 1973))) R += 4;
  if (G >= 100) R *= 1.2;
  if (R > 1 && R < 20) R = 20;
  if (SV / (G + 0.1) > 0.3) RaiseTo(R, 25);
  if (out.IPG > 1.3 && SV > 19) RaiseTo(R, 50);

  // Control bonus: a complete-game pitcher who walks and strikes out many goes longer.
  out.B = 0;
  if (CG > 4) {
    const double C = in.BB * 1.12 + in.K * 0.75;
    if (C > 100)
      for (double f : {1.2, 1.3, 1.4, 1.5, 1.6})
        if (C > in.OUTS * f / 3) out.B += 5;
  }

  R = std::min(R, EraCap(in.Year));
  if (GS / (G + 0.1) < 0.8 && out.CGR < 0.1) R = std::min(R, 120.0);
  R += out.B;

  // Early-season ramp.
  if (!in.PlayoffGame && R >= 60 && (!in.GameInProgress || in.LeagueGameType)) {
    if (in.rG == 0) R *= 0.92;
    else if (in.rG == 1) R *= 0.95;
    else if (in.rG == 2) R *= 0.98;
    else if (platform::RoundHalfEven(G * 0.6) < in.rG) R *= 1.02;
    else if (platform::RoundHalfEven(G * 0.2) < in.rG) R *= 1.01;
  }

  // Three straight days with a real load: he rests.
  if (out.N >= 3) {
    int c3 = 0;
    for (int k = 1; k <= 3; ++k)
      if (P[k] > 0) ++c3;
    if (out.D2 && P[1] > 0) ++c3;
    if (c3 >= 3 && P[1] + P[2] + P[3] >= 75) R = 0;
  }

  out.R = R;
  out.E = static_cast<std::int32_t>(std::min(platform::RoundHalfEven(R), 160 + out.B));
  return out;
}

}  // namespace halvar::league
