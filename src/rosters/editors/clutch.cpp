/*
 * Suggests a clutch rating by turning the batting lines against a pitcher into runs created, those
 * runs into an expected earned run average, and comparing that with his actual one. Saves then set
 * a floor under the result.
 */
#include "rosters/editors/clutch.h"

#include <algorithm>
#include <cmath>

#include "league/loader/finish_roster.h"

namespace halvar::rosters::editors {

namespace {

namespace bl = records::batting_line;
namespace pl = records::pitching_line;

// Runs-created weights and the scale from its runs to an earned run average.
constexpr double kWalkAdvance = 0.26;
constexpr double kSacrificeAdvance = 0.52;
constexpr double kOutsPerGame = 26;
constexpr double kRunsPerEarnedRun = 1.2;
constexpr double kExpectedScale = 1.075;

}  // namespace

int SuggestedClutch(const records::PlayerRecord& p) {
  const auto line = p.Pitching(1);
  // Entries 1 and 4 are the real set's two hands, numbered set + 3 * (hand - 1) as in the versus
  // editors.
  const auto left = p.PitchingAllowed(1), right = p.PitchingAllowed(4);
  auto sum = [&](auto field) { return static_cast<double>(static_cast<int>(left.Get(field)) + static_cast<int>(right.Get(field))); };
  const double outs = line.Get(pl::OutsPitched);
  double era = outs >= 1 ? static_cast<double>(line.Get(pl::EarnedRuns)) * 9 / (outs / 3) : 0;
  if (era > 0) era = std::round(era * 100) / 100;
  const double ab = sum(bl::AtBats), h = sum(bl::Hits), d = sum(bl::Doubles), t = sum(bl::Triples),
               hr = sum(bl::HomeRuns), bb = sum(bl::Walks), hbp = sum(bl::HitByPitch), sh = sum(bl::SacrificeHits),
               sf = sum(bl::SacrificeFlies);
  // Hits already count each extra-base hit once: 10 hits with 2 doubles, 1 triple and 1 home run
  // give 17.
  const double tb = h + d + 2 * t + 3 * hr;
  const double a = h + bb + hbp;
  const double b = tb + kWalkAdvance * (bb + hbp) + kSacrificeAdvance * (sh + sf);
  const double c = std::max(1.0, ab + bb + hbp + sh + sf);
  const double rc = a * b / c;
  const double games = std::max(1.0, (ab - h) / kOutsPerGame);
  const double expected = rc / games / kRunsPerEarnedRun;
  // An average of 0 skips the division and rates 0, though the saves below can still raise it: 35
  // saves give 6.
  int s = era == 0 ? 0 : std::clamp(league::ClutchRatingForRatio((expected / kExpectedScale) / era), 0, 10);
  const int saves = line.Get(pl::Saves);
  if (saves > 40) s = std::max(s, 7);
  else if (saves > 30) s = std::max(s, 6);
  else if (saves > 20) s = std::max(s, 5);
  return s;
}

std::string ClutchCaption(int stored, int suggestion) {
  return stored == suggestion ? "Clutch" : "Clutch(" + std::to_string(suggestion) + ")";
}

}  // namespace halvar::rosters::editors
