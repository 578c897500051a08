// A throw from the outfield ruled an error, and the error charged.
#include <gtest/gtest.h>

#include "engine/results/common/result_tallies.h"
#include "engine/running/running_fixture.h"

namespace halvar::engine {
namespace {

using testing::R;

namespace fl = records::fielding_line;

class ThrowErrors : public testing::RunningTest {
 protected:
  static void ForceErrors(bool ticked) {
    Finder().FakeResultsVisible = true;
    Finder().FakeThrowingError = ticked;
  }
};

TEST_F(ThrowErrors, SomeThrowsAreNeverRuledErrors) {
  struct Case {
    const char* name;
    ResultCode code;
    int fielder, inning, battingSide, first, third;
    bool rolls;
  } cases[] = {
      {"a double", ResultCode::Double, 8, 1, 1, 1, 0, false},
      {"no fielder", ResultCode::Single, 0, 1, 1, 1, 0, false},
      {"the bottom of the last inning", ResultCode::Single, 8, 9, 2, 1, 0, false},
      {"the bottom of an extra inning", ResultCode::Single, 8, 11, 2, 1, 0, false},
      {"a fly with the runner on third scoring", ResultCode::FlyOut, 8, 1, 1, 0, 3, true},
      {"a fly with the bases loaded", ResultCode::FlyOut, 8, 1, 1, 1, 3, true},
  };
  for (const Case& c : cases) {
    Given({.first = c.first, .second = c.first && c.third ? 2 : 0, .third = c.third, .inning = c.inning,
           .battingSide = c.battingSide, .resultCode = c.code});
    G().BallFielder = c.fielder;
    ForceErrors(true);  // an error whenever one is rolled
    Script({R(1000, 1)});
    RollFieldingError();
    EXPECT_FALSE(Run().ThrowError) << c.name;
    EXPECT_EQ(DrawsTaken(), c.rolls ? 4u : 0u) << c.name;  // the whole roll, or none
  }
}

TEST_F(ThrowErrors, TheForcedResultsPanelDecidesTheThrowWhileItIsShown) {
  for (bool ticked : {false, true}) {
    Given({.first = 1, .resultCode = ResultCode::Single});
    G().BallFielder = 8;
    ForceErrors(ticked);
    Script({R(1000, 999)});
    RollFieldingError();
    EXPECT_EQ(Run().ThrowError, ticked);
  }
}

// A sure-handed fielder of 1950 still errs on 48 throws in 1000 against a
// batter of his time, which the rule lifts to 75 once it exceeds 3 + R(20).
TEST_F(ThrowErrors, AnErrorValueOverItsDrawBecomes75) {
  for (int roll : {74, 75}) {
    Given({.first = 1, .resultCode = ResultCode::Single});
    G().BallFielder = 8;
    Script({R(20, 1), R(20, 1), R(20, 20), R(1000, roll)});
    RollFieldingError();
    EXPECT_EQ(Run().ThrowError, roll < 75) << roll;
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

// The thrower's error level is his season's up to 2011 and in leagues 1 and 2;
// a later or earlier season reads 2007's, another league league 1's. A
// fielding value of 0.9985 gives 2.5 points, scaled by (batter + own) / 2 / own.
TEST_F(ThrowErrors, TheThrowersLevelIsHisSeasonsWithin1876To2011AndTwoLeagues) {
  const auto errors = [](int year, int league, double perThousand) {
    records::EraRecord& row = league::League().era.At(year, league);
    row.Set(records::era::Errors, perThousand);
    row.Set(records::era::Hits, 250.0);
    row.Set(records::era::Strikeouts, 150.0);
  };
  struct Case {
    int year, league;
    bool error;  // on a draw of 80
  } cases[] = {{2011, 1, true}, {2019, 1, false}, {1870, 1, false}, {2011, 3, true}};
  for (const Case& c : cases) {
    Given({.first = 1, .resultCode = ResultCode::Single});
    errors(2005, 1, 20);  // the batter's: 20 / 600
    errors(2007, 1, 40);  // 75 errors in 1000 throws
    errors(2011, 1, 30);  // 83.3
    errors(2011, 3, 60);  // 66.7, lifted to 75
    errors(2019, 1, 30);
    G().BallFielder = 8;
    const int fielder = G().FieldersByPosition[2][8];
    P(2, fielder).Set(records::player::Year, static_cast<std::int16_t>(c.year));
    P(2, fielder).Set(records::player::League, static_cast<std::int16_t>(c.league));
    P(1, G().CurrentBatter).Set(records::player::Year, std::int16_t{2005});
    P(1, G().CurrentBatter).Set(records::player::League, std::int16_t{1});
    league::PositionRatings().PositionFieldingValues[8][2][Z(fielder)] = 0.9985;
    // Not an old batter, the modern cap, the lift past 3 + 20, the roll.
    Script({R(20, 1), R(20, 1), R(20, 20), R(1000, 80)});
    RollFieldingError();
    EXPECT_EQ(Run().ThrowError, c.error) << c.year << " league " << c.league;
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(ThrowErrors, AnErrorIsChargedToTheThrowerAndItsCountStopsAtItsLimit) {
  for (bool playoff : {false, true}) {
    Given({.first = 1, .inning = 3, .playoff = playoff});
    G().BallFielder = 8;
    const int fielder = G().FieldersByPosition[2][8];
    P(2, fielder).Fielding(8, 2).Set(fl::Errors, std::uint8_t{255});
    const int thrown = TheResultTallies().ThrowingErrorTotal;
    ChargeFieldingError();
    EXPECT_EQ(G().ErrorsBySide[2], 1);
    EXPECT_EQ(G().ErrorsByInning[2][3], 1);
    EXPECT_EQ(G().ScoringDecision, "E8");
    EXPECT_EQ(G().ErrorFielderPositions, "8");
    EXPECT_EQ(TheResultTallies().ThrowingErrorTotal, thrown + 1);
    EXPECT_EQ(P(2, fielder).Fielding(8, 2).Get(fl::Errors), 255);
    EXPECT_EQ(P(2, fielder).Fielding(8, 3).Get(fl::Errors), playoff ? 0 : 1);
    EXPECT_EQ(PO(2, fielder).Fielding(8).Get(fl::Errors), playoff ? 1 : 0);
  }
}

}  // namespace
}  // namespace halvar::engine
