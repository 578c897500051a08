// Tests of the outcome roll: its thresholds over queued draws, the changes
// made before them, the redraws of pitch-by-pitch play and the shares of many
// seeded rolls.
#include "engine/finder/pitch_model_fixture.h"
#include "engine/core/play_values.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace halvar::engine::testing {
namespace {

using enum ResultCode;

class OutcomeRoll : public PitchModelFixture {
 protected:
  void SetUp() override {
    PitchModelFixture::SetUp();
    SetValues(300, 50, 10, 30, 80, 10, 150);
  }
  // Queues the draws of one roll: the blowout, short-record and scoring-stop
  // draws (none of which fire with the score 0-0), then the roll itself and
  // padding for what follows it.
  static void QueueRoll(int roll, std::vector<double> after = {}) {
    std::vector<double> draws = {0.5, 0.99, 0.5, 0.5, DrawFor(roll, 1000)};
    draws.insert(draws.end(), after.begin(), after.end());
    draws.resize(draws.size() + 8, 0.5);
    formulas::QueueRandomValues(draws);
  }
};

TEST_F(OutcomeRoll, ThresholdsOverATableOfDraws) {
  // Hits 300 less a close-play share of 3; hit batters x 0.93. Thresholds:
  // HR 30, T 40, D 90, hits 297, W 377, HBP 386.3, K 536.3, close plays 994 on.
  struct Case {
    int roll;
    ResultCode code;
  };
  const Case cases[] = {{1, HomeRun},      {30, HomeRun},    {31, Triple},      {40, Triple},      {41, Double},
                        {90, Double},      {91, Single},     {297, Single},     {298, Walk},       {377, Walk},
                        {378, HitByPitch}, {386, HitByPitch}, {387, Strikeout}, {536, Strikeout},  {537, GroundBall},
                        {993, GroundBall}, {994, BangBang},  {1000, BangBang}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    SetUp();
    F().PlayRoll = 7;  // the set-up's 1 to 10 roll, read by the result procedures
    QueueRoll(c.roll);
    RollOutcome();
    EXPECT_EQ(G().ResultCode, c.code);
    EXPECT_EQ(F().PlayRoll, 7);
    EXPECT_EQ(F().BangBangPlay, c.code == BangBang);
  }
  EXPECT_DOUBLE_EQ(F().HomeRunsPer1000, 30);
  EXPECT_DOUBLE_EQ(F().TriplesPer1000, 40);
  EXPECT_DOUBLE_EQ(F().DoublesPer1000, 90);
  EXPECT_DOUBLE_EQ(F().HitsPer1000, 297);
  EXPECT_DOUBLE_EQ(F().WalksPer1000, 377);
  EXPECT_NEAR(F().HitByPitchPer1000, 386.3, 1e-9);
  EXPECT_NEAR(F().StrikeoutsPer1000, 536.3, 1e-9);
  EXPECT_DOUBLE_EQ(F().SinglesBand, 207);
  EXPECT_DOUBLE_EQ(F().BangBangShare, 3);
  // The single's misplay step reads singles less doubles as they stood before the running totals.
  EXPECT_DOUBLE_EQ(F().SingleMinusDoubleValue, 207 - 50);
}

TEST_F(OutcomeRoll, CloseToFirstShares) {
  struct Case {
    int running, batterHand;
    const char* bases;
    int outs;
    double share;
  };
  const Case cases[] = {
      {0, 2, "", 0, 3},      {0, 1, "", 0, 3},  {10, 1, "", 0, std::floor(std::pow(11, 1.3) * 1.2 + 0.5)},
      {10, 2, "12", 1, std::floor(std::pow(11, 1.3) * 0.7 + 0.5)},
      {5, 2, "3", 1, 0},     {5, 2, "13", 0, 0}, {0, 2, "3", 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.running) + " " + c.bases);
    SetUp();
    Batter().Set(records::player::BaseRunningRating, c.running);
    G().BatterHand = c.batterHand;
    G().BasesOccupied = c.bases;
    G().Outs = c.outs;
    QueueRoll(600);
    RollOutcome();
    EXPECT_DOUBLE_EQ(F().BangBangShare, c.share);
    EXPECT_DOUBLE_EQ(F().HitsPer1000, 300 - c.share);
  }
}

TEST_F(OutcomeRoll, PlateAppearanceCountAndSituationFactors) {
  G().Balls = 2;
  G().Strikes = 1;
  QueueRoll(600);
  RollOutcome();
  EXPECT_NEAR(F().WalksPer1000 - F().HitsPer1000, 80 * 1.2, 1e-9);
  EXPECT_NEAR(F().StrikeoutsPer1000 - F().HitByPitchPer1000, 150 * 1.133, 1e-9);

  SetUp();
  F().BatterYear = 1965;  // before 1990, 1980 and 1970
  QueueRoll(600);
  RollOutcome();
  EXPECT_NEAR(F().TriplesPer1000 - F().HomeRunsPer1000, 10 * std::pow(1.04, 3), 1e-9);
  EXPECT_NEAR(F().DoublesPer1000 - F().TriplesPer1000, 50 * std::pow(1.03, 3), 1e-9);

  SetUp();
  G().PlayingHurt[1][1] = "1";
  QueueRoll(600);
  RollOutcome();
  EXPECT_NEAR(F().HomeRunsPer1000, 30 / 1.1, 1e-9);
  EXPECT_NEAR(F().StrikeoutsPer1000 - F().HitByPitchPer1000, 150 * 1.1, 1e-9);

  SetUp();
  SetRule(records::league_rules::CatcherFatigue, 1);
  league::PitchCountLoad().CatcherNeedsRest[1][1] = 1;
  G().SlotPositions[1][1] = 2;  // he is catching today
  QueueRoll(600);
  RollOutcome();
  EXPECT_NEAR(F().HomeRunsPer1000, 30 * 0.9, 1e-9);
  EXPECT_NEAR(F().StrikeoutsPer1000 - F().HitByPitchPer1000, 150 * 1.3, 1e-9);

  SetUp();
  Pitcher().Pitching(1).Set(records::pitching_line::OutsPitched, 30);  // 10 real innings
  formulas::QueueRandomValues({0.5, DrawFor(11, 50), 0.5, 0.5, 0.5});
  RollOutcome();
  EXPECT_NEAR(F().HitsPer1000, 300 * 0.9 - 3, 1e-9);
  EXPECT_NEAR(F().WalksPer1000 - F().HitsPer1000, 80 * 0.9, 1e-9);
}

TEST_F(OutcomeRoll, BlowoutDampingAndItsCaps) {
  SetValues(500, 200, 200, 200, 200, 10, 150);
  G().RunsBySide[1] = 25;
  formulas::QueueRandomValues({DrawFor(5, 7), 0.99, DrawFor(15, 15), DrawFor(5, 5), DrawFor(600, 1000), 0.5});
  RollOutcome();
  EXPECT_DOUBLE_EQ(F().HomeRunsPer1000, 100);
  EXPECT_DOUBLE_EQ(F().TriplesPer1000, 100 + 140);   // triples are not capped
  EXPECT_DOUBLE_EQ(F().DoublesPer1000, 240 + 100);
  EXPECT_DOUBLE_EQ(F().HitsPer1000, 300 - 3);
  EXPECT_DOUBLE_EQ(F().WalksPer1000, 297 + 100);
}

TEST_F(OutcomeRoll, AScoringStopLeavesHitBattersStrikeoutsAndBallsInPlay) {
  struct Case {
    const char* name;
    int runs, inningRuns;
    const char* fielding;
    std::vector<double> draws;  // blowout, innings, the two stop tests, the stop draws
    bool stops;
  };
  const Case cases[] = {
      {"many runs", 12, 6, "H", {0.5, 0.99, DrawFor(15, 15), DrawFor(1, 5), DrawFor(1, 3), DrawFor(2, 2)}, true},
      {"no third draw", 12, 6, "H", {0.5, 0.99, DrawFor(15, 15), DrawFor(1, 5), DrawFor(2, 3), DrawFor(1, 2)}, false},
      {"computer fielding", 12, 11, "C", {0.5, 0.99, DrawFor(15, 15), DrawFor(1, 5), DrawFor(2, 3), DrawFor(1, 2)}, true},
      {"quiet inning", 12, 5, "H", {0.5, 0.99, DrawFor(15, 15), DrawFor(1, 5)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    G().RunsBySide[1] = c.runs;
    G().RunsByInning[1][1] = c.inningRuns;
    G().ManagerKind[2] = league::ManagerKindOfLetter(c.fielding);
    std::vector<double> draws = c.draws;
    draws.push_back(DrawFor(5, 1000));
    draws.resize(draws.size() + 8, 0.5);
    formulas::QueueRandomValues(draws);
    RollOutcome();
    if (c.stops) {
      EXPECT_DOUBLE_EQ(F().HitsPer1000, 0);
      EXPECT_DOUBLE_EQ(F().WalksPer1000, 0);
      EXPECT_DOUBLE_EQ(F().HomeRunsPer1000, 0);
      EXPECT_NEAR(F().HitByPitchPer1000, 9.3, 1e-9);
      EXPECT_NEAR(F().StrikeoutsPer1000, 159.3, 1e-9);
      EXPECT_EQ(G().ResultCode, HitByPitch);  // the roll of 5 lands in the hit batters
    } else {
      EXPECT_EQ(G().ResultCode, HomeRun);
    }
  }
}

TEST_F(OutcomeRoll, PitchByPitchRollsNoWalksOrStrikeoutsAndRedrawsSomeHitBatters) {
  G().PitchByPitchMode = 1;
  // f = 1000 / 770; thresholds: HR 38.96, T 51.95, D 116.88, hits 386.6,
  // HBP 386.6 + 12.08; a roll of 390 is a hit batter, drawn again on 18.
  formulas::QueueRandomValues({0.5, 0.99, 0.5, 0.5, DrawFor(390, 1000), DrawFor(18, 100), DrawFor(390, 1000),
                     DrawFor(19, 100)});
  F().PlayRoll = 4;
  RollOutcome();
  EXPECT_EQ(G().ResultCode, HitByPitch);
  EXPECT_EQ(F().PlayRoll, 4);
  EXPECT_DOUBLE_EQ(F().WalksPer1000, F().HitsPer1000);
  const double f = 1000.0 / 770;
  EXPECT_NEAR(F().HomeRunsPer1000, 30 * f, 1e-9);
  EXPECT_NEAR(F().HitsPer1000, 300 * f - 3, 1e-9);
}

TEST_F(OutcomeRoll, EarlyEraHomeRunsOfFastMenBecomeTriples) {
  Batter().Set(records::player::Year, 1905);
  Batter().Set(records::player::BaseRunningRating, 8);
  Batter().RealBattingTotals().Set(bl::HomeRuns, 2);
  // 1905 <= 1910 + 1; 8 >= 3 + 5; 2 <= 5 + 1; then formulas::RandomNumber(10) <= 6.
  QueueRoll(10, {DrawFor(1, 10), DrawFor(5, 5), DrawFor(1, 5), 0.5, DrawFor(6, 10), 0.5, 0.5});
  RollOutcome();
  EXPECT_EQ(G().ResultCode, Triple);
  EXPECT_EQ(F().TripleFromHomeRunRoll, 1);
  EXPECT_EQ(F().BatterYear, 1905);
  // The triple is the home run kept in the park: the batter goes on for home
  // (the triple's hustle path and the stretch's forced send read these).
  EXPECT_EQ(SharedPlay().HomeRunTurnedTriple, 1);
  EXPECT_EQ(SharedPlay().InsideParkTry, 1);

  SetUp();
  Batter().Set(records::player::Year, 1905);
  Batter().Set(records::player::BaseRunningRating, 8);
  QueueRoll(10, {DrawFor(1, 10), DrawFor(5, 5), DrawFor(1, 5), 0.5, DrawFor(7, 10), DrawFor(4, 4), 0.5});
  RollOutcome();
  EXPECT_EQ(G().ResultCode, HomeRun);
  EXPECT_EQ(F().TripleFromHomeRunRoll, 0);
  EXPECT_EQ(SharedPlay().HomeRunTurnedTriple, 0);
  EXPECT_EQ(SharedPlay().InsideParkTry, 0);
}

TEST_F(OutcomeRoll, TheWinningRunOnSecondOrThird) {
  struct Case {
    const char* name;
    int roll, inning, visitorRuns, second, third;
    ResultCode code;
  };
  const Case cases[] = {
      {"triple, runner on second", 35, 9, 0, 1, 0, Double},
      {"triple, runners on second and third", 35, 9, 0, 1, 1, Single},
      {"double, runner on third", 60, 10, 0, 0, 1, Single},
      {"home run stays", 10, 9, 0, 1, 1, HomeRun},
      {"triple in the eighth", 35, 8, 0, 1, 0, Triple},
      {"triple when trailing", 35, 9, 1, 1, 0, Triple},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    G().BattingSide = 2;
    G().FieldingSide = 1;
    std::swap(Player(1, 1), Player(2, 1));  // the batter is the home side's
    G().Inning = c.inning;
    G().RunsBySide[1] = c.visitorRuns;
    G().RunsByInning[1][1] = c.visitorRuns;
    G().RunnerOnBase[2] = c.second;
    G().RunnerOnBase[3] = c.third;
    G().Outs = 2;
    G().BasesOccupied = std::string(c.second ? "2" : "") + (c.third ? "3" : "");
    QueueRoll(c.roll);
    RollOutcome();
    EXPECT_EQ(G().ResultCode, c.code);
  }
}

TEST_F(OutcomeRoll, DivingAndRiskyPlayChances) {
  // Running 5, batting right: close plays 7; hits 300 - 7 - 4.2 - 1.4, doubles
  // 49.2; thresholds HR 30, T 40, D 89.2, hits 287.4, W 367.4, HBP 376.7,
  // K 526.7, infield chance up to 528.1.
  struct Case {
    const char* name;
    bool rule;
    int roll, inning, second, third;
    ResultCode code;
  };
  const Case cases[] = {
      {"infield chance", true, 527, 1, 0, 0, InfieldChance},
      {"end of its band", true, 528, 1, 0, 0, InfieldChance},
      {"past it", true, 529, 1, 0, 0, GroundBall},
      {"runner on third in the ninth", true, 527, 9, 0, 1, Strikeout},
      {"runners on second and third", true, 527, 9, 1, 1, InfieldChance},
      {"outfield chance", true, 903, 1, 0, 0, OutfieldChance},
      {"rule off", false, 903, 1, 0, 0, GroundBall},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SetRule(records::league_rules::DiveAndRiskyPlayManager, c.rule ? 1 : 0);
    Batter().Set(records::player::BaseRunningRating, 5);
    G().Inning = c.inning;
    G().RunnerOnBase[2] = c.second;
    G().RunnerOnBase[3] = c.third;
    G().Outs = 2;
    QueueRoll(c.roll);
    RollOutcome();
    EXPECT_EQ(G().ResultCode, c.code);
    if (c.rule) {
      EXPECT_NEAR(F().HitsPer1000, 287.4, 1e-9);
      EXPECT_NEAR(F().DoublesPer1000, 89.2, 1e-9);
    }
  }
}

TEST_F(OutcomeRoll, SharesOverManySeededRollsFollowTheThresholds) {
  formulas::SeedRandom(1927);
  const int n = 50000;
  std::map<ResultCode, int> pa, pbp;
  for (int i = 0; i < n; ++i) {
    G().PitchByPitchMode = 0;
    SetValues(300, 50, 10, 30, 80, 10, 150);
    RollOutcome();
    pa[G().ResultCode]++;
    G().PitchByPitchMode = 1;
    SetValues(300, 50, 10, 30, 80, 10, 150);
    RollOutcome();
    pbp[G().ResultCode]++;
  }
  auto share = [n](std::map<ResultCode, int>& m, ResultCode code) { return static_cast<double>(m[code]) / n; };
  EXPECT_NEAR(share(pa, HomeRun), 0.030, 0.004);
  EXPECT_NEAR(share(pa, Single), 0.207, 0.008);
  EXPECT_NEAR(share(pa, Walk), 0.080, 0.005);
  EXPECT_NEAR(share(pa, HitByPitch), 0.009, 0.002);
  EXPECT_NEAR(share(pa, Strikeout), 0.150, 0.007);
  EXPECT_NEAR(share(pa, BangBang), 0.007, 0.002);
  EXPECT_EQ(pa.count(InfieldChance) + pa.count(OutfieldChance), 0u);  // the diving-play rule is off
  EXPECT_NEAR(share(pa, GroundBall), 1 - 0.030 - 0.010 - 0.050 - 0.207 - 0.080 - 0.009 - 0.150 - 0.007, 0.01);
  // Pitch by pitch: no walks or strikeouts; the other outcomes are scaled up
  // by 1000 / 770 and 18 per cent of hit batters are drawn again.
  EXPECT_EQ(pbp.count(Walk), 0u);
  EXPECT_EQ(pbp.count(Strikeout), 0u);
  const double f = 1000.0 / 770;
  const double hbp = 10 * 0.93 * f * 0.82;
  const double kept = 1 - 10 * 0.93 * f * 0.18 / 1000;  // rolls that are not drawn again
  EXPECT_NEAR(share(pbp, HomeRun), 30 * f / 1000 / kept, 0.004);
  EXPECT_NEAR(share(pbp, HitByPitch), hbp / 1000 / kept, 0.003);
}

}  // namespace
}  // namespace halvar::engine::testing
