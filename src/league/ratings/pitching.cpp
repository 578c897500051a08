// Pitcher type, hold and clutch ratings.
#include "league/ratings/pitching.h"

#include <algorithm>

#include "formulas/runs_created.h"
#include "league/files/league_state.h"
#include "league/ratings/frame.h"
#include "platform/basic.h"

namespace halvar::league {

namespace player = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace era = records::era;
using records::EraRecord;
using records::PlayerRecord;
using ratings::EraFor;
using ratings::SeasonOf;
using ratings::Store;

namespace {

constexpr int kReal = records::stat_set::kReal;

void RatePitcherType(PlayerRecord& p) {
  const records::ConstBattingLineView t = p.RealPitchingTotals();
  const int hits = t.Get(bl::Hits);
  const int walks = t.Get(bl::Walks);
  int type = 100;
  // Totals outside these limits are taken as damaged, and the pitcher keeps the standard type 100.
  if (hits >= 0 && hits <= 400 && t.Get(bl::HomeRuns) <= 110 && walks >= 0 && walks <= 400) {
    // Triples are left out here and in the pitcher's own share below, so the two stay comparable.
    // The usable test passed to EraFor keeps both the hits and the share above 0, as both serve as
    // divisors.
    auto extraBaseShare = [](const EraRecord& r) { return (r.Get(era::Doubles) + r.Get(era::HomeRuns)) / r.Get(era::Hits); };
    const EraRecord* row =
        EraFor(SeasonOf(p, ratings::kSeason2000), ratings::kSeason2000.substitute,
               [&](const EraRecord& r) { return r.Get(era::Hits) > 0 && extraBaseShare(r) > 0; });
    // Without a league share to compare with he stays standard.
    if (row) {
      // The added 1 keeps the division valid for a pitcher who allowed no hits. With 50 doubles
      // and homers in 200 hits the share is 50/201 = 0.249; against a league share of 0.269 the
      // ratio is 0.92, type 104.
      const double share = static_cast<double>(t.Get(bl::Doubles) + t.Get(bl::HomeRuns)) / (hits + 1);
      type = ratings::PitcherTypeFromRatio(share / extraBaseShare(*row));
      const int atBats = t.Get(bl::AtBats);
      // The strongest ground-ball type needs 150 at-bats against him, and fewer than 30 give no
      // type but the standard one.
      if (type == 101 && atBats < 150) type = 102;
      if (atBats < 30) type = 100;
    }
  }
  p.Set(player::PitcherType, static_cast<std::uint8_t>(type));
}

void ClearLineAgainst(records::BattingLineView line) {
  for (auto f : {bl::AtBats, bl::Hits, bl::Walks, bl::Strikeouts, bl::RunsBattedIn}) line.Set(f, 0);
  for (auto f : {bl::Doubles, bl::Triples, bl::HomeRuns, bl::SacrificeHits, bl::SacrificeFlies}) line.Set(f, 0);
}

void RateHold(PlayerRecord& p) {
  if (p.Pitching(kReal).Get(pl::Games) == 0) {
    p.Set(player::HoldRating, Store(0, 0, 10));
    return;
  }
  // A hand other than "L" (the loader turns it into "R") holds runners as a right-hander.
  const double base = p.Get(player::Throws) == "L" ? 7 : 4;
  records::BattingLineView vsLeft = p.PitchingAllowed(1);
  records::BattingLineView vsRight = p.PitchingAllowed(4);
  // Written back to the record, not just used here, and done before the sum below so that the sum
  // counts the cut figure.
  if (vsLeft.Get(bl::Walks) > 350) vsLeft.Set(bl::Walks, 350);
  const int strikeoutsAndWalks =
      vsLeft.Get(bl::Strikeouts) + vsLeft.Get(bl::Walks) + vsRight.Get(bl::Strikeouts) + vsRight.Get(bl::Walks);
  const int leftAtBats = vsLeft.Get(bl::AtBats);
  // The strikeout and walk sum was taken before this clearing, but the cleared at-bats and hits
  // make outs 0 below, so the pitcher keeps his hand's base value. With earned runs at 0 the
  // clutch generator later sees no earned run average and rates him 0 before the saves floor.
  if (leftAtBats > 1200 || leftAtBats < 0) {
    ClearLineAgainst(vsLeft);
    ClearLineAgainst(vsRight);
    p.Pitching(kReal).Set(pl::EarnedRuns, 0);
  }
  double hold = base;
  const int outs = vsLeft.Get(bl::AtBats) - vsLeft.Get(bl::Hits) + vsRight.Get(bl::AtBats) - vsRight.Get(bl::Hits);
  if (outs > 0 && strikeoutsAndWalks > 0) {
    const EraRecord* row = EraFor(SeasonOf(p, ratings::kSeason2000), ratings::kSeason2000.substitute,
                                  [](const EraRecord& r) { return r.Get(era::Hits) > 0 && r.Get(era::Hits) < 1000; });
    // Without league rates to compare with he keeps his hand's base value.
    if (row) {
      // Era hits count per 1000 at-bats here, so 1000 less hits is the league's outs; the usable
      // test keeps that divisor above 0.
      const double leagueRate =
          (row->Get(era::Strikeouts) + row->Get(era::Walks)) / (1000 - row->Get(era::Hits));
      // With 300 strikeouts and walks over 600 outs (0.50) against a league 260/740 (0.351), the
      // deduction is 2.97: a right-hander falls from 4 to 1.03, stored as 1, and a left-hander
      // from 7 to 4. A rate below the league's raises the rating instead.
      hold = base - 20 * (static_cast<double>(strikeoutsAndWalks) / outs - leagueRate);
    }
  }
  // Keeps a pitcher who appeared apart from the 0 stored for one without games.
  hold = std::max(hold, 1.0);
  p.Set(player::HoldRating, Store(hold, 0, 10));
}

void RateClutch(PlayerRecord& p) {
  const records::ConstPitchingLineView pitching = p.Pitching(kReal);
  const int outs = pitching.Get(pl::OutsPitched);
  // Three outs make an inning: 70 earned runs over 600 outs are 200 innings and 3.15. Without outs
  // the average is 0, which also means no rating below.
  double earnedRunAverage = outs > 0 ? 9.0 * pitching.Get(pl::EarnedRuns) / (outs / 3.0) : 0;
  // Rated on the average as the pitching line shows it, to two decimals.
  if (earnedRunAverage > 0) earnedRunAverage = platform::MaskedValue(earnedRunAverage, 2);

  double rating = 0;
  if (earnedRunAverage != 0) {
    const double perGame =
        formulas::ClutchRunsAllowedPerGame(formulas::BothHandsOf(p.PitchingAllowed(1), p.PitchingAllowed(4))) / 1.075;
    // An average below the predicted runs gives a ratio above 1: 3.90 predicted against 3.40 real
    // is 1.147, rating 7.
    rating = ratings::ClutchFromRatio(perGame / earnedRunAverage);
  }
  const std::uint8_t stored = Store(rating, 0, 10);
  p.Set(player::ClutchPitching, static_cast<std::uint8_t>(ratings::SavesFloor(stored, pitching.Get(pl::Saves))));
}

}  // namespace

namespace ratings {

// Each half is tested from its extreme inwards, so the first match is the right band. Ratios from
// 0.95 to 1.05, both ends included, reach the final 100.
int PitcherTypeFromRatio(double r) {
  if (r > 1.5) return 108;
  if (r > 1.35) return 107;
  if (r > 1.2) return 106;
  if (r > 1.05) return 105;
  if (r < 0.5) return 101;
  if (r < 0.65) return 102;
  if (r < 0.8) return 103;
  if (r < 0.95) return 104;
  return 100;
}

// Only the top step excludes its bound: exactly 1.25 gives 9, while the other steps include
// theirs.
int ClutchFromRatio(double q) {
  if (q > 1.25) return 10;
  if (q >= 1.2) return 9;
  if (q >= 1.15) return 8;
  if (q >= 1.1) return 7;
  if (q >= 1.05) return 6;
  if (q >= 0.95) return 5;
  if (q >= 0.9) return 4;
  if (q >= 0.85) return 3;
  if (q >= 0.8) return 2;
  if (q >= 0.01) return 1;
  return 0;
}

int SavesFloor(int rating, int saves) {
  if (rating >= 7) return rating;
  if (saves > 40) return 7;
  if (saves > 30) return 6;
  if (saves > 20) return 5;
  return rating;
}

}  // namespace ratings

void GenerateDefaultPitcherRatings() { ratings::ForEachTableEntry(RatePitcherType); }
void GenerateDefaultPitcherHoldRatings() { ratings::ForEachTableEntry(RateHold); }

void GenerateDefaultClutchPitchingRatings() { ratings::ForEachTableEntry(RateClutch); }

}  // namespace halvar::league
