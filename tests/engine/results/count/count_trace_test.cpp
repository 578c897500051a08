// A seeded trace of whole pitches of a bundled 1927 game through the pitch
// step, with every pitch the result finder decides played by this
// subsystem's results (a ball put in play is taken as a strikeout): it pins
// the order of the draws and what each pitch writes.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/finder/finder.h"
#include "engine/finder/state.h"
#include "engine/phrasing/play_lines.h"
#include "engine/pitch/game_state.h"
#include "engine/pitch/pitch_step.h"
#include "engine/pitch/step_view.h"
#include "engine/running/continuation.h"
#include "formulas/random.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

bool PlayedHere(ResultCode code) {
  return codes::IsOneOf(code, {Ball, Strike, Strikeout, StrikeoutReached, StrikeoutReachedSecond, Walk, IntentionalWalk,
                               HitByPitch, CatcherInterference, CatcherDinged, WildPitch, PassedBall, Balk,
                               BallWildPitch, BallPassedBall});
}

// The first pitches of the game, then five around the wild pitch.
constexpr const char* kFirstPitches = R"(STRIKE 0-1 0 out [] 0-0 draws 191: | knee high | strike one
K 0-0 1 out [] 0-0 draws 287: | swung on and missed | one down
K 0-0 2 out [] 0-0 draws 216: | and misses | two out
K 0-0 0 out [] 0-0 draws 292: | lunged at it and missed | and Wiltse strikes out the side in the 1st
STRIKE 0-1 0 out [] 0-0 draws 160: | and misses | strike one
BALL 1-1 0 out [] 0-0 draws 161: | just low | ball one
STRIKE 1-2 0 out [] 0-0 draws 157: | and misses | strike two
K 0-0 1 out [] 0-0 draws 288: | strike three called | that's a strikeout
K 0-0 2 out [] 0-0 draws 221: | just catches the inside corner | Myer goes down looking | strikes him out Hoyt
STRIKE 0-1 2 out [] 0-0 draws 163: | swing and a miss | strike one
K 0-0 0 out [] 0-0 draws 304: | he nicks it | Collins hung on | and Hoyt strikes out the side
BALL 1-0 0 out [] 0-0 draws 177: | outside | ball one
K 0-0 1 out [] 0-0 draws 221: | Ruth chased a pitch out of the zone | gets the strikeout Wiltse
K 0-0 2 out [] 0-0 draws 243: | late called strike | gets the strikeout Wiltse
K 0-0 0 out [] 0-0 draws 233: | and misses | and Hartley lost the ball | and Wiltse strikes out the side
STRIKE 0-1 0 out [] 0-0 draws 167: | strike one called
K 0-0 1 out [] 0-0 draws 244: | and comes up empty | gets the strikeout Hoyt
BALL 1-0 1 out [] 0-0 draws 162: | down low | ball one
BALL 2-0 1 out [] 0-0 draws 157: | inside | ball two
BALL 3-0 1 out [] 0-0 draws 163: | inside | ball three
)";
constexpr const char* kLaterPitches = R"(BALL 1-0 2 out [12] 0-0 draws 204: | way outside | ball one
STRIKE 1-1 2 out [12] 0-0 draws 214: | in there, at the knees | strike one
WP 2-1 2 out [23] 0-0 draws 282: | very high | past the reach of Hartley | a wild one | Dugan to third | Collins to second
STRIKE 2-2 2 out [23] 0-0 draws 208: | strike two called
BALL 3-2 2 out [23] 0-0 draws 212: | high | ball three
)";

class CountTraceTest : public halvar::testing::FreshStateTest {
 protected:
  halvar::testing::SeasonGame season_;
};

// One pitch: its code, the count and outs after it, the bases and score, the
// draws it took and its lines.
std::string TracePitch() {
  const auto& g = TheGame();
  formulas::ResetRandomDrawCount();
  PlayNextPitch();
  std::ostringstream out;
  out << ResultCodeWord(g.ResultCode) << ' ' << g.Balls << '-' << g.Strikes << ' ' << g.Outs << " out ["
      << g.BasesOccupied << "] " << g.RunsBySide[1] << '-' << g.RunsBySide[2] << " draws "
      << formulas::RandomDrawCount() << ':';
  for (int line = 1; line <= g.PlayLineCount; ++line) out << " | " << PlayLineText(line);
  out << '\n';
  return out.str();
}

TEST_F(CountTraceTest, ASeededGamesPitchesRepeatTheirDrawsAndLines) {
  ASSERT_TRUE(season_.Installed());
  formulas::SeedRandom(1);  // before the set-up, whose loads draw
  ASSERT_TRUE(season_.Start(5, 1));
  auto& g = TheGame();
  g.ShowComputerPlays = 1;  // a shown game, so it is played pitch by pitch
  g.PitchByPitchMode = 1;
  // The base-running decision of a ball that gets away keeps the runners where they are.
  for (ResultCode word : {ContinueBallWildPitch, ContinueBallPassedBall})
    RegisterContinuationProcedure(word, [] { TheGame().ContinuationCode = None; });
  StepHooks().FindResultOverride = [] {
    Finder().ChancesOnly = "N";
    FindResult();
    if (!PlayedHere(TheGame().ResultCode)) TheGame().ResultCode = Strikeout;
  };
  std::string first;
  for (int pitch = 1; pitch <= 20; ++pitch) first += TracePitch();
  EXPECT_EQ(first, kFirstPitches);
  // Further on, the wild pitch with two runners on.
  std::string later;
  for (int pitch = 21; pitch <= 271; ++pitch) {
    const std::string one = TracePitch();
    if (pitch >= 267 && pitch <= 271) later += one;
  }
  EXPECT_EQ(later, kLaterPitches);
  EXPECT_TRUE(season_.Dialogs().messages.empty());
  EXPECT_TRUE(GameStateIsValid());
}

}  // namespace
}  // namespace halvar::engine
