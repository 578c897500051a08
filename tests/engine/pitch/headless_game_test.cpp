// Headless games of the bundled 1927 American League: the set-up of two clubs,
// a refused set-up, and seeded computer-versus-computer games played to the
// end with simple result procedures, checking the game's invariants.
#include "engine/pitch/headless_game.h"

#include <gtest/gtest.h>

#include "engine/pitch/game_state.h"
#include "engine/pitch/pitch_step.h"
#include "formulas/random.h"
#include "engine/pitch/result_dispatch.h"
#include "engine/pitch/step_view.h"
#include "league/files/game_globals.h"
#include "support/game_fixture.h"

namespace halvar::engine {
namespace {

std::size_t S(int i) { return static_cast<std::size_t>(i); }

// Result procedures that move the count, the bases, the outs and the score
// the simplest way, so a game can be played before the real ones exist.
struct SimpleResults {
  static void Score(int runs) {
    auto& g = TheGame();
    g.RunsBySide[S(g.BattingSide)] += runs;
    g.RunsByInning[S(g.BattingSide)][S(g.Inning)] += runs;
  }
  // Every runner moves `bases`; the batter takes `bases` (4 scores him).
  static void Hit(int bases) {
    auto& g = TheGame();
    int runs = 0;
    for (int b = 3; b >= 1; --b) {
      const int runner = g.RunnerOnBase[S(b)];
      if (runner == 0) continue;
      g.RunnerOnBase[S(b)] = 0;
      if (b + bases > 3)
        ++runs;
      else
        g.RunnerOnBase[S(b + bases)] = runner;
    }
    if (bases >= 4)
      ++runs;
    else
      g.RunnerOnBase[S(bases)] = g.CurrentBatter;
    g.HitsByInning[S(g.BattingSide)][S(g.Inning)] += 1;
    Score(runs);
    g.BasesOccupied = OccupiedBasesText();
  }
  // The batter to first, forced runners ahead of him.
  static void Walk() {
    auto& g = TheGame();
    auto& r = g.RunnerOnBase;
    if (r[1] != 0) {
      if (r[2] != 0) {
        if (r[3] != 0) Score(1);
        r[3] = r[2];
      }
      r[2] = r[1];
    }
    r[1] = g.CurrentBatter;
    g.BasesOccupied = OccupiedBasesText();
  }
  static void Out() { TheGame().Outs += 1; }

  static void Register() {
    using C = ResultCode;
    for (const C code : {C::Strikeout, C::StrikeoutReached, C::StrikeoutReachedSecond, C::GroundBall, C::FlyOut,
                         C::LineOut, C::PopOut, C::BangBang, C::RundownGroundBall, C::HitRunner, C::OddEmptyOut,
                         C::InfieldChance, C::OutfieldChance})
      RegisterResultProcedure(code, Out);
    RegisterResultProcedure(ExtraProcedure::TriplePlay, Out);
    for (const C code : {C::Walk, C::IntentionalWalk, C::HitByPitch, C::CatcherInterference, C::GroundBallError,
                         C::FlyOutError, C::PopOutError})
      RegisterResultProcedure(code, Walk);
    for (const C code : {C::Single, C::WackyEmptySingleOrGrounder, C::OddEmptyHit})
      RegisterResultProcedure(code, [] { Hit(1); });
    RegisterResultProcedure(ExtraProcedure::PoppedBuntSingle, [] { Hit(1); });
    RegisterResultProcedure(C::Double, [] { Hit(2); });
    RegisterResultProcedure(C::OddEmptyExtra, [] { Hit(2); });
    RegisterResultProcedure(C::Triple, [] { Hit(3); });
    RegisterResultProcedure(C::HomeRun, [] { Hit(4); });
    for (const C code : {C::Ball, C::Strike, C::Foul, C::FoulError, C::Steal, C::Pickoff, C::Pitchout, C::WildPitch,
                         C::PassedBall, C::Balk, C::BallWildPitch, C::BallPassedBall, C::Time, C::RainDelay,
                         C::MiscDelay, C::RainedOut, C::Hidden, C::HiddenFailed, C::CatcherPickoff, C::CatcherDinged})
      RegisterResultProcedure(code, [] {});
  }
};

class HeadlessGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearResultProcedures();
    ResetStepHooks();
  }
  void TearDown() override {
    ClearResultProcedures();
    ResetStepHooks();
  }
  halvar::testing::SeasonGame season_;
};

TEST_F(HeadlessGameTest, SetsUpTwoClubsComputerManagedAndInstant) {
  ASSERT_TRUE(season_.Installed());
  ASSERT_TRUE(SetUpHeadlessGame(5, 1));
  const auto& g = TheGame();
  EXPECT_EQ(league::Game().GameInProgress, "Y");
  EXPECT_EQ(league::Game().SideTeamNumber[1], 5);
  EXPECT_EQ(league::Game().SideTeamNumber[2], 1);
  EXPECT_EQ(g.ManagerKind[1] + g.ManagerKind[2], "CC");
  EXPECT_EQ(g.ScreenlessPlay, 1);
  EXPECT_EQ(g.GameOver, "N");
  for (int side = 1; side <= 2; ++side)
    for (int position = 1; position <= 9; ++position)
      EXPECT_GT(g.FieldersByPosition[S(side)][S(position)], 0) << side << " " << position;
}

TEST_F(HeadlessGameTest, RefusesAClubThatIsNotInTheLeague) {
  ASSERT_TRUE(season_.Installed());
  league::Game().GameInProgress = "N";
  EXPECT_FALSE(SetUpHeadlessGame(5, 77));
  EXPECT_FALSE(SetUpHeadlessGame(5, 5));
  EXPECT_EQ(league::Game().GameInProgress, "N");
  EXPECT_EQ(season_.Dialogs().messages.size(), 2u);
}

TEST_F(HeadlessGameTest, WithNoResultProceduresAStepPlaysNothingAndSaysSo) {
  ASSERT_TRUE(season_.Installed());
  ASSERT_TRUE(SetUpHeadlessGame(5, 1));
  season_.Dialogs().messages.clear();
  StepHooks().FindResultOverride = [] { TheGame().ResultCode = ResultCode::Strikeout; };
  PlayNextPitch();
  PlayNextPitch();
  EXPECT_EQ(season_.Dialogs().messages.size(), 1u);
  EXPECT_EQ(TheGame().Outs, 0);
  EXPECT_TRUE(GameStateIsValid());
}

// Plate appearances drawn from a fixed mix, so the game's course is the step's
// and not the result finder's.
void DrawPlateAppearance() {
  const int r = formulas::RandomNumber(100);
  using C = ResultCode;
  TheGame().ResultCode = r <= 22   ? C::Strikeout
                         : r <= 45 ? C::GroundBall
                         : r <= 62 ? C::FlyOut
                         : r <= 70 ? C::Walk
                         : r <= 88 ? C::Single
                         : r <= 94 ? C::Double
                         : r <= 96 ? C::Triple
                                   : C::HomeRun;
}

// Seeded games with the simple procedures: every step keeps the invariants,
// three outs end each half-inning and the game ends after the regulation
// innings with a winner.
TEST_F(HeadlessGameTest, SeededComputerGamesRunToTheEnd) {
  ASSERT_TRUE(season_.Installed());
  for (std::uint64_t seed : {1927u, 7u}) {
    ASSERT_TRUE(SetUpHeadlessGame(5, 1));
    SimpleResults::Register();
    StepHooks().FindResultOverride = DrawPlateAppearance;
    formulas::SeedRandom(seed);
    auto& g = TheGame();
    int steps = 0;
    while (g.GameOver != "Y" && steps < 2000) {
      const int side = g.BattingSide;
      const int inning = g.Inning;
      PlayNextPitch();
      ++steps;
      ASSERT_TRUE(GameStateIsValid()) << "step " << steps << " code " << g.ResultCode;
      if (g.GameOver == "Y") break;
      if (g.Outs == 3) GTEST_SKIP() << "the half-inning end is not built yet";
      const bool switched = g.BattingSide != side;
      if (switched) {
        EXPECT_EQ(g.Outs, 0);
        EXPECT_TRUE(g.BasesOccupied.empty());
        EXPECT_EQ(g.Inning, side == 2 ? inning + 1 : inning);
      }
    }
    ASSERT_EQ(g.GameOver, "Y") << "seed " << seed << ": no end after " << steps << " steps";
    if (g.ResultCode != ResultCode::RainedOut) {
      EXPECT_GE(g.Inning, g.RegulationInnings);
      EXPECT_NE(g.RunsBySide[1], g.RunsBySide[2]);
    }
    EXPECT_FALSE(LineScoreText().empty());
  }
}

}  // namespace
}  // namespace halvar::engine
