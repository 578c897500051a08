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
constexpr const char* kFirstPitches = R"(BALL 1-0 0 out [] 0-0 draws 188: | in the dirt and outside | ball one
STRIKE 1-1 0 out [] 0-0 draws 174: | and he misses | strike one
BALL 2-1 0 out [] 0-0 draws 173: | high and away | ball two
K 0-0 1 out [] 0-0 draws 250: | just catches the inside corner | one down
K 0-0 2 out [] 0-0 draws 312: | and misses | sits him down Wiltse
BALL 1-0 2 out [] 0-0 draws 168: | high and inside | ball one
BALL 2-0 2 out [] 0-0 draws 176: | low and inside, barely | ball two
STRIKE 2-1 2 out [] 0-0 draws 162: | and misses | strike one
K 0-0 0 out [] 0-0 draws 297: | swing and a miss | and Wiltse strikes out the side
K 0-0 1 out [] 0-0 draws 300: | Todt chased a pitch out of the zone | gets the strikeout Hoyt
BALL 1-0 1 out [] 0-0 draws 161: | high | ball one
BALL 2-0 1 out [] 0-0 draws 174: | off the plate outside | ball two
BALL 3-0 1 out [] 0-0 draws 172: | ball, away | ball three
W 0-0 1 out [1] 0-0 draws 243: | low and inside | that will be ball 4
STRIKE 0-1 1 out [1] 0-0 draws 186: | and misses | strike one
BALL 1-1 1 out [1] 0-0 draws 188: | ball low | ball one
K 0-0 2 out [1] 0-0 draws 272: | down the middle for strike 3 | strike three
K 0-0 0 out [] 0-0 draws 308: | waved at it and missed | three out
STRIKE 0-1 0 out [] 0-0 draws 184: | and he misses | strike one
STRIKE 0-2 0 out [] 0-0 draws 160: | swing and a miss | strike two
)";
constexpr const char* kLaterPitches = R"(STRIKE 0-1 2 out [12] 0-0 draws 198: | Koenig swung at a bad pitch | strike one
BALL 1-1 2 out [12] 0-0 draws 218: | up around the shoulders | ball one
WP 2-1 2 out [23] 0-0 draws 290: | it's in the dirt | wild pitch | Gehrig to third | Lazzeri to second
BALL 3-1 2 out [23] 0-0 draws 219: | ball three
W 0-0 2 out [123] 0-0 draws 297: | way outside | Koenig tries to hold up | ump says he held up | and Wiltse issues the walk | Wiltse hasn't shown much control today | 9 walks on the day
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
  formulas::SeedRandom(1927);
  std::string first;
  for (int pitch = 1; pitch <= 20; ++pitch) first += TracePitch();
  EXPECT_EQ(first, kFirstPitches);
  // Further on, the wild pitch with two runners on.
  std::string later;
  for (int pitch = 21; pitch <= 183; ++pitch) {
    const std::string one = TracePitch();
    if (pitch >= 179 && pitch <= 183) later += one;
  }
  EXPECT_EQ(later, kLaterPitches);
  EXPECT_TRUE(season_.Dialogs().messages.empty());
  EXPECT_TRUE(GameStateIsValid());
}

}  // namespace
}  // namespace halvar::engine
