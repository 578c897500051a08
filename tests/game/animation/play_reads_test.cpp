// What the animation's copy of the play reads of the game: the flags the
// result procedures leave for the flight and the line animations.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/core/running_state.h"
#include "engine/results/grounders/play_state.h"
#include "engine/results/hits/hits_state.h"
#include "game/animation/play_reads.h"
#include "league/files/league_state.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "support/fresh_state.h"

namespace halvar::game::animation {
namespace {

class PlayReads : public halvar::testing::FreshStateTest {
 protected:
  PlayReads() {
    platform::ResetAllState();
    auto& g = engine::TheGame();
    g.BattingSide = 1;
    g.FieldingSide = 2;
  }
  PlaySnapshot Read() {
    PlaySnapshot p;
    int taken = 0;
    ReadPlayValues(p, 2, taken);
    return p;
  }
};

TEST_F(PlayReads, TheResultsFlagsReachTheCopy) {
  auto& g = engine::TheGame();
  auto& shared = engine::SharedPlay();
  {
    // A missed two-strike bunt: the strikeout's own line, nothing flies.
    g.ResultCode = engine::ResultCode::Strikeout;
    shared.BuntMissed = 1;
    EXPECT_TRUE(Read().strikeoutAddedLine);
    shared.BuntMissed = 0;
    EXPECT_FALSE(Read().strikeoutAddedLine);
    // One arguing the call walks up to the plate.
    shared.ArguingOnPlay = 1;
    EXPECT_TRUE(Read().strikeoutBallToPlate);
  }
  {
    // The single's outfield errors: the fumble squirts away, the one to the wall does not.
    g.ResultCode = engine::ResultCode::Single;
    engine::hits::Hits().OutfieldErrorBases = "E1";
    PlaySnapshot p = Read();
    EXPECT_TRUE(p.singleOutfieldError);
    EXPECT_TRUE(p.outfieldMisplay);
    engine::hits::Hits().OutfieldErrorBases = "E2";
    p = Read();
    EXPECT_TRUE(p.singleOutfieldError);
    EXPECT_FALSE(p.outfieldMisplay);
    engine::hits::Hits().OutfieldErrorBases.clear();
    EXPECT_FALSE(Read().singleOutfieldError);
  }
  {
    // A grounder: its throwing error, and two outs on it make the double play.
    g.ResultCode = engine::ResultCode::GroundBall;
    engine::GrounderPlay().ThrowingError = engine::ThrowRuling::Error;
    g.OutsBeforePlay = 0;
    g.Outs = 2;
    PlaySnapshot p = Read();
    EXPECT_TRUE(p.grounderThrowError);
    EXPECT_TRUE(p.groundedIntoDoublePlay);
    g.Outs = 1;
    EXPECT_FALSE(Read().groundedIntoDoublePlay);
  }
  {
    // The close call's runner, ruling and look.
    auto& running = engine::Running();
    running.LeadRunnerBase = 2;
    running.ClosePlayKind = engine::CloseCall::Easy;
    shared.RunnerSafe = engine::Ruling::Safe;
    PlaySnapshot p = Read();
    EXPECT_EQ(p.attemptRunner, 2);
    EXPECT_TRUE(p.attemptSafe);
    EXPECT_EQ(p.attemptMargin, "EASY");
    running.ClosePlayKind = engine::CloseCall::None;
    EXPECT_EQ(Read().attemptRunner, 0);
  }
  {
    // The odd play's first ball stands for the ball in play.
    g.InitialResultCode = engine::ResultCode::WackyEmptySingleOrGrounder;
    g.BallFielder = 8;
    g.BallLocation = 8;
    shared.WackyFirstFielder = 6;
    shared.WackyBallLocation = 56;
    const PlaySnapshot p = Read();
    EXPECT_EQ(p.ballFielder, 6);
    EXPECT_EQ(p.ballLocation, 56);
  }
}

// The pitch reads the game sounds' volume: above 0 its last move takes no step.
TEST_F(PlayReads, TheSettingsReadTheGameSoundsVolume) {
  auto& setup = league::League().setup.GameSetup;
  setup.Set(records::game_setup::Volume0, std::int16_t{60});
  EXPECT_EQ(ReadAnimationSettings().gameSoundVolume, 60);
  setup.Set(records::game_setup::Volume0, std::int16_t{0});
  EXPECT_EQ(ReadAnimationSettings().gameSoundVolume, 0);
}

}  // namespace
}  // namespace halvar::game::animation
