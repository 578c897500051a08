// Momentum, home advantage, alignment and routing, and the outcome
// adjustments: lefty boost, fatigue, hold mode and the retaliation pitch.
#include "engine/finder/situation_fixture.h"

#include "engine/finder/situation.h"
#include "support/calls.h"

#include <cmath>
#include <random>
#include <string>

namespace halvar::engine::testing_situation {
namespace {

// The full late factor, 1.061208. Hits and walks are multiplied by it when the home side bats and
// divided by it when the visitors bat.
constexpr double kHomeLate = 1.02 * 1.02 * 1.02;

// Every test here starts from a tie, the state in which momentum can begin. A test that needs it
// ruled out or cleared changes one side's runs.
class MomentumTest : public SituationTest {
 protected:
  void SetUp() override {
    // The base SetUp resets all state, so the tied score has to be set after it or it would be
    // lost.
    SituationTest::SetUp();
    G().RunsBySide[1] = G().RunsBySide[2] = 3;
  }
};

TEST_F(MomentumTest, TieStartsMomentumFromTheSixthOrSeventhInning) {
  struct Case {
    int inning, a;
    bool starts;
  };
  // The first draw, a, moves the starting inning: the cases fit inning >= 5 + a. In the sixth, a =
  // 1 starts momentum and a = 2 does not; in the seventh a = 2 is enough.
  const Case cases[] = {{5, 1, false}, {5, 2, false}, {6, 1, true}, {6, 2, false}, {7, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inning * 10 + c.a);
    // Momentum outlasts a call, so a start in one case would otherwise count as a start in the
    // next.
    F().MomentumSide = 0;
    G().Inning = c.inning;
    formulas::ClearQueuedRandomValues();
    QueueDraws({{c.a, 2}});
    // Starting momentum takes two more draws between a and the home-advantage draw c: one of 1000
    // for the side and one of 3 for the extra-inning strength. The queue is read in order, so
    // these must be queued in exactly this place.
    if (c.starts) QueueDraws({{1, 1000}, {3, 3}});
    QueueDraws({{2, 2}});
    ApplyMomentumAndHomeAdvantage();
    EXPECT_EQ(F().MomentumSide != 0, c.starts);
  }
}

TEST_F(MomentumTest, TheHomeSideGetsItMoreOftenAsTheInningsPass) {
  struct Case {
    int inning, r, side;
  };
  // The pairs sit on either side of the limit, which fits 500 + 5 per inning: 545 in the ninth and
  // 555 in the eleventh still go to side 2, the home side, and one more goes to the visitors.
  const Case cases[] = {{9, 545, 2}, {9, 546, 1}, {11, 555, 2}, {11, 556, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inning * 10000 + c.r);
    F().MomentumSide = 0;
    G().Inning = c.inning;
    QueueDraws({{1, 2}, {c.r, 1000}, {3, 3}, {2, 2}});
    ApplyMomentumAndHomeAdvantage();
    EXPECT_EQ(F().MomentumSide, c.side);
  }
}

TEST_F(MomentumTest, MomentumFactorsForAndAgainstTheBattingSide) {
  // The stronger extra-inning factor, about 1.105 instead of 1.1. The cases below fit its use from
  // inning 9 + b on: in the tenth b = 1 gets it and b = 2 does not, and in the twelfth b = 3 does.
  const double late = std::pow(1.1, 1.05);
  struct Case {
    int momentumSide, inning, b;
    double factor;
  };
  // Visitor batting (home advantage divides hits and walks by 1.02^3 from the
  // 7th with c = 1).
  const Case cases[] = {{1, 8, 1, 1.1}, {2, 8, 1, 1 / 1.1}, {1, 10, 1, late}, {1, 10, 2, 1.1}, {2, 12, 3, 1 / late}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.momentumSide * 1000 + c.inning * 10 + c.b);
    F().MomentumSide = c.momentumSide;
    G().Inning = c.inning;
    SetValues({300, 40, 10, 20, 80, 8, 150});
    // Momentum is already set, so there is no draw of 1000 for the side: only a, b and c are
    // taken.
    QueueDraws({{1, 2}, {c.b, 3}, {1, 2}});
    ApplyMomentumAndHomeAdvantage();
    EXPECT_EQ(F().MomentumSide, c.momentumSide);
    // Momentum scales hits, doubles, home runs and walks, but home advantage only hits and walks.
    // In the first case hits become 300 * 1.1 / 1.061208, about 310.97, and doubles 44.
    ExpectValues({300 * c.factor / kHomeLate, 40 * c.factor, 10, 20 * c.factor, 80 * c.factor / kHomeLate, 8, 150});
  }
}

// With chances only, momentum already held is kept but leaves the values alone, and home advantage
// stays at 1.02 even in the ninth.
TEST_F(MomentumTest, ARunClearsItAndChancesOnlyNeverStartsIt) {
  F().MomentumSide = 2;
  G().Inning = 9;
  F().ChancesOnly = engine::FinderCall::ChancesOnly;
  QueueDraws({{1, 2}, {1, 2}});
  formulas::ResetRandomDrawCount();
  SetValues({300, 40, 10, 20, 80, 8, 150});
  ApplyMomentumAndHomeAdvantage();
  EXPECT_EQ(F().MomentumSide, 2);
  EXPECT_EQ(formulas::RandomDrawCount(), 2u);  // a and c only
  // Visitor bats: only the plain home advantage, 1.02.
  ExpectValues({300 / 1.02, 40, 10, 20, 80 / 1.02, 8, 150});

  // Breaking the tie clears momentum although the mode is still chances only, so the clearing does
  // not depend on real play.
  G().RunsBySide[2] = 4;
  QueueDraws({{1, 2}, {1, 2}});
  ApplyMomentumAndHomeAdvantage();
  EXPECT_EQ(F().MomentumSide, 0);
}

// Both values live on from one batter to the next, so a new game has to clear them explicitly.
TEST_F(MomentumTest, ANewGameStartsWithoutMomentum) {
  F().MomentumSide = 2;
  F().HitBatsmenThisHalf = 1;
  ResetSituationGameValues();
  EXPECT_EQ(F().MomentumSide, 0);
  EXPECT_EQ(F().HitBatsmenThisHalf, 0);
}

TEST_F(MomentumTest, HomeAdvantageGrowsLateInRealPlay) {
  G().RunsBySide[2] = 5;  // not tied: no momentum
  // With the home side batting, the advantage multiplies hits and walks instead of dividing them.
  G().BattingSide = 2;
  G().FieldingSide = 1;
  league::TeamLoader().GamePlayers[2][1] = Batter();
  league::TeamLoader().GamePlayers[1][1] = Pitcher();
  struct Case {
    int inning, c;
    double factor;
  };
  // The full factor fits inning >= 6 + c: in the seventh c = 1 gives 300 * 1.061208 = 318.3624
  // hits, while c = 2 gives only 306.
  const Case cases[] = {{8, 1, kHomeLate}, {8, 2, kHomeLate}, {7, 1, kHomeLate}, {7, 2, 1.02}, {1, 1, 1.02}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inning * 10 + c.c);
    G().Inning = c.inning;
    SetValues({300, 40, 10, 20, 80, 8, 150});
    QueueDraws({{1, 2}, {c.c, 2}});
    ApplyMomentumAndHomeAdvantage();
    ExpectValues({300 * c.factor, 40, 10, 20, 80 * c.factor, 8, 150});
  }
}

// --- alignment and routing ---

TEST_F(SituationTest, AlignmentFactors) {
  struct Case {
    const char* infield;
    const char* outfield;
    int hand;
    const char* bunt;
    double hits, doubles, triples;
  };
  // Infield and outfield factors multiply: both in gives 300 * 1.1 * 0.85 = 280.5 hits. A normal
  // outfield adds nothing, but a normal infield has small factors of its own. For a third baseman
  // in, the hand chooses the factors, and hand 3 gets none beyond the bunt's 0.6.
  const Case cases[] = {
      {"NORMAL", "NORMAL", 2, "N", 0.995, 0.99, 0.99},
      {"GUARD", "NORMAL", 2, "N", 1.05, 0.7, 0.75},
      {"IN", "NORMAL", 2, "Y", 1.1, 1.2, 1.3},  // no bunt factor for the infield in
      {"CORNERS", "NORMAL", 2, "Y", 1.07 * 0.6, 1.2, 1.3},
      {"CORNERS", "NORMAL", 2, "N", 1.07, 1.2, 1.3},
      {"IN-THIRD", "NORMAL", 1, "N", 1.01, 1.07, 1.1},
      {"IN-THIRD", "NORMAL", 2, "Y", 1.05 * 0.6, 1.15, 1.2},
      {"IN-THIRD", "NORMAL", 3, "Y", 0.6, 1, 1},
      {"HALFWAY", "NORMAL", 2, "N", 1.05, 1.1, 1.15},
      {"IN", "IN", 2, "N", 1.1 * 0.85, 1.2 * 1.3, 1.3 * 1.3},
      {"NORMAL", "NO-DOUBLES", 2, "N", 0.995 * 1.15, 0.99 * 0.65, 0.99 * 0.55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.infield) + "/" + c.outfield);
    G().InfieldAlignment = engine::InfieldAlignOfWord(c.infield);
    G().OutfieldAlignment = engine::OutfieldAlignOfWord(c.outfield);
    G().BatterHand = c.hand;
    G().SacrificeBuntOn = halvar::testing::CallOf(c.bunt);
    // The stages scale the values in place, so each case must start from fresh ones or the factors
    // would pile up.
    SetValues({300, 40, 10, 20, 80, 8, 150});
    ApplyAlignmentAndRoute();
    ExpectValues({300 * c.hits, 40 * c.doubles, 10 * c.triples, 20, 80, 8, 150});
  }
}

TEST_F(SituationTest, RoutingToBuntPitchModelOrRoll) {
  struct Case {
    const char* bunt;
    const char* runAndHit;
    int pitchByPitch, take;
    FinderRoute route;
  };
  // The bunt wins even with everything else on. Without it, run and hit, pitch by pitch or a take
  // sign is each enough alone for the pitch model, and the roll is what remains.
  const Case cases[] = {
      {"Y", "Y", 1, 1, FinderRoute::Bunt},       {"N", "N", 0, 0, FinderRoute::Roll},
      {"N", "Y", 0, 0, FinderRoute::PitchModel}, {"N", "N", 1, 0, FinderRoute::PitchModel},
      {"N", "N", 0, 1, FinderRoute::PitchModel},
  };
  for (const Case& c : cases) {
    G().SacrificeBuntOn = halvar::testing::CallOf(c.bunt);
    G().RunAndHitOn = halvar::testing::CallOf(c.runAndHit);
    G().PitchByPitchMode = c.pitchByPitch;
    G().TakePitchOn = c.take;
    ApplyAlignmentAndRoute();
    EXPECT_EQ(F().Route, c.route);
  }
}

TEST_F(SituationTest, RunnerOnFirstBringsInTheHoldMode) {
  G().RunnerHoldMode = engine::RunnerHold::Behind;
  Batter().Set(pr::BattedBallType, 0);
  // The hold factor comes on top of the normal infield's 0.995: an empty first base leaves 298.5
  // hits, an occupied one 298.5 * 0.915 = 273.1275.
  for (const int runner : {0, 7}) {
    G().RunnerOnBase[1] = runner;
    SetValues({300, 40, 10, 20, 80, 8, 150});
    ApplyAlignmentAndRoute();
    EXPECT_NEAR(F().HitsPer1000, 300 * 0.995 * (runner ? 0.915 : 1), 1e-9);
  }
}

// --- outcome adjustments ---

TEST_F(SituationTest, LeftyBoostBySizeOfLeague) {
  struct Case {
    int teams;
    const char* bats;
    double factor;
  };
  // Switch hitters are treated like right-handers, and left-handers are left alone. Strikeouts are
  // divided, so they rise as the rest falls: with 12 teams 300 hits become 288 and 150 strikeouts
  // 156.25. The fixture's pitcher is right-handed, so the stage itself does not test his hand.
  const Case cases[] = {{8, "R", 0.95}, {12, "R", 0.96}, {12, "S", 0.96}, {12, "L", 1},
                        {16, "R", 0.97}, {20, "R", 0.98}, {24, "R", 0.99}, {26, "R", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.teams);
    league::League().teams.ActiveTeamCount = c.teams;
    Batter().Set(pr::Bats, c.bats);
    SetValues({300, 40, 10, 20, 80, 8, 150});
    ApplyLeftyPitcherBoost();
    ExpectValues({300 * c.factor, 40 * c.factor, 10 * c.factor, 20 * c.factor, 80 * c.factor, 8, 150 / c.factor});
  }
}

TEST_F(SituationTest, PitcherFatigueByPitchesAgainstHisCount) {
  // Thirty games keep him clear of the rule for pitchers with almost no real games, whatever the
  // draw of 3 gives.
  Pitcher().Pitching(1).Set(pl::Games, 30);
  struct Case {
    int count, thrown;
    double ratioFactor;  // singles, walks and home runs by the share of his count
    double mul, add;     // singles and walks past his count
    double power;        // home runs and doubles past his count
  };
  // The share factor comes first, then the multiplier, then the addition. At 110 pitches on a
  // count of 100, hits are 300 * 1.014 * 1.1 + 20 = 354.62. Doubles take only the power factor, 40
  // * 1.2 = 48.
  const Case cases[] = {
      {100, 50, 0.999, 1, 0, 1},    {100, 92, 1.004, 1, 0, 1},   {100, 95, 1.014, 1, 0, 1},
      {100, 105, 1.014, 1, 15, 1.1}, {100, 110, 1.014, 1.1, 20, 1.2}, {100, 125, 1.014, 1.2, 30, 1.3},
      {100, 130, 1.014, 1.3, 40, 1.4}, {9, 40, 1, 1.3, 40, 1.4},  // a count of 9 or less skips the share
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count * 1000 + c.thrown);
    league::DailyStatus().GameEPC[2][1] = c.count;
    G().PitchesThrown[2][1] = c.thrown;
    SetValues({300, 40, 10, 20, 80, 8, 150});
    QueueDraws({{3, 3}});
    ApplyPitcherFatigue();
    ExpectValues({300 * c.ratioFactor * c.mul + c.add, 40 * c.power, 10, 20 * c.ratioFactor * c.power,
                  80 * c.ratioFactor * c.mul + c.add, 8, 150});
  }
}

TEST_F(SituationTest, PitcherWithAlmostNoRealGamesIsHitHard) {
  league::DailyStatus().GameEPC[2][1] = 100;
  G().PitchesThrown[2][1] = 50;
  struct Case {
    int games, draw;
    bool hard;
  };
  // He is hit hard when his games are no more than the draw: two games escape a draw of 1 but not
  // of 2, and four escape even a 3.
  const Case cases[] = {{0, 1, true}, {1, 1, true}, {2, 1, false}, {2, 2, true}, {3, 3, true}, {4, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.games * 10 + c.draw);
    Pitcher().Pitching(1).Set(pl::Games, c.games);
    // Hits start at 200 here, so that the lift to 300 shows.
    SetValues({200, 40, 10, 20, 80, 8, 150});
    QueueDraws({{c.draw, 3}});
    ApplyPitcherFatigue();
    EXPECT_NEAR(F().HitsPer1000, c.hard ? 300 : 200 * 0.999, 1e-9);
    EXPECT_NEAR(F().WalksPer1000, c.hard ? 150 : 80 * 0.999, 1e-9);
  }
}

TEST_F(SituationTest, HoldModeOnSingles) {
  struct Case {
    const char* mode;
    int hand, type;
    double factor;
  };
  // Each step of batted-ball type moves the factor by 0.005, in opposite directions for the two
  // hands and the two modes: "B" with hand 1 and type 2 gives 0.915 + 0.010 = 0.925. An empty
  // letter acts as "H", and hand 3 or type 3 changes nothing.
  const Case cases[] = {
      {"H", 1, 0, 1.005}, {"H", 1, 1, 1}, {"H", 1, 2, 0.995}, {"H", 2, 0, 1.005}, {"H", 2, 1, 1.01},
      {"H", 2, 2, 1.015}, {"B", 1, 0, 0.915}, {"B", 1, 1, 0.92}, {"B", 1, 2, 0.925}, {"B", 2, 0, 0.915},
      {"B", 2, 1, 0.91}, {"B", 2, 2, 0.905}, {"", 2, 2, 1.015}, {"B", 3, 0, 1}, {"B", 2, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + std::to_string(c.hand * 10 + c.type));
    G().RunnerHoldMode = RunnerHoldOfLetter(c.mode);
    G().BatterHand = c.hand;
    Batter().Set(pr::BattedBallType, c.type);
    SetValues({300, 40, 10, 20, 80, 8, 150});
    ApplyHoldModeToSingles();
    ExpectValues({300 * c.factor, 40, 10, 20, 80, 8, 150});
  }
}

class RetaliationTest : public SituationTest {
 protected:
  void SetUp() override {
    SituationTest::SetUp();
    // A cleanup hitter with two home runs today, his club leading 7-1 in the fourth.
    G().BattingSlot[1] = 4;
    G().Inning = 4;
    G().RunsBySide[1] = 7;
    G().RunsBySide[2] = 1;
    Batter().Batting(3).Set(bl::HomeRuns, 1);
    Batter().Batting(6).Set(bl::HomeRuns, 1);
    F().ChancesOnly = engine::FinderCall::Play;
  }
};

TEST_F(RetaliationTest, ThrownAtAfterTwoHomeRunsInABlowout) {
  struct Case {
    int hitThisHalf;
    double hbp;
  };
  // A throw alone takes 10 to 120, and this situation adds 100, giving 220. With batters already
  // hit this half, the 120 is doubled first and 200 added for each: 240 + 200 + 100 = 540 for one,
  // 740 for two.
  for (const Case& c : {Case{0, 220}, Case{1, 2 * 120 + 200 + 100}, Case{2, 2 * 120 + 400 + 100}}) {
    SCOPED_TRACE(c.hitThisHalf);
    F().HitBatsmenThisHalf = c.hitThisHalf;
    F().ThrowingAtBatter = 0;
    SetValues({300, 40, 10, 20, 80, 10, 150});
    // A 3 would not bring a throw after a home run on the previous play, so this one does not hang
    // on drawing a 1.
    QueueDraws({{3, 3}});
    ApplyRetaliationPitch();
    EXPECT_EQ(F().ThrowingAtBatter, 1);
    EXPECT_NEAR(F().HitByPitchPer1000, c.hbp, 1e-9);
  }
}

TEST_F(RetaliationTest, NobodyIsThrownAtWhenTheSituationDoesNotCallForIt) {
  struct Case {
    const char* what;
    int slot, inning, runs1, runs2;
    bool playoff;
    engine::FinderCall call;
  };
  constexpr auto kPlay = engine::FinderCall::Play;
  const Case cases[] = {
      {"playoffs", 4, 4, 7, 1, true, kPlay},
      {"ninth, margin 3", 4, 9, 4, 1, false, kPlay},
      {"ninth, margin 4", 4, 9, 5, 1, false, kPlay},
      {"lead-off man", 1, 4, 7, 1, false, kPlay},
      {"close game", 4, 4, 3, 1, false, kPlay},
      {"chances only", 4, 4, 7, 1, false, engine::FinderCall::ChancesOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    G().BattingSlot[1] = c.slot;
    G().Inning = c.inning;
    G().RunsBySide[1] = c.runs1;
    G().RunsBySide[2] = c.runs2;
    engine::TheGame().Today.playoff = c.playoff;
    F().ChancesOnly = c.call;
    SetValues({300, 40, 10, 20, 80, 10, 150});
    // A case turned down before any draw would leave its number queued for the next one.
    formulas::ClearQueuedRandomValues();
    // A 1 is the draw that favours a throw, so a refusal must come from the situation and not from
    // luck.
    QueueDraws({{1, 3}});
    ApplyRetaliationPitch();
    EXPECT_EQ(F().ThrowingAtBatter, 0);
    EXPECT_NEAR(F().HitByPitchPer1000, 10, 1e-9);
  }
}

TEST_F(RetaliationTest, AHomeRunOnThePreviousPlayCallsForItOnADrawOfOne) {
  Batter().Batting(6).Set(bl::HomeRuns, 0);  // one home run today
  G().RunsBySide[1] = 4;                      // margin 3 in the fourth
  F().PreviousResultCode = ResultCode::HomeRun;
  for (const int draw : {1, 2, 3}) {
    SCOPED_TRACE(draw);
    F().ThrowingAtBatter = 0;
    SetValues({300, 40, 10, 20, 80, 10, 150});
    QueueDraws({{draw, 3}});
    formulas::ResetRandomDrawCount();
    ApplyRetaliationPitch();
    // The draw is taken once whether or not it leads to a throw, so the random sequence stays the
    // same length either way.
    EXPECT_EQ(formulas::RandomDrawCount(), 1u);
    EXPECT_EQ(F().ThrowingAtBatter, draw == 1 ? 1 : 0);
    EXPECT_NEAR(F().HitByPitchPer1000, draw == 1 ? 120 : 10, 1e-9);
  }
}


// Zero, negative and huge counts anywhere in the lines, samples of 0, counts
// of 0: every stage keeps every value a finite number.
TEST_F(SituationTest, DamagedOrEmptyInputsNeverGiveNaNOrInfinity) {
  // The seed is fixed, but this generator runs on through all rounds, so a failing round can only
  // be reproduced by starting again from round 0.
  std::mt19937 inputs(7);
  // The list must not be empty, since size() - 1 would wrap around to a huge index.
  const auto pick = [&](std::initializer_list<int> choices) {
    std::uniform_int_distribution<std::size_t> d(0, choices.size() - 1);
    return *(choices.begin() + d(inputs));
  };
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    formulas::SeedRandom(static_cast<std::uint64_t>(round));
    for (std::size_t k = 1; k <= 6; ++k) {
      // Counts are picked independently, so impossible lines occur, such as 120 hits in 0 or -1 at
      // bats. Braces evaluate the picks from left to right, which keeps the sequence repeatable.
      SetLine(Batter().Batting(k), {pick({0, -1, 5, 400, 32767}), pick({0, 5, 120, 32767}), pick({0, 5, 255}),
                                     pick({0, 5}), pick({0, 12}), pick({0, 40}), pick({0, 60}), pick({0, 3})});
      SetLine(Pitcher().PitchingAllowed(k), {pick({0, -1, 4, 600}), pick({0, 150}), pick({0, 30}), pick({0, 5}),
                                             pick({0, 15}), pick({0, 50}), pick({0, 90}), pick({0, 5})});
    }
    Batter().RealBattingTotals().Set(bl::AtBats, pick({-1, 0, 3, 499}));
    Pitcher().Pitching(1).Set(pl::Games, pick({0, 30}));
    Pitcher().Pitching(2).Set(pl::OutsPitched, pick({0, 900}));
    Batter().Set(pr::BuntHitRating, pick({0, 100, 110, 200, 255}));
    Batter().Set(pr::BaseRunningRating, pick({0, 10}));
    Rules().Set(lr::GenericSplit, pick({0, 2}));
    Rules().Set(lr::PitchingPenalties, 19, pick({0, 10, 30}));
    // Zero samples matter most here, as a rate worked out from one would divide by zero.
    F().BatterSample = pick({0, 1, 150});
    F().PitcherSample = pick({0, 3, 440});
    F().PitcherUse = pick({0, 100});
    F().BatterRealPlateAppearances = pick({0, 500});
    F().ChancesOnly = pick({0, 1}) ? engine::FinderCall::ChancesOnly : engine::FinderCall::Play;
    league::DailyStatus().GameEPC[2][1] = pick({0, 9, 100});
    G().PitchesThrown[2][1] = pick({0, 140});
    G().RunsBySide[1] = pick({0, 7});
    G().Inning = pick({1, 9, 12});
    const auto value = [&](std::initializer_list<int> choices) { return static_cast<double>(pick(choices)); };
    SetValues({value({0, 300}), value({0, 40}), 10, value({0, 20}), value({0, 80}), 0, value({0, 150})});
    // The stages run on one another's results, so a NaN or infinity from an early one would
    // normally still show in the single check at the end.
    ApplyUsagePenalties();
    ApplyPitcherFatigue();
    ApplySplitLineBounds();
    ApplySmallSamplesAndRunning();
    ApplyMomentumAndHomeAdvantage();
    ApplyAlignmentAndRoute();
    ApplyRetaliationPitch();
    ASSERT_TRUE(AllFinite());
  }
}

}  // namespace
}  // namespace halvar::engine::testing_situation
