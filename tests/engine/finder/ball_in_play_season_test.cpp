// The ball-in-play stages over a bundled real season: the 1927 Yankees bat
// against Boston's fielders, and the kinds, fielders and errors come out in
// believable shares.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "engine/finder/ball_in_play.h"
#include "engine/finder/stages.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "records/player_record.h"
#include "support/game_fixture.h"
#include "support/fresh_state.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

class BallInPlaySeasonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    ASSERT_TRUE(season_.Start(5, 1));
    formulas::SeedRandom(1927);
    FinderCore& core = ball_in_play::Core();
    core.HitsPer1000 = 260;
    core.HomeRunsPer1000 = 20;
  }

  // Each batter of the visitors' lineup in turn, with his hand and season.
  static void NextBatter(int i) {
    GameState& g = TheGame();
    g.BattingSlot[1] = i % 9 + 1;
    g.CurrentBatter = g.BattingOrder[1][static_cast<std::size_t>(g.BattingSlot[1])];
    const records::PlayerRecord& b = ball_in_play::Batter();
    const std::string bats = b.Get(records::player::Bats);
    g.BatterHand = bats == "L" ? 1 : 2;
    ball_in_play::Core().BatterYear = b.Get(records::player::Year);
    ball_in_play::Core().BatterLeague = b.Get(records::player::League);
  }

  halvar::testing::SeasonGame season_;
};

TEST_F(BallInPlaySeasonTest, KindsFieldersAndErrorsFollowBelievableShares) {
  GameState& g = TheGame();
  constexpr int kPlays = 6000;
  std::map<ResultCode, int> kinds;
  std::array<int, 10> fielders{};
  int errors = 0, grounders = 0;
  for (int i = 0; i < kPlays; ++i) {
    NextBatter(i);
    g.ResultCode = GroundBall;
    SetBallInPlayType();
    ++kinds[g.ResultCode];
    SetBattedBallFlight();
    const int f = ball_in_play::BallFielder();
    ASSERT_GE(f, 1);
    ASSERT_LE(f, 9);
    ++fielders[static_cast<std::size_t>(f)];
    if (g.ResultCode == GroundBall) {
      ++grounders;
      DecideFieldingError();
      if (g.ResultCode == GroundBallError) ++errors;
    }
  }
  // A large share of the balls is on the ground, and a large share in the air:
  // the share follows the lineup the computer manager picks (a fly-ball club
  // with these hitters), so the bound leaves room below two in five.
  const double groundShare = kinds[GroundBall] / static_cast<double>(kPlays);
  EXPECT_GT(groundShare, 0.35);
  EXPECT_LT(groundShare, 0.85);
  EXPECT_GT(kinds[FlyOut], kinds[LineOut]);
  EXPECT_GT(kinds[LineOut], 0);
  EXPECT_GT(kinds[PopOut], 0);
  for (int p = 1; p <= 9; ++p) EXPECT_GT(fielders[static_cast<std::size_t>(p)], 0) << "position " << p;
  EXPECT_GT(fielders[6], fielders[1]);  // the shortstop sees more than the pitcher
  // A 1927 infield with stand-ins off their positions: a few grounders in a
  // hundred are misplayed, not one in five (an unrated fielder would be).
  const double errorShare = errors / static_cast<double>(grounders);
  EXPECT_GT(errorShare, 0.01) << errors << " of " << grounders;
  EXPECT_LT(errorShare, 0.12) << errors << " of " << grounders;
}

}  // namespace
}  // namespace halvar::engine
