// Tests of the pitch-by-pitch decision: the strike and deciding chances, the
// decision, and the ball, strike and foul of a pitch that does not decide.
#include "engine/finder/pitch_model_fixture.h"
#include "records/team_record.h"
#include "support/calls.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace halvar::engine::testing {
namespace {

using enum ResultCode;

// A code the pitch decision never makes: what it leaves untouched shows.
constexpr ResultCode kUntouched = GameNotStarted;

// Sets up a pitch with round numbers so that every expected chance can be worked out by hand.
// DecidePitch adjusts the strike and deciding chances in the finder's state, then returns true if
// the pitch settles the plate appearance, or returns false and leaves a pitch code. Because it
// writes the chances back over its own inputs, they must be reset before each further call. Tests
// feed its random draws in a fixed order, and a chances-only call takes fewer of them before the
// decision than a real play.
class PitchDecision : public PitchModelFixture {
 protected:
  void SetUp() override {
    PitchModelFixture::SetUp();
    F().PitchStrikeChance = 0.5;
    F().DecidingPitchChance = 0.5;
    // The deciding chance is divided by one less than this figure: 0.5 / 2.72, or about 0.184.
    F().ExpectedPitchesPerPA = 3.72;
    F().EraPitchesPerPA = 3.73;  // no era scaling of the strike chance
    G().ResultCode = kUntouched;
  }
  // The draws a real play makes before the decision when nothing else is
  // known: the old-pitcher draw and one draw for each of the eight bands.
  static std::vector<double> RealPlayLeadIn() { return std::vector<double>(9, 0.5); }
};

// Form and tiredness act first, then coldness and pickoff throws, and the adjustment for the count
// is added last. Tired and cold at 0-0 gives 0.34 x 0.5 = 0.17, which is raised to 0.2 before the
// 0.02 for the count makes it 0.22.
TEST_F(PitchDecision, StrikeChanceOfThePitchersCondition) {
  struct Case {
    const char* name;
    int form, pitchesPastCount, coldness, pickoffs, balls, strikes, batterHand;
    double expected;
  };
  const Case cases[] = {
      {"plain first pitch", 0, 0, 0, 0, 0, 0, 2, 0.52},
      {"tired and cold at 0-0", 0, 20, 2, 0, 0, 0, 2, 0.2 + 0.02},  // (0.5 - 0.16) x 0.5 raised to 0.2
      {"good day at 0-2", 2, 0, 0, 0, 0, 2, 2, 0.55 - 0.17},
      {"bad day, 12 past", -2, 12, 0, 0, 1, 1, 2, 0.5 * 0.9 - 0.08 - 0.03},
      {"four throws over, 3-0, lefty", 0, 0, 0, 4, 3, 0, 1, 0.5 * 0.95 * 0.95 + 0.18 + 0.005},
      {"one past, partly warm", 0, 1, 1, 0, 2, 1, 2, (0.5 - 0.02) * 0.7 + 0.05},
      {"early-era count", 0, 0, 0, 0, 4, 1, 2, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous call left its result in PitchStrikeChance, so each case needs the 0.5 put back.
    SetUp();
    F().ChancesOnly = engine::FinderCall::ChancesOnly;
    league::DailyStatus().DailyForm[2][1] = c.form;
    league::DailyStatus().GameEPC[2][1] = 80;
    // Tiredness counts from the pitcher's figure of 80, so a case's 12 past means 92 pitches
    // thrown.
    G().PitchesThrown[2][1] = 80 + c.pitchesPastCount;
    F().NewPitcherColdness[2] = c.coldness;
    G().PickoffThrowCount = c.pickoffs;
    G().Balls = c.balls;
    G().Strikes = c.strikes;
    G().BatterHand = c.batterHand;
    // The 4-1 case needs a walk to take more than four balls, and its count brings no adjustment.
    G().BallsForWalk = 9;  // keep the count open
    DecidePitch();
    EXPECT_NEAR(F().PitchStrikeChance, c.expected, 1e-12);
  }
}

TEST_F(PitchDecision, OlderPitchersAndTheEraScaling) {
  F().ChancesOnly = engine::FinderCall::ChancesOnly;
  F().PitcherYear = 1955;
  Queue({DrawFor(1, 30)});  // 1955 <= 1961
  DecidePitch();
  // An older pitcher loses 6 percent of the strike chance, 0.52 to 0.4888, and 4 percent of the
  // deciding chance.
  EXPECT_NEAR(F().PitchStrikeChance, 0.52 * 0.94, 1e-12);
  EXPECT_NEAR(F().DecidingPitchChance, 0.5 * 0.96 / 2.72, 1e-12);

  SetUp();
  F().ChancesOnly = engine::FinderCall::ChancesOnly;
  // Three times the baseline pitches pushes 0.52 well beyond the ceiling, so exactly 0.9 is left.
  F().EraPitchesPerPA = 3.73 * 3;  // the strike chance is held at 0.9
  DecidePitch();
  EXPECT_DOUBLE_EQ(F().PitchStrikeChance, 0.9);
}

TEST_F(PitchDecision, APitcherOfHisOwnClubSeasonIsHeldToHisRealStrikeoutsAndWalks) {
  league::Game().SideTeamNumber[1] = 1;
  league::Game().SideTeamNumber[2] = 2;
  league::League().teams.TeamTable[1].Set(records::team::Year, 2000);
  league::League().teams.TeamTable[2].Set(records::team::Year, 2000);
  Pitcher().Pitching(2).Set(records::pitching_line::OutsPitched, 60);  // 20 replay innings
  SetLine(Pitcher().PitchingAllowed(1), 200, 25, 50);  // real: 100 strikeouts, 50 walks
  SetLine(Pitcher().PitchingAllowed(4), 200, 25, 50);
  struct Case {
    int replayStrikeouts;
    double factor;
  };
  const Case cases[] = {{25, 1.1}, {50, 1.0}, {100, 0.9}};  // replay ratio 1, 2, 4 against 2
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replayStrikeouts);
    SetLine(Pitcher().PitchingAllowed(2), 200, 25, c.replayStrikeouts);
    SetLine(Pitcher().PitchingAllowed(5), 200, 25, c.replayStrikeouts);
    F().ChancesOnly = engine::FinderCall::ChancesOnly;
    // Only the strike chance is put back, since the deciding chance is not checked here.
    F().PitchStrikeChance = 0.5;
    Queue({0.5, 0.5, 0.5});  // old-pitcher draw; r and r' of the balance
    formulas::ResetRandomDrawCount();
    DecidePitch();
    EXPECT_NEAR(F().PitchStrikeChance, 0.52 * c.factor, 1e-12);
    formulas::ClearQueuedRandomValues();
  }
  // A pitcher who is not of his club's season is left alone.
  league::League().teams.TeamTable[2].Set(records::team::Year, 1999);
  // The last case's replay ratio of 4 still stands, so 0.52 x 0.9 = 0.468 would show if the
  // balance were applied.
  F().PitchStrikeChance = 0.5;
  DecidePitch();
  EXPECT_NEAR(F().PitchStrikeChance, 0.52, 1e-12);
}

// A hit and run replaces the usual deciding chance with one taken from the batter's rating, raised
// to the power 1.2. The pitching mode then multiplies both chances. With rating 10 and the
// aggressive mode the deciding chance is about 1.186, so it is not held at 1.
TEST_F(PitchDecision, HitAndRunAndPitchingModeSetTheDecidingChance) {
  struct Case {
    const char* hitAndRun;
    int rating;
    const char* mode;
    double deciding, strike;
  };
  const Case cases[] = {
      {"N", 0, "", 0.5 / 2.72, 0.52},
      {"Y", 10, "", std::pow(0.99, 1.2), 0.52},
      {"Y", 1, "", std::pow(0.65, 1.2), 0.52},
      {"Y", 0, "", std::pow(0.1, 1.2), 0.52},
      {"N", 0, "AROUND", 0.5 / 2.72 * 0.7, 0.52 * 0.7},
      {"Y", 10, "AGGRESSIVE", std::pow(0.99, 1.2) * 1.2, 0.52 * 1.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hitAndRun) + std::to_string(c.rating) + c.mode);
    SetUp();
    F().ChancesOnly = engine::FinderCall::ChancesOnly;
    G().HitAndRunOn = halvar::testing::CallOf(c.hitAndRun);
    G().PitchingMode = halvar::testing::ModeOf(c.mode);
    Batter().Set(records::player::HitAndRunRating, c.rating);
    DecidePitch();
    EXPECT_NEAR(F().DecidingPitchChance, c.deciding, 1e-12);
    EXPECT_NEAR(F().PitchStrikeChance, c.strike, 1e-12);
  }
  // Plain decimals for the powers used above: a top-rated batter nearly always ends it on this
  // pitch, an unrated one about one time in sixteen.
  EXPECT_NEAR(std::pow(0.99, 1.2), 0.988, 0.001);
  EXPECT_NEAR(std::pow(0.1, 1.2), 0.063, 0.001);
}

TEST_F(PitchDecision, AMatchUpWithoutPitchFiguresTakesTheErasOwn) {
  F().ChancesOnly = engine::FinderCall::ChancesOnly;
  // With no figure for the match-up the era's 3.73 is used, so the divisor is 2.73 instead of
  // 2.72.
  F().ExpectedPitchesPerPA = 0;
  DecidePitch();
  EXPECT_NEAR(F().DecidingPitchChance, 0.5 / 2.73, 1e-12);
}

TEST_F(PitchDecision, ADecidingPitchOfARealPlayLeavesTheCodeToTheRoll) {
  auto draws = RealPlayLeadIn();
  // The tenth draw is the deciding one, after the nine of the lead-in.
  draws.push_back(0.1);  // below 0.5 / 2.72
  formulas::QueueRandomValues(draws);
  EXPECT_TRUE(DecidePitch());
  // A true result must not touch the code, because the outcome roll sets it afterwards.
  EXPECT_EQ(G().ResultCode, kUntouched);
}

TEST_F(PitchDecision, ATakenPitchNeverDecidesAndIsNeverFouled) {
  // The take must override both the deciding draw of 0.0 and the foul draw of 1.
  G().TakePitchOn = 1;
  auto draws = RealPlayLeadIn();
  draws.insert(draws.end(), {0.0, 0.1, DrawFor(1, 100)});  // would decide; a strike; a foul
  formulas::QueueRandomValues(draws);
  EXPECT_FALSE(DecidePitch());
  EXPECT_EQ(G().ResultCode, Strike);
}

TEST_F(PitchDecision, AChancesOnlyCallLeavesAPitchCodeEvenWhenThePitchWouldDecide) {
  F().ChancesOnly = engine::FinderCall::ChancesOnly;
  // The 0.0 would decide a real play, but here the pitch goes on to be judged, and 0.9 is above
  // the 0.52 strike chance.
  Queue({0.5, 0.0, 0.9});  // old-pitcher draw; would decide; a ball
  EXPECT_FALSE(DecidePitch());
  EXPECT_EQ(G().ResultCode, Ball);
}

// At 0-0 a foul draw of 23 is still a foul and 24 a strike, while at 0-1 even 28 is a foul. With
// two strikes six draws follow the decision whether or not the first foul draw succeeds. From a
// long at-bat there are further chances of a foul, where 75 succeeds and 76 does not.
TEST_F(PitchDecision, CodesOfPitchesThatDoNotDecide) {
  struct Case {
    const char* name;
    int balls, strikes, pitchCount;
    std::vector<double> draws;  // after the old-pitcher and deciding draws
    ResultCode expected;
  };
  const Case cases[] = {
      {"strike", 0, 0, 1, {0.1, DrawFor(24, 100)}, Strike},
      {"foul at 0-0", 0, 0, 1, {0.1, DrawFor(23, 100)}, Foul},
      {"foul at 0-1", 0, 1, 2, {0.1, DrawFor(28, 100)}, Foul},
      {"ball", 1, 1, 3, {0.99}, Ball},
      {"ball four", 3, 1, 5, {0.99}, Walk},
      {"strike three", 1, 2, 4, {0.1, DrawFor(100, 100), 0.5, 0.5, 0.5, 0.5}, Strikeout},
      {"two-strike foul", 1, 2, 4, {0.1, DrawFor(1, 100), 0.5, 0.5, 0.5, 0.5}, Foul},
      {"long at-bat foul", 1, 2, 10, {0.1, DrawFor(100, 100), DrawFor(1, 3), DrawFor(75, 100), 0.5, 0.5},
       Foul},
      {"long at-bat, no foul", 1, 2, 10, {0.1, DrawFor(100, 100), DrawFor(1, 3), DrawFor(76, 100),
                                           DrawFor(3, 3), DrawFor(1, 100)}, Strikeout},
      {"full count foul stays", 3, 2, 6, {0.1, DrawFor(1, 100), 0.5, 0.5, 0.5, 0.5}, Foul},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    F().ChancesOnly = engine::FinderCall::ChancesOnly;
    G().Balls = c.balls;
    G().Strikes = c.strikes;
    F().PlateAppearancePitchCount = c.pitchCount;
    // The 0.99 is the deciding draw, high enough that no case here ends the plate appearance.
    std::vector<double> draws = {0.5, 0.99};
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    formulas::QueueRandomValues(draws);
    formulas::ResetRandomDrawCount();
    DecidePitch();
    EXPECT_EQ(G().ResultCode, c.expected);
    // Checks that every queued draw was used and no extra one taken, as a skipped draw would shift
    // all those after it.
    EXPECT_EQ(formulas::RandomDrawCount(), draws.size());
  }
}

// The batter's strikeout-to-walk ratio over his era's takes off three points per unit: 0.3 / 1.5 =
// 0.2 costs 0.6, and 3 / 1.5 = 2 costs 6. The free swinger's 50.4 x 1.3 + 5 comes to 70.52, the
// contact hitter's 35 x 0.7 + 5 to 29.5.
TEST_F(PitchDecision, TwoStrikeFoulPercent) {
  struct Case {
    int balls;
    double bk, lk, pk, lpk;
    std::vector<double> draws;
    double expected;
  };
  const Case cases[] = {
      {0, 0, 1.5, 0, 1.5, {}, 46},
      {3, 0, 1.5, 0, 1.5, {}, 66},
      {0, 0, 1.5, 15, 1, {}, 10},                                  // held at 10
      {2, 0.3, 1.5, 0, 1.5, {0.5}, (38 + 10 - 0.6 + 3) * 1.3 + 5},   // a free swinger: more fouls
      {0, 3, 1.5, 0, 1.5, {0.5, 0.5}, (38 - 6 + 3) * 0.7 + 5},       // a contact hitter: fewer
      {0, 1, 0.4, 0, 1.5, {}, 38 - 7.5 + 3 + 5},                     // season ratio rounds to 0: no draw
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    SetUp();
    G().Balls = c.balls;
    F().BatterStrikeoutWalkRatio = c.bk;
    F().BatterEraStrikeoutWalkRatio = c.lk;
    F().PitcherStrikeoutWalkRatio = c.pk;
    F().PitcherEraStrikeoutWalkRatio = c.lpk;
    if (!c.draws.empty()) formulas::QueueRandomValues(c.draws);
    formulas::ResetRandomDrawCount();
    EXPECT_NEAR(pitch_model::TwoStrikeFoulPercent(0, 0, 0), c.expected, 1e-9);
    // A batter with no ratio of his own takes no draw, so the number used depends on the case.
    EXPECT_EQ(formulas::RandomDrawCount(), c.draws.size());
  }
}

TEST_F(PitchDecision, ReplayCalibrationOfTheStrikeChance) {
  F().BatterStrikeoutWalkRatio = 1;
  // 30 strikeouts to 10 walks. A batter striking out too often in the replay sees the strike
  // chance drop by 0.02, and one striking out too rarely sees it rise by as much.
  SetLine(Batter().Batting(5), 100, 10, 30);  // replayed ratio 3: three times his real one
  auto draws = RealPlayLeadIn();
  draws.insert(draws.end(), {0.99, 0.5, 0.5, 0.5});  // no decision; calibration; a strike; no foul
  formulas::QueueRandomValues(draws);
  DecidePitch();
  EXPECT_NEAR(F().PitchStrikeChance, 0.52 - 0.02, 1e-12);

  SetUp();
  F().BatterStrikeoutWalkRatio = 1;
  SetLine(Batter().Batting(5), 100, 10, 5);  // replayed 0.5: half his real one
  draws = RealPlayLeadIn();
  draws.insert(draws.end(), {0.99, 0.5, 0.5, 0.5, 0.5});
  formulas::QueueRandomValues(draws);
  DecidePitch();
  EXPECT_NEAR(F().PitchStrikeChance, 0.52 + 0.02, 1e-12);

  SetUp();
  // Under this rule the replayed ratio of 3 is ignored, and the calibration draw is not taken
  // either, so one draw fewer is queued.
  SetRule(records::league_rules::AlternateRealityRatings, 1);
  F().BatterStrikeoutWalkRatio = 1;
  SetLine(Batter().Batting(5), 100, 10, 30);
  draws = RealPlayLeadIn();
  draws.insert(draws.end(), {0.99, 0.5, 0.5});
  formulas::QueueRandomValues(draws);
  DecidePitch();
  EXPECT_NEAR(F().PitchStrikeChance, 0.52, 1e-12);
}

TEST_F(PitchDecision, SharesOverManySeededPitchesFollowTheChances) {
  // A fixed seed makes the shares the same on every run. With 40000 pitches the margin of 0.01 is
  // about four standard deviations for the commonest code.
  formulas::SeedRandom(20261219);
  const int n = 40000;
  // None stands for a pitch that decides the plate appearance.
  std::map<ResultCode, int> counts;
  for (int i = 0; i < n; ++i) {
    // Without this reset each pitch would start from the chances the one before it had already
    // adjusted.
    F().PitchStrikeChance = 0.5;
    F().DecidingPitchChance = 0.5;
    G().ResultCode = None;
    counts[DecidePitch() ? None : G().ResultCode]++;
  }
  const double decides = 0.5 / 2.72;
  const double strike = 0.52;  // 0.5 at 0-0 plus 0.02
  auto share = [&](ResultCode code) { return static_cast<double>(counts[code]) / n; };
  EXPECT_NEAR(share(None), decides, 0.01);
  EXPECT_NEAR(share(Ball), (1 - decides) * (1 - strike), 0.01);
  // At 0-0, 23 of 100 strikes are fouled off, so about 0.816 x 0.52 x 0.77 = 0.327 of all pitches
  // are plain strikes.
  EXPECT_NEAR(share(Strike), (1 - decides) * strike * 0.77, 0.01);
  EXPECT_NEAR(share(Foul), (1 - decides) * strike * 0.23, 0.01);
  // The four lookups above already create their entries, so a size of four means no other code
  // turned up.
  EXPECT_EQ(counts.size(), 4u);

  // A called take, over every count: never decided, never fouled.
  G().TakePitchOn = 1;
  std::map<ResultCode, int> taken;
  for (int i = 0; i < 4000; ++i) {
    // Balls run 0 to 3 and strikes 0 to 2, so twelve pitches cover each count once.
    G().Balls = i % 4;
    G().Strikes = (i / 4) % 3;
    F().PitchStrikeChance = 0.5;
    // At 0.9 / 2.72 about a third of these pitches would decide if the take did not prevent it.
    F().DecidingPitchChance = 0.9;
    taken[DecidePitch() ? None : G().ResultCode]++;
  }
  for (const auto& [code, n] : taken)
    EXPECT_TRUE(codes::IsOneOf(code, {Ball, Strike, Strikeout, Walk}))
        << code;
  // All four allowed codes must really occur, the walk and strikeout coming from counts of three
  // balls or two strikes.
  EXPECT_EQ(taken.size(), 4u);
}

}  // namespace
}  // namespace halvar::engine::testing
