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
