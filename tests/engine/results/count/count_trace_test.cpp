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

// The first pitches of the game, then five of the ninth inning: a walk and
// his pinch runner, who is left on base.
constexpr const char* kFirstPitches = R"(K 0-0 1 out [] 0-0 draws 329: | strike three called | Combs was crossed up there | that's a strikeout
STRIKE 0-1 1 out [] 0-0 draws 327: | on the outside half of the plate | strike one
STRIKE 0-2 1 out [] 0-0 draws 456: | and misses | strike two
BALL 1-2 1 out [] 0-0 draws 422: | just low | ball one
K 0-0 2 out [] 0-0 draws 498: | in there, below the belt | he struck out
K 0-0 0 out [] 0-0 draws 433: | and misses | and Wiltse strikes out the side
BALL 1-0 0 out [] 0-0 draws 341: | down low | ball one
BALL 2-0 0 out [] 0-0 draws 363: | high | ball two
BALL 3-0 0 out [] 0-0 draws 336: | high and just inside | ball three
K 0-0 1 out [] 0-0 draws 387: | Todt took strike 3 | gets the strikeout Hoyt
BALL 1-0 1 out [] 0-0 draws 355: | inside | ball one
BALL 2-0 1 out [] 0-0 draws 354: | up and outside | ball two
BALL 3-0 1 out [] 0-0 draws 352: | high and outside | ball three
K 0-0 2 out [] 0-0 draws 406: | swing and a miss | two down
K 0-0 0 out [] 0-0 draws 429: | swings and misses | Hoyt struck out the side
BALL 1-0 0 out [] 0-0 draws 435: | low and inside | ball one
STRIKE 1-1 0 out [] 0-0 draws 423: | strike one called
K 0-0 1 out [] 0-0 draws 574: | he swings through it | one out
K 0-0 2 out [] 0-0 draws 575: | and he misses | gets the strikeout Wiltse
BALL 1-0 2 out [] 0-0 draws 408: | ball, outside | ball one
)";
constexpr const char* kLaterPitches = R"(STEAL 1-1 2 out [3] 0-0 draws 613: | Ruth is going | swing and a miss | Hartley fires down to 2nd | he's out
BALL 2-1 2 out [3] 0-0 draws 466: | low | ball two
BALL 3-1 2 out [3] 0-0 draws 458: | high and outside | ball three
W 0-0 2 out [13] 0-0 draws 592: | high and outside | ball four, take your base
BALL 1-0 2 out [13] 0-0 draws 606: | missed low and outside | ball one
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
  formulas::SeedRandom(1927);  // the computer manager draws at the set-up too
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
  // Further on, five pitches of the later innings.
  std::string later;
  for (int pitch = 21; pitch <= 120; ++pitch) {
    const std::string one = TracePitch();
    if (pitch >= 116) later += one;
  }
  EXPECT_EQ(later, kLaterPitches);
  EXPECT_TRUE(season_.Dialogs().messages.empty());
  EXPECT_TRUE(GameStateIsValid());
}

}  // namespace
}  // namespace halvar::engine
