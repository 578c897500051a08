// The force-play grounder: the batter out at first with nobody forced (a
// runner moves up only to an open base), the lead runner forced at second
// with a runner held on third, the force at home of the runner on his way,
// the force that makes the third out, and the run behind an out at first.
#include "engine/results/grounders/grounder_fixture.h"

#include <utility>

#include "engine/phrasing/ball_marker.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/running_state.h"

namespace halvar::engine {
namespace {

using testing::R;
using testing::Spread;
using testing::Runners;
using namespace grounders;

// The base rules' draws of a ball at the shortstop with nobody out, none firing
// but rule 12 when `anyTime` is 1; first and second add the battery's pair.
std::vector<testing::Draws> ThrowBaseDraws(bool firstAndSecond, int anyTime = 20) {
  std::vector<testing::Draws> d{R(10, 10), R(10, 10), R(3, 3), R(20, anyTime)};
  if (firstAndSecond) d.insert(d.end(), {R(10, 10), R(10, 10)});
  d.insert(d.end(), {R(10, 10), R(2, 2), R(5, 5), R(2, 2)});
  return d;
}

std::vector<testing::Draws> Join(std::vector<testing::Draws> a, const std::vector<testing::Draws>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class ForcePlayTest : public testing::GrounderTest {
 protected:
  // Bases loaded, the runner from third sent and the throw home: the force there.
  void PlayForceAtHome() {
    Situation({.first = 1, .second = 2, .third = 3});
    Running().RunnerSentHome = SendHome::Sent;
    Running().ThrowHome = true;
    Ball(6, 6);
    Draw(Join(Join({R(2, 2), R(10, 5)}, ThrowBaseDraws(false)),
              {R(3, 2), R(2, 2), R(10, 5), R(10, 5), R(5, 5), R(10, 1), R(2, 2), Spread(1), R(2, 2), R(3, 3)}));
    PlayForceGrounder();
  }
};

TEST_F(ForcePlayTest, WithTheBatterOutNobodyIsForcedAndNobodyLandsOnARunner) {
  Situation({.first = 1, .second = 2, .third = 3});
  G().InfieldAlignment = InfieldAlign::In;
  Running().RunnerSentHome = SendHome::Held;
  Ball(6, 6);
  Draw(Join(Join({R(2, 2)}, ThrowBaseDraws(false, 1)),
            {R(3, 2), Spread(1), R(50, 50), R(10, 10), R(10, 5), R(10, 10), R(3, 3)}));
  PlayForceGrounder();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(Bases(), (Runners{1, 2, 3}));
  EXPECT_EQ(Runs(1), 0);
  EXPECT_EQ(Cell(), "G63 ");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P106", "out"}));
}

TEST_F(ForcePlayTest, TheForceAtSecondLeavesTheRunnerOnSecondBehindOneHeldOnThird) {
  Situation({.first = 1, .second = 2, .third = 3});
  G().InfieldAlignment = InfieldAlign::In;
  Running().RunnerSentHome = SendHome::Held;
  Ball(6, 6);
  Draw(Join(Join({R(2, 2)}, ThrowBaseDraws(false)),
            {R(3, 2), R(2, 2), R(4, 4), R(10, 5), R(2, 2), R(5000, 5000), R(5, 5), R(10, 3), R(3, 3)}));
  PlayForceGrounder();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(Bases(), (Runners{4, 2, 3}));
  EXPECT_EQ(Cell(), "G64/fo,B1 ");
  EXPECT_EQ(G().PlayDescription, "Dunn grounded to short, forcing Able at second");
  EXPECT_EQ(Lines().back(), "there will be no throw to first");
  EXPECT_EQ(FieldingCount(4, records::fielding_line::Putouts), 1);
  EXPECT_EQ(FieldingCount(6, records::fielding_line::Assists), 1);
}

TEST_F(ForcePlayTest, TheRunnerForcedAtHomeAfterBreakingNeverScores) {
  PlayForceAtHome();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Runs(1), 0);
  EXPECT_EQ(G().RunnerOnBase[4], 0);
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(Bases(), (Runners{4, 1, 2}));
  EXPECT_EQ(G().PlayDescription, "Dunn grounded to short, forcing Cole at home");
  EXPECT_EQ(Cell(), "G62/fo,23,12,B1 ");
  EXPECT_EQ(FieldingCount(2, records::fielding_line::Putouts), 1);
}

// The same play with the park picture laid out: the catcher's picture goes
// to the plate for the force; the runners moving up get none.
TEST_F(ForcePlayTest, TheForceAtHomeSendsTheCatchersPictureToThePlate) {
  auto& m = TheMarkerGeometry();
  const int spotX[5] = {0, 700, 500, 300, 510}, spotY[5] = {0, 500, 300, 500, 700};
  for (std::size_t base = 1; base <= 4; ++base) {
    m.BaseSpotX[base] = spotX[base];
    m.BaseSpotY[base] = spotY[base];
  }
  PlayForceAtHome();
  EXPECT_EQ(G().PlayDescription, "Dunn grounded to short, forcing Cole at home");
  EXPECT_EQ(G().FielderTargetX[2], spotX[4]);
  EXPECT_EQ(G().FielderTargetY[2], spotY[4]);
  // The runners from first and second move up with no picture target: the
  // force gives the catcher's alone.
  for (int line = 1; line <= G().PlayLineCount; ++line) {
    EXPECT_EQ(std::as_const(G().LineRunnerX[1])[static_cast<std::size_t>(line)], 0) << line;
    EXPECT_EQ(std::as_const(G().LineRunnerX[2])[static_cast<std::size_t>(line)], 0) << line;
  }
  m = MarkerGeometry{};
}

TEST_F(ForcePlayTest, AForceForTheThirdOutMovesNobodyAndMarksTheBasesLeft) {
  Situation({.first = 1, .second = 2, .outs = 2});
  Ball(6, 6);
  Draw({R(2, 2),
        R(10, 10), R(10, 10), R(10, 8), R(10, 6), R(10, 10),  // two outs: rule 5.2 keeps second
        R(3, 3), R(20, 20), R(10, 10), R(10, 10), R(10, 10), R(2, 2), R(5, 5), R(2, 2),
        R(3, 2), R(2, 2), R(4, 4), R(10, 5), R(5, 5),
        Spread(1), R(10, 9), R(5, 5), R(3, 3),  // the out count
        R(3, 3)});
  PlayForceGrounder();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Outs(), 3);
  // The batter on first; second, occupied when the play began, holds the mark of a runner left there.
  EXPECT_EQ(Bases(), (Runners{4, 199, 0}));
  EXPECT_EQ(Cell(), "G64/fo ");
  EXPECT_EQ(Runs(1), 0);
}

// The lead runner forced out counts for the earned-run reckoning whether or
// not a pitcher is charged with him (he reached on an error here), and the
// third out at third leaves the batter on first all the same.
TEST_F(ForcePlayTest, TheForceOutCountsForTheEarnedRunsAndTheBatterTakesFirstAfterAThirdOut) {
  struct Case {
    const char* name;
    testing::BaseOut situation;
    int base, fielder, location;
    std::vector<testing::Draws> draws;
    Runners bases;
  } cases[] = {
      {"shortstop's own force at second, runner on error",
       {.first = 1, .outs = 0}, 2, 6, 64,
       {R(3, 3), R(2, 2), R(4, 1), R(50, 50), R(5, 5), R(10, 5)}, Runners{4, 0, 0}},
      {"third baseman's own force at third for the third out",
       {.first = 1, .second = 2, .outs = 2}, 3, 5, 5,
       {R(3, 3), R(2, 2), R(50, 50), R(5, 5), Spread(1), R(10, 9), R(5, 5), R(3, 3)}, Runners{4, 199, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Situation(c.situation);
    G().ResponsiblePitcher[Z(c.base - 1)] = 0;
    Ball(c.fielder, c.location);
    GrounderPlay().ThrowToBase = c.base;
    const int before = G().OutsWithoutErrors;
    Draw(c.draws);
    PlayForceAtBase();
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
    EXPECT_EQ(G().OutsWithoutErrors, before + 1);
    EXPECT_EQ(Bases(), c.bases);
  }
}

TEST_F(ForcePlayTest, TheRunnerWhoBrokeFromThirdScoresBehindTheOutAtFirst) {
  Situation({.first = 1, .third = 3});
  Running().RunnerSentHome = SendHome::Sent;
  Ball(6, 6);
  Draw(Join(Join({R(2, 2), R(10, 5)}, ThrowBaseDraws(false, 1)),
            {R(3, 2), Spread(1), R(50, 50), R(10, 10), R(10, 5), R(10, 10), R(3, 3)}));
  PlayForceGrounder();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(Bases(), (Runners{0, 1, 0}));
  EXPECT_EQ(Cell(), "G63,12,3H ");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P106", "out", "Able goes to second", "Cole scores"}));
}

// A runner on third neither sent nor held by the decisions stays on his base
// untold: only a runner held is called "still on third".
TEST_F(ForcePlayTest, ARunnerOnThirdLeftUndecidedIsNotToldAsHeld) {
  Situation({.first = 1, .third = 3});
  Running().RunnerSentHome = SendHome::Undecided;
  Ball(6, 6);
  Draw(Join(Join({R(2, 2), R(100, 100), R(3, 3), R(10, 10)}, ThrowBaseDraws(false, 1)),
            {R(3, 2), Spread(1), R(50, 50), R(10, 10), R(10, 5), R(10, 10), R(3, 3)}));
  PlayForceGrounder();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(GrounderPlay().ThirdRunnerHeld, 0);
  EXPECT_EQ(Bases(), (Runners{0, 1, 3}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P106", "out", "Able goes to second"}));
}

}  // namespace
}  // namespace halvar::engine
