// The first-and-third double steal after its pitch: the cut chance, the
// throw or none, the runner on third's break on a delayed steal, the cut
// throw and the play at second, each path told and booked once.
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/play_values.h"
#include "engine/running/chance_state.h"
#include "chance_fixture.h"
#include "support/laid_out_park.h"

namespace halvar::engine {
namespace {

using testing::Draws;
using testing::R;
using testing::Runners;

Draws All(std::initializer_list<Draws> parts) {
  Draws all;
  for (const Draws& d : parts) all.values.insert(all.values.end(), d.values.begin(), d.values.end());
  return all;
}
// The arrival at second told without a close play, a tag or a pause.
Draws PlainArrival() { return All({R(50, 1), R(20, 20), R(4, 1), R(15, 1), R(5, 2), R(3, 2), R(10, 2)}); }

class FirstAndThirdStealTest : public testing::ChanceTest {
 protected:
  void Corners(int fromFirst, int fromThird, bool delayed = false) {
    Situation({.first = 7, .third = 3, .batterHand = 2});
    G().StealSuccessChance[1] = fromFirst;
    G().StealSuccessChance[3] = fromThird;
    G().OffenseDecider = G().DefenseDecider = league::ManagerKind::Computer;
    G().ContinuationCode = ResultCode::FirstAndThirdSteal;
    Finder().FielderName = "Katz";
    Finder().PitcherName = "Pitts";
    ChanceDecisions().DelayedDoubleSteal = delayed ? 1 : 0;
  }
};

TEST_F(FirstAndThirdStealTest, TheCutChanceStaysWithinOneAndOneHundred) {
  struct Case {
    int fromThird;
    Draws draws;
    int cut;
  };
  const Case cases[] = {
      {0, All({R(3, 1), R(5, 3), R(5, 4)}), 4},    // 1 is below the draw: a fresh draw
      {0, All({R(3, 1), R(5, 1)}), 1},
      {81, All({R(3, 1), R(5, 1)}), 90},           // exactly 90 stays
      {82, All({R(3, 1), R(5, 1), R(10, 10)}), 100},
  };
  for (const Case& c : cases) {
    Corners(99, c.fromThird);
    Script({c.draws, R(5, 1), R(10, 1)});  // the computer lets a sure runner go
    DecideFirstAndThirdSteal();
    EXPECT_EQ(ChanceDecisions().CutThrowHomeChance, c.cut) << c.fromThird;
  }
}

TEST_F(FirstAndThirdStealTest, EachPathBooksItsRunners) {
  struct Case {
    const char* name;
    int fromFirst, fromThird;
    bool delayed;
    std::vector<Draws> draws;
    std::vector<std::string> lines;
    Runners bases;
    const char* cell;
    int outs, runs;
  };
  const Case cases[] = {
      {"no throw to a sure runner",
       99, 50, false,
       {R(3, 1), R(5, 1), R(5, 1), R(10, 1)},
       {"Gray steals 2nd without a throw"},
       {0, 7, 3}, "SB2 ", 0, 0},
      {"the throw, the runner on third holds, safe at second",
       60, 40, false,
       {R(3, 1), R(5, 1), R(5, 5), R(10, 1), R(10, 1), R(100, 30), PlainArrival()},
       {"Katz fires to 2nd", "..", "safe!"},
       {0, 7, 3}, "SB2 ", 0, 0},
      {"the throw, the runner on third holds, caught at second",
       60, 40, false,
       {R(3, 1), R(5, 1), R(5, 5), R(10, 1), R(10, 1), R(100, 90), PlainArrival()},
       {"Katz fires to 2nd", "..", "out!"},
       {0, 0, 3}, "CS2(24) ", 1, 0},
      {"delayed, the throw cut, out at home: the runner from first takes second",
       60, 40, true,
       {R(3, 1), R(5, 1), R(5, 5), R(10, 1), R(10, 2), R(5, 5), R(10, 1), R(10, 2), R(5, 5), R(10, 1), R(100, 90),
        R(10, 5), R(10, 8)},
       {"Katz guns to 2nd", "Cole is going for home!", "Moss cuts the throw", "throws home", "out!"},
       {0, 7, 0}, "CSh(2u) SB2 ", 1, 0},
      {"delayed, the throw through to second: the run scores",
       60, 85, true,
       {R(3, 1), R(5, 1), R(10, 3), R(5, 5), R(10, 1), R(10, 3), R(5, 5), R(10, 1), R(10, 1), R(5, 1), R(10, 1),
        R(100, 30), PlainArrival()},
       {"Katz throws to 2nd", "Cole is trying for the plate!", "..", "safe!", "Cole scores!"},
       {0, 7, 0}, "SB2 SBh ", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Corners(c.fromFirst, c.fromThird, c.delayed);
    std::vector<double> values;
    for (const Draws& d : c.draws) values.insert(values.end(), d.values.begin(), d.values.end());
    Script({Draws{values}});
    DecideFirstAndThirdSteal();
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(Outs(), c.outs);
    EXPECT_EQ(Runs(1), c.runs);
    EXPECT_EQ(G().ContinuationCode, ResultCode::None);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

// Every line of the steal carries its pictures' targets: the throw sends the
// middle infielders to second (the coverer by the bag, the other behind it)
// and the runner most of the way, the break sends the catcher to the plate
// and the runner from third most of the way home, the throw after the cut
// meets him at the plate, and the arrival puts the runner from first on second.
TEST_F(FirstAndThirdStealTest, EveryLineOfTheStealCarriesItsTargets) {
  using Park = testing::LaidOutPark;
  const Park park;
  const auto& g = std::as_const(G());
  const auto fielder = [&](std::size_t k, std::size_t line) { return std::pair{g.LineFielderX[k][line], g.LineFielderY[k][line]}; };
  const auto runner = [&](std::size_t k, std::size_t line) { return std::pair{g.LineRunnerX[k][line], g.LineRunnerY[k][line]}; };
  const auto [x2, y2] = Park::Spot(2);
  const auto [x4, y4] = Park::Spot(4);

  Corners(60, 40, true);
  Script({R(3, 1), R(5, 1), R(5, 5), R(10, 1), R(10, 2), R(5, 5), R(10, 1), R(10, 2), R(5, 5), R(10, 1), R(100, 90),
          R(10, 5), R(10, 8)});
  DecideFirstAndThirdSteal();
  ASSERT_EQ(Lines(), (std::vector<std::string>{"Katz guns to 2nd", "Cole is going for home!", "Moss cuts the throw",
                                               "throws home", "out!"}));
  EXPECT_EQ(fielder(4, 1), std::pair(x2, y2 - 40));
  EXPECT_EQ(fielder(6, 1), std::pair(x2, y2 - 600));
  EXPECT_EQ(runner(1, 1), std::pair(560, 360)) << "70 per cent of the way from first (700, 500) to second";
  EXPECT_EQ(fielder(2, 2), std::pair(x4, y4 - 40));
  EXPECT_EQ(runner(3, 2), std::pair(447, 640)) << "70 per cent of the way from third (300, 500) home";
  EXPECT_EQ(runner(3, 4), std::pair(x4, y4 - 40));

  Corners(60, 40);
  Script({R(3, 1), R(5, 1), R(5, 5), R(10, 1), R(10, 1), R(100, 30), PlainArrival()});
  DecideFirstAndThirdSteal();
  ASSERT_EQ(Lines(), (std::vector<std::string>{"Katz fires to 2nd", "..", "safe!"}));
  EXPECT_EQ(runner(1, 2), Park::Spot(2));

  Corners(99, 50);
  Script({R(3, 1), R(5, 1), R(5, 1), R(10, 1)});
  DecideFirstAndThirdSteal();
  ASSERT_EQ(Lines(), std::vector<std::string>{"Gray steals 2nd without a throw"});
  EXPECT_EQ(runner(1, 1), Park::Spot(2));
}

TEST_F(FirstAndThirdStealTest, APersonsDefenceIsAskedWhetherToThrowWithTheRunnersChance) {
  Corners(80, 40);
  G().DefenseDecider = league::ManagerKind::Human;
  league::League().rules.LeagueRules.Set(records::league_rules::ShowSteal, std::uint8_t{1});
  manager.answer = false;
  Script({R(3, 1), R(5, 1)});
  DecideFirstAndThirdSteal();
  EXPECT_EQ(manager.questions, std::vector<std::string>{"Throw to 2nd? Safe chance 80%."});
  EXPECT_EQ(manager.sides, std::vector<int>{2});
  EXPECT_EQ(Bases(), (Runners{0, 7, 3}));
}

// A straight steal of home (the hand-off's runner on third) is not a delayed
// steal: the batting side is not asked and the runner on third holds.
TEST_F(FirstAndThirdStealTest, OnlyADelayedStealSendsTheRunnerOnThird) {
  Corners(60, 40);
  G().OffenseDecider = league::ManagerKind::Human;
  SharedPlay().StealingRunnerBase = 3;
  manager.answer = true;
  Script({R(3, 1), R(5, 1), R(5, 5), R(10, 1), R(10, 1), R(100, 30), PlainArrival()});
  DecideFirstAndThirdSteal();
  EXPECT_TRUE(manager.questions.empty());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Katz fires to 2nd", "..", "safe!"}));
  EXPECT_EQ(Bases(), (Runners{0, 7, 3}));
}

}  // namespace
}  // namespace halvar::engine
