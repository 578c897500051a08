// The result finder's frame: its modes, the replay-challenge window, quiet
// errors of a head-to-head chances call, and calls that must not decide a play.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/finder.h"
#include "engine/finder_setup.h"
#include "engine/game_state.h"
#include "engine/random.h"
#include "support/game_fixture.h"

namespace halvar::engine {
namespace {

// The 1927 American League: the Yankees (5) bat against Boston (1) at home.
class FinderFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The finder state and the queued random values are shared by the whole test program, so
    // leftovers from an earlier test are cleared before the season starts.
    ClearFinderState();
    ClearQueuedRandomValues();
    // A fatal assertion in SetUp makes GoogleTest skip the test body, so no test runs against a
    // season that failed to install or start.
    ASSERT_TRUE(season_.Installed());
    ASSERT_TRUE(season_.Start(5, 1));
    TheGame().ScreenlessPlay = 1;
    TheGame().PitchByPitchMode = 0;
  }
  void TearDown() override {
    // ChancesCall puts the "N" back only when FindResult returns. If it throws, the mode is still
    // "Y" here and would leak into the next test.
    Finder().ChancesOnly = "N";
    ClearQueuedRandomValues();
  }
  static void ChancesCall() {
    Finder().ChancesOnly = "Y";
    FindResult();
    Finder().ChancesOnly = "N";
  }
  halvar::testing::SeasonGame season_;
};

TEST_F(FinderFrameTest, ChancesOnlyLeavesThePlayAlone) {
  GameState& g = TheGame();
  g.ResultCode = "GB";
  Finder().PlayRoll = 7;
  g.PlayLogCount = 3;
  g.InitialResultCode = "S";
  g.StealOn = "N";
  // Joining the four calls into one string lets a single comparison show that none of them
  // changed.
  const std::string calls = g.StealOn + g.HitAndRunOn + g.SacrificeBuntOn + g.IntentionalWalkOn;
  ChancesCall();
  EXPECT_EQ(g.ResultCode, "GB");
  EXPECT_EQ(Finder().PlayRoll, 7);
  EXPECT_EQ(g.PlayLogCount, 3);
  EXPECT_EQ(g.StealOn + g.HitAndRunOn + g.SacrificeBuntOn + g.IntentionalWalkOn, calls);
  // This field is the exception: the "S" set above is cleared even by a chances call.
  EXPECT_EQ(g.InitialResultCode, "");
  EXPECT_GT(Finder().HitsPer1000, 0);
  EXPECT_GT(Finder().WalksPer1000, 0);
  EXPECT_FALSE(Finder().BatterName.empty());
  EXPECT_EQ(Finder().BatterYear, 1927);
}

TEST_F(FinderFrameTest, ChancesOnlyWithABuntCalledEndsAtTheChancesExit) {
  GameState& g = TheGame();
  g.SacrificeBuntOn = "Y";
  g.ResultCode = "BALL";
  g.PlayLogCount = 2;
  ChancesCall();
  EXPECT_EQ(g.ResultCode, "BALL");
  EXPECT_EQ(g.PlayLogCount, 2);
  EXPECT_GT(Finder().HitsPer1000, 0);
}

TEST_F(FinderFrameTest, ReplayChallengeWindowChangesNothing) {
  GameState& g = TheGame();
  FinderState& f = Finder();
  f.ReplayChallengeWindowVisible = true;
  g.BasesBeforePlay = "kept";
  g.ResultCode = "FO";
  // A real rate cannot be negative, so finding -1 afterwards shows that no chances were worked
  // out.
  f.HitsPer1000 = -1;
  for (const char* mode : {"Y", "N"}) {
    f.ChancesOnly = mode;
    FindResult();
    EXPECT_EQ(g.BasesBeforePlay, "kept") << mode;
    EXPECT_EQ(g.ResultCode, "FO") << mode;
    EXPECT_EQ(f.HitsPer1000, -1) << mode;
  }
}

TEST_F(FinderFrameTest, ErrorsOfAHeadToHeadChancesCallEndQuietly) {
  GameState& g = TheGame();
  g.BattingOrder[1][1] = 5000;  // no such player: the first read of him fails
  EXPECT_THROW(ChancesCall(), std::out_of_range);
  // The bad batter is still in place; only LocalSide differs, and now the same error is kept in
  // QuietError instead of reaching the caller.
  g.LocalSide = 1;
  EXPECT_NO_THROW(ChancesCall());
  EXPECT_FALSE(Finder().QuietError.empty());
}

TEST_F(FinderFrameTest, NoBatterOrPitcherDecidesNothing) {
  GameState& g = TheGame();
  // Side 2 is in the field while side 1 bats, so this empties the slot the current pitcher is read
  // from.
  g.FieldersByPosition[2][1] = 0;
  g.ResultCode = "K";
  Finder().HitsPer1000 = -1;
  ChancesCall();
  EXPECT_EQ(g.ResultCode, "K");
  EXPECT_EQ(Finder().HitsPer1000, -1);
}

TEST_F(FinderFrameTest, ChancesFollowTheHandsOfTheMatchup) {
  ChancesCall();
  EXPECT_EQ(TheGame().CurrentBatter, TheGame().BattingOrder[1][1]);
  EXPECT_EQ(TheGame().CurrentPitcher, TheGame().FieldersByPosition[2][1]);
  // One character for each of the two players' hands.
  EXPECT_EQ(Finder().MatchupHands.size(), 2u);
  EXPECT_EQ(Finder().GameEraYear, 0);
  EXPECT_EQ(Finder().GameEraLeague, 1);
}

}  // namespace
}  // namespace halvar::engine
