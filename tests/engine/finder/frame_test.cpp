// The result finder's frame: its modes, the replay-challenge window, quiet
// errors of a head-to-head chances call, and calls that must not decide a play.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "engine/finder/finder.h"
#include "engine/finder/forced_text.h"
#include "engine/finder/setup.h"
#include "engine/finder/stages.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "records/league_rules_record.h"
#include "support/game_fixture.h"
#include "support/fresh_state.h"
#include "support/calls.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

// The 1927 American League: the Yankees (5) bat against Boston (1) at home.
class FinderFrameTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    ASSERT_TRUE(season_.Start(5, 1));
    TheGame().ScreenlessPlay = 1;
    TheGame().PitchByPitchMode = 0;
  }
  void TearDown() override {
    Finder().ChancesOnly = engine::FinderCall::Play;
  }
  static void ChancesCall() {
    Finder().ChancesOnly = engine::FinderCall::ChancesOnly;
    FindResult();
    Finder().ChancesOnly = engine::FinderCall::Play;
  }
  halvar::testing::SeasonGame season_;
};

TEST_F(FinderFrameTest, ChancesOnlyLeavesThePlayAlone) {
  GameState& g = TheGame();
  g.ResultCode = GroundBall;
  Finder().PlayRoll = 7;
  g.PlayLogCount = 3;
  g.InitialResultCode = Single;
  g.StealOn = engine::CallState::Off;
  const auto callsOf = [](const GameState& s) {
    return std::array{s.StealOn, s.HitAndRunOn, s.SacrificeBuntOn, s.IntentionalWalkOn};
  };
  const auto calls = callsOf(g);
  ChancesCall();
  EXPECT_EQ(g.ResultCode, GroundBall);
  EXPECT_EQ(Finder().PlayRoll, 7);
  EXPECT_EQ(g.PlayLogCount, 3);
  EXPECT_EQ(callsOf(g), calls);
  EXPECT_EQ(g.InitialResultCode, None);
  EXPECT_GT(Finder().HitsPer1000, 0);
  EXPECT_GT(Finder().WalksPer1000, 0);
  EXPECT_FALSE(Finder().BatterName.empty());
  EXPECT_EQ(Finder().BatterYear, 1927);
}

TEST_F(FinderFrameTest, ChancesOnlyWithABuntCalledEndsAtTheChancesExit) {
  GameState& g = TheGame();
  g.SacrificeBuntOn = engine::CallState::On;
  g.ResultCode = Ball;
  g.PlayLogCount = 2;
  ChancesCall();
  EXPECT_EQ(g.ResultCode, Ball);
  EXPECT_EQ(g.PlayLogCount, 2);
  EXPECT_GT(Finder().HitsPer1000, 0);
}

TEST_F(FinderFrameTest, ReplayChallengeWindowChangesNothing) {
  GameState& g = TheGame();
  FinderState& f = Finder();
  f.ReplayChallengeWindowVisible = true;
  g.BasesBeforePlay = "kept";
  g.ResultCode = FlyOut;
  f.HitsPer1000 = -1;
  for (const FinderCall mode : {FinderCall::ChancesOnly, FinderCall::Play}) {
    f.ChancesOnly = mode;
    FindResult();
    EXPECT_EQ(g.BasesBeforePlay, "kept") << static_cast<int>(mode);
    EXPECT_EQ(g.ResultCode, FlyOut) << static_cast<int>(mode);
    EXPECT_EQ(f.HitsPer1000, -1) << static_cast<int>(mode);
  }
}

TEST_F(FinderFrameTest, ErrorsOfAHeadToHeadChancesCallEndQuietly) {
  GameState& g = TheGame();
  g.BattingOrder[1][1] = 5000;  // no such player: the first read of him fails
  EXPECT_THROW(ChancesCall(), std::out_of_range);
  g.LocalSide = 1;
  EXPECT_NO_THROW(ChancesCall());
  EXPECT_FALSE(Finder().QuietError.empty());
}

TEST_F(FinderFrameTest, NoBatterOrPitcherDecidesNothing) {
  GameState& g = TheGame();
  g.FieldersByPosition[2][1] = 0;
  g.ResultCode = Strikeout;
  Finder().HitsPer1000 = -1;
  ChancesCall();
  EXPECT_EQ(g.ResultCode, Strikeout);
  EXPECT_EQ(Finder().HitsPer1000, -1);
}

// The season offence level the opening page draws into a league's rules moves
// the hits and walks of every match-up, once the league has it on.
TEST_F(FinderFrameTest, TheLeaguesOffenceLevelMovesHitsAndWalks) {
  auto& rules = league::League().rules.LeagueRules;
  const auto chancesAt = [&](int on, int level) {
    rules.Set(records::league_rules::UserCreatedLeague, on);
    rules.Set(records::league_rules::UserLeagueOffenseLevel, level);
    ChancesCall();
    return std::array{Finder().HitsPer1000, Finder().WalksPer1000};
  };
  const auto none = chancesAt(0, 0);
  EXPECT_EQ(chancesAt(0, 5), none);  // a level drawn but not on
  EXPECT_EQ(chancesAt(1, 3), none);  // the middle level is the league's own
  const auto high = chancesAt(1, 5);
  const auto low = chancesAt(1, 1);
  EXPECT_GT(high[0], none[0] + 5);
  EXPECT_GT(high[1], none[1] + 3);
  EXPECT_LT(low[0], none[0] - 5);
  EXPECT_LT(low[1], none[1] - 3);
}

TEST_F(FinderFrameTest, ChancesFollowTheHandsOfTheMatchup) {
  ChancesCall();
  EXPECT_EQ(TheGame().CurrentBatter, TheGame().BattingOrder[1][1]);
  EXPECT_EQ(TheGame().CurrentPitcher, TheGame().FieldersByPosition[2][1]);
  EXPECT_EQ(Finder().MatchupHands.size(), 2u);
  EXPECT_EQ(Finder().GameEraYear, 0);
  EXPECT_EQ(Finder().GameEraLeague, 1);
}

TEST_F(FinderFrameTest, PitchByPitchChancesLeaveAnUndecidedPitch) {
  GameState& g = TheGame();
  ChancesCall();
  const FinderCore atBat = Finder();
  g.PitchByPitchMode = 1;
  g.ResultCode = GroundBall;
  ChancesCall();
  const FinderCore& f = Finder();
  const ResultCode code = g.ResultCode;
  EXPECT_TRUE(code == Ball || code == Strike || code == Foul || code == Strikeout || code == Walk) << code;
  // The balls in play are scaled by the deciding-pitch chance, walks and
  // strikeouts are not (the pitch mode bends a few values on its own, hence
  // the margin).
  const double c = f.DecidingPitchChance;
  ASSERT_GT(c, 0);
  ASSERT_LT(c, 0.8);
  EXPECT_NEAR(f.HitsPer1000 / atBat.HitsPer1000, c, 0.05 * c);
  EXPECT_NEAR(f.HomeRunsPer1000 / atBat.HomeRunsPer1000, c, 0.05 * c);
  EXPECT_NEAR(f.DoublesPer1000 / atBat.DoublesPer1000, c, 0.05 * c);
  EXPECT_NEAR(f.WalksPer1000 / atBat.WalksPer1000, 1, 0.05);
  EXPECT_NEAR(f.StrikeoutsPer1000 / atBat.StrikeoutsPer1000, 1, 0.05);
}

TEST_F(FinderFrameTest, RealPlayDecidesAndLogs) {
  GameState& g = TheGame();
  g.ResultCode = None;
  const int log = g.PlayLogCount;
  Finder().ChancesOnly = engine::FinderCall::Play;
  FindResult();
  EXPECT_FALSE(g.ResultCode == None);
  EXPECT_NE(g.ResultCode, GameNotStarted);
  // The play's roll is the set-up's 1 to 10, not the outcome draw of 1 to 1000.
  EXPECT_GE(Finder().PlayRoll, 1);
  EXPECT_LE(Finder().PlayRoll, 10);
  EXPECT_GT(g.PlayLogCount, log);
}

// The tail's walk-off downgrade: a hit that wins the game at home is played
// only as far as the winning run needs.
TEST_F(FinderFrameTest, WalkOffDowngrade) {
  struct Case {
    int inning, visitorRuns, homeRuns;
    const char* bases;
    ResultCode rolled;
    ResultCode played;
  } cases[] = {
      {9, 3, 2, "12", Triple, Double},   // down one, runners on first and second
      {9, 3, 2, "23", Triple, Single},   // the winning run is on third... and the tying run on second
      {9, 3, 2, "2", Triple, Triple},    // only the tying run on base
      {10, 2, 2, "3", Double, Single},   // tied, runner on third
      {10, 2, 2, "3", Triple, Single},
      {10, 2, 2, "3", HomeRun, HomeRun},
      {8, 3, 2, "12", Triple, Triple},   // not yet the last innings
  };
  GameState& g = TheGame();
  for (const Case& c : cases) {
    g.BattingSide = 2;
    g.FieldingSide = 1;
    g.Inning = c.inning;
    g.RunsBySide[1] = c.visitorRuns;
    g.RunsBySide[2] = c.homeRuns;
    g.RunnerOnBase = {};
    for (const char* b = c.bases; *b; ++b) g.RunnerOnBase[static_cast<std::size_t>(*b - '0')] = 1;
    g.ResultCode = c.rolled;
    ApplyWalkOffDowngrade();
    EXPECT_EQ(g.ResultCode, c.played) << c.inning << " " << c.bases << " " << c.rolled;
  }
}

// The tail's miscellaneous delay draws both numbers on every play and never
// comes in the first inning, on a bunt, after the first pitch or online.
TEST_F(FinderFrameTest, MiscellaneousDelay) {
  struct Case {
    int inning, balls;
    const char* bunt;
    const char* online;
    bool delayed;
  } cases[] = {
      {2, 0, "N", "N", true}, {1, 0, "N", "N", false}, {2, 1, "N", "N", false},
      {2, 0, "Y", "N", false}, {2, 0, "N", "Y", false},
  };
  GameState& g = TheGame();
  for (const Case& c : cases) {
    g.Inning = c.inning;
    g.Balls = c.balls;
    g.Strikes = 0;
    g.SacrificeBuntOn = halvar::testing::CallOf(c.bunt);
    g.InternetConnected = std::string_view(c.online) == "Y";
    g.ResultCode = GroundBall;
    formulas::QueueRandomValues({0.0, 0.0});  // formulas::RandomNumber(2000) = 1, formulas::RandomNumber(3) = 1
    const auto before = formulas::RandomDrawCount();
    CheckMiscDelay();
    EXPECT_EQ(formulas::RandomDrawCount() - before, 2u);
    EXPECT_EQ(g.ResultCode, c.delayed ? MiscDelay : GroundBall) << c.inning << c.balls << c.bunt << c.online;
  }
}

// On the game screen the Force Results frame has the last word: its result box
// is applied again at the finder's tail, after the forced-result window's text.
TEST_F(FinderFrameTest, TheForceResultsFrameWinsAtTheTail) {
  GameState& g = TheGame();
  FinderState& f = Finder();
  g.ScreenlessPlay = 0;
  f.FakeResultsVisible = true;
  f.FakeText = "hr ";
  ForcedText().Text = "t";
  f.ChancesOnly = engine::FinderCall::Play;
  FindResult();
  const ResultCode played = g.ResultCode;
  const std::string shown = f.FakeText;
  f.FakeResultsVisible = false;
  f.FakeText.clear();
  ForcedText().Text.clear();
  EXPECT_EQ(played, HomeRun);
  EXPECT_EQ(shown, "HR");
}

}  // namespace
}  // namespace halvar::engine
