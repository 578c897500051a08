// A seeded headless game stepped through the chain of steps between plays
// and pitches with stand-in result procedures: it reaches its end, is closed
// once, is never pitched after it ends, consults the computer manager before
// every pitch, and repeats exactly from the same seed.
#include <gtest/gtest.h>

#include "engine/manager/game_end_step.h"
#include "engine/manager/manager_seams.h"
#include "engine/manager/next_play.h"
#include "engine/manager/pitching/pitching_change.h"
#include "engine/core/after_play_view.h"
#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "engine/pitch/step_view.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"
#include "support/stub_results.h"
#include "season/setup/off_schedule_game.h"
#include "support/game_state_checks.h"

namespace halvar::engine {
namespace {

int gPitches = 0;
int gPitchesAfterTheEnd = 0;

// The fixed mix of plate appearances, counting the pitches asked for.
void CountedPlateAppearance() {
  ++gPitches;
  if (TheGame().GameOver) ++gPitchesAfterTheEnd;
  halvar::testing::DrawPlateAppearance();
}

class GameChainTest : public halvar::testing::FreshStateTest {
 protected:
  struct Played {
    int steps = 0;
    std::string lineScore;
    int alignments = 0;
  };
  // `watched`: the computer's plays are shown, so no step is a quick one.
  Played PlaySeeded(std::uint64_t seed, bool watched = false) {
    // Seeded before the set-up: the team loads draw the day's pitch counts,
    // which the computer manager's lineups read.
    formulas::SeedRandom(seed);
    // A league game: its end waits for the clubs' saves.
    EXPECT_TRUE(season::SetUpOffScheduleGame({.visitor = 5, .home = 1, .leagueGame = true, .reviewRosters = true}).Ok());
    engine::DispatchStandIns standIns;
    halvar::testing::PutStubResultProcedures(standIns);
    const platform::ScopedSeam counted(step_seam::FindResult, CountedPlateAppearance);
    // Every pass is a pitch: no throw-over, steal, pitchout or intentional walk.
    const platform::ScopedSeam noPickoff(step_seam::DecidePickoff, [] {});
    const platform::ScopedSeam noIntentionalWalk(step_seam::DecideIntentionalWalk, [] {});
    const platform::ScopedSeam noSteal(step_seam::DecideSteal, [] {});
    const platform::ScopedSeam noPitchout(after_play_seam::SetDefensiveAlignment, [] {});
    Played played;
    const platform::ScopedSeam alignments(manager_seam::SetDefensiveAlignment, [&played] { ++played.alignments; });
    gPitches = gPitchesAfterTheEnd = 0;
    if (watched) TheGame().ShowComputerPlays = 1;
    played.steps = PlayHeadlessGame(2000);
    played.lineScore = LineScoreText();
    return played;
  }
  halvar::testing::SeasonGame season_;
};

TEST_F(GameChainTest, ASeededGameRunsToItsEndAndIsNeverPitchedAfterIt) {
  ASSERT_TRUE(season_.Installed());
  const Played played = PlaySeeded(1927);
  ASSERT_GT(played.steps, 0) << played.lineScore;
  const auto& g = TheGame();
  EXPECT_TRUE(g.GameOver);
  EXPECT_TRUE(FinishedGameAwaitsClose());
  EXPECT_EQ(played.steps, gPitches);
  EXPECT_EQ(gPitchesAfterTheEnd, 0);
  // The defence has its turn before every pitch, and again after a change of
  // pitcher or hitter.
  EXPECT_GE(played.alignments, played.steps);
  EXPECT_TRUE(halvar::testing::GameStateIsValid());

  // A finished game stays finished, before its driver closes it and after.
  EXPECT_EQ(PlayOnUntilTheChainStops(10), 0);
  CloseFinishedGame();
  EXPECT_TRUE(g.GameDoneShown);
  EXPECT_FALSE(league::Game().GameInProgress);
  EXPECT_EQ(PlayOnUntilTheChainStops(10), 0);
  EXPECT_EQ(SetUpNextPlay(), NextPlayOutcome::NotInProgress);
  PlayNextPitch();
  EXPECT_EQ(gPitches, played.steps);
}

// In quick play the pitch itself asks for the pitching change at the end of a
// plate appearance; the chain's own step between plays asking again would make
// every draw of the decision twice. The step still asks when the pitch hands
// the defence its answer to a pinch hitter, and in a watched game.
TEST_F(GameChainTest, QuickPlayAsksForThePitchingChangeOncePerPlateAppearance) {
  ASSERT_TRUE(season_.Installed());
  for (const bool quick : {true, false}) {
    SCOPED_TRACE(quick ? "quick play" : "watched game");
    PlaySeeded(5, !quick);  // the clubs' first loads and the manager's seams
    int byThePitch = 0, byTheStep = 0;
    const platform::ScopedSeam pitchAsks(after_play_seam::DecidePitchingChange, [&] {
      ++byThePitch;
      DecidePitchingChange();
    });
    const platform::ScopedSeam stepAsks(manager_seam::DecidePitchingChange, [&] {
      if (TheGame().DefenceAnswersPinchHitter == 0) ++byTheStep;
      DecidePitchingChange();
    });
    const Played played = PlaySeeded(7, !quick);
    ASSERT_GT(played.steps, 0) << played.lineScore;
    EXPECT_EQ(byThePitch > 0, quick);
    EXPECT_EQ(byTheStep > 0, !quick);
  }
}

TEST_F(GameChainTest, TheSameSeedPlaysTheSameGame) {
  ASSERT_TRUE(season_.Installed());
  // The clubs' first loads build their depth charts and usage marks, which the
  // computer manager reads; the games compared come after them.
  PlaySeeded(1);
  const Played first = PlaySeeded(7);
  PlaySeeded(88);
  const Played again = PlaySeeded(7);
  EXPECT_EQ(again.lineScore, first.lineScore);
  EXPECT_EQ(again.steps, first.steps);
}

}  // namespace
}  // namespace halvar::engine
