// Match-ups of the bundled 1927 American League drawn many times with a seed:
// the shares of walks, strikeouts, hits and home runs follow the chance grid
// and the players' real rates.
#include <gtest/gtest.h>


#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "devtools/finder_commands.h"
#include "engine/finder/setup.h"
#include "engine/finder/finder.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/player_record.h"
#include "support/game_fixture.h"
#include "support/fresh_state.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

namespace bl = records::batting_line;

struct Shares {
  double walks = 0, strikeouts = 0, hits = 0, homeRuns = 0;
  double hitsOrClosePlays = 0;  // a close play at first is carved out of the hits
  int plateAppearances = 0;
};

// Result code -> count over `draws` draws of the set-up match-up.
std::map<ResultCode, int> DrawMatchup(int draws) {
  std::map<ResultCode, int> counts;
  devtools::MatchupDraws session;
  for (int i = 0; i < draws; ++i) ++counts[session.Draw()];
  session.Restore();
  return counts;
}

// Shares of the plate appearances that ended; a foul, a delay or a pitch
// mishap in plate-appearance play leaves the batter up and is not counted.
Shares SharesOf(const std::map<ResultCode, int>& counts) {
  Shares s;
  int walks = 0, strikeouts = 0, hits = 0, homeRuns = 0, closePlays = 0;
  for (const auto& [code, n] : counts) {
    if (codes::IsOneOf(code, {Foul, Ball, Strike, Time, MiscDelay, RainDelay, WildPitch, PassedBall, Balk,
                              BallWildPitch, BallPassedBall, CatcherDinged, Pickoff, CatcherPickoff, Hidden,
                              HiddenFailed, Steal, None}))
      continue;
    s.plateAppearances += n;
    if (code == Walk) walks += n;
    if (codes::IsOneOf(code, {Strikeout, StrikeoutReached, StrikeoutReachedSecond})) strikeouts += n;
    if (codes::IsOneOf(code, {Single, Double, Triple, HomeRun})) hits += n;
    if (code == HomeRun) homeRuns += n;
    if (code == BangBang) closePlays += n;
  }
  const double pa = s.plateAppearances > 0 ? s.plateAppearances : 1;
  s.walks = walks / pa;
  s.strikeouts = strikeouts / pa;
  s.hits = hits / pa;
  s.homeRuns = homeRuns / pa;
  s.hitsOrClosePlays = (hits + closePlays) / pa;
  return s;
}

// What the value formulas imply for one outcome: the batter's rate against
// this hand times the pitcher's against this batter's hand, over the season's.
double Implied(double batter, double batterPa, double pitcher, double pitcherPa, double norm, double normPa) {
  return (batter / batterPa) * (pitcher / pitcherPa) / (norm / normPa);
}

class FinderSharesTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    ASSERT_TRUE(season_.LoadClub(1, 5));
    ASSERT_TRUE(season_.LoadClub(2, 1));
  }

  // Draws `n` plate appearances of the Yankee `batter` against the Boston
  // pitcher `pitcher` (roster indexes); the chance grid stays in `grid_`.
  Shares Draw(int batter, int pitcher, int n) {
    devtools::MatchupRequest r;
    r.battingTeam = 5;
    r.batter = std::to_string(batter);
    r.pitchingTeam = 1;
    r.pitcher = std::to_string(pitcher);
    formulas::SeedRandom(1927);
    EXPECT_EQ(devtools::SetUpMatchup(r), "");
    devtools::ComputeChances();
    grid_ = Finder();
    return SharesOf(DrawMatchup(n));
  }

  // Roster index in `slot` with the highest `score` among players passing `use`.
  template <class Use, class Score>
  static int Best(int slot, Use use, Score score) {
    int best = 0;
    double top = -1e9;
    for (int i = 1; i <= league::kRosterPlaceCount; ++i) {
      const auto& p = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(i)];
      if (!use(p)) continue;
      if (const double v = score(p); v > top) top = v, best = i;
    }
    return best;
  }

  static double HomeRunRate(const records::PlayerRecord& p) {
    const auto t = p.RealBattingTotals();
    return t.Get(bl::HomeRuns) / (t.Get(bl::AtBats) + t.Get(bl::Walks) + 1.0);
  }

  // Checks the shares against the grid and against the working lines' rates.
  void CheckShares(const Shares& s, const char* who) {
    SCOPED_TRACE(who);
    const FinderCore& f = grid_;
    const int n = s.plateAppearances;
    ASSERT_GT(n, 1000);
    // The roll follows the grid: four standard errors and a tenth of the
    // value for the real-play adjustments.
    const auto nearGrid = [n](double share, double per1000, const char* what) {
      const double p = per1000 / 1000;
      EXPECT_NEAR(share, p, 4 * std::sqrt(p * (1 - p) / n) + 0.1 * p + 0.005) << what;
    };
    nearGrid(s.walks, f.WalksPer1000, "walks");
    nearGrid(s.strikeouts, f.StrikeoutsPer1000, "strikeouts");
    nearGrid(s.hitsOrClosePlays, f.HitsPer1000, "hits");
    nearGrid(s.homeRuns, f.HomeRunsPer1000, "home runs");

    // The grid follows the players' real rates as the formulas combine them.
    const MatchupLine& b = f.BatterWorkingLine;
    const MatchupLine& p = f.PitcherWorkingLine;
    const double bpa = b.AtBats + b.Walks + b.HitByPitch;
    const double ppa = p.AtBats + p.Walks + p.HitByPitch;
    const auto& row = MatchupEraRow(f.BatterYear, f.BatterLeague);
    namespace era = records::era;
    const double npa = 1000 + row.Get(era::Walks);
    const auto nearImplied = [](double share, double implied, const char* what) {
      EXPECT_GE(share, 0.55 * implied - 0.005) << what << " implied " << implied;
      EXPECT_LE(share, 1.6 * implied + 0.005) << what << " implied " << implied;
    };
    nearImplied(s.walks, Implied(b.Walks, bpa, p.Walks, ppa, row.Get(era::Walks), npa), "walks");
    nearImplied(s.strikeouts, Implied(b.Strikeouts, bpa, p.Strikeouts, ppa, row.Get(era::Strikeouts), npa), "strikeouts");
    nearImplied(s.hitsOrClosePlays, Implied(b.Hits, bpa, p.Hits, ppa, row.Get(era::Hits), npa), "hits");
    if (p.HomeRuns > 0)
      nearImplied(s.homeRuns, Implied(b.HomeRuns, bpa, p.HomeRuns, ppa, row.Get(era::HomeRuns), npa), "home runs");
  }

  halvar::testing::SeasonGame season_;
  FinderCore grid_;
};

TEST_F(FinderSharesTest, SharesFollowTheGridAndTheRealRates) {
  const auto regular = [](const records::PlayerRecord& p) { return p.RealBattingTotals().Get(bl::AtBats) >= 300; };
  const int slugger = Best(1, regular, HomeRunRate);
  const int slapHitter = Best(1, regular, [](const records::PlayerRecord& p) { return -HomeRunRate(p); });
  // Boston's busiest pitcher, so his lines are no small sample.
  const int pitcher = Best(2, [](const records::PlayerRecord&) { return true; },
                           [](const records::PlayerRecord& p) { return double(p.Pitching(1).Get(records::pitching_line::OutsPitched)); });
  ASSERT_GT(slugger, 0);
  ASSERT_GT(pitcher, 0);
  ASSERT_NE(slugger, slapHitter);

  constexpr int kDraws = 6000;
  const Shares big = Draw(slugger, pitcher, kDraws);
  CheckShares(big, "slugger");
  const Shares small = Draw(slapHitter, pitcher, kDraws);
  CheckShares(small, "slap hitter");
  EXPECT_GT(big.homeRuns, 2 * small.homeRuns + 0.01);
}

TEST_F(FinderSharesTest, SeededDrawsRepeat) {
  const Shares a = Draw(1, 1, 300);
  const Shares b = Draw(1, 1, 300);
  EXPECT_EQ(a.plateAppearances, b.plateAppearances);
  EXPECT_DOUBLE_EQ(a.hits, b.hits);
  EXPECT_DOUBLE_EQ(a.walks, b.walks);
}

// Other match-ups set up in between (other clubs, then the same clubs with
// another batter and situation) leave nothing behind that a seeded repeat of
// the first could read.
TEST_F(FinderSharesTest, ASeededMatchUpRepeatsAfterOtherSetUps) {
  const auto draws = [](int battingTeam, int pitchingTeam, const char* batter, const char* bases, int inning) {
    devtools::MatchupRequest r;
    r.battingTeam = battingTeam;
    r.batter = batter;
    r.pitchingTeam = pitchingTeam;
    r.pitcher = "1";
    r.bases = bases;
    r.inning = inning;
    formulas::SeedRandom(1927);
    EXPECT_EQ(devtools::SetUpMatchup(r), "");
    devtools::ComputeChances();
    const double hits = Finder().HitsPer1000;
    // The chance grid's hits beside the draws, x100.
    return std::make_pair(DrawMatchup(300), std::lround(hits * 100));
  };
  const auto first = draws(5, 1, "1", "", 1);
  draws(3, 7, "1", "2", 11);
  draws(5, 1, "2", "13", 8);
  EXPECT_EQ(draws(5, 1, "1", "", 1), first);
}

}  // namespace
}  // namespace halvar::engine
