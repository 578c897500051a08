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
constexpr const char* kFirstPitches = R"(K 0-0 1 out [] 0-0 draws 362: | on the inner half | not the one he was waiting for | rung up by Wiltse
STRIKE 0-1 1 out [] 0-0 draws 903: | outside corner | strike one
STRIKE 0-2 1 out [] 0-0 draws 1601: | lunged at it and missed | strike two
K 0-0 2 out [] 0-0 draws 1745: | strike three called | not his pitch | struck out by Wiltse
STRIKE 0-1 2 out [] 0-0 draws 1596: | Lazzeri checks his swing | nips the outside corner | strike one
STRIKE 0-2 2 out [] 0-0 draws 1612: | strike two called
K 0-0 0 out [] 0-0 draws 1438: | in there, at the knees | Wiltse struck out the side
BALL 1-0 0 out [] 0-0 draws 1159: | outside | ball one
K 0-0 1 out [] 0-0 draws 1309: | swing and a miss | and Todt is out
STRIKE 0-1 1 out [] 0-0 draws 1165: | and misses | strike one
BALL 1-1 1 out [] 0-0 draws 1193: | up at eye level | ball one
K 0-0 2 out [] 0-0 draws 1354: | at the belt | he struck out
BALL 1-0 2 out [] 0-0 draws 1164: | ball one
K 0-0 0 out [] 0-0 draws 1499: | on the inside corner at the knees | not what he was looking for | and Hoyt strikes out the side in the 1st
BALL 1-0 0 out [] 0-0 draws 1606: | low and outside | ball one
K 0-0 1 out [] 0-0 draws 1787: | Ruth took strike 3 | strikeout
BALL 1-0 1 out [] 0-0 draws 1619: | that one's in the dirt | Hartley blocks it | ball one
BALL 2-0 1 out [] 0-0 draws 1595: | missed outside | ball two
BALL 3-0 1 out [] 0-0 draws 1593: | ball three
K 0-0 2 out [] 0-0 draws 1660: | and misses | strikeout
)";
constexpr const char* kLaterPitches = R"(BALL 3-1 1 out [] 0-0 draws 1673: | in off the plate | ball three
W 0-0 1 out [1] 0-0 draws 1752: | up high | Lazzeri draws the one out walk
BALL 1-0 1 out [1] 0-0 draws 1750: | outside | ball one
BALL 2-0 1 out [1] 0-0 draws 1731: | low and inside | ball two
BALL 3-0 1 out [1] 0-0 draws 1693: | ball three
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
