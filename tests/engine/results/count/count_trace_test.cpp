// A seeded trace of whole pitches of a bundled 1927 game through the pitch
// step, with every pitch the result finder decides played by this
// subsystem's results (a ball put in play is taken as a strikeout): it pins
// the order of the draws and what each pitch writes.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/finder/finder.h"
#include "engine/core/finder_state.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_state.h"
#include "engine/pitch/pitch_step.h"
#include "engine/pitch/step_view.h"
#include "engine/running/continuation.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "records/game_setup_record.h"
#include "support/quiet_commentary.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"
#include "support/game_state_checks.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

bool PlayedHere(ResultCode code) {
  return codes::IsOneOf(code, {Ball, Strike, Strikeout, StrikeoutReached, StrikeoutReachedSecond, Walk, IntentionalWalk,
                               HitByPitch, CatcherInterference, CatcherDinged, WildPitch, PassedBall, Balk,
                               BallWildPitch, BallPassedBall});
}

// The first pitches of the game, then five of the extra innings: a batter
// struck out for the fourth time in the day.
constexpr const char* kFirstPitches = R"(K 0-0 1 out [] 0-0 draws 354: | on the inner half | not the one he was waiting for | rung up by Wiltse
STRIKE 0-1 1 out [] 0-0 draws 184: | waved at it and missed | strike one
K 0-0 2 out [] 0-0 draws 278: | in there, at the knees | sat down by Wiltse
STRIKE 0-1 2 out [] 0-0 draws 167: | he got a piece of it | foul ball | strike one
STRIKE 0-2 2 out [] 0-0 draws 176: | strike 2 called
BALL 1-2 2 out [] 0-0 draws 170: | outside and low | ball one
K 0-0 0 out [] 0-0 draws 306: | in the middle of the plate | and the ball gets away from Hartley | he tags Lazzeri for the out | Lazzeri goes down looking | Wiltse struck out the side
STRIKE 0-1 0 out [] 0-0 draws 180: | and misses | strike one
BALL 1-1 0 out [] 0-0 draws 190: | ball one
BALL 2-1 0 out [] 0-0 draws 181: | a bit inside | ball two
K 0-0 1 out [] 0-0 draws 320: | and comes up empty | one out
BALL 1-0 1 out [] 0-0 draws 198: | low | ball one
K 0-0 2 out [] 0-0 draws 263: | swing and a miss | sat down by Hoyt
K 0-0 0 out [] 0-0 draws 220: | and misses | Hoyt struck out the side
BALL 1-0 0 out [] 0-0 draws 184: | inside | ball one
STRIKE 1-1 0 out [] 0-0 draws 189: | waved at it and missed | strike one
K 0-0 1 out [] 0-0 draws 357: | Ruth took strike 3 | he didn't want that one | gets the strikeout Wiltse
STRIKE 0-1 1 out [] 0-0 draws 186: | he nicks it | foul ball | strike one
BALL 1-1 1 out [] 0-0 draws 191: | high | ball one
STRIKE 1-2 1 out [] 0-0 draws 202: | nips the outside corner | strike two
)";
constexpr const char* kLaterPitches = R"(PICKOFF 0-0 0 out [1] 0-0 draws 210: | Wiltse throws to first | Gehrig dives for the bag.. | safe
BALL 1-0 0 out [1] 0-0 draws 318: | high | ball one
STRIKE 1-1 0 out [1] 0-0 draws 266: | and misses | strike one
BALL 2-1 0 out [1] 0-0 draws 329: | low and inside | ball two
K 0-0 1 out [1] 0-0 draws 406: | and misses | sat down by Wiltse | Lazzeri has fanned 5 times today!
)";

class CountTraceTest : public halvar::testing::FreshStateTest {
 protected:
  halvar::testing::SeasonGame season_;
  halvar::testing::QuietCommentary quiet_;  // these traces pin the results alone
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
  // Every batter's mode is decided afresh: the preferences keep them all pitch by pitch.
  auto& setup = league::League().setup.GameSetup;
  setup.Set(records::game_setup::PauseBasesEmpty, 1);
  setup.Set(records::game_setup::PauseRunnersOn, 1);
  setup.Set(records::game_setup::PauseScoreWithin, 0);
  // The base-running decision of a ball that gets away keeps the runners where they are.
  ContinuationStandIns decisions;
  for (ResultCode word : {ContinueBallWildPitch, ContinueBallPassedBall})
    decisions.Put(word, [] { TheGame().ContinuationCode = None; });
  const platform::ScopedSeam finder(step_seam::FindResult, [] {
    Finder().ChancesOnly = engine::FinderCall::Play;
    FindResult();
    if (!PlayedHere(TheGame().ResultCode)) TheGame().ResultCode = Strikeout;
  });
  formulas::SeedRandom(1927);
  std::string first;
  for (int pitch = 1; pitch <= 20; ++pitch) first += TracePitch();
  EXPECT_EQ(first, kFirstPitches);
  // Further on, five pitches of the later innings.
  std::string later;
  for (int pitch = 21; pitch <= 195; ++pitch) {
    const std::string one = TracePitch();
    if (pitch >= 191) later += one;
  }
  EXPECT_EQ(later, kLaterPitches);
  EXPECT_TRUE(season_.Dialogs().messages.empty());
  EXPECT_TRUE(halvar::testing::GameStateIsValid());
}

}  // namespace
}  // namespace halvar::engine
