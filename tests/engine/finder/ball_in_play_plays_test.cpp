// The plays around the pitch and the called bunt, with scripted draws.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/finder/ball_in_play_fixture.h"
#include "engine/finder/forced_text.h"
#include "league/files/game_globals.h"
#include "records/park_record.h"
#include "records/stat_lines.h"
#include "support/test_dialogs.h"
#include "support/fixture_league.h"
#include "support/calls.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

namespace pr = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
using testing::Draw;

// Scripts the random draws of a whole plate appearance. Queued values are used in order, so a
// script must list each draw the stage makes, including those that decide nothing; one too many or
// too few hands later tests the wrong number.
class PlaysAroundPitchTest : public testing::BallInPlayFixture {
 protected:
  void SetUp() override {
    BallInPlayFixture::SetUp();
    // Points the game at the park row that SetFoulTerritory writes; the two indexes must stay
    // equal.
    league::Game().ParkIndex = 1;
    // The batter and the runners of slot 1 are fast and young, the catcher
    // has an average arm and range.
    for (int i = 1; i <= 4; ++i) Player(1, i).Set(pr::Age, 30);
    FielderAt(2).Set(pr::RangeRating, 2, 6);
  }
  static void SetFoulTerritory(int rating) {
    league::League().parks.ParkTable[1].Set(records::park::FoulTerritory, rating);
  }

  // The draws of a plate-appearance play with the bases empty and nothing
  // called, up to and including the hit-and-run foul; each may be replaced.
  struct Script {
    // The defaults let nothing happen: the rare events come up on a 1 or another low roll, so 2 or
    // the top value misses them. A test changes one member to trigger one event and leaves the
    // rest quiet.
    int foul = 100, odd = 2, hidden1 = 2, hidden2 = 2, pick40 = 2, pick10 = 10, pick3 = 3, mask = 2, hrFoul = 2;
    std::vector<double> Draws() const {
      return {Draw(foul, 100), Draw(odd, 1000),  Draw(hidden1, 1000), Draw(hidden2, 60), Draw(pick40, 40),
              Draw(pick10, 10), Draw(pick3, 3),  Draw(mask, 1000),     Draw(hrFoul, 5)};
    }
  };
  // The interruption and rundown draws that follow when none of them happens.
  static std::vector<double> QuietEnd() {
    // In order: two draws for time out, two for a runner hit by the ball, two for catcher's
    // interference and one for the rundown. InterruptionsAndRundowns swaps in its own versions of
    // these seven.
    return {Draw(2, 1000), Draw(2, 500), Draw(2, 750), Draw(100, 100), Draw(100, 100), Draw(2, 2000), Draw(2, 14)};
  }
  // Harmless draws for the pitch mishaps, which run between the early plays
  // and the interruptions whenever a runner is on: as many as they take, each
  // near 1 so that no mishap happens.
  static std::vector<double> MishapFiller(ResultCode code) {
    // Finds the number of mishap draws by a trial run of CheckPitchMishap. The number depends on
    // the current state, so call this after the runners, count and calls are set, and pass the
    // code the play will have by then, not always the rolled one.
    if (ball_in_play::BasesEmpty()) return {};
    GameState& g = TheGame();
    const ResultCode saved = g.ResultCode;
    g.ResultCode = code;
    Queue(std::vector<double>(500, 0.9999));
    const auto before = formulas::RandomDrawCount();
    CheckPitchMishap();
    const auto taken = formulas::RandomDrawCount() - before;
    // Drops what the trial did not use, so that the real script starts on an empty queue.
    formulas::ClearQueuedRandomValues();
    EXPECT_EQ(g.ResultCode, code) << "the filler let a pitch mishap happen";
    g.ResultCode = saved;
    return std::vector<double>(static_cast<std::size_t>(taken), 0.9999);
  }
  // Runs one play from a given code. The queue is cleared afterwards because a play that ends
  // early can leave values behind, and they would otherwise feed the next call.
  static ResultCode Resolve(ResultCode code, std::vector<double> draws) {
    TheGame().ResultCode = code;
    Queue(draws);
    ResolvePlaysAroundPitch();
    formulas::ClearQueuedRandomValues();
    return TheGame().ResultCode;
  }
  static std::vector<double> Join(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

TEST_F(PlaysAroundPitchTest, QuietPlayKeepsTheRolledCodeAndMakesEveryDraw) {
  const auto before = formulas::RandomDrawCount();
  EXPECT_EQ(Resolve(Single, Join(Script{}.Draws(), QuietEnd())), Single);
  // Nine draws from Script and seven from QuietEnd make 16. A draw added to or removed from the
  // stage shows up here first.
  EXPECT_EQ(formulas::RandomDrawCount() - before, 16u);
}

TEST_F(PlaysAroundPitchTest, ExtraFoulInFoulTerritory) {
  SetFoulTerritory(3);
  struct Case {
    const char* what;
    int battingSide, inning, outs, pitchByPitch, take, roll;
    bool foul;
  };
  // With a rating of 3, a roll of 3 is foul and 4 is not. The other rows use a roll of 1, which
  // would be foul by rating alone, so a false there comes from the situation: visitors in the
  // first inning with nobody out, pitch-by-pitch play or a called take.
  const Case cases[] = {
      {"home side, roll 3", 2, 1, 0, 0, 0, 3, true},
      {"home side, roll 4", 2, 1, 0, 0, 0, 4, false},
      {"visitors' first batters", 1, 1, 0, 0, 0, 1, false},
      {"visitors with one out", 1, 1, 1, 0, 0, 1, true},
      {"visitors in the second", 1, 2, 0, 0, 0, 1, true},
      {"pitch by pitch", 2, 5, 0, 1, 0, 1, false},
      {"take called", 2, 5, 0, 0, 1, 1, false},
  };
  for (const Case& c : cases) {
    GameState& g = TheGame();
    g.BattingSide = c.battingSide;
    // 3 minus the side swaps 1 and 2.
    g.FieldingSide = 3 - c.battingSide;
    // The fixture places fielders only for slot 2, so the lineup is filled in for whichever side
    // is in the field.
    for (int p = 1; p <= 9; ++p) g.FieldersByPosition[static_cast<std::size_t>(g.FieldingSide)][static_cast<std::size_t>(p)] = p;
    g.CurrentBatter = 1;
    g.CurrentPitcher = 1;
    g.Inning = c.inning;
    g.Outs = c.outs;
    g.PitchByPitchMode = c.pitchByPitch;
    g.TakePitchOn = c.take;
    Script s;
    s.foul = c.roll;
    EXPECT_EQ(Resolve(HomeRun, s.Draws()), c.foul ? Foul : HomeRun) << c.what;
  }
}

TEST_F(PlaysAroundPitchTest, LimitedVideoExtrasHaveNoExtraFoul) {
  SetFoulTerritory(3);
  TheGame().BattingSide = 2, TheGame().FieldingSide = 1;
  for (int p = 1; p <= 9; ++p) TheGame().FieldersByPosition[1][static_cast<std::size_t>(p)] = p;
  league::League().setup.GameSetup.Set(records::game_setup::LimitVideoExtras, 1);
  Script s;
  // A roll of 1 against a rating of 3 with the home side up would be a foul without the setting.
  s.foul = 1;
  EXPECT_EQ(Resolve(Double, s.Draws()), Double);
}

TEST_F(PlaysAroundPitchTest, BatterOrPitcherHitBeforeTurnsHitBatterIntoWalk) {
  struct Case {
    int batterHit, pitcherHit, r1, r2;
    ResultCode expected;
  };
  // The batter's roll turns the play into a walk up to 7 and the pitcher's up to 8, each only if
  // that player has a hit batter on record. In the row 1, 1, 8, 8 the batter's 8 fails but the
  // pitcher's 8 succeeds. With both counts at 0, even rolls of 1 change nothing.
  const Case cases[] = {
      {1, 0, 7, 1, Walk},   {1, 0, 8, 1, HitByPitch}, {0, 1, 1, 8, Walk},
      {0, 1, 1, 9, HitByPitch}, {1, 1, 8, 8, Walk},   {1, 1, 8, 9, HitByPitch},
      {0, 0, 1, 1, HitByPitch},
  };
  for (const Case& c : cases) {
    Batter().Batting(3).Set(bl::HitByPitch, c.batterHit);
    Pitcher().PitchingAllowed(6).Set(bl::HitByPitch, c.pitcherHit);
    std::vector<double> d = {Draw(100, 100), Draw(c.r1, 10), Draw(c.r2, 10)};
    Script s;
    const auto rest = s.Draws();
    // Skips the script's foul draw, which already stands first in d; the two hit-batter rolls
    // belong between it and the odd-play draw.
    d.insert(d.end(), rest.begin() + 1, rest.end());
    EXPECT_EQ(Resolve(HitByPitch, Join(d, QuietEnd())), c.expected)
        << c.batterHit << c.pitcherHit << " " << c.r1 << c.r2;
  }
}

TEST_F(PlaysAroundPitchTest, DeveloperResultWordReplacesTheCodeOnScreenOnly) {
  // Surrounding blanks and lower case are accepted: this reads as the code T, a triple.
  ForcedText().Text = "  t ";
  EXPECT_EQ(Resolve(GroundBall, Join(Script{}.Draws(), QuietEnd())), Triple);
  TheGame().ScreenlessPlay = 1;
  EXPECT_EQ(Resolve(GroundBall, Join(Script{}.Draws(), QuietEnd())), GroundBall);
}

// The text is the code whatever it holds: one that is no code goes on as
// such (it plays nothing), with no message.
TEST_F(PlaysAroundPitchTest, DeveloperWordThatIsNoCodeIsTheCodeAsTyped) {
  halvar::testing::TestDialogs dialogs;
  // Held in an optional so that the binding can be ended before the messages are checked, while
  // the dialogs object itself lives on.
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), dialogs};
  ForcedText().Text = "  triple ";
  EXPECT_EQ(Resolve(GroundBall, Join(Script{}.Draws(), QuietEnd())), Unknown);
  dialogsBound.reset();
  EXPECT_TRUE(dialogs.messages.empty());
  // The unknown word is kept trimmed and in capitals. The full word is no code; the single letter
  // in the test above is.
  EXPECT_EQ(ForcedText().UnknownWord, "TRIPLE");
}

TEST_F(PlaysAroundPitchTest, OddPlayOneTimeInAThousandWithTheBasesEmpty) {
  Script s;
  s.odd = 1;
  std::vector<double> d = s.Draws();
  // Position 2 comes right after the foul and odd-play draws. The pick is made only when the odd
  // play comes up, so the default script has no place for it.
  d.insert(d.begin() + 2, Draw(9, 10));  // the odd play's own pick
  const ResultCode code = Resolve(FlyOut, d);
  // Any of the three odd results will do, so the test does not depend on how the pick is divided
  // among them.
  EXPECT_TRUE(codes::IsOneOf(code, {OddEmptyHit, OddEmptyOut, OddEmptyExtra}))
      << code;
}

TEST_F(PlaysAroundPitchTest, HiddenBallTrickOnTheRunnerAtSecond) {
  PutRunners("2");
  // PutRunners places player b + 1 on base b, so the runner at second is player 3.
  Player(1, 3).Set(pr::BaseRunningRating, 10);
  for (int third : {1, 2}) {
    const ResultCode expected = third == 1 ? Hidden : HiddenFailed;
    // hidden ball draws, the runner at second (rating, age, any), the fielder
    // (short), the trick; then the catcher's pickoff, the mask and the
    // hit-and-run foul, the mishaps and the quiet end
    std::vector<double> d = {Draw(100, 100), Draw(2, 1000), Draw(1, 1000), Draw(1, 60), Draw(1, 10),
                             Draw(20, 20),   Draw(10, 10),  Draw(1, 2),    Draw(third, 3), Draw(2, 40),
                             Draw(10, 10),   Draw(3, 3),    Draw(2, 1000), Draw(2, 5)};
    // By the time mishaps are checked the trick has already replaced the single, so the filler is
    // measured with the expected code.
    d = Join(d, MishapFiller(expected));
    EXPECT_EQ(Resolve(Single, Join(d, QuietEnd())), expected);
    EXPECT_EQ(ball_in_play::Ball().HiddenBallBase, 2);
    EXPECT_EQ(ball_in_play::BallFielder(), 6);
  }
}

TEST_F(PlaysAroundPitchTest, NoHiddenBallOnceTheCountHasStarted) {
  PutRunners("2");
  TheGame().Balls = 1;
  // The two trick draws are both 1, as in the successful trick above, so only the ball in the
  // count can stop it.
  const std::vector<double> d = {Draw(100, 100), Draw(2, 1000), Draw(1, 1000), Draw(1, 60)};
  Resolve(Single, d);
  EXPECT_EQ(ball_in_play::Ball().HiddenBallBase, 0);
}

TEST_F(PlaysAroundPitchTest, CatcherPicksOffTheRunnerOnFirst) {
  PutRunners("1");
  FielderAt(2).Set(pr::CatcherArm, 8);
  // The runner on first is player 2 of slot 1. His 5 times caught pass the roll of 3 in every row,
  // which leaves the arm, the score, the steal call and the count to decide.
  Player(1, 2).BattingExtra(1).Set(be::CaughtStealing, 5);
  struct Case {
    const char* what;
    int arm, margin;
    const char* steal;
    int balls, rMargin, rAny;
    bool pickoff;
  };
  // In a close game a first margin draw of 1 is enough. With a lead of 6 that draw is 2, and only
  // a 1 on the one-in-ten draw still gives the pickoff.
  const Case cases[] = {
      {"close game", 8, 0, "N", 0, 1, 10, true},
      {"big lead, one in ten anyway", 8, 6, "N", 0, 2, 1, true},
      {"big lead", 8, 6, "N", 0, 2, 10, false},
      {"weak arm", 3, 0, "N", 0, 1, 10, false},
      {"steal called", 8, 0, "Y", 0, 1, 10, false},
      {"three balls", 8, 0, "N", 3, 1, 10, false},
  };
  for (const Case& c : cases) {
    GameState& g = TheGame();
    FielderAt(2).Set(pr::CatcherArm, c.arm);
    g.RunsBySide[1] = c.margin;
    g.RunsBySide[2] = 0;
    g.StealOn = halvar::testing::CallOf(c.steal);
    g.Balls = c.balls;
    // R(40) = 1, arm >= R(10) = 5, caught >= R(3) = 3, then the margin draws
    std::vector<double> d = {Draw(100, 100), Draw(2, 1000), Draw(2, 1000), Draw(2, 60), Draw(1, 40),
                             Draw(5, 10),    Draw(3, 3)};
    // Repeats the conditions that come before the margin draws. When the arm is below the roll of
    // 5, a steal is on or there are three balls, those two draws are not made and must stay out of
    // the script, or the mask draw would receive the wrong value.
    const bool reached = c.arm >= 5 && std::string(c.steal) == "N" && c.balls < 3;
    if (reached) d = Join(d, {Draw(c.rMargin, 2), Draw(c.rAny, 10)});
    const ResultCode code = c.pickoff ? CatcherPickoff : GroundBall;
    d = Join(d, {Draw(2, 1000), Draw(2, 5)});
    // Measured only now because the count and the steal call of this row must already be in place.
    d = Join(d, MishapFiller(code));
    if (std::string(c.steal) == "N") d = Join(d, QuietEnd());
    EXPECT_EQ(Resolve(GroundBall, d), code) << c.what;
  }
}

TEST_F(PlaysAroundPitchTest, FoulOffTheMaskBlocksTheCatcher) {
  Script s;
  s.mask = 1;
  EXPECT_EQ(Resolve(FlyOut, s.Draws()), CatcherDinged);
  EXPECT_EQ(ball_in_play::Ball().CatcherBlocked, 1);
  // A walk the count completed in pitch-by-pitch play is not replaced.
  ball_in_play::Ball().CatcherBlocked = 0;
  // The same mask draw of 1 is used again; only the mode and the walk differ from the first half.
  TheGame().PitchByPitchMode = 1;
  std::vector<double> d = s.Draws();
  EXPECT_EQ(Resolve(Walk, d), Walk);
  EXPECT_EQ(ball_in_play::Ball().CatcherBlocked, 0);
}

TEST_F(PlaysAroundPitchTest, HitAndRunMissByRating) {
  struct Case {
    int rating, roll;
    bool miss;
  };
  // Each pair brackets a limit: rating 0 misses on rolls below 90, rating 5 below 9 and rating 11
  // below 70. Rating 10 does not miss even on a 1.
  const Case cases[] = {{0, 89, true}, {0, 90, false}, {5, 8, true}, {5, 9, false},
                        {10, 1, false}, {1, 34, true}, {11, 69, true}, {11, 70, false}};
  for (const Case& c : cases) {
    GameState& g = TheGame();
    // Set again in each round because a miss switches the call off and sets the steal flag;
    // without this the next row would start with no hit-and-run.
    g.HitAndRunOn = engine::CallState::On;
    g.RunAndHitOn = engine::CallState::Off;
    g.StealOnPitch = 0;
    Batter().Set(pr::HitAndRunRating, c.rating);
    std::vector<double> d = Script{}.Draws();
    // This roll is made only with the hit-and-run on, after the nine ordinary draws.
    d.push_back(Draw(c.roll, 100));
    const ResultCode code = Resolve(Single, d);
    if (c.miss) {
      EXPECT_EQ(code, Steal) << c.rating << " " << c.roll;
      // A miss leaves the runner going on his own, so the play becomes a steal and both
      // hit-and-run calls are dropped.
      EXPECT_EQ(g.StealOnPitch, 1);
      EXPECT_EQ(TheGame().StealOnPitch, 1);
      EXPECT_EQ(g.HitAndRunOn, engine::CallState::Off);
      EXPECT_EQ(g.RunAndHitOn, engine::CallState::Off);
    } else {
      EXPECT_NE(code, Steal) << c.rating << " " << c.roll;
      EXPECT_EQ(g.HitAndRunOn, engine::CallState::On);
    }
  }
}

TEST_F(PlaysAroundPitchTest, HitAndRunFoulOneTimeInFive) {
  TheGame().HitAndRunOn = engine::CallState::On;
  Batter().Set(pr::HitAndRunRating, 10);  // never misses
  Script s;
  s.hrFoul = 1;
  std::vector<double> d = s.Draws();
  // The miss roll is still scripted, at 100, although the foul draw before it has come up 1.
  d.push_back(Draw(100, 100));
  EXPECT_EQ(Resolve(Double, d), Foul);
}

TEST_F(PlaysAroundPitchTest, InterruptionsAndRundowns) {
  struct Case {
    const char* what;
    ResultCode code;
    const char* bases;
    std::vector<double> end;
    ResultCode expected;
  };
  // Events that need two draws appear once with both met and once with one missing. Interference
  // takes up to 40 on the first and a 1 on the second, so 41 stops it. Base situations matter too:
  // a rundown draw of 1 works with a runner on third alone but not with one on first.
  const std::vector<Case> cases = {
      {"time out", Single, "",
       {Draw(1, 1000), Draw(1, 500), Draw(2, 750), Draw(100, 100), Draw(100, 100), Draw(2, 2000), Draw(2, 14)},
       Time},
      {"time needs both draws", Single, "",
       {Draw(1, 1000), Draw(2, 500), Draw(2, 750), Draw(100, 100), Draw(100, 100), Draw(2, 2000), Draw(2, 14)},
       Single},
      {"grounder hits the runner", GroundBall, "1",
       {Draw(2, 1000), Draw(2, 500), Draw(1, 750), Draw(100, 100), Draw(100, 100), Draw(2, 2000), Draw(2, 14)},
       HitRunner},
      {"runner on third only, one time in a hundred", GroundBall, "3",
       {Draw(2, 1000), Draw(2, 500), Draw(1, 750), Draw(1, 100), Draw(100, 100), Draw(2, 2000), Draw(2, 14)},
       HitRunner},
      {"no runner to hit with the bases loaded", GroundBall, "123",
       {Draw(2, 1000), Draw(2, 500), Draw(1, 750), Draw(1, 100), Draw(100, 100), Draw(2, 2000), Draw(2, 14)},
       GroundBall},
      {"catcher's interference", FlyOut, "",
       {Draw(2, 1000), Draw(2, 500), Draw(2, 750), Draw(100, 100), Draw(40, 100), Draw(1, 2000), Draw(2, 14)},
       CatcherInterference},
      {"interference needs the first draw", FlyOut, "",
       {Draw(2, 1000), Draw(2, 500), Draw(2, 750), Draw(100, 100), Draw(41, 100), Draw(1, 2000), Draw(2, 14)},
       FlyOut},
      {"rundown with a runner on third", GroundBall, "3",
       {Draw(2, 1000), Draw(2, 500), Draw(2, 750), Draw(100, 100), Draw(100, 100), Draw(2, 2000), Draw(1, 14)},
       RundownGroundBall},
      {"no rundown with a runner on first", GroundBall, "1",
       {Draw(2, 1000), Draw(2, 500), Draw(2, 750), Draw(100, 100), Draw(100, 100), Draw(2, 2000), Draw(1, 14)},
       GroundBall},
  };
  for (const Case& c : cases) {
    PutRunners(c.bases);
    // Runs after PutRunners, since the filler is empty with nobody on and otherwise depends on the
    // bases.
    const std::vector<double> d = Join(Join(Script{}.Draws(), MishapFiller(c.code)), c.end);
    // Taken after the filler is built, so that the draws of its trial run are not counted.
    const auto before = formulas::RandomDrawCount();
    EXPECT_EQ(Resolve(c.code, d), c.expected) << c.what;
    EXPECT_EQ(formulas::RandomDrawCount() - before, d.size()) << c.what;  // every draw made, no more
  }
}

TEST_F(PlaysAroundPitchTest, ConsecutiveStrikeoutsCountAndReset) {
  // Indexed by fielding side and pitcher. It is a reference, so each check below reads the live
  // counter.
  auto& row = ball_in_play::Ball().ConsecutiveStrikeouts[2][1];
  Resolve(Strikeout, Join(Script{}.Draws(), QuietEnd()));
  Resolve(Strikeout, Join(Script{}.Draws(), QuietEnd()));
  EXPECT_EQ(row, 2);
  TheGame().PitchByPitchMode = 1;
  Resolve(Ball, Script{}.Draws());  // a ball keeps the run going
  EXPECT_EQ(row, 2);
  TheGame().PitchByPitchMode = 0;
  // A completed play other than a strikeout ends the run, unlike the single ball above.
  Resolve(Single, Join(Script{}.Draws(), QuietEnd()));
  EXPECT_EQ(row, 0);
  row = 4;
  ResetBallInPlayGameValues();  // a new game starts with none
  EXPECT_EQ(row, 0);
}

TEST_F(PlaysAroundPitchTest, CalledBuntSkipsTheEarlyPlays) {
  // A sacrifice rated 10 with the bases empty: the bunt's own draws come first.
  // The bunt's roll is the only draw with the bases empty.
  TheGame().SacrificeBuntOn = engine::CallState::On;
  TheGame().BuntCall = "SAC";
  Batter().Set(pr::BuntSacRating, 110);
  Queue({Draw(1, 100)});
  // The play starts with no result, so GoodBunt can only come from the bunt itself.
  TheGame().ResultCode = None;
  const auto before = formulas::RandomDrawCount();
  ResolvePlaysAroundPitch();
  // One draw instead of the script's nine shows that the foul, odd-play, hidden-ball and pickoff
  // draws were all skipped.
  EXPECT_EQ(formulas::RandomDrawCount() - before, 1u);
  EXPECT_EQ(TheGame().ResultCode, GoodBunt);
  EXPECT_EQ(ball_in_play::Ball().BuntKind, BuntKind::Sacrifice);
}

// --- bunts ------------------------------------------------------------------------

class BuntTest : public testing::BallInPlayFixture {
 protected:
  // The limits of 3 and 4 are needed by the cases where a strike or ball completes the count: they
  // turn Strike into Strikeout and Ball into Walk.
  void SetUp() override {
    BallInPlayFixture::SetUp();
    TheGame().SacrificeBuntOn = engine::CallState::On;
    TheGame().StrikesForStrikeout = 3;
    TheGame().BallsForWalk = 4;
  }
  // The bunt's result for a success roll (formulas::RandomNumber(100) < p is a good bunt).
  static ResultCode BuntWith(std::vector<double> draws) {
    // ResolveBunt is called directly, so the script holds only the bunt's own draws, starting with
    // the success roll or, for a bunt for a hit, the draw before it.
    Queue(draws);
    ResolveBunt();
    formulas::ClearQueuedRandomValues();
    return TheGame().ResultCode;
  }
};

TEST_F(BuntTest, TopSacrificeIsCappedAt97) {
  // Rated 10 against average fielders, a runner on first, normal infield, no
  // strikes: 80 + 17.5 = 97.5, x 1.1 = 107.25, capped at 97.
  Batter().Set(pr::BuntSacRating, 110);
  PutRunners("1");
  EXPECT_EQ(BuntWith({Draw(96, 100)}), GoodBunt);
  EXPECT_EQ(ball_in_play::Ball().BuntKind, BuntKind::Sacrifice);
  // A roll must be below the chance, so 97 already fails. The 9 and 10 then keep the poor bunt
  // from going foul.
  EXPECT_EQ(BuntWith({Draw(97, 100), Draw(9, 10), Draw(10, 10)}), BadBunt);
}

TEST_F(BuntTest, SuccessChanceTable) {
  struct Case {
    const char* what;
    const char* bases;
    int outs, strikes, sac, hit, range;
    const char* infield;
    const char* call;
    double p;  // the success percentage
  };
  // Each p is written as the calculation it stands for. In the runner-on-second row, 77.5 x 1.1 x
  // 0.8 x 1.15 is about 78.4; in the floor row, the poor chance is lifted to 5 x 8 = 40.
  const Case cases[] = {
      {"bunt for a hit, bases empty, capped at 55", "", 0, 0, 10, 10, 0, "NORMAL", "", 55},
      {"bunt for a hit, average", "", 0, 0, 5, 8, 6, "NORMAL", "", 33.5},
      {"bunt for a hit, two out, corners in", "1", 2, 0, 5, 10, 6, "CORNERS", "", (36 + 7.5) * 0.2 * 0.8},
      {"sacrifice, runner on second", "2", 0, 0, 6, 0, 6, "NORMAL", "", (80 - 2.5) * 1.1 * 0.8 * 1.15},
      {"sacrifice, infield in", "1", 0, 0, 6, 0, 6, "IN", "", (80 - 2.5) * 0.85 - 5},
      {"sacrifice rated 0", "1", 0, 0, 0, 0, 6, "NORMAL", "", (80 - 32.5 - 20) * 1.1},
      {"sacrifice with two strikes", "1", 0, 2, 6, 0, 6, "NORMAL", "", (80 - 2.5) * 1.1 * 0.5},
      {"sacrifice with floor of 5 x rating", "1", 0, 0, 8, 0, 30, "IN", "", 40},
      {"a hit called with a runner on", "1", 0, 0, 6, 8, 6, "NORMAL", "HIT", 33.5},
  };
  for (const Case& c : cases) {
    // Starts each row afresh, so runners, count and calls from the row before do not leak in.
    SetUp();
    PutRunners(c.bases);
    TheGame().Outs = c.outs;
    TheGame().Strikes = c.strikes;
    TheGame().InfieldAlignment = engine::InfieldAlignOfWord(c.infield);
    TheGame().BuntCall = c.call;
    // Ratings are stored with 100 added, so 106 is a rating of 6.
    Batter().Set(pr::BuntSacRating, 100 + c.sac);
    Batter().Set(pr::BuntHitRating, 100 + c.hit);
    // Catcher, first baseman and third baseman. In this fixture player p stands at position p,
    // hence the same index twice.
    for (int pos : {2, 3, 5}) Range(pos, pos) = c.range;
    // A bunt counts as one for a hit with the bases empty, with two out or when called as such.
    // Those bunts make one more draw before the success roll, so the script must begin with it.
    const bool hit = std::string(c.bases).empty() || c.outs == 2 || std::string(c.call) == "HIT";
    std::vector<double> good, bad;
    if (hit) good.push_back(Draw(50, 50)), bad.push_back(Draw(50, 50));  // 2000 is not an early year
    // For p = 33.5 this gives 33, which succeeds, and 34 fails. For a whole p such as 55 it gives
    // 54, and 55 itself fails, which pins the strict comparison.
    const int best = static_cast<int>(std::ceil(c.p)) - 1;  // the largest roll below p
    good.push_back(Draw(best, 100));
    bad.push_back(Draw(best + 1, 100));
    // Needed above all for the row with two strikes, where a foul would come back as Strikeout.
    bad.insert(bad.end(), {Draw(10, 10), Draw(10, 10)});  // a poor bunt stays fair
    EXPECT_EQ(BuntWith(good), GoodBunt) << c.what;
    EXPECT_EQ(BuntWith(bad), BadBunt) << c.what;
  }
}

TEST_F(BuntTest, PoorBuntGoesFoulAndIsAStrikeoutWithTwoStrikes) {
  Batter().Set(pr::BuntSacRating, 100);
  // Keeps the last case a sacrifice although the bases are empty there; as a bunt for a hit it
  // would make another draw first.
  TheGame().BuntCall = "SAC";
  PutRunners("13");
  TheGame().Strikes = 2;
  // bad bunt, then the first foul test misses and the runner-on-third one hits
  EXPECT_EQ(BuntWith({Draw(100, 100), Draw(9, 10), Draw(7, 10)}), Strikeout);
  TheGame().Strikes = 1;
  EXPECT_EQ(BuntWith({Draw(100, 100), Draw(8, 10), Draw(8, 10)}), Foul);
  PutRunners("");
  // With nobody on third there is no second foul test, so one 9 is enough to keep the ball fair.
  EXPECT_EQ(BuntWith({Draw(100, 100), Draw(9, 10)}), BadBunt);
}

TEST_F(BuntTest, TwoStrikePoorBuntsWithRunnersOnAreMostlyStrikeouts) {
  Batter().Set(pr::BuntSacRating, 100);
  PutRunners("1");
  TheGame().Strikes = 2;
  formulas::SeedRandom(7);
  int bad = 0, strikeouts = 0;
  for (int i = 0; i < 4000; ++i) {
    ResolveBunt();
    // A reference to the live code, read after the bunt has been resolved.
    const ResultCode& code = TheGame().ResultCode;
    if (code == GoodBunt) continue;
    ++bad;
    if (code == Strikeout) ++strikeouts;
  }
  ASSERT_GT(bad, 0);
  // The bound sits a little under eight in ten, to leave room for chance over the poor bunts of
  // 4000 tries.
  EXPECT_GE(static_cast<double>(strikeouts) / bad, 0.78);
}

TEST_F(BuntTest, PitchByPitchTakesOrMisses) {
  TheGame().PitchByPitchMode = 1;
  Batter().Set(pr::BuntSacRating, 106);  // q = 39 - (-0.5 x 4) = 41
  PutRunners("1");
  // The first roll of 1 would be a good bunt, but 41 is within q, so the batter does not put the
  // ball in play; the last draw then makes it a strike on 2 and a ball on 1.
  EXPECT_EQ(BuntWith({Draw(1, 100), Draw(41, 100), Draw(2, 2)}), Strike);
  EXPECT_EQ(BuntWith({Draw(1, 100), Draw(41, 100), Draw(1, 2)}), Ball);
  // The count now stands one short of the limit from SetUp, so the same draws that gave Ball give
  // Walk.
  TheGame().Balls = 3;
  EXPECT_EQ(BuntWith({Draw(1, 100), Draw(41, 100), Draw(1, 2)}), Walk);
  TheGame().Strikes = 2;
  EXPECT_EQ(BuntWith({Draw(1, 100), Draw(41, 100), Draw(2, 2)}), Strikeout);
  // 42 is just above q, so the good bunt stands even with the count full.
  EXPECT_EQ(BuntWith({Draw(1, 100), Draw(42, 100)}), GoodBunt);
}

}  // namespace
}  // namespace halvar::engine
