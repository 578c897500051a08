/*
 * Tests the requested change against plausibility bounds, then scales a copy of the player record
 * and puts it in place with one assignment at the end. The totals are scaled first, because the
 * estimate of the lines against each hand reads them back from the same copy. One Writer goes
 * through all the steps and remembers whether some value did not fit its field. A refusal at any
 * stage returns a message and leaves the caller's record as it was.
 */
#include "rosters/card/projection.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "league/corrections/corrections.h"
#include "platform/basic.h"

namespace halvar::rosters::card {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
using records::PlayerRecord;

namespace {

// Applies to lowering only: 99 leaves a factor of 0.01, while 100 would wipe the counts out and
// more would turn them negative. Raising is held back by the plausibility bounds instead.
constexpr double kMostReduction = 99;
// The bounds of a plausible real season after the adjustment.
constexpr double kMostPlateAppearances = 750, kMostHits = 275, kMostHomeRuns = 75, kMostInnings = 350;
constexpr double kMostBattersFaced = 1500, kMostPositionGames = 200, kMostPositionErrors = 200;
// Batters faced and at bats against estimated from innings when the record has none.
constexpr double kBattersPerInning = 2.7, kAtBatsPerInning = 2.77;

// Stores into a copy of the record; a value its field cannot hold marks the
// whole adjustment refused instead of wrapping.
struct Writer {
  // Put clears it and nothing sets it again, so one misfit is still known after the last store.
  bool fits = true;
  template <class T>
  bool Holds(double v) const {
    // Tested on the double before the cast, because converting an out-of-range double to an
    // integer type is undefined in C++. An unsigned 8-bit field takes 255 and refuses 256 or -1.
    return v >= static_cast<double>(std::numeric_limits<T>::min()) && v <= static_cast<double>(std::numeric_limits<T>::max());
  }
  // On a misfit the field keeps its old value and the run goes on; that is harmless only because
  // the whole copy is dropped later.
  template <class L, class T>
  void Put(records::LineView<L> line, records::LineAt<L, T> f, double v) {
    if (!Holds<T>(v)) fits = false;
    else line.Set(f, static_cast<T>(v));
  }
  template <class T>
  void Put(PlayerRecord& p, records::At<T> f, double v) {
    if (!Holds<T>(v)) fits = false;
    else p.Set(f, static_cast<T>(v));
  }
};

// Rounds halves up: 5 at a factor of 0.5 is 2.5 and becomes 3, where rounding to even would give
// 2.
double Scaled(double value, double factor) { return std::floor(value * factor + 0.5); }

template <class L, class T>
void Scale(Writer& w, records::LineView<L> line, records::LineAt<L, T> f, double factor) {
  w.Put(line, f, Scaled(line.Get(f), factor));
}

// Serves the batting totals and the totals a pitcher allowed, which share one layout. Each count
// is rounded by itself.
void ScaleTotals(Writer& w, records::BattingLineView t, double factor) {
  Scale(w, t, bl::AtBats, factor);
  Scale(w, t, bl::Hits, factor);
  Scale(w, t, bl::Doubles, factor);
  Scale(w, t, bl::Triples, factor);
  Scale(w, t, bl::HomeRuns, factor);
  Scale(w, t, bl::Walks, factor);
  Scale(w, t, bl::Strikeouts, factor);
  Scale(w, t, bl::HitByPitch, factor);
  Scale(w, t, bl::SacrificeHits, factor);
  Scale(w, t, bl::SacrificeFlies, factor);
  Scale(w, t, bl::RunsBattedIn, factor);
  Scale(w, t, bl::IntentionalWalks, factor);
}

// The totals split between the lines against left- and right-handers: the
// left line takes the share (cut), the right line the rest.
void Split(Writer& w, records::BattingLineView totals, records::BattingLineView left, records::BattingLineView right,
           double atBatShare, double hitShare) {
  // Subtracting the left part, rather than multiplying by a second share, makes the two lines add
  // up to the total. 10 hits at 0.323 are cut to 3 and leave 7; a single hit goes wholly to the
  // right line.
  auto part = [&](auto field, double share) {
    const double t = totals.Get(field);
    const double l = std::floor(t * share);
    w.Put(left, field, l);
    w.Put(right, field, t - l);
  };
  part(bl::AtBats, atBatShare);
  part(bl::Hits, hitShare);
  part(bl::Doubles, hitShare);
  part(bl::Triples, hitShare);
  part(bl::HomeRuns, hitShare);
  part(bl::RunsBattedIn, hitShare);
  part(bl::Walks, hitShare);
  part(bl::Strikeouts, atBatShare);
  part(bl::SacrificeHits, atBatShare);
  part(bl::SacrificeFlies, atBatShare);
  part(bl::HitByPitch, atBatShare);
}

// Must run after the totals and the games are scaled, since it splits those totals and picks its
// shares by at bats a game. The hit share h is carried from the batting half into the pitching
// half.
void EstimateSplits(Writer& w, PlayerRecord& p) {
  // Batting: the share against left-handers by batting side and at bats a game.
  const std::string bats = p.Get(pl::Bats);
  // s is the share of at bats, h that of hits. This first pair serves a batter who is neither "L"
  // nor "R", and he skips the adjustment by at bats a game.
  double s = 0.26, h = 0.264;
  if (bats == "L") s = 0.24, h = 0.227;
  if (bats == "R") s = 0.31, h = 0.323;
  if (bats == "L" || bats == "R") {
    // The extra game keeps the division defined at 0 games. 500 at bats in 150 games give 500 /
    // 151 = 3.31, which lies between the steps at 3 and 3.5 and changes neither share.
    const double r = p.RealBattingTotals().Get(bl::AtBats) / (p.BattingExtra(1).Get(bx::Games) + 1.0);
    const double sign = bats == "L" ? -1 : 1;
    // Part-time use pushes the two sides apart. At 100 at bats in 79 games the rate is 1.25: a
    // right-handed batter goes to 0.33 and 0.348, a left-handed one to 0.22 and 0.202.
    if (r >= 3.5) s += 0.005, h += 0.005;
    else if (r >= 2 && r < 3) s += sign * 0.01, h += sign * 0.015;
    else if (r < 2) s += sign * 0.02, h += sign * 0.025;
  }
  Split(w, p.RealBattingTotals(), p.Batting(1), p.Batting(4), s, h);

  // Pitching: batters faced and at bats against first, when the record lacks them.
  auto pitching = p.Pitching(1);
  auto allowed = p.RealPitchingTotals();
  const double outs = pitching.Get(pt::OutsPitched);
  const double extras = allowed.Get(bl::SacrificeHits) + allowed.Get(bl::SacrificeFlies) + allowed.Get(bl::HitByPitch);
  // 600 outs, 190 hits, 60 walks and 10 extras give 200 * 2.7 + 190 + 60 + 10 = 800 batters faced.
  // Without outs, hits or walks the field stays 0.
  if (pitching.Get(pt::BattersFaced) == 0 && (outs > 0 || allowed.Get(bl::Hits) > 0 || allowed.Get(bl::Walks) > 0))
    w.Put(pitching, pt::BattersFaced,
          platform::RoundHalfEven(outs / 3 * kBattersPerInning + allowed.Get(bl::Hits) + allowed.Get(bl::Walks) + extras));
  // Reads the field again, so an estimate just stored counts too. The scaled at bats are
  // overwritten: 800 faced less 10 extras and 60 walks leave 730.
  if (pitching.Get(pt::BattersFaced) > 0)
    w.Put(allowed, bl::AtBats, pitching.Get(pt::BattersFaced) - extras - allowed.Get(bl::Walks));
  else
    w.Put(allowed, bl::AtBats, platform::RoundHalfEven(outs / 3 * kAtBatsPerInning + allowed.Get(bl::Hits)));
  const std::string throws = p.Get(pl::Throws);
  double ps = 0.30;
  if (throws == "L") ps = 0.28, h = 0.255;
  if (throws == "R") ps = 0.45, h = 0.46;
  // Another hand keeps the batting step's hit share.
  Split(w, allowed, p.PitchingAllowed(1), p.PitchingAllowed(4), ps, h);
}

}  // namespace

ProjectionResult ApplyProjection(PlayerRecord& record, bool raise, const std::string& percent) {
  ProjectionResult result;
  const double pct = platform::Val(percent);
  if (!raise && pct > kMostReduction) {
    result.message = "To much reduction!";
    return result;
  }
  // A percent of 10 gives 1.1 or 0.9. At 0 the factor is 1, yet the hand lines are still estimated
  // afresh.
  const double factor = raise ? 1 + pct / 100 : 1 - pct / 100;

  // The plausibility check, on the values before any change.
  const auto totals = record.RealBattingTotals();
  const auto line = record.Pitching(1);
  // Compares unrounded products, and a value equal to its bound passes. 690 plate appearances
  // raised by 10 percent make 759 and are refused; raised by 8 they make 745.2 and pass.
  bool plausible = (totals.Get(bl::Walks) + totals.Get(bl::AtBats) + totals.Get(bl::HitByPitch)) * factor <= kMostPlateAppearances &&
                   totals.Get(bl::Hits) * factor <= kMostHits && totals.Get(bl::HomeRuns) * factor <= kMostHomeRuns &&
                   line.Get(pt::OutsPitched) * factor / 3 <= kMostInnings &&
                   line.Get(pt::BattersFaced) * factor <= kMostBattersFaced;
  // Each position is tested by itself; the games are not summed over positions.
  for (int pos = 1; pos <= records::position::kFielding; ++pos) {
    const auto f = record.Fielding(pos, 1);
    if (f.Get(fl::Games) * factor > kMostPositionGames || f.Get(fl::Errors) * factor > kMostPositionErrors) plausible = false;
  }
  if (!plausible) {
    result.message = "Invalid Adjustment!";
    return result;
  }

  // Later writes to the statistics go to this copy, so the refusal after the split step has
  // nothing to undo.
  PlayerRecord p = record;
  Writer w;
  const auto extras = p.BattingExtra(1);
  Scale(w, extras, bx::Games, factor);
  Scale(w, extras, bx::Runs, factor);
  Scale(w, extras, bx::StolenBases, factor);
  Scale(w, extras, bx::CaughtStealing, factor);
  Scale(w, extras, bx::GroundedIntoDoublePlays, factor);
  ScaleTotals(w, p.RealBattingTotals(), factor);
  // Scaled before the fielding loop, which reads the new pitching games back through this view.
  const auto pitching = p.Pitching(1);
  for (auto f : {pt::Games, pt::GamesStarted, pt::CompleteGames, pt::GamesFinished, pt::Shutouts, pt::WildPitches,
                 pt::Balks, pt::Wins, pt::Losses, pt::Saves})
    Scale(w, pitching, f, factor);
  for (auto f : {pt::OutsPitched, pt::BattersFaced, pt::RunsAllowed, pt::EarnedRuns}) Scale(w, pitching, f, factor);
  ScaleTotals(w, p.RealPitchingTotals(), factor);
  for (int pos = 1; pos <= records::position::kFielding; ++pos) {
    const auto f = p.Fielding(pos, 1);
    Scale(w, f, fl::Games, factor);
    // Replaces the games just scaled, so that fielding games at pitcher agree with the pitching
    // line.
    if (pos == 1) w.Put(f, fl::Games, pitching.Get(pt::Games));
    Scale(w, f, fl::Assists, factor);
    Scale(w, f, fl::Putouts, factor);
    Scale(w, f, fl::Errors, factor);
    Scale(w, f, fl::DoublePlays, factor);
    Scale(w, f, fl::TriplePlays, factor);
  }
  w.Put(p, pl::PassedBalls[1], Scaled(p.Get(pl::PassedBalls, 1), factor));
  EstimateSplits(w, p);
  // Asked only after the split step, because the estimated figures can fail to fit as well.
  if (!w.fits) {
    result.message = "The adjustment would leave a figure its field cannot hold; nothing was changed.";
    return result;
  }
  // The split step works on the real set and leaves the editors' set there.
  league::corrections::Shared().EditStatSet = 1;
  record = p;
  result.applied = true;
  return result;
}

}  // namespace halvar::rosters::card
