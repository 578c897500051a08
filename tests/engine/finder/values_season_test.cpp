// The match-up values on a bundled real season: across a club's regulars,
// facing one pitcher, each value follows the batter's rate times the
// pitcher's against his hand (before the park, whose factors differ by hand).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "league/files/team_slots.h"
#include "support/game_fixture.h"

namespace halvar::engine {
namespace {

namespace bl = records::batting_line;

struct Sample {
  double rate;   // the batter's rate times the pitcher's, from the working lines
  double value;  // the value per 1000 the stages give
};

double Correlation(const std::vector<Sample>& s) {
  double mx = 0, my = 0;
  for (const Sample& x : s) {
    mx += x.rate;
    my += x.value;
  }
  mx /= static_cast<double>(s.size());
  my /= static_cast<double>(s.size());
  double sxy = 0, sxx = 0, syy = 0;
  for (const Sample& x : s) {
    sxy += (x.rate - mx) * (x.value - my);
    sxx += (x.rate - mx) * (x.rate - mx);
    syy += (x.value - my) * (x.value - my);
  }
  return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0;
}

TEST(MatchupValuesSeasonTest, RegularsValuesFollowTheirOwnRatesAgainstOnePitcher) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Start(5, 1));
  GameState& g = TheGame();
  FinderState& f = Finder();
  f.ChancesOnly = engine::FinderCall::ChancesOnly;
  std::vector<Sample> walks, strikeouts, homeRuns, hits;
  for (int i = 1; i <= 100; ++i) {
    const records::PlayerRecord& p = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(i)];
    const auto real = p.RealBattingTotals();
    if (real.Get(bl::AtBats) + real.Get(bl::Walks) < 300) continue;
    g.BattingOrder[1][1] = i;
    g.BattingSlot[1] = 1;
    g.CurrentBatter = i;
    SetMatchupInputs();
    ApplyWalkValues();
    ApplyHitAndStrikeoutValues();
    ApplyExtraBaseValues();
    for (double v : {f.HitsPer1000, f.DoublesPer1000, f.TriplesPer1000, f.HomeRunsPer1000, f.WalksPer1000,
                     f.HitByPitchPer1000, f.StrikeoutsPer1000}) {
      ASSERT_TRUE(std::isfinite(v)) << "player " << i;
      ASSERT_GE(v, 0) << "player " << i;
    }
    // The pitcher's line is against this batter's hand: the value follows the
    // product of the two rates.
    const MatchupLine& b = f.BatterWorkingLine;
    const MatchupLine& q = f.PitcherWorkingLine;
    const double pa = b.AtBats + b.Walks + b.HitByPitch;
    const double pitcherPa = q.AtBats + q.Walks + q.HitByPitch;
    walks.push_back({(b.Walks - b.IntentionalWalks) / pa * (q.Walks - q.IntentionalWalks) / pitcherPa, f.WalksPer1000});
    strikeouts.push_back({b.Strikeouts / (b.AtBats + 1) * q.Strikeouts / (q.AtBats + 1), f.StrikeoutsPer1000});
    homeRuns.push_back({b.HomeRuns / b.AtBats * q.HomeRuns / q.AtBats, f.HomeRunsPer1000 / f.AtBatsPer1000});
    hits.push_back({b.Hits / b.AtBats * q.Hits / q.AtBats, f.HitsPer1000 / f.AtBatsPer1000});
  }
  ASSERT_GE(walks.size(), 6u);
  EXPECT_GT(Correlation(walks), 0.95);
  EXPECT_GT(Correlation(strikeouts), 0.95);
  EXPECT_GT(Correlation(homeRuns), 0.95);
  EXPECT_GT(Correlation(hits), 0.95);
}

}  // namespace
}  // namespace halvar::engine
