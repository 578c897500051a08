// Tests of the late match-up adjustments: the part both modes share and the
// real play's own part.
#include "engine/finder/pitch_model_fixture.h"
#include "engine/scoring/scoring.h"

#include <cmath>
#include <string>

namespace halvar::engine::testing {
namespace {

// Calls the two late-adjustment functions on one prepared match-up and compares the per-1000
// chances they leave in the finder state. That state is changed in place and shared by all calls,
// so the table tests put the chances back before each case, or one case's factors would carry into
// the next. Tests of the shared part need no random draws queued. Those of the real play's part
// queue uniforms in the order the code draws them, so a step that drew more or fewer numbers would
// shift the meaning of the rest.
class LateAdjustments : public PitchModelFixture {
 protected:
  void SetUp() override {
    // Has to come first: it resets all state, which would wipe the at bats and chances set below.
    PitchModelFixture::SetUp();
    Batter().RealBattingTotals().Set(bl::AtBats, 400);  // no rookie floors
    SetValues(200, 40, 10, 20, 80, 8, 150);
  }
};

TEST_F(LateAdjustments, PickoffThrowsRaiseTheBattersChances) {
  struct Case {
    int throws;
    double factor;
  };
  // From the second throw on, each adds 2 per cent, up to 15: 5 throws give 1 + 4 x 0.02 = 1.08,
  // while 12 would give 1.22 and are held at 1.15.
  const Case cases[] = {{0, 1.0}, {1, 1.0}, {2, 1.02}, {5, 1.08}, {8, 1.14}, {12, 1.15}, {30, 1.15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.throws);
    SetValues(200, 40, 10, 20, 80, 8, 150);
    G().PickoffThrowCount = c.throws;
    ApplySharedLateAdjustments();
    EXPECT_NEAR(F().HitsPer1000, 200 * c.factor, 1e-9);
    EXPECT_NEAR(F().HomeRunsPer1000, 20 * c.factor, 1e-9);
    EXPECT_NEAR(F().WalksPer1000, 80 * c.factor, 1e-9);
    // Strikeouts are divided by the factor, not multiplied by its complement: at 1.15 they fall to
    // about 130.4, not 127.5.
    EXPECT_NEAR(F().StrikeoutsPer1000, 150 / c.factor, 1e-9);
    EXPECT_DOUBLE_EQ(F().HitByPitchPer1000, 8);
  }
}

TEST_F(LateAdjustments, FloorsForBattersWithoutARealRecord) {
  struct Case {
    int batterHand, pitcherHand;
    double hits, walks, doubles;
  };
  // The floors depend on both hands. All the starting values lie below them, so each expected
  // figure is the floor itself.
  const Case cases[] = {{1, 1, 90, 3, 3}, {1, 2, 130, 6, 8}, {2, 1, 120, 4, 7}, {2, 2, 110, 4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.batterHand) + std::to_string(c.pitcherHand));
    Batter().RealBattingTotals().Set(bl::AtBats, 5);
    G().BatterHand = c.batterHand;
    G().PitcherHand = c.pitcherHand;
    SetValues(10, 1, 0, 0, 1, 0, 300);
    ApplySharedLateAdjustments();
    EXPECT_DOUBLE_EQ(F().HitsPer1000, c.hits);
    EXPECT_DOUBLE_EQ(F().WalksPer1000, c.walks);
    EXPECT_DOUBLE_EQ(F().DoublesPer1000, c.doubles);
    EXPECT_DOUBLE_EQ(F().StrikeoutsPer1000, 300);
  }
  // Ten real at bats are enough to go without.
  Batter().RealBattingTotals().Set(bl::AtBats, 10);
  // The hands are still 2 and 2 from the last case, whose floor would lift hits to 110; staying at
  // 10 shows that the floors were skipped.
  SetValues(10, 1, 0, 0, 1, 0, 300);
  ApplySharedLateAdjustments();
  EXPECT_DOUBLE_EQ(F().HitsPer1000, 10);
}

TEST_F(LateAdjustments, NegativeValuesRiseToZeroButHitBatters) {
  SetValues(-5, -1, -2, -3, -4, -6, -7);
  ApplySharedLateAdjustments();
  EXPECT_DOUBLE_EQ(F().HitsPer1000, 0);
  EXPECT_DOUBLE_EQ(F().DoublesPer1000, 0);
  EXPECT_DOUBLE_EQ(F().TriplesPer1000, 0);
  EXPECT_DOUBLE_EQ(F().HomeRunsPer1000, 0);
  EXPECT_DOUBLE_EQ(F().WalksPer1000, 0);
  EXPECT_DOUBLE_EQ(F().StrikeoutsPer1000, 0);
  EXPECT_DOUBLE_EQ(F().HitByPitchPer1000, -6);
}

// The limit lies between 102 and 103. The first call changes nothing, so the second can start from
// the same values without a reset.
TEST_F(LateAdjustments, ABatterWhoNeedsRest) {
  Batter().Set(records::player::InjuredUntilMonth, 102);
  ApplySharedLateAdjustments();
  EXPECT_DOUBLE_EQ(F().HitsPer1000, 200);
  Batter().Set(records::player::InjuredUntilMonth, 103);
  ApplySharedLateAdjustments();
  EXPECT_NEAR(F().HitsPer1000, 200 * 0.97, 1e-9);
  EXPECT_NEAR(F().DoublesPer1000, 40 * 0.99, 1e-9);
  EXPECT_NEAR(F().TriplesPer1000, 10 * 0.99, 1e-9);
  EXPECT_NEAR(F().WalksPer1000, 80 * 0.97, 1e-9);
  EXPECT_NEAR(F().StrikeoutsPer1000, 150 * 1.03, 1e-9);
  EXPECT_DOUBLE_EQ(F().HomeRunsPer1000, 20);
}

// The real play's part draws: the three hit-type tests and the home-run
// test. These draws make none of them fire.
std::initializer_list<double> kQuietDraws = {0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99};

TEST_F(LateAdjustments, ManagersKindsMoveHits) {
  struct Case {
    const char* batting;
    const char* fielding;
    double hits;
  };
  // Hits move by 1 per cent only when the two kinds differ: 200 x 0.99 = 198 for H batting against
  // C, and 200 x 1.01 = 202 the other way round.
  const Case cases[] = {{"H", "C", 198}, {"C", "H", 202}, {"H", "H", 200}, {"C", "C", 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.batting) + c.fielding);
    SetValues(200, 40, 10, 20, 80, 8, 150);
    G().ManagerKind[1] = league::ManagerKindOfLetter(c.batting);
    G().ManagerKind[2] = league::ManagerKindOfLetter(c.fielding);
    Queue(kQuietDraws);
    ApplyRealPlayLateAdjustments();
    EXPECT_DOUBLE_EQ(F().HitsPer1000, c.hits);
    // Drops the draws this case did not use, so that none can reach the next case.
    formulas::ClearQueuedRandomValues();
  }
}

TEST_F(LateAdjustments, EstimatedPitchCountsTireThePitcher) {
  struct Case {
    const char* name;
    int estimated, epc, thrown, recentDates;
    int times;
  };
  // `times` counts the steps of 1.1 on hits and 0.9 on strikeouts. An estimated count of 90 costs
  // one step even when fresh, 70 pitches thrown add a second and three recent dates a third: 200 x
  // 1.331 = 266.2 hits and 150 x 0.729 = 109.35 strikeouts.
  const Case cases[] = {
      {"fresh", 1, 90, 10, 0, 1},          {"late in his outing", 1, 90, 70, 0, 2},
      {"and worked often", 1, 90, 70, 3, 3}, {"permanent count", 0, 90, 70, 4, 0},
      {"count below 10", 1, 9, 9, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetValues(200, 40, 10, 20, 80, 8, 150);
    league::DailyStatus().EpcEstimated[2][1] = c.estimated;
    league::DailyStatus().GameEPC[2][1] = c.epc;
    G().PitchesThrown[2][1] = c.thrown;
    // Writes all four entries, zeros included, because the pitcher's record keeps its values from
    // one case to the next.
    for (std::size_t k = 1; k <= 4; ++k)
      Pitcher().Set(records::player::RecentPitches, k, static_cast<std::uint8_t>(k <= static_cast<std::size_t>(c.recentDates) ? 20 : 0));
    Queue(kQuietDraws);
    ApplyRealPlayLateAdjustments();
    const double f = std::pow(1.1, c.times);
    EXPECT_NEAR(F().HitsPer1000, 200 * f, 1e-9);
    EXPECT_NEAR(F().StrikeoutsPer1000, 150 * std::pow(0.9, c.times), 1e-9);
    formulas::ClearQueuedRandomValues();
  }
}

TEST_F(LateAdjustments, PitchersFormOfTheDay) {
  struct Case {
    int form;
    double hits, walks, strikeouts;
  };
  // The steps are not symmetrical: form -2 raises walks by 35 per cent (80 to 108) but hits by 20,
  // while form 2 lowers both by 10.
  const Case cases[] = {{-2, 240, 108, 120}, {-1, 220, 88, 135}, {0, 200, 80, 150}, {1, 190, 76, 157.5},
                        {2, 180, 72, 165}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    SetValues(200, 40, 10, 20, 80, 8, 150);
    league::DailyStatus().DailyForm[2][1] = c.form;
    Queue(kQuietDraws);
    ApplyRealPlayLateAdjustments();
    EXPECT_NEAR(F().HitsPer1000, c.hits, 1e-9);
    EXPECT_NEAR(F().WalksPer1000, c.walks, 1e-9);
    EXPECT_NEAR(F().StrikeoutsPer1000, c.strikeouts, 1e-9);
    EXPECT_DOUBLE_EQ(F().HomeRunsPer1000, 20);
    formulas::ClearQueuedRandomValues();
  }
}

TEST_F(LateAdjustments, HitTypesOutOfNothing) {
  // No home runs, triples or doubles, 200 hits: each hit type can appear.
  SetValues(200, 0, 0, 0, 80, 8, 150);
  Batter().Set(records::player::BaseRunningRating, 9);
  Queue({DrawFor(100, 100),                                         // home runs: 200 > 150, but no doubles yet
         DrawFor(100, 100),                                         // doubles: 200 > 150
         DrawFor(100, 100), DrawFor(1, 5), DrawFor(7, 8),           // triples: fast enough (9 >= 9)
         0.99});                                                    // no home-run draw
  // Starts the count afresh, so that the 6 expected below covers this one call: one home-run draw,
  // one for doubles, three for triples and the closing home-run test.
  formulas::ResetRandomDrawCount();
  ApplyRealPlayLateAdjustments();
  EXPECT_DOUBLE_EQ(F().HomeRunsPer1000, 0);
  EXPECT_DOUBLE_EQ(F().DoublesPer1000, 1);
  EXPECT_DOUBLE_EQ(F().TriplesPer1000, 1);
  EXPECT_EQ(formulas::RandomDrawCount(), 6u);

  // With a double in his line, a home run comes when the doubles reach the draw.
  SetValues(200, 5, 3, 0, 80, 8, 150);
  // The call above used up its six values, so these are read from the first. The fourth draw is 5
  // out of 300, which the 5 doubles just reach.
  Queue({DrawFor(1, 100), 0.5, 0.5, DrawFor(5, 300), DrawFor(1, 100), DrawFor(1, 100), 0.5, 0.5, 0.99});
  ApplyRealPlayLateAdjustments();
  EXPECT_DOUBLE_EQ(F().HomeRunsPer1000, 1);
  EXPECT_DOUBLE_EQ(F().DoublesPer1000, 5);
  EXPECT_DOUBLE_EQ(F().TriplesPer1000, 3);
}

TEST_F(LateAdjustments, AHomeRunOutOfNothingWithTheWindToThePullSide) {
  struct Case {
    const char* wind;
    int batterHand, speed;
    double homeRuns;
  };
  // The wind must blow out to the batter's pull side, left for hand 2 and right for hand 1, and
  // its speed must reach the draw of 8: a speed of 8 passes and 7 fails.
  const Case cases[] = {
      {"Out to LF", 2, 15, 1}, {"Out to LCF", 2, 8, 1}, {"Out to LF", 1, 15, 0},
      {"Out to RF", 1, 8, 1},  {"Out to RF", 1, 7, 0},  {"In from LF", 2, 15, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wind) + " " + std::to_string(c.speed));
    SetValues(200, 5, 3, 0, 80, 8, 150);
    WindWords() = c.wind;
    G().WindSpeed = c.speed;
    G().BatterHand = c.batterHand;
    // hits test; the two wind draws (8); doubles 5 fall short of the 300 draw.
    Queue({DrawFor(1, 100), DrawFor(8, 15), DrawFor(8, 15), DrawFor(300, 300), 0.5, 0.5, 0.5, 0.5, 0.99});
    ApplyRealPlayLateAdjustments();
    EXPECT_DOUBLE_EQ(F().HomeRunsPer1000, c.homeRuns);
    formulas::ClearQueuedRandomValues();
  }
}

TEST_F(LateAdjustments, AggressivePitchingEarlySeasonsAndTodaysHomeRuns) {
  G().PitchingMode = engine::PitchingMode::Aggressive;
  F().BatterYear = 1902;
  Queue({0.99, 0.99, 0.99, 0.99, 0.99, 0.1});  // 100 x 0.1 < 20: the home-run test holds
  ApplyRealPlayLateAdjustments();
  EXPECT_NEAR(F().StrikeoutsPer1000, 150 * 0.85, 1e-9);
  EXPECT_NEAR(F().HitsPer1000, 200 * 0.95, 1e-9);
  EXPECT_NEAR(F().WalksPer1000, 80 * 0.86, 1e-9);
  EXPECT_NEAR(F().HomeRunsPer1000, 20 * 1.01, 1e-9);

  // A full reset, so the aggressive mode and the year 1902 no longer count and the 0.9 below comes
  // from today's home run alone: 20 becomes 18.
  SetUp();
  Batter().Batting(6).Set(bl::HomeRuns, 1);  // he has homered today
  Queue({0.99, 0.99, 0.99, 0.99, 0.99, 0.1});
  ApplyRealPlayLateAdjustments();
  EXPECT_NEAR(F().HomeRunsPer1000, 20 * 0.9, 1e-9);
}

}  // namespace
}  // namespace halvar::engine::testing
