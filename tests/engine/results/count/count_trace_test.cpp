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
STRIKE 0-1 1 out [] 0-0 draws 894: | waved at it and missed | strike one
BALL 1-1 1 out [] 0-0 draws 1590: | way in on him | ball one
BALL 2-1 1 out [] 0-0 draws 1606: | a bit inside | ball two
STRIKE 2-2 1 out [] 0-0 draws 1583: | outside corner | strike two
BALL 3-2 1 out [] 0-0 draws 1580: | high and outside | ball three
W 0-0 1 out [1] 0-0 draws 1710: | outside and high | ball four
BALL 1-0 1 out [1] 0-0 draws 1705: | just low and outside | ball one
K 0-0 2 out [1] 0-0 draws 1859: | outside corner | not the one he was waiting for | two away
K 0-0 0 out [] 0-0 draws 1392: | swings and misses | sat down by Wiltse
BALL 1-0 0 out [] 0-0 draws 1133: | low and away | ball one
BALL 2-0 0 out [] 0-0 draws 1134: | high and just inside | ball two
STRIKE 2-1 0 out [] 0-0 draws 1143: | in there, at the knees | strike one
K 0-0 1 out [] 0-0 draws 1262: | and misses | one out
K 0-0 2 out [] 0-0 draws 1305: | and misses | and Myer is out
STRIKE 0-1 2 out [] 0-0 draws 1167: | swing and a miss | strike one
STRIKE 0-2 2 out [] 0-0 draws 1113: | swings and misses | strike two
BALL 1-2 2 out [] 0-0 draws 1128: | down and off the plate | ball one
K 0-0 0 out [] 0-0 draws 1420: | strike three called | and Hoyt strikes out the side in the 1st
BALL 1-0 0 out [] 0-0 draws 1605: | high and inside | ball one
)";
constexpr const char* kLaterPitches = R"(K 0-0 1 out [] 0-0 draws 1731: | down the middle for strike 3 | gets the strikeout Wiltse | Dugan has struck out 4 times today!
BALL 1-0 1 out [] 0-0 draws 1666: | just off the ground | ball one
STRIKE 1-1 1 out [] 0-0 draws 1669: | and misses | strike one
K 0-0 2 out [] 0-0 draws 1725: | and misses | and Collins is out | Collins has struck out 4 times today!
K 0-0 0 out [] 0-0 draws 1545: | and misses | three out | and Wiltse strikes out the side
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
