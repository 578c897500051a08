// The situation stages on the real match-ups of a bundled season: every
// batter of one club against the other club's starter, with the match-up
// inputs worked out as in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/finder/finder.h"
#include "engine/finder/stages.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "support/game_fixture.h"
#include "support/fresh_state.h"

namespace halvar::engine {
namespace {

namespace bl = records::batting_line;

class SituationSeasonTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    ready_ = season_.Installed() && season_.Start(1, 2);
  }

  // Calls `check` for each batter of the visiting club, with his match-up set.
  template <class Check>
  int ForEachBatter(Check check) {
    GameState& g = TheGame();
    int batters = 0;
    for (int place = 1; place <= league::kRosterPlaceCount; ++place) {
      const records::PlayerRecord& p = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)];
      if (p.Get(records::player::Year) == 0 || p.RealBattingTotals().Get(bl::AtBats) == 0) continue;
      g.CurrentBatter = place;
      SetMatchupInputs();
      check(p);
      ++batters;
    }
    return batters;
  }

  static void SetValues(double hits, double doubles, double triples, double homeRuns) {
    FinderState& f = Finder();
    f.HitsPer1000 = hits;
    f.DoublesPer1000 = doubles;
    f.TriplesPer1000 = triples;
    f.HomeRunsPer1000 = homeRuns;
    f.WalksPer1000 = 90;
    f.HitByPitchPer1000 = 6;
    f.StrikeoutsPer1000 = 80;
  }

  testing::SeasonGame season_;
  bool ready_ = false;
};

TEST_F(SituationSeasonTest, SplitBoundsHoldEachRealHitterNearHisLine) {
  if (!ready_) GTEST_SKIP() << "the bundled season is not available";
  int bounded = 0;
  const int batters = ForEachBatter([&](const records::PlayerRecord& batter) {
    const FinderState& f = Finder();
    const bool inUse = f.BatterRealPlateAppearances >= 50.0 * league::League().rules.LeagueRules.Get(
                                                                  records::league_rules::GenericSplit) &&
                       f.BatterRealPlateAppearances > 20;
    SetValues(900, 400, 100, 300);
    ApplySplitLineBounds();
    if (!inUse) return;
    ++bounded;
    const auto line = batter.Batting(TheGame().PitcherHand == 1 ? 1 : 4);
    const double r = line.Get(bl::Hits) / f.BatterSample;
    SCOPED_TRACE(f.BatterName);
    // The era floors of thin records may lift the hits past five times the rate.
    if (batter.RealBattingTotals().Get(bl::AtBats) >= 50) {
      EXPECT_LE(Finder().HitsPer1000, std::min(450.0, 5 * r * 1000) + 1e-9);
    }
    EXPECT_LE(Finder().DoublesPer1000, 150);
    EXPECT_LE(Finder().TriplesPer1000, 100);
    if (line.Get(bl::Triples) == 0) {
      EXPECT_EQ(Finder().TriplesPer1000, 0);
    }
    if (line.Get(bl::HomeRuns) == 0) {
      EXPECT_EQ(Finder().HomeRunsPer1000, 0);
    }
  });
  EXPECT_GT(batters, 9);
  EXPECT_GT(bounded, 0);
}

TEST_F(SituationSeasonTest, NoUsagePenaltyBeforeAnyReplayGameAndFiniteValuesThroughTheStages) {
  if (!ready_) GTEST_SKIP() << "the bundled season is not available";
  auto& rules = league::League().rules.LeagueRules;
  for (int level = 0; level < 40; ++level) {
    rules.Set(records::league_rules::BatPenalties, level, 10);
    rules.Set(records::league_rules::PitchingPenalties, level, 10);
  }
  formulas::SeedRandom(1927);
  for (const engine::FinderCall mode : {engine::FinderCall::ChancesOnly, engine::FinderCall::Play}) {
    Finder().ChancesOnly = mode;
    ForEachBatter([&](const records::PlayerRecord& batter) {
      SetValues(260, 45, 10, 20);
      ApplyUsagePenalties();
      // Usage counts one more than the statistic, so a batter of a few real at
      // bats is over the first level before he bats at all.
      if (batter.Batting(1).Get(bl::AtBats) + batter.Batting(4).Get(bl::AtBats) >= 40) {
        EXPECT_EQ(Finder().BatterUsagePenalized, 0);
      }
      EXPECT_EQ(Finder().PitcherUsagePenalized, 0);
      ApplySplitLineBounds();
      ApplySmallSamplesAndRunning();
      ApplyMomentumAndHomeAdvantage();
      ApplyAlignmentAndRoute();
      ApplyRetaliationPitch();
      const FinderState& f = Finder();
      for (double v : {f.HitsPer1000, f.DoublesPer1000, f.TriplesPer1000, f.HomeRunsPer1000, f.WalksPer1000,
                       f.HitByPitchPer1000, f.StrikeoutsPer1000}) {
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_GE(v, 0);
      }
      EXPECT_LE(f.HitsPer1000, 1000);
    });
  }
}

}  // namespace
}  // namespace halvar::engine
