// Fielding errors and dropped third strikes: the chance bounds, the era and
// balancing factors, and the era error rate with its fallbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/finder/ball_in_play_fixture.h"
#include "records/era_record.h"
#include "records/league_rules_record.h"
#include "records/stat_lines.h"
#include "support/calls.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

namespace pr = records::player;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace er = records::era;
using testing::Draw;

// The default hits and strikeouts make the rates easy to read: the divisor is 1000 - 250 - 150 =
// 600, so 20 errors give 20 / 600. The row lives in the shared league state and stays there for
// later calls in the same test.
void SetEraErrors(int year, int league, double errors, double hits = 250, double strikeouts = 150) {
  records::EraRecord& row = league::League().era.At(year, league);
  row.Set(er::Errors, errors);
  row.Set(er::Hits, hits);
  row.Set(er::Strikeouts, strikeouts);
}

class FieldingErrorTest : public testing::BallInPlayFixture {
 protected:
  // The era exponent's four draws for a batter of 2000, then the error roll.
  static ResultCode ErrorAfter(ResultCode code, int fielder, int roll, std::vector<double> more = {}) {
    TheGame().ResultCode = code;
    ball_in_play::BallFielder() = fielder;
    // Queued draws are consumed in order, so the error roll must come right after the four era
    // draws. Anything in more follows it, such as the roll that splits a catcher's pop-up error.
    std::vector<double> d = {Draw(1, 20), Draw(1, 20), Draw(1, 20), Draw(1, 20), Draw(roll, 10000)};
    d.insert(d.end(), more.begin(), more.end());
    Queue(d);
    DecideFieldingError();
    // Drops draws that the decision didn't use, so that they can't be taken for the era draws of
    // the next call.
    formulas::ClearQueuedRandomValues();
    return TheGame().ResultCode;
  }
};

// p per 10000: the largest roll that is an error.
TEST_F(FieldingErrorTest, ErrorChanceBounds) {
  struct Case {
    const char* what;
    ResultCode code;
    int fielder;
    double value;
    // The chance may be fractional while a roll is whole, so the limit is rounded down. For the
    // shortstop at .99, (1 - .99) x 10000 = 100 and 2.01 x 100 x .38 = 76.38: 76 is an error and
    // 77 is not.
    int lastErrorRoll;
    ResultCode error;
  };
  const Case cases[] = {
      {"sure-handed shortstop still errs 1 in 10000", GroundBall, 6, 1.0, 1, GroundBallError},
      {"shortstop at .99: 2.01 x 100 x .38", GroundBall, 6, 0.99, 76, GroundBallError},
      {"first baseman without a rating, at most 2000", GroundBall, 3, 0.0, 2000, GroundBallError},
      {"catcher without a rating, at most 1000", GroundBall, 2, 0.0, 1000, GroundBallError},
      {"sure-handed outfielder on a fly", FlyOut, 7, 1.0, 1, FlyOutError},
      {"fly errors at most 500", FlyOut, 8, 0.0, 500, FlyOutError},
      {"fly at .99: half of 100", FlyOut, 9, 0.99, 50, FlyOutError},
      {"pop-up to a sure-handed infielder", PopOut, 4, 1.0, 1, PopOutError},
      {"pop-up at .5: 1 per cent of 5000", PopOut, 6, 0.5, 50, PopOutError},
      {"pop-up to an unrated infielder: 1 per cent of 10000", PopOut, 5, 0.0, 100, PopOutError},
  };
  for (const Case& c : cases) {
    FieldingValue(c.fielder, c.fielder) = c.value;
    EXPECT_EQ(ErrorAfter(c.code, c.fielder, c.lastErrorRoll), c.error) << c.what;
    EXPECT_EQ(ball_in_play::BallLocation(), c.fielder) << c.what;
    EXPECT_EQ(ball_in_play::Ball().ChanceScale, 10000);
    // An error moves the ball to the fielder's position. Clearing the location first lets the
    // second call show that a clean play leaves it alone.
    ball_in_play::BallLocation() = 0;
    EXPECT_EQ(ErrorAfter(c.code, c.fielder, c.lastErrorRoll + 1), c.code) << c.what;
    EXPECT_EQ(ball_in_play::BallLocation(), 0) << c.what;
  }
}

TEST_F(FieldingErrorTest, CatchersPopUpErrorIsMostlyAFoulError) {
  // The product is 5200, far over the cap, so the cap of 200 decides. A roll within it takes one
  // more draw out of 10: 9 still gives a foul error, 10 an error on the pop-up.
  FieldingValue(2, 2) = 0.0;  // 0.4 x 10000 x 1.3, at most 200
  EXPECT_EQ(ErrorAfter(PopOut, 2, 201), PopOut);
  EXPECT_EQ(ErrorAfter(PopOut, 2, 200, {Draw(9, 10)}), FoulError);
  EXPECT_EQ(ErrorAfter(PopOut, 2, 200, {Draw(10, 10)}), PopOutError);
}

TEST_F(FieldingErrorTest, TiredCatcherMisplaysMoreUnderTheFatigueRule) {
  FieldingValue(2, 2) = 0.9999;  // c = 1 x 25
  // The flag is set while the league rule is still off. The first two rolls show that a tired
  // catcher alone changes nothing; the same flag counts once the rule is switched on below.
  league::PitchCountLoad().CatcherNeedsRest[2][2] = 1;
  EXPECT_EQ(ErrorAfter(GroundBall, 2, 50), GroundBallError);  // 2.01 x 25 = 50.25: rule off
  EXPECT_EQ(ErrorAfter(GroundBall, 2, 51), GroundBall);
  league::League().rules.LeagueRules.Set(records::league_rules::CatcherFatigue, 1);
  EXPECT_EQ(ErrorAfter(GroundBall, 2, 70), GroundBallError);  // (25 + 2) x 1.3 x 2.01 = 70.55
  EXPECT_EQ(ErrorAfter(GroundBall, 2, 71), GroundBall);
}

TEST_F(FieldingErrorTest, ErrorLevelMovesFromTheFieldersSeasonToTheGames) {
  SetEraErrors(2000, 1, 20);  // 20 / 600
  SetEraErrors(1990, 1, 30);  // 30 / 600
  FielderAt(6).Set(pr::Year, 1990);
  // Without any era factor this rating gives 76.38 per 10000, the figure that the factors below
  // scale.
  FieldingValue(6, 6) = 0.99;
  struct Case {
    int era;
    double factor;
  };
  // The factor is the level aimed at over the level of the fielder's own season. Era 0 aims at the
  // mean of the two seasons, 25 / 30 = .833, so p is 63.65. Era 1 aims at the cross-era rate, .871
  // and 66.52. Era -1 leaves the rating as it is, 76.38.
  for (Case c : {Case{0, (20.0 / 600 + 30.0 / 600) / 2 / (30.0 / 600)}, Case{1, (27.0 / 620) / (30.0 / 600)},
                 Case{-1, 1.0}}) {
    ball_in_play::Core().ActiveGameEra = c.era;
    const double p = 2.01 * 100 * c.factor * 0.38;
    const int last = static_cast<int>(std::floor(p));
    EXPECT_EQ(ErrorAfter(GroundBall, 6, last), GroundBallError) << "era " << c.era << " p " << p;
    EXPECT_EQ(ErrorAfter(GroundBall, 6, last + 1), GroundBall) << "era " << c.era << " p " << p;
  }
}

// A fielder's season counts for his error level up to 2011 on a grounder and
// 2020 on a fly; a later one is read at 2007's level.
TEST_F(FieldingErrorTest, AFieldersLevelIsHisSeasonsUpTo2011OnGroundersAnd2020OnFlies) {
  SetEraErrors(2000, 1, 20);  // the batter's: 20 / 600
  SetEraErrors(2007, 1, 40);  // 40 / 600
  // Era 0 is needed here: its factor depends on the fielder's level, whereas era -1 would give 1
  // for each season and hide which one was read.
  ball_in_play::Core().ActiveGameEra = 0;
  struct Case {
    int year;
    bool ownOnGrounder, ownOnFly;
  } cases[] = {{2011, true, true}, {2019, false, true}, {2020, false, true}, {2024, false, false}};
  for (const Case& c : cases) {
    // The season's own 30 errors differ from 2007's 40, so the factor tells which row was used: 50
    // / 2 / 30 = .833 for his own, 60 / 2 / 40 = .75 for 2007. On a grounder the last error roll
    // is then 63 or 57, on a fly 41 or 37.
    SetEraErrors(c.year, 1, 30);  // 30 / 600
    const auto factor = [](bool own) {
      const double level = (own ? 30.0 : 40.0) / 600;
      return (20.0 / 600 + level) / 2 / level;
    };
    FielderAt(6).Set(pr::Year, c.year);
    FieldingValue(6, 6) = 0.99;
    const int last = static_cast<int>(std::floor(2.01 * 100 * factor(c.ownOnGrounder) * 0.38));
    EXPECT_EQ(ErrorAfter(GroundBall, 6, last), GroundBallError) << c.year;
    EXPECT_EQ(ErrorAfter(GroundBall, 6, last + 1), GroundBall) << c.year;
    FielderAt(8).Set(pr::Year, c.year);
    FieldingValue(8, 8) = 0.99;
    const int fly = static_cast<int>(std::floor(0.5 * 100 * factor(c.ownOnFly)));
    EXPECT_EQ(ErrorAfter(FlyOut, 8, fly), FlyOutError) << c.year;
    EXPECT_EQ(ErrorAfter(FlyOut, 8, fly + 1), FlyOut) << c.year;
  }
}

TEST_F(FieldingErrorTest, EarlyBattersRaiseTheBalancingTableUntilItLeavesTheBand) {
  FieldingValue(6, 6) = 0.99;
  auto& table = TheGame().PositionBalanceFactors;
  table[6] = 1.2;
  // A batter of 2000: exponent 1, the table stays, p = 2.01 x 38 x 1.2 = 91.66.
  EXPECT_EQ(ErrorAfter(GroundBall, 6, 91), GroundBallError);
  EXPECT_EQ(ErrorAfter(GroundBall, 6, 92), GroundBall);
  EXPECT_DOUBLE_EQ(table[6], 1.2);

  // A batter of 1890 (the first era test holds on one draw): exponent 1.4 on
  // every entry strictly inside 0.5..1.5, in the table, on every ball.
  Batter().Set(pr::Year, 1890);
  table[3] = 0.8;
  // The band's edges are outside it, so 1.6 and exactly 0.5 are both expected to stay.
  table[5] = 1.6;
  table[7] = 0.5;
  const double raised = std::pow(1.2, 1.4);  // 1.291
  const double p = 2.01 * 38 * raised;
  for (int roll : {static_cast<int>(p), static_cast<int>(p) + 1}) {
    // Each decision raises the table again, so the entries inside the band go back to their
    // starting values before the second roll. Otherwise the second pass would work from 1.291
    // instead of 1.2.
    table[6] = 1.2;
    table[3] = 0.8;
    TheGame().ResultCode = GroundBall;
    ball_in_play::BallFielder() = 6;
    // Only one era draw is queued, which is why ErrorAfter can't be used: the second of its four
    // would be taken for the error roll. Here p is 98.59, so 98 is an error and 99 is not.
    Queue({Draw(1, 20), Draw(roll, 10000)});
    DecideFieldingError();
    EXPECT_EQ(TheGame().ResultCode, roll <= p ? GroundBallError : GroundBall) << roll;
  }
  EXPECT_DOUBLE_EQ(table[6], raised);
  EXPECT_DOUBLE_EQ(table[3], std::pow(0.8, 1.4));
  EXPECT_DOUBLE_EQ(table[4], 1.0);
  EXPECT_DOUBLE_EQ(table[5], 1.6);
  EXPECT_DOUBLE_EQ(table[7], 0.5);

  // Two more balls: 1.291 -> 1.429 -> 1.648, which is out of the band and stays.
  for (int ball = 0; ball < 3; ++ball) {
    // A strikeout serves to show that the table is raised even when no fielder has a ball to
    // misplay.
    TheGame().ResultCode = Strikeout;
    TheGame().RunnerOnBase[1] = 1;  // no dropped third strike to draw for
    Queue({Draw(1, 20)});
    DecideFieldingError();
  }
  EXPECT_DOUBLE_EQ(table[6], std::pow(std::pow(raised, 1.4), 1.4));
  EXPECT_GT(table[6], 1.5);
  // This entry needs all three balls: .732 goes to .646, then .542, which is still inside the
  // band, and then .424. Entry 6 is already out after the second.
  EXPECT_LT(table[3], 0.5);
}

TEST_F(FieldingErrorTest, BallWithoutAFielderIsNotMisplayed) {
  TheGame().ResultCode = GroundBall;
  // Fielder 0 means that nobody plays the ball, so the grounder keeps its code.
  ball_in_play::BallFielder() = 0;
  DecideFieldingError();
  EXPECT_EQ(TheGame().ResultCode, GroundBall);
}

// --- dropped third strikes ---------------------------------------------------------

class DroppedThirdStrikeTest : public FieldingErrorTest {
 protected:
  // The two rates add up, so in the tests below a roll of 14 in 1000 drops the third strike and 15
  // doesn't.
  void SetUp() override {
    FieldingErrorTest::SetUp();
    // Pitcher: 10 wild pitches in 199 batters (7 per 1000); catcher: 4 passed
    // balls in 19 games (7 per 1000): p = 14.
    Pitcher().Pitching(1).Set(pl::WildPitches, 10);
    Pitcher().Pitching(1).Set(pl::BattersFaced, 199);
    FielderAt(2).Set(pr::PassedBalls, 1, 4);
    FielderAt(2).Fielding(2, 1).Set(fl::Games, 19);
  }
  // Up to three draws follow the era's four: the dropped strike out of 1000, the wild throw out of
  // 100, where 1 is wild, and one out of 20 that matters for a catcher without games.
  static ResultCode StrikeoutAfter(std::vector<double> draws) {
    TheGame().ResultCode = Strikeout;
    std::vector<double> d = {Draw(1, 20), Draw(1, 20), Draw(1, 20), Draw(1, 20)};
    d.insert(d.end(), draws.begin(), draws.end());
    Queue(d);
    DecideFieldingError();
    formulas::ClearQueuedRandomValues();
    return TheGame().ResultCode;
  }
};

TEST_F(DroppedThirdStrikeTest, StrikeoutTable) {
  struct Case {
    const char* what;
    const char* bases;
    int outs;
    const char* bunt;
    std::vector<double> draws;
    ResultCode expected;
  };
  // The cases that rule the play out queue rolls of 1, the most favourable ones, so the strikeout
  // can stand only because of the bases, the outs or the bunt. With nobody on, a wild throw also
  // leaves a plain strikeout.
  const std::vector<Case> cases = {
      {"batter reaches", "", 0, "N", {Draw(14, 1000), Draw(2, 100), Draw(2, 20)}, StrikeoutReached},
      {"beyond the chance", "", 0, "N", {Draw(15, 1000)}, Strikeout},
      {"wild throw needs a runner on", "", 0, "N", {Draw(14, 1000), Draw(1, 100), Draw(2, 20)}, Strikeout},
      {"wild throw with a runner on second", "2", 0, "N", {Draw(14, 1000), Draw(1, 100), Draw(2, 20)},
       StrikeoutReachedSecond},
      {"first occupied, two out", "1", 2, "N", {Draw(1, 1000), Draw(2, 100), Draw(2, 20)}, StrikeoutReached},
      {"first occupied, one out: never", "1", 1, "N", {Draw(1, 1000), Draw(1, 100), Draw(1, 20)}, Strikeout},
      {"bunt on", "", 0, "Y", {Draw(1, 1000), Draw(1, 100), Draw(1, 20)}, Strikeout},
  };
  for (const Case& c : cases) {
    // Bases, outs and bunt are set for each case, so that none carries over from the one before.
    PutRunners(c.bases);
    TheGame().Outs = c.outs;
    TheGame().SacrificeBuntOn = halvar::testing::CallOf(c.bunt);
    EXPECT_EQ(StrikeoutAfter(c.draws), c.expected) << c.what;
  }
}

TEST_F(DroppedThirdStrikeTest, ChanceIsCappedAndACatcherWithoutGamesThrowsWild) {
  // A wild pitch for each batter takes the rate far over the limit, so the cap of 50 per 1000
  // decides: 50 drops the strike and 51 doesn't.
  Pitcher().Pitching(1).Set(pl::WildPitches, 100);
  Pitcher().Pitching(1).Set(pl::BattersFaced, 100);
  EXPECT_EQ(StrikeoutAfter({Draw(50, 1000), Draw(2, 100), Draw(2, 20)}), StrikeoutReached);
  EXPECT_EQ(StrikeoutAfter({Draw(51, 1000)}), Strikeout);

  PutRunners("3");
  FielderAt(2).Fielding(2, 1).Set(fl::Games, 0);
  // The throw out of 100 is good here, so the wild throw comes from the 1 in 20. The same draws
  // with 19 games behind the catcher put the batter on first only.
  EXPECT_EQ(StrikeoutAfter({Draw(1, 1000), Draw(2, 100), Draw(1, 20)}), StrikeoutReachedSecond);
  FielderAt(2).Fielding(2, 1).Set(fl::Games, 19);
  EXPECT_EQ(StrikeoutAfter({Draw(1, 1000), Draw(2, 100), Draw(1, 20)}), StrikeoutReached);
}

TEST_F(DroppedThirdStrikeTest, FirstOccupiedWithFewerThanTwoOutsDrawsNothingMore) {
  PutRunners("1");
  TheGame().ResultCode = Strikeout;
  // Nothing is queued, so the values drawn are not known; the test counts draws. An extra draw
  // would shift each later roll of a game replayed from the same sequence.
  const auto before = formulas::RandomDrawCount();
  DecideFieldingError();
  EXPECT_EQ(formulas::RandomDrawCount() - before, 4u);  // the era exponent's draws only
  EXPECT_EQ(TheGame().ResultCode, Strikeout);
}

// --- the era error rate --------------------------------------------------------------

TEST(EraErrorRateTest, FallsBackInsteadOfDividingByZero) {
  // This test has no fixture, so it clears the shared league state itself. An era row left by
  // another test could be the nearest season and change a fallback.
  league::ResetLeagueState();
  EXPECT_DOUBLE_EQ(EraErrorRate(1950, 1), 27.0 / 620);  // an empty table: the cross-era rate
  SetEraErrors(1950, 1, 24);
  SetEraErrors(1950, 2, 30);
  SetEraErrors(1960, 1, 18);
  SetEraErrors(1970, 3, 0);  // a row without errors
  SetEraErrors(1876, 1, 60);
  SetEraErrors(2100, 1, 12);
  struct Case {
    int year, league;
    double rate;
  };
  // A usable row of its own comes first, as for 1950 league 2. Otherwise league 1 of the nearest
  // season with errors is read: 1953 league 2 takes 1950's 24, not league 2's 30, and 1957 takes
  // 1960's 18. Leagues 0 and 25 also end at league 1, and years outside the table at its first or
  // last season.
  for (Case c : {Case{1950, 2, 30.0 / 600}, Case{1950, 1, 24.0 / 600}, Case{1950, 25, 24.0 / 600},
                 Case{1950, 0, 24.0 / 600}, Case{1970, 3, 18.0 / 600}, Case{1953, 2, 24.0 / 600},
                 Case{1957, 1, 18.0 / 600}, Case{1870, 1, 60.0 / 600}, Case{2300, 1, 12.0 / 600}}) {
    EXPECT_DOUBLE_EQ(EraErrorRate(c.year, c.league), c.rate) << c.year << " " << c.league;
  }
  // Hits and strikeouts that leave nothing to divide by count as no errors.
  SetEraErrors(1980, 1, 20, 600, 400);
  // 1000 - 600 - 400 leaves 0, so the row is passed over and the nearest usable season, 1960,
  // supplies the rate.
  EXPECT_DOUBLE_EQ(EraErrorRate(1980, 1), 18.0 / 600);
}

}  // namespace
}  // namespace halvar::engine
