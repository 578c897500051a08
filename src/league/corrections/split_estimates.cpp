// Left/right split estimates from season totals and hands.
#include "league/corrections/split_estimates.h"

#include <cmath>
#include <string>

#include "league/corrections/corrections.h"
#include "league/files/program_files.h"
#include "platform/basic.h"
#include "records/stat_lines.h"

namespace halvar::league {

namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace bx = records::batting_extras;
using records::BattingLineView;
using records::PlayerRecord;
using corrections::Fit;

// One statistic: left = Down(total x share), right = the rest. Both lines are
// written together, so a total that cannot be split leaves both as they were.
template <class T>
void SplitInto(BattingLineView vsLeft, BattingLineView vsRight, records::LineAt<records::BattingLine, T> field,
               long long total, double share) {
  const double down = std::floor(static_cast<double>(total) * share);
  if (!(down >= -2147483648.0 && down <= 2147483647.0)) throw platform::OverflowError("Overflow");
  const T left = Fit<T>(static_cast<long long>(down));
  const T right = Fit<T>(total - left);
  vsLeft.Set(field, left);
  vsRight.Set(field, right);
}

// The batting split re-splits what the two lines hold between them; the sum is
// formed in the field's own width.
template <class T>
void Resplit(BattingLineView vsLeft, BattingLineView vsRight, records::LineAt<records::BattingLine, T> field,
             double share) {
  const T total = Fit<T>(static_cast<long long>(vsLeft.Get(field)) + vsRight.Get(field));
  SplitInto(vsLeft, vsRight, field, total, share);
}

// Runs the estimate's steps: the roster entry lets the first failure through;
// the table entry passes over a failing step, and counts a failing test as met.
struct Steps {
  bool ignoreErrors = false;

  template <class F>
  void Do(F step) const {
    if (!ignoreErrors) return step();
    try {
      step();
    } catch (const platform::OverflowError&) {
    }
  }
  template <class F>
  bool Test(F test) const {
    if (!ignoreErrors) return test();
    try {
      return test();
    } catch (const platform::OverflowError&) {
      return true;
    }
  }
};

std::int16_t Sum16(long long a, long long b) { return Fit<std::int16_t>(a + b); }

void SplitBatting(PlayerRecord& p, const splits::Shares& s) {
  BattingLineView l = p.Batting(1), r = p.Batting(4);
  Resplit(l, r, bl::AtBats, s.atBats);
  Resplit(l, r, bl::Hits, s.hits);
  Resplit(l, r, bl::Doubles, s.hits);
  Resplit(l, r, bl::Triples, s.hits);
  Resplit(l, r, bl::HomeRuns, s.hits);
  Resplit(l, r, bl::RunsBattedIn, s.hits);
  Resplit(l, r, bl::Walks, s.hits);
  Resplit(l, r, bl::Strikeouts, s.atBats);
  Resplit(l, r, bl::SacrificeHits, s.atBats);
  Resplit(l, r, bl::SacrificeFlies, s.atBats);
  Resplit(l, r, bl::HitByPitch, s.atBats);
  Resplit(l, r, bl::IntentionalWalks, s.atBats);
}

// Batters faced where they cannot be right, then the at-bats-against total.
void FillAtBatsAgainst(PlayerRecord& p, const Steps& steps, bool checkSplitLines) {
  records::PitchingLineView line = p.Pitching(1);
  BattingLineView totals = p.RealPitchingTotals();
  const int outs = line.Get(pl::OutsPitched);
  const int h = totals.Get(bl::Hits), bb = totals.Get(bl::Walks);
  const int hbp = totals.Get(bl::HitByPitch), sh = totals.Get(bl::SacrificeHits), sf = totals.Get(bl::SacrificeFlies);

  const bool notCredible = steps.Test([&] {
    const int bf = line.Get(pl::BattersFaced);
    // Every operand is worked out, as the joined condition reads them all.
    const bool belowOnBase = bf < Sum16(h, bb);
    const bool belowOuts = bf < Sum16(outs, h);
    bool splitLinesWrong = false;
    if (checkSplitLines) {
      const bool leftWrong = p.PitchingAllowed(1).Get(bl::AtBats) < p.PitchingAllowed(1).Get(bl::Hits);
      const bool rightWrong = p.PitchingAllowed(4).Get(bl::AtBats) < p.PitchingAllowed(4).Get(bl::Hits);
      splitLinesWrong = leftWrong || rightWrong;
    }
    return belowOnBase || (outs > 50 && belowOuts) || splitLinesWrong;
  });

  double estimate = outs / 3.0 * 2.77 + h;
  if (notCredible) {
    steps.Do([&] {
      estimate = outs / 3.0 * 2.7 + h + bb + hbp + sh + sf;
      line.Set(pl::BattersFaced, platform::ToInteger(estimate));
    });
  }
  const int bf = line.Get(pl::BattersFaced);
  if (bf > 0) {
    steps.Do([&] {
      std::int16_t e = Sum16(bf, -sh);
      e = Sum16(e, -sf);
      e = Sum16(e, -hbp);
      e = Sum16(e, -bb);
      estimate = e;
    });
  }
  steps.Do([&] { totals.Set(bl::AtBats, platform::ToInteger(estimate)); });
}

// The eleven statistics against him, from his totals; intentional walks stay.
void SplitPitching(PlayerRecord& p, const splits::Shares& s, const Steps& steps) {
  BattingLineView l = p.PitchingAllowed(1), r = p.PitchingAllowed(4);
  records::ConstBattingLineView t = p.RealPitchingTotals();
  auto split = [&](auto field, double share) { steps.Do([&] { SplitInto(l, r, field, t.Get(field), share); }); };
  split(bl::AtBats, s.atBats);
  split(bl::Hits, s.hits);
  split(bl::Doubles, s.hits);
  split(bl::Triples, s.hits);
  split(bl::HomeRuns, s.hits);
  split(bl::RunsBattedIn, s.hits);
  split(bl::Walks, s.hits);
  split(bl::Strikeouts, s.atBats);
  split(bl::SacrificeHits, s.atBats);
  split(bl::SacrificeFlies, s.atBats);
  split(bl::HitByPitch, s.atBats);
}

}  // namespace

namespace splits {

Shares BattingShares(const PlayerRecord& p) {
  const std::string bats = p.Get(player::Bats);
  Shares s;
  if (bats == "L") {
    s.atBats = 0.26 - 0.02;
    s.hits = s.atBats - 0.013;
  } else if (bats == "R") {
    s.atBats = 0.31;
    s.hits = s.atBats + 0.013;
  } else {
    s.atBats = 0.26;
    s.hits = 0.26 + 0.004;
    return s;
  }
  const int games = p.BattingExtra(1).Get(bx::Games);
  const int perGameBase = Sum16(games, 1);
  if (perGameBase == 0) throw platform::OverflowError("Division by zero");
  const double ratio = static_cast<double>(p.RealBattingTotals().Get(bl::AtBats)) / perGameBase;
  const bool left = bats == "L";
  if (ratio >= 3.5) {
    s.atBats += 0.005;
    s.hits += 0.005;
  } else if (ratio >= 3.0) {
  } else if (ratio >= 2.0) {
    s.atBats += left ? -0.01 : 0.01;
    s.hits += left ? -0.015 : 0.015;
  } else {
    s.atBats += left ? -0.02 : 0.02;
    s.hits += left ? -0.025 : 0.025;
  }
  return s;
}

Shares RosterPitchingShares(const PlayerRecord& p, double battingHits) {
  const std::string throws = p.Get(player::Throws);
  Shares s{0.3, battingHits};
  if (throws == "L") {
    s.atBats = 0.3 - 0.02;
    s.hits = s.atBats - 0.025;
  } else if (throws == "R") {
    s.atBats = 0.3 + 0.15;
    s.hits = s.atBats + 0.01;
  }
  return s;
}

Shares DatabasePitchingShares(const PlayerRecord& p) {
  const std::string throws = p.Get(player::Throws);
  const int yearsBefore = 2003 - p.Get(player::Year);
  const double base = yearsBefore * 0.0005 + 0.33;
  // Any other letter: the hits share stays 0, every hit-type count to the right side.
  Shares s{base, 0};
  if (throws == "L") {
    s.atBats = base - 0.02;
    s.hits = s.atBats - 0.025;
  } else if (throws == "R") {
    s.atBats = base + 0.01;
    s.hits = s.atBats + 0.01;
  }
  return s;
}

void EstimateRosterSplits(PlayerRecord& p) {
  const Steps steps{false};
  const Shares batting = BattingShares(p);
  SplitBatting(p, batting);
  FillAtBatsAgainst(p, steps, true);
  SplitPitching(p, RosterPitchingShares(p, batting.hits), steps);
}

void EstimateDatabaseSplits(PlayerRecord& p) {
  const Steps steps{true};
  FillAtBatsAgainst(p, steps, false);
  SplitPitching(p, DatabasePitchingShares(p), steps);
  records::PitchingLineView line = p.Pitching(1);
  const int runs = line.Get(pl::RunsAllowed);
  if (runs >= 3 && line.Get(pl::EarnedRuns) == 0)
    steps.Do([&] { line.Set(pl::EarnedRuns, Fit<std::int16_t>(static_cast<long long>(std::floor(runs * 0.95)))); });
}

}  // namespace splits

void EstimatePlayerSplits(PlayerRecord& p) {
  // The statistic editors' set is left as the person chose it.
  try {
    splits::EstimateRosterSplits(p);
  } catch (const platform::OverflowError&) {
    // The lines already re-split stay so; each statistic's pair still adds up to its total.
    ReportFileProblem("The left/right split lines of " + corrections::SpacedExact(p) +
                      " could not all be estimated: a value does not fit its field. The lines not yet "
                      "estimated are left as they were.");
  }
}

void EstimateDatabasePlayerSplits(PlayerRecord& p) {
  corrections::Shared().EditStatSet = 1;
  splits::EstimateDatabaseSplits(p);
}

}  // namespace halvar::league
