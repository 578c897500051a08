// The pitch tally and simulated count, the scored-runner track and the rain check.
#include <string>
#include <vector>

#include "engine/finder/bookkeeping.h"
#include "engine/finder/stages.h"
#include "engine/finder/bookkeeping_fixture.h"
#include "records/league_rules_record.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

using testing::BookkeepingTest;
using testing::Draw;

// --- pitch tally ---------------------------------------------------------------

class TallyTest : public BookkeepingTest {
 protected:
  // Pitcher 7 of side 2 faces batter 3 of side 1. Thrown and BallsThrown read the tallies at
  // exactly [2][7], so a change here has to be made there too.
  void SetUp() override {
    BookkeepingTest::SetUp();
    g.FieldingSide = 2;
    g.BattingSide = 1;
    g.CurrentPitcher = 7;
    g.CurrentBatter = 3;
  }
  int Thrown() const { return g.PitchesThrown[2][7]; }
  int BallsThrown() const { return g.PitcherBalls[2][7]; }
  // `n` chances of a counted pitch with none counted, then the steal draw.
  static std::vector<double> QuietCount(int n = 20) {
    // A chance counts a pitch on a 1 of 20, so a 2 is a miss; the closing 4 of 4 lets the steal
    // draw miss as well. The result holds n + 1 draws.
    std::vector<double> v(static_cast<std::size_t>(n), Draw(2, 20));
    v.push_back(Draw(4, 4));
    return v;
  }
};

TEST_F(TallyTest, PlaysWithoutAPitchAddNoneAndDrawNothing) {
  for (const ResultCode code : {Pickoff, RainDelay, RainedOut, MiscDelay, GameNotStarted, None}) {
    // Clears tallies, count and draw counter, so that the zeros below belong to this code alone.
    SetUp();
    g.ResultCode = code;
    TallyPitches();
    EXPECT_EQ(Thrown(), 0) << code;
    EXPECT_EQ(formulas::RandomDrawCount(), 0u) << code;
    EXPECT_EQ(g.Strikes, 0) << code;
  }
  g.ResultCode = Pickoff;
  g.Balls = 4;
  TallyPitches();
  EXPECT_EQ(g.Balls, 3);  // a count showing ball four is shown one short
}

// In this mode the count is kept elsewhere: four calls add four pitches, two of them balls (the
// ball and the wild pitch), while 2-1 stands and nothing is drawn.
TEST_F(TallyTest, PitchByPitchOnlyMovesTheTallies) {
  g.PitchByPitchMode = 1;
  g.Balls = 2;
  g.Strikes = 1;
  for (const ResultCode code : {Ball, Strike, Foul, WildPitch}) {
    g.ResultCode = code;
    TallyPitches();
  }
  EXPECT_EQ(Thrown(), 4);
  EXPECT_EQ(BallsThrown(), 2);
  EXPECT_EQ(g.Balls, 2);
  EXPECT_EQ(g.Strikes, 1);
  EXPECT_EQ(formulas::RandomDrawCount(), 0u);
}

// The quiet draws count no pitch, so what appears is the least the result needs. The count shown
// is the one before the deciding pitch: a walk shows 3-0 but tallies four pitches, all balls, and
// a foul shows 0-1 with two pitches.
TEST_F(TallyTest, SimulatedCountEndsOneShortOnWalksAndStrikeouts) {
  struct Case {
    ResultCode code;
    int balls, strikes, pitches, ballsThrown;
  };
  const Case cases[] = {
      {Walk, 3, 0, 4, 4},
      {Strikeout, 0, 2, 3 + 5, 0},  // two strikes: five foul chances, all scripted to add a pitch
      {Foul, 0, 1, 2, 0},
      {Time, 0, 0, 1, 0},
      {GroundBall, 0, 0, 1, 0},
      {Pitchout, 0, 0, 1, 1},  // the pitchout itself is a ball
  };
  for (const auto& c : cases) {
    SetUp();
    g.ResultCode = c.code;
    auto draws = QuietCount();
    // Foul chances are drawn after the steal draw, so they go at the end of the queue. A 1 of 6
    // adds a pitch, which makes the strikeout 3 + 5 = 8.
    if (c.code == Strikeout) draws.insert(draws.end(), 5, Draw(1, 6));
    Queue(draws);
    TallyPitches();
    EXPECT_EQ(f.CountSimulated, 1) << c.code;
    EXPECT_EQ(g.Balls, c.balls) << c.code;
    EXPECT_EQ(g.Strikes, c.strikes) << c.code;
    EXPECT_EQ(Thrown(), c.pitches) << c.code;
    EXPECT_EQ(BallsThrown(), c.ballsThrown) << c.code;
  }
}

TEST_F(TallyTest, LowPitchCountFigureStillGetsTwentyChances) {
  struct Case {
    double factor;
    unsigned draws;  // chances plus the steal draw
  };
  for (const Case c : {Case{0.0, 21}, Case{1.5, 21}, Case{5.0, 77}}) {
    SetUp();
    league::DailyStatus().PitchesPerBatter[2][7] = c.factor;
    g.ResultCode = GroundBall;
    // One less, because QuietCount adds the steal draw itself.
    Queue(QuietCount(static_cast<int>(c.draws) - 1));
    TallyPitches();
    EXPECT_EQ(formulas::RandomDrawCount(), c.draws) << c.factor;
  }
}

// Two strikes and three balls would make the count 3-2; with the risky steal it ends at 2-1. The
// tallies follow the reduced count: two balls, one strike and the ball put in play make four
// pitches.
TEST_F(TallyTest, OwnRiskySteal_KeepsTheCountAtTwoBallsOneStrike) {
  f.OwnStealRisky = 1;
  g.ResultCode = GroundBall;
  std::vector<double> draws;
  for (int k = 0; k < 5; ++k) {  // five counted pitches: two strikes, three balls
    draws.push_back(Draw(1, 20));
    // A counted pitch takes a second draw, R(100), for its kind: 10 makes a strike and 90 a ball.
    draws.push_back(k < 2 ? Draw(10, 100) : Draw(90, 100));
  }
  // Five counted chances and these fifteen misses use up the 20 chances. A different number would
  // shift the steal draw and all that follows it.
  draws.insert(draws.end(), 15, Draw(2, 20));
  draws.push_back(Draw(4, 4));
  Queue(draws);
  TallyPitches();
  EXPECT_EQ(g.Balls, 2);
  EXPECT_EQ(g.Strikes, 1);
  EXPECT_EQ(Thrown(), 4);
  EXPECT_EQ(BallsThrown(), 2);
}

TEST_F(TallyTest, FullCountOfBallsRarelyStandsOnABallInPlay) {
  // Three balls, no strike, then a single: three chances to take a ball back.
  struct Case {
    const char* what;
    // The row holds all four draws even when its first chance already takes the ball back.
    std::vector<double> tail;  // R(10), R(10), R(10), U
    int balls;
  };
  const Case cases[] = {
      {"first chance", {Draw(5, 10), Draw(10, 10), Draw(10, 10), 0.9}, 2},
      {"all chances missed", {Draw(10, 10), Draw(10, 10), Draw(10, 10), 0.0}, 3},
      {"leading side not trailing", {Draw(10, 10), Draw(1, 10), Draw(10, 10), 0.9}, 3},
      {"third chance, batter below the bar", {Draw(10, 10), Draw(10, 10), Draw(1, 10), 0.5}, 2},
  };
  for (const auto& c : cases) {
    SetUp();
    g.ResultCode = Single;
    // The third chance looks at the batter's real average, so he needs a batting line of his own.
    Player(1, 3).RealBattingTotals().Set(records::batting_line::AtBats, 499);
    Player(1, 3).RealBattingTotals().Set(records::batting_line::Hits, 150);  // .300
    std::vector<double> draws;
    // Three counted balls bring the count to 3-0 before the result is looked at.
    for (int k = 0; k < 3; ++k) {
      draws.push_back(Draw(1, 20));
      draws.push_back(Draw(90, 100));
    }
    draws.insert(draws.end(), 17, Draw(2, 20));
    draws.push_back(Draw(4, 4));
    // The chances to take a ball back come after the count is complete, hence behind the steal
    // draw.
    draws.insert(draws.end(), c.tail.begin(), c.tail.end());
    Queue(draws);
    TallyPitches();
    EXPECT_EQ(g.Balls, c.balls) << c.what;
    EXPECT_EQ(g.Strikes, 0) << c.what;
  }
}

// From 1-1 a walk needs three more balls and a strikeout two more strikes; a single or a ball is
// the one pitch. The tallies start at zero here, so they show just what this call adds.
TEST_F(TallyTest, KeptCountAddsThePitchesStillNeeded) {
  struct Case {
    ResultCode code;
    int pitches, ballsThrown;
  };
  // Count 1-1 kept (not simulated).
  for (const Case c : {Case{Walk, 3, 3}, Case{Strikeout, 2, 0}, Case{Single, 1, 0}, Case{Ball, 1, 1}}) {
    SetUp();
    g.Balls = 1;
    g.Strikes = 1;
    g.ResultCode = c.code;
    TallyPitches();
    EXPECT_EQ(f.CountSimulated, 0) << c.code;
    EXPECT_EQ(Thrown(), c.pitches) << c.code;
    EXPECT_EQ(BallsThrown(), c.ballsThrown) << c.code;
    // A kept count is completed by arithmetic, without using up random numbers.
    EXPECT_EQ(formulas::RandomDrawCount(), 0u) << c.code;
  }
}

TEST_F(TallyTest, SimulatedPitchesFollowThePitchersFigure) {
  // About 3.8 pitches a batter: 53 chances of 1 in 20, the deciding pitch and
  // the odd two-strike foul give close to that many a plate appearance.
  league::DailyStatus().PitchesPerBatter[2][7] = 3.8;
  // The fixed seed makes the sample, and so the average, the same on each run.
  formulas::SeedRandom(7);
  const int appearances = 2000;
  for (int k = 0; k < appearances; ++k) {
    // Needed for each batter: a count left over from the last one would be kept instead of
    // simulated.
    g.Balls = g.Strikes = 0;
    g.ResultCode = k % 4 == 0 ? Strikeout : GroundBall;
    TallyPitches();
    // The count shown stands before the deciding pitch, so it never reaches ball four or strike
    // three.
    ASSERT_LE(g.Balls, 3);
    ASSERT_LE(g.Strikes, 2);
  }
  const double perBatter = static_cast<double>(Thrown()) / appearances;
  EXPECT_GT(perBatter, 3.3);
  EXPECT_LT(perBatter, 4.5);
}

TEST_F(TallyTest, TakenBallOfAHeadToHeadGameCountsOnceMore) {
  g.InternetConnected = true;
  g.TakePitchOn = 1;  // a take keeps the count as it stands
  g.ResultCode = Ball;
  TallyPitches();
  EXPECT_EQ(f.CountSimulated, 0);
  EXPECT_EQ(Thrown(), 1);
  // The extra count goes to the balls alone; the pitch total above stays at one.
  EXPECT_EQ(BallsThrown(), 2);
}

// Each field is given a value other than its starting one first, so that a field the reset forgets
// shows up.
TEST_F(TallyTest, GameStartClearsTheGameFlags) {
  f.RainOutFlag = 1;
  f.CountSimulated = 1;
  f.TimeOfGameMinutes = 12;
  f.StartingFielders[1][3] = 8;
  ResetBookkeepingForGame();
  EXPECT_EQ(f.RainOutFlag, 0);
  EXPECT_EQ(f.CountSimulated, 0);
  EXPECT_EQ(f.TimeOfGameMinutes, 0);
  // The text twin of the minutes is reset with the number and keeps two digits.
  EXPECT_EQ(f.TimeOfGameMinutesText, "00");
  EXPECT_EQ(f.StartingFielders[1][3], 0);
}

// --- scored-runner track ------------------------------------------------------

class RunnerTrackTest : public BookkeepingTest {
 protected:
  // A scored runner at track position 5 (player 8, error mark 1) and one at 6.
  void SetUpTrack() {
    // Runner, pitcher, error mark and run flag are parallel arrays under one index: 1 to 3 are the
    // bases, and scored runners stand further along. The runner at 6 gets no error mark, so a mark
    // found with player 8 came along with him.
    g.RunnerOnBase[5] = 8;
    g.ResponsiblePitcher[5] = 1;
    g.ReachedOnError[5] = 1;
    g.RunScored[5] = 1;
    g.RunnerOnBase[6] = 9;
    g.ResponsiblePitcher[6] = 1;
  }
  // Expects a string of base digits such as "13". The runner on base b becomes 20 + b, which
  // cannot be mistaken for the scored players 8 and 9.
  void Bases(const std::string& bases) {
    g.BasesOccupied = bases;
    for (int b = 1; b <= 3; ++b) g.RunnerOnBase[static_cast<std::size_t>(b)] = 0;
    for (char c : bases) g.RunnerOnBase[static_cast<std::size_t>(c - '0')] = 20 + (c - '0');
  }
  // Searches the track beyond the bases, 4 to 20, and returns 0 when the runner is gone.
  int PositionOf(int runner) const {
    for (int i = 4; i <= 20; ++i)
      if (g.RunnerOnBase[static_cast<std::size_t>(i)] == runner) return i;
    return 0;
  }
};

// A scored runner moves on as the play would have moved him: one place for a single, two for a
// double, three for a triple. A walk moves him with first and second occupied, a long fly with
// fewer than two out. A home run leaves him where he is but clears his error mark, and the ground
// ball that moves him raises it from 1 to 2.
TEST_F(RunnerTrackTest, EachResultMovesTheScoredRunnersItWouldHaveAdvanced) {
  struct Case {
    ResultCode code;
    const char* bases;
    int outs;
    const char* depth;
    int position;  // of the runner who stood at 5
    int mark;      // his error mark after
  };
  const Case cases[] = {
      {Strikeout, "1", 0, "", 5, 1},
      {Walk, "123", 0, "", 6, 1},
      {Walk, "12", 1, "", 6, 1},
      {Walk, "1", 0, "", 5, 1},
      {HitByPitch, "13", 0, "", 5, 1},
      {Single, "", 0, "", 6, 1},
      {WildPitch, "3", 0, "", 6, 1},
      {GroundBall, "12", 1, "", 6, 2},
      {GroundBall, "1", 1, "", 5, 1},
      {GroundBall, "12", 2, "", 5, 1},
      {PopOutError, "123", 0, "", 6, 1},
      {PopOutError, "12", 0, "", 5, 1},
      {Double, "", 0, "", 7, 1},
      {Triple, "", 0, "", 8, 1},
      {HomeRun, "", 0, "", 5, 0},
      {FlyOut, "", 0, "M", 5, 1},
      {FlyOut, "", 0, "L", 6, 1},
      {FlyOut, "", 1, "L+", 6, 1},
      {FlyOut, "", 2, "L", 5, 1},
      {FlyOutError, "", 2, "L", 6, 1},
      {BadBunt, "1", 0, "", 5, 1},
  };
  for (const auto& c : cases) {
    SetUp();
    SetUpTrack();
    Bases(c.bases);
    g.Outs = c.outs;
    g.ResultCode = c.code;
    f.FlyDepth = c.depth;
    AdvanceScoredRunners();
    const std::string what =
        std::string(ResultCodeWord(c.code)) + " on " + c.bases + " with " + std::to_string(c.outs) + " out";
    const int at = PositionOf(8);
    EXPECT_EQ(at, c.position) << what;
    EXPECT_EQ(g.ReachedOnError[static_cast<std::size_t>(at)], c.mark) << what;
    EXPECT_EQ(g.RunScored[static_cast<std::size_t>(at)], 1) << what;
    EXPECT_EQ(PositionOf(9), c.position + 1) << what;  // the runner ahead keeps his distance
    // The track shares its array with the bases, so the real base runners must come through
    // unmoved.
    for (int b = 1; b <= 3; ++b)
      EXPECT_EQ(g.RunnerOnBase[static_cast<std::size_t>(b)], std::string(c.bases).find(char('0' + b)) != std::string::npos ? 20 + b : 0)
          << what;
  }
}

// Both runners go one place, 5 to 6 and 6 to 7. Position 6 is vacated and refilled in the same
// call, so a shift beginning with the nearer runner would overwrite the one ahead.
TEST_F(RunnerTrackTest, AMovedRunnerLeavesNothingBehind) {
  SetUpTrack();
  g.ResultCode = Single;
  AdvanceScoredRunners();
  EXPECT_EQ(g.RunnerOnBase[5], 0);
  EXPECT_EQ(g.ResponsiblePitcher[5], 0);
  EXPECT_EQ(g.ReachedOnError[5], 0);
  EXPECT_EQ(g.RunScored[5], 0);
  EXPECT_EQ(g.ResponsiblePitcher[7], 1);  // the runner from 6 took his pitcher along
}

// A triple asks for three places, and even from 18 that would be 21, beyond the last position.
// Such a runner stays put instead of being dropped or stopped at 20.
TEST_F(RunnerTrackTest, TheEndOfTheTrackHoldsItsRunner) {
  g.RunnerOnBase[20] = 11;
  g.RunnerOnBase[19] = 12;
  g.RunnerOnBase[18] = 13;
  g.ResultCode = Triple;
  AdvanceScoredRunners();
  EXPECT_EQ(g.RunnerOnBase[20], 11);
  EXPECT_EQ(g.RunnerOnBase[19], 12);
  EXPECT_EQ(g.RunnerOnBase[18], 13);
  // Nothing may be written past the end of the track.
  EXPECT_EQ(g.RunnerOnBase[21], 0);
}

// --- rain ---------------------------------------------------------------------

class RainTest : public BookkeepingTest {
 protected:
  // Sets up a game in which rain can stop play: both rules on, a plate appearance just beginning,
  // and a pitcher who has already faced ten batters. A test then changes the one thing it is
  // about.
  void SetUp() override {
    BookkeepingTest::SetUp();
    auto& rules = league::League().rules.LeagueRules;
    rules.Set(records::league_rules::RainDelays, 1);
    rules.Set(records::league_rules::Rainouts, 1);
    g.FieldingSide = 2;
    g.BattingSide = 1;
    g.PitchersUsed[2][1] = 4;
    g.PitchersUsedCount[2] = 1;
    Player(2, 4).Pitching(3).Set(records::pitching_line::BattersFaced, 10);
    g.Precipitation = "Rain";
    g.Inning = 3;
    g.ResultCode = Single;
  }
  // The draws of a call without the heavy-rain draw: early R(4), R(2), late
  // R(2), R(75), R(4), then the delay R(N) and the rain-out R(2).
  static std::vector<double> Draws(int late, int r75, int delay, int n, int rainout) {
    // Queue order is what counts here. `n` must be the range the code will draw from for the sky
    // in question, 25 for rain and 100 for light rain, or the scripted number would turn into
    // another one.
    return {Draw(4, 4), Draw(2, 2), Draw(late, 2), Draw(r75, 75), Draw(1, 4), Draw(delay, n), Draw(rainout, 2)};
  }
};

// A rain-out needs a delay first, then a 1 of 2, and a game far enough along with a leader. In the
// bottom of the fifth, home ahead 2-1 is rained out, while visitors ahead 2-1 or a tie in the
// seventh is just a delay.
TEST_F(RainTest, DelaysAndRainOutsFollowTheSituation) {
  struct Case {
    const char* what;
    const char* precipitation;
    int inning, battingSide, visitors, home;
    std::vector<double> draws;
    ResultCode result;
  };
  const Case cases[] = {
      {"rain, eligible", "RAIN", 3, 1, 0, 0, Draws(1, 1, 1, 25, 2), RainDelay},
      {"rain, delay draw missed", "RAIN", 3, 1, 0, 0, Draws(1, 1, 2, 25, 2), Single},
      {"light rain, one in a hundred", "light rain", 3, 1, 0, 0, Draws(1, 1, 1, 100, 2), RainDelay},
      {"light rain, second of a hundred", "LIGHT RAIN", 3, 1, 0, 0, Draws(1, 1, 2, 100, 2), Single},
      {"ninth inning", "RAIN", 9, 1, 0, 0, Draws(2, 1, 1, 25, 1), Single},
      {"eighth, late draw high", "RAIN", 8, 1, 0, 0, Draws(1, 1, 1, 25, 1), Single},
      {"unknown word", "DRIZZLE", 3, 1, 0, 0, Draws(1, 1, 1, 25, 1), Single},
      {"bottom fifth, home ahead", "RAIN", 5, 2, 1, 2, Draws(1, 1, 1, 25, 1), RainedOut},
      {"bottom fifth, visitors ahead", "RAIN", 5, 2, 2, 1, Draws(1, 1, 1, 25, 1), RainDelay},
      {"bottom fifth, home ahead, rain-out draw missed", "RAIN", 5, 2, 1, 2, Draws(1, 1, 1, 25, 2), RainDelay},
      {"top sixth, visitors ahead at its start", "RAIN", 6, 1, 3, 1, Draws(1, 1, 1, 25, 1), RainedOut},
      {"seventh, tied", "RAIN", 7, 2, 2, 2, Draws(1, 1, 1, 25, 1), RainDelay},
  };
  for (const auto& c : cases) {
    SetUp();
    g.Precipitation = c.precipitation;
    g.Inning = c.inning;
    g.BattingSide = c.battingSide;
    g.FieldingSide = 3 - c.battingSide;
    // SetUp prepared a pitcher for side 2 only. In rows where side 2 bats, side 1 needs one too,
    // or the new-pitcher rule could block the delay.
    g.PitchersUsed[static_cast<std::size_t>(g.FieldingSide)][1] = 4;
    g.PitchersUsedCount[static_cast<std::size_t>(g.FieldingSide)] = 1;
    Player(g.FieldingSide, 4).Pitching(3).Set(records::pitching_line::BattersFaced, 10);
    g.RunsBySide[1] = c.visitors;
    g.RunsBySide[2] = c.home;
    Queue(c.draws);
    CheckRainDelay();
    EXPECT_EQ(g.ResultCode, c.result) << c.what;
    // The flag marks a game ended by rain; a mere delay leaves it at 0.
    EXPECT_EQ(f.RainOutFlag, c.result == RainedOut ? 1 : 0) << c.what;
  }
}

TEST_F(RainTest, NoDelayInPlayoffsInternetGamesDoubleheadersOrMidCount) {
  struct Case {
    const char* what;
    void (*set)(GameState&);
  };
  const Case cases[] = {
      {"playoff game", [](GameState&) { engine::TheGame().Today.playoff = true; }},
      {"internet game", [](GameState& g) { g.LocalSide = 1; }},
      {"first game of a doubleheader", [](GameState& g) { g.DoubleheaderGame = 1; }},
      {"mid count", [](GameState& g) { g.Balls = 1; }},
      {"bunt called", [](GameState& g) { g.SacrificeBuntOn = engine::CallState::On; }},
      {"new pitcher", [](GameState&) { Player(2, 4).Pitching(3).Set(records::pitching_line::BattersFaced, 1); }},
      {"rule off", [](GameState&) { league::League().rules.LeagueRules.Set(records::league_rules::RainDelays, 0); }},
  };
  for (const auto& c : cases) {
    SetUp();
    c.set(g);
    // The same draws give a delay in the third inning when nothing stands in the way, so a Single
    // left in place is due to the row's one change.
    Queue(Draws(1, 1, 1, 25, 1));
    CheckRainDelay();
    EXPECT_EQ(g.ResultCode, Single) << c.what;
  }
}

TEST_F(RainTest, HeavyRainShortensTheOddsFromTheSeventh) {
  g.Precipitation = "HEAVY RAIN";
  g.Inning = 7;
  // R(6) = 6 still leaves 7 >= 7: one in five. The delay draw 0.1 is a 1 of
  // R(5) but a 2 of R(15).
  std::vector<double> draws = {Draw(6, 6)};
  // Heavy rain takes one draw more, at the front, so the usual seven move up by one and the delay
  // draw stands at index 6.
  for (double d : Draws(1, 1, 1, 5, 2)) draws.push_back(d);
  draws[6] = 0.1;
  Queue(draws);
  CheckRainDelay();
  EXPECT_EQ(g.ResultCode, RainDelay);
}

TEST_F(RainTest, LightRainDelaysAboutOneEligiblePlateAppearanceInAHundred) {
  g.Precipitation = "LIGHT RAIN";
  g.Inning = 7;  // every plate appearance is eligible; none is past the eighth
  // With rain-outs on, some delays would turn into RainedOut and be missed by the tally below.
  league::League().rules.LeagueRules.Set(records::league_rules::Rainouts, 0);
  formulas::SeedRandom(11);
  int delays = 0;
  for (int k = 0; k < 20000; ++k) {
    // The last call may have left RainDelay here, which would be counted again.
    g.ResultCode = Single;
    CheckRainDelay();
    delays += g.ResultCode == RainDelay ? 1 : 0;
  }
  // One in a hundred of 20000 is 200 expected delays; the limits leave 60 either way.
  EXPECT_GT(delays, 140);
  EXPECT_LT(delays, 260);
}

// "Threatening" is a sky without rain yet and counts as dry. Drawing nothing matters, since one
// draw more would shift all later random results of the game.
TEST_F(RainTest, ClearSkiesDrawNothing) {
  for (const char* sky : {"NONE", "Threatening"}) {
    SetUp();
    g.Precipitation = sky;
    CheckRainDelay();
    EXPECT_EQ(formulas::RandomDrawCount(), 0u) << sky;
  }
}

}  // namespace
}  // namespace halvar::engine
