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
BALL 1-0 0 out [] 0-0 draws 341: | down and away | ball one
BALL 2-0 0 out [] 0-0 draws 363: | high | ball two
BALL 3-0 0 out [] 0-0 draws 336: | high and just inside | ball three
K 0-0 1 out [] 0-0 draws 387: | Todt took strike 3 | gets the strikeout Hoyt
BALL 1-0 1 out [] 0-0 draws 355: | inside | ball one
BALL 2-0 1 out [] 0-0 draws 355: | down and away | ball two
K 0-0 2 out [] 0-0 draws 416: | it catches the inside edge | to retire Myer
STRIKE 0-1 2 out [] 0-0 draws 314: | lunged at it and missed | strike one
BALL 1-1 2 out [] 0-0 draws 325: | ball one
STRIKE 1-2 2 out [] 0-0 draws 339: | cut on and missed | strike two
K 0-0 0 out [] 0-0 draws 511: | swung on and missed | Hoyt struck out the side
STRIKE 0-1 0 out [] 0-0 draws 432: | strike one called
BALL 1-1 0 out [] 0-0 draws 441: | outside | ball one
K 0-0 1 out [] 0-0 draws 542: | strike three called | he struck out
)";
constexpr const char* kLaterPitches = R"(W 0-0 1 out [1] 0-0 draws 715: | just low and outside | he walked | Benny Bengough is the new runner at 1st
BALL 1-0 1 out [1] 0-0 draws 543: | way in on him | ball one
K 0-0 2 out [1] 0-0 draws 614: | Hoyt chased a pitch out of the zone | two away | Hoyt has fanned 3 times today!
K 0-0 0 out [] 0-0 draws 552: | he swings through it | and made a halfhearted effort | another strikeout | Combs has whiffed 4 times today!
STRIKE 0-1 0 out [] 0-0 draws 392: | waved at it and missed | strike one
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
