// Bounds from the batter's real split line, small-sample fill-ins, bunt
// ratings and base running.
#include "engine/finder/situation_fixture.h"

#include "records/era_record.h"
#include "support/calls.h"

namespace halvar::engine::testing_situation {
namespace {

// Plants batting and pitching lines, rules and per-1000 outcome values in the shared game state,
// runs one adjustment step, then reads the values it left behind. The first fixture drives
// ApplySplitLineBounds, the second ApplySmallSamplesAndRunning. Both steps change the values in
// place, so cases load fresh ones with SetValues before the next call. The second step also draws
// random numbers, which must be queued in the order it consumes them. Lines list at bats, hits,
// doubles, triples, home runs, walks, strikeouts, hit batsmen; values start at hits and put hit
// batsmen before strikeouts.
class SplitBoundsTest : public SituationTest {
 protected:
  void SetUp() override {
    SituationTest::SetUp();
    Rules().Set(lr::GenericSplit, 0);
    F().BatterRealPlateAppearances = 400;
    F().BatterSample = 400;
    F().BatterYear = 1927;
    // A full line against right-handers, a regular with 400 real at bats.
    SetLine(Batter().Batting(4), {400, 120, 20, 5, 10, 40, 50, 3});
    // The real totals are stored apart from the split line, and the floors for thin records read
    // them. With 400 at bats the fixed strikeout floors, which end at 25, stay out of the other
    // tests.
    Batter().RealBattingTotals().Set(bl::AtBats, 400);
    // 600 outs is well past the 90 at which the extra lift against a little-used pitcher no longer
    // applies.
    Pitcher().Pitching(1).Set(pl::OutsPitched, 600);
  }
};

TEST_F(SplitBoundsTest, WorksOnlyWhenTheSplitLineIsInUse) {
  struct Case {
    int genericSplit;
    double plateAppearances;
    int alternateReality;
    bool works;
  };
  // Setting 2 needs 100 plate appearances against the hand, setting 0 needs more than 20, and
  // alternate reality ratings switch the bounds off however full the line is.
  const Case cases[] = {
      {2, 99, 0, false}, {2, 100, 0, true}, {0, 20, 0, false}, {0, 21, 0, true}, {0, 400, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plateAppearances);
    Rules().Set(lr::GenericSplit, c.genericSplit);
    Rules().Set(lr::AlternateRealityRatings, c.alternateReality);
    F().BatterRealPlateAppearances = c.plateAppearances;
    // Triples serve as the probe: with none in the line, a working step removes the value of 10,
    // and a skipped one leaves it.
    Batter().Batting(4).Set(bl::Triples, 0);
    SetValues({300, 50, 10, 30, 80, 8, 150});
    ApplySplitLineBounds();
    EXPECT_EQ(F().TriplesPer1000 == 0, c.works);
  }
}

TEST_F(SplitBoundsTest, OutcomesNeverHadAgainstTheHandAreRemovedOrCut) {
  // Left-handed pitcher: the line against left-handers decides.
  G().PitcherHand = 1;
  // The right-handers' line keeps its 5 triples and 10 home runs, so the zeros expected below can
  // only come from reading this line.
  SetLine(Batter().Batting(1), {100, 25, 0, 0, 0, 10, 20, 1});
  SetValues({300, 40, 10, 20, 80, 8, 150});
  ApplySplitLineBounds();
  EXPECT_EQ(F().TriplesPer1000, 0);
  EXPECT_EQ(F().HomeRunsPer1000, 0);
  // Cut to a tenth, then held under five times a real rate of 0.
  EXPECT_EQ(F().DoublesPer1000, 0);
  EXPECT_GT(F().HitsPer1000, 0);

  SetLine(Batter().Batting(1), {100, 0, 0, 0, 0, 10, 20, 1});
  SetValues({300, 40, 10, 20, 80, 8, 150});
  ApplySplitLineBounds();
  EXPECT_EQ(F().HitsPer1000, 0);
  // The line against right-handers does not count against a left-hander.
  EXPECT_NEAR(F().WalksPer1000, 80, 1e-9);
}

TEST_F(SplitBoundsTest, HitValueStaysBetweenAFractionAndFiveTimesTheRealRate) {
  // 10 hits in 100 plate appearances: r = 0.1 keeps hits in 30..500, then the cap of 450.
  F().BatterSample = 100;
  // The rate divides by BatterSample, not by the line's 90 at bats: 10 / 90 would put the floor at
  // 33.3 instead of 30.
  SetLine(Batter().Batting(4), {90, 10, 2, 1, 1, 10, 20, 1});
  struct Case {
    double in, out;
  };
  for (const Case& c : {Case{20, 30}, Case{200, 200}, Case{600, 450}}) {
    SCOPED_TRACE(c.in);
    SetValues({c.in, 5, 1, 1, 80, 8, 150});
    ApplySplitLineBounds();
    EXPECT_NEAR(F().HitsPer1000, c.out, 1e-9);
  }
}

TEST_F(SplitBoundsTest, SharesCapsAndWalkLimitsBySample) {
  F().BatterSample = 40;
  // Rates over a sample of 40 are so high that the limit of five times the real rate stays out of
  // the way: 2 triples allow 250, so the 100 expected is the fixed cap.
  SetLine(Batter().Batting(4), {36, 30, 8, 2, 6, 4, 5, 0});
  SetValues({800, 500, 300, 600, 400, 8, 150});
  ApplySplitLineBounds();
  EXPECT_NEAR(F().HitsPer1000, 450, 1e-9);
  EXPECT_NEAR(F().DoublesPer1000, 150, 1e-9);
  EXPECT_NEAR(F().TriplesPer1000, 100, 1e-9);
  EXPECT_NEAR(F().HomeRunsPer1000, 150, 1e-9);
  EXPECT_NEAR(F().WalksPer1000, 200, 1e-9);  // BS below 50
}

TEST_F(SplitBoundsTest, PitcherWithLittleRealWorkLiftsOnlyARealShortfall) {
  // BS 150 and 10 doubles (r = 1/15): the floor already lifts a value of 10 to
  // 0.2 r, so the second test finds no shortfall.
  F().BatterSample = 150;
  SetLine(Batter().Batting(4), {140, 40, 10, 2, 3, 10, 20, 1});
  Pitcher().Pitching(1).Set(pl::OutsPitched, 80);
  SetValues({300, 10, 5, 10, 80, 8, 150});
  ApplySplitLineBounds();
  EXPECT_NEAR(F().DoublesPer1000, 0.2 * 10.0 / 150 * 1000, 1e-9);
  // 15 lies above the floor of 13.3 but below 0.4 r, which is 26.7. It stays, because the lift
  // asks whether a value is under 0.2 r, not under the level it lifts to.
  SetValues({300, 15, 5, 10, 80, 8, 150});
  ApplySplitLineBounds();
  EXPECT_NEAR(F().DoublesPer1000, 15, 1e-9);

  // Where the cap pulls a value below 0.2 r, it jumps to 0.4 r; not against a
  // pitcher with 90 real outs.
  SetLine(Batter().Batting(4), {140, 130, 120, 2, 3, 10, 20, 1});
  // Here r is 0.8, so 0.2 r is 160 and the cap of 150 falls short of it. The lift comes after the
  // cap and may exceed it: 80 outs give 320, 90 outs leave 150.
  for (const auto& [outs, doubles] : {std::pair{80, 0.4 * 120 / 150 * 1000}, std::pair{90, 150.0}}) {
    SCOPED_TRACE(outs);
    Pitcher().Pitching(1).Set(pl::OutsPitched, outs);
    SetValues({400, 200, 5, 10, 80, 8, 150});
    ApplySplitLineBounds();
    EXPECT_NEAR(F().DoublesPer1000, doubles, 1e-9);
  }
}

TEST_F(SplitBoundsTest, EraAndStrikeoutFloorsForThinRealRecords) {
  // The era floors are fractions of these rates: 0.7 x 280 = 196 hits, 0.2 x 90 = 18 walks and 0.7
  // x 700 = 490 strikeouts, the last beating the fixed floor of 400.
  auto& era = league::League().era.At(1927, 1);
  era.Set(records::era::Hits, 280.0);
  era.Set(records::era::Walks, 90.0);
  era.Set(records::era::Strikeouts, 700.0);
  struct Case {
    int realAtBats, pitcherGames;
    double hits, walks, strikeouts;
  };
  const Case cases[] = {
      {3, 0, 196, 18, 490},   // era floors, K at least 400 and 0.7 x 700
      {3, 5, 100, 10, 400},   // a pitcher batting: no era floors, the K floor stays
      {10, 5, 100, 10, 300},  // 5 to 14 at bats
      {20, 5, 100, 10, 200},  // 15 to 24
      {25, 5, 100, 10, 100},  // 25 or more: none
  };
  // These split rates leave the inputs where they are, as the last row shows, so every rise in the
  // other rows comes from a floor for thin records.
  SetLine(Batter().Batting(4), {400, 40, 4, 1, 1, 40, 50, 3});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.realAtBats);
    Batter().RealBattingTotals().Set(bl::AtBats, c.realAtBats);
    // Games on the batter's own pitching line are what mark him as a pitcher at bat.
    Batter().Pitching(1).Set(pl::Games, c.pitcherGames);
    SetValues({100, 10, 2, 2, 10, 8, 100});
    ApplySplitLineBounds();
    EXPECT_NEAR(F().HitsPer1000, c.hits, 1e-9);
    EXPECT_NEAR(F().WalksPer1000, c.walks, 1e-9);
    EXPECT_NEAR(F().StrikeoutsPer1000, c.strikeouts, 1e-9);
  }
}

TEST_F(SplitBoundsTest, AYearOutsideTheEraTableReadsTheNearestYear) {
  league::League().era.At(2100, 1).Set(records::era::Strikeouts, 1000.0);
  // 30 at bats are too many for the fixed strikeout floors, so the 700 expected can only be 0.7 x
  // 1000 from the 2100 row.
  Batter().RealBattingTotals().Set(bl::AtBats, 30);
  F().BatterYear = 2500;
  SetValues({300, 40, 10, 20, 80, 8, 100});
  ApplySplitLineBounds();
  EXPECT_NEAR(F().StrikeoutsPer1000, 700, 1e-9);
}

TEST_F(SplitBoundsTest, AZeroSampleGivesNoInfiniteValue) {
  // The sample is the divisor of the real rates, so 120 hits over 0 would be infinite if it were
  // used as it stands. Only finiteness is checked, not which values come out.
  F().BatterSample = 0;
  SetValues({300, 40, 10, 20, 80, 8, 100});
  ApplySplitLineBounds();
  EXPECT_TRUE(AllFinite());
}

// --- small samples, bunt ratings and base running ---

class SmallSamplesTest : public SituationTest {
 protected:
  void SetUp() override {
    SituationTest::SetUp();
    // A regular against a regular: no fill-ins unless a case asks for them.
    SetLine(Batter().Batting(1), {150, 40, 8, 2, 4, 15, 30, 2});
    SetLine(Batter().Batting(4), {350, 100, 20, 4, 10, 35, 60, 3});
    Batter().RealBattingTotals().Set(bl::AtBats, 500);
    SetLine(Pitcher().PitchingAllowed(4), {400, 100, 20, 3, 10, 40, 80, 4});
    F().PitcherSample = 440;
    // Use counts as heavy only above twice the sample plus 30, here 910, so 100 keeps that branch
    // out.
    F().PitcherUse = 100;
    // Chances-only mode skips base running and its extra draw, so two queued draws are enough
    // unless a case switches to real play.
    F().ChancesOnly = engine::FinderCall::ChancesOnly;
  }
  // The two draws every call makes: formulas::RandomNumber(10), then formulas::RandomNumber(50).
  static void QueueCommonDraws(int d10 = 10, int d50 = 50) { QueueDraws({{d10, 10}, {d50, 50}}); }
};

TEST_F(SmallSamplesTest, BatterWithoutARealRecordTakesHitsFromThePitchersLine) {
  Batter().RealBattingTotals().Set(bl::AtBats, 12);
  struct Case {
    int pitcherHits;
    double hits;
  };
  // The batter's own 80 is replaced, not just bounded. With one added to the at bats, 10 / 200
  // gives 50, 30 / 200 = 0.150 gives 100, and 31 / 200 = 0.155 crosses to 125.
  for (const Case& c : {Case{30, 100}, Case{31, 125}, Case{10, 50}}) {
    SCOPED_TRACE(c.pitcherHits);
    SetLine(Pitcher().PitchingAllowed(4), {199, c.pitcherHits, 5, 1, 2, 20, 40, 2});
    SetValues({80, 20, 5, 10, 80, 8, 150});
    QueueCommonDraws();
    ApplySmallSamplesAndRunning();
    EXPECT_NEAR(F().HitsPer1000, c.hits, 1e-9);
  }
}

TEST_F(SmallSamplesTest, DoublesNeverHitVanishOnNineDrawsInTen) {
  SetLine(Batter().Batting(1), {150, 40, 0, 2, 4, 15, 30, 2});
  SetLine(Batter().Batting(4), {350, 100, 0, 4, 10, 35, 60, 3});
  // Going through all ten results pins the edge: 9 still removes the doubles and 10 spares them,
  // which is why the default draw is 10.
  for (int d = 1; d <= 10; ++d) {
    SCOPED_TRACE(d);
    SetValues({300, 40, 5, 10, 80, 8, 150});
    QueueCommonDraws(d);
    ApplySmallSamplesAndRunning();
    EXPECT_EQ(F().DoublesPer1000 == 0, d <= 9);
  }
}

TEST_F(SmallSamplesTest, OtherOutcomesNeverProducedAreRemovedOrCut) {
  SetLine(Batter().Batting(1), {150, 40, 8, 0, 0, 15, 30, 0});
  SetLine(Batter().Batting(4), {350, 100, 20, 0, 0, 35, 60, 0});
  SetValues({300, 40, 5, 10, 80, 8, 150});
  // The draw of 10 that would spare doubles does not save triples or home runs. Hit batsmen are
  // cut to a tenth instead, 8 to 0.8.
  QueueCommonDraws();
  ApplySmallSamplesAndRunning();
  EXPECT_EQ(F().TriplesPer1000, 0);
  EXPECT_EQ(F().HomeRunsPer1000, 0);
  EXPECT_NEAR(F().HitByPitchPer1000, 0.8, 1e-9);
}

TEST_F(SmallSamplesTest, WalkCapsDependOnThePitchingMode) {
  struct Case {
    const char* mode;
    double walkRate, walks;
  };
  // AROUND lets all 600 through even at a low walk rate; in NORMAL the limit rises from 350 to 500
  // with the batter's rate.
  const Case cases[] = {{"AROUND", 0.1, 600}, {"NORMAL", 0.5, 500}, {"NORMAL", 0.1, 350}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    G().PitchingMode = halvar::testing::ModeOf(c.mode);
    F().BatterWalkRate = c.walkRate;
    SetValues({300, 40, 5, 10, 600, 8, 150});
    QueueCommonDraws();
    ApplySmallSamplesAndRunning();
    EXPECT_NEAR(F().WalksPer1000, c.walks, 1e-9);
  }
}

TEST_F(SmallSamplesTest, WorkingRangesAndFinalBounds) {
  SetValues({10, -5, -5, -5, 0, 8, 0});
  QueueCommonDraws();
  ApplySmallSamplesAndRunning();
  // Negative values stop at 0, but walks and strikeouts keep at least 1 and hits at least 25.
  ExpectValues({25, 0, 0, 0, 1, 8, 1});

  SetValues({700, 400, 300, 400, 80, 8, 150});
  QueueCommonDraws();
  ApplySmallSamplesAndRunning();
  // Hits 550, then 450 at the end; doubles and home runs at most half of the hits.
  ExpectValues({450, 150, 150, 150, 80, 8, 150});
}

TEST_F(SmallSamplesTest, BuntRatings) {
  struct Case {
    int buntHit, buntSac;
    Values expected;
  };
  // n is the bunt-hit rating less 100. Doubles lose 5 per cent and triples 7 for each point above
  // 7: n = 10 costs 15 and 21 per cent, n = 8 costs 5 and 7, and n = 5 costs nothing.
  const Case cases[] = {
      {110, 100, {300 - 15, 40 * 0.85, 10 * 0.79, 20, 80, 8, 150}},  // n = 10
      {108, 100, {300 - 3, 40 * 0.95, 10 * 0.93, 20, 80, 8, 150}},   // n = 8
      {105, 108, {300 + 12, 40, 10, 20, 80, 8, 150}},                // n = 5, sacrifice rating 8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buntHit);
    Batter().Set(pr::BuntHitRating, c.buntHit);
    Batter().Set(pr::BuntSacRating, c.buntSac);
    SetValues({300, 40, 10, 20, 80, 8, 150});
    QueueCommonDraws();
    ApplySmallSamplesAndRunning();
    ExpectValues(c.expected);
  }
}

TEST_F(SmallSamplesTest, BaseRunningOnlyInRealPlayAndOnlyThenDrawsFour) {
  Batter().Set(pr::BaseRunningRating, 10);
  for (const engine::FinderCall mode : {engine::FinderCall::ChancesOnly, engine::FinderCall::Play}) {
    SCOPED_TRACE(static_cast<int>(mode));
    F().ChancesOnly = mode;
    F().PitcherSample = 100;  // never under the random cap of a thin sample
    SetValues({300, 40, 10, 20, 80, 8, 150});
    // The chances-only pass leaves its third queued draw unused; without clearing, the real-play
    // pass would take it as its first.
    formulas::ClearQueuedRandomValues();
    formulas::ResetRandomDrawCount();
    QueueDraws({{10, 10}, {50, 50}, {4, 4}});
    ApplySmallSamplesAndRunning();
    if (mode == engine::FinderCall::ChancesOnly) {
      EXPECT_EQ(formulas::RandomDrawCount(), 2u);
      ExpectValues({300, 40, 10, 20, 80, 8, 150});
    } else {
      EXPECT_EQ(formulas::RandomDrawCount(), 3u);
      // c = (300 - 40 - 10 - 20) / 2 = 115; doubles 40 - 0.0132 x 10 x 115;
      // triples less 0.0099 x 10 x half the new doubles.
      const double doubles = 40 - 0.66 * 0.02 * 10 * 115;
      // Doubles lose 15.18 and end at 24.82; triples then lose 0.099 x 12.41, about 1.23, and end
      // near 8.77. Doubles must be lowered first because the triples' loss is taken from the new
      // figure. Hits stay at 300, so the lost extra bases turn into singles.
      ExpectValues({300, doubles, 10 - 0.5 * 0.66 * 0.03 * 10 * (doubles * 0.5), 20, 80, 8, 150});
    }
  }
}

TEST_F(SmallSamplesTest, ThinPitcherSampleGetsRandomCapsInRealPlay) {
  F().ChancesOnly = engine::FinderCall::Play;
  F().PitcherSample = 30;
  struct Case {
    int draw;
    bool capped;
  };
  // A draw of 20 out of 50 is the last that leaves the values alone; from 21 on, hits are held to
  // 350 and walks to 150.
  for (const Case& c : {Case{20, false}, Case{21, true}}) {
    SCOPED_TRACE(c.draw);
    SetValues({420, 40, 10, 20, 200, 8, 150});
    QueueDraws({{10, 10}, {c.draw, 50}, {4, 4}});
    ApplySmallSamplesAndRunning();
    EXPECT_NEAR(F().HitsPer1000, c.capped ? 350 : 420, 1e-9);
    EXPECT_NEAR(F().WalksPer1000, c.capped ? 150 : 200, 1e-9);
  }
}

TEST_F(SmallSamplesTest, PitcherWithThinRecordButMuchUse) {
  F().PitcherSample = 3;
  F().PitcherUse = 40;  // above 2 x 3 + 30
  Batter().RealBattingTotals().Set(bl::HomeRuns, 20);
  Batter().RealBattingTotals().Set(bl::Triples, 5);
  Batter().RealBattingTotals().Set(bl::Doubles, 25);
  // One is added to the at bats, so 499 makes the divisor 500. The extra-base values become one
  // and a half times the batter's real rates: 75 doubles, 15 triples, 60 home runs. Hits, walks
  // and strikeouts are raised to 300, 100 and 150.
  Batter().RealBattingTotals().Set(bl::AtBats, 499);
  SetValues({200, 40, 10, 20, 50, 8, 100});
  QueueCommonDraws();
  ApplySmallSamplesAndRunning();
  ExpectValues({300, 25.0 / 500 * 1500, 5.0 / 500 * 1500, 20.0 / 500 * 1500, 100, 8, 150});
}

TEST_F(SmallSamplesTest, PitcherNewToTheBattersSideTriplesTheBattersRates) {
  // Only the line against this batter's side is thin; the pitcher's overall sample stays at 440,
  // which keeps the heavy-use branch out. 25 doubles in 500 then give 3 x 50 = 150.
  SetLine(Pitcher().PitchingAllowed(4), {4, 1, 0, 0, 0, 1, 1, 0});
  Batter().RealBattingTotals().Set(bl::HomeRuns, 20);
  Batter().RealBattingTotals().Set(bl::Triples, 5);
  Batter().RealBattingTotals().Set(bl::Doubles, 25);
  Batter().RealBattingTotals().Set(bl::AtBats, 499);
  SetValues({300, 40, 10, 20, 80, 8, 100});
  QueueCommonDraws();
  ApplySmallSamplesAndRunning();
  ExpectValues({350, 150, 30, 120, 150, 8, 150});
}

TEST_F(SmallSamplesTest, DamagedAtBatCountsGiveFiniteValues) {
  // At bats of -1 cancel the one added to the divisor, leaving 5 / 0. The same is done to the
  // batter's totals, and a use of 50 against a sample of 0 brings in the heavy-use branch as well.
  SetLine(Pitcher().PitchingAllowed(4), {-1, 5, 0, 0, 0, 1, 1, 0});
  Batter().RealBattingTotals().Set(bl::AtBats, -1);
  Batter().RealBattingTotals().Set(bl::HomeRuns, 5);
  F().PitcherSample = 0;
  F().PitcherUse = 50;
  SetValues({50, 40, 10, 20, 80, 8, 100});
  QueueCommonDraws();
  ApplySmallSamplesAndRunning();
  EXPECT_TRUE(AllFinite());
}

}  // namespace
}  // namespace halvar::engine::testing_situation
