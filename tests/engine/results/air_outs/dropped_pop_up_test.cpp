// The dropped pop-up: the batter reaches first or second by his speed, the
// infield fly still puts him out (and its out is counted once), the runners
// move one base or two with two out, and the runs they score are unearned.
#include <gtest/gtest.h>

#include "engine/phrasing/play_lines.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/air_outs/air_out_fixture.h"

namespace halvar::testing {
namespace {

using engine::ResultCode;
namespace fl = records::fielding_line;

class DroppedPopUpTest : public AirOutTest {};

// Location, wind, opening, height, calls, wind trouble and the drop, with the
// infield fly's line when it is called.
std::vector<Draws> UpToTheDrop(bool infieldFly) {
  std::vector<Draws> d{Spread(1), R(5, 2), R(20, 1), R(10, 5), Spread(1), R(5, 2)};
  if (infieldFly) d.push_back(Spread(1));
  for (const Draws& x : {R(4, 2), R(25, 2), R(25, 1), Spread(1), R(3, 2), R(20, 2)}) d.push_back(x);
  return d;
}

TEST_F(DroppedPopUpTest, WithFirstOpenAFastBatterTakesSecondAndASlowOneStopsAtFirst) {
  struct Case {
    int rating;
    const char* cell;
    Runners bases;
    const char* safe;
    const char* text;
  };
  for (const Case& c : {Case{10, "E6,B2 ", {0, 4, 0}, "Dunn is safe at 2nd", "Dunn popped to short, safe at 2nd on an error"},
                        Case{0, "E6,B1 ", {4, 0, 0}, "Dunn is safe at first", "Dunn popped to short, safe at 1st on an error"}}) {
    Situation({.resultCode = ResultCode::PopOutError});
    Ball(6, 6);
    Running(1, 4, c.rating);
    auto draws = UpToTheDrop(false);
    draws.push_back(R(3, 1));
    draws.push_back(R(10, 5));
    ScriptDraws(draws);
    engine::ResolvePopOutError();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"P19 to short", "Orr P35", "he dropped it!", c.safe})) << c.rating;
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(Bases(), c.bases);
    const int base = c.bases[0] ? 1 : 2;
    EXPECT_EQ(G().ReachedOnError[static_cast<std::size_t>(base)], base) << "his mark is on his own base";
    EXPECT_EQ(G().ResponsiblePitcher[static_cast<std::size_t>(base)], 0);
    EXPECT_EQ(G().PlayDescription, c.text);
    EXPECT_EQ(Fielding(6, fl::Errors), 1);
    EXPECT_EQ(G().ErrorsBySide[2], 1);
    EXPECT_EQ(Outs(), 0);
    EXPECT_EQ(EarnedRunOuts(), 1) << "the out the error cost";
    EXPECT_EQ(G().LineCrowdSound[3], 70) << "the home crowd groans at its own drop";
    EXPECT_EQ(DrawsTaken(), Queued());
  }
}

TEST_F(DroppedPopUpTest, TheInfieldFlyPutsTheBatterOutAndCountsItsOutOnce) {
  Situation({.first = 1, .second = 2, .outs = 1, .resultCode = ResultCode::PopOutError});
  Ball(4, 4);
  G().ReachedOnError[2] = 1;  // the runner on second reached on an error: his mark moves with him
  auto draws = UpToTheDrop(true);
  draws.push_back(R(3, 2));
  draws.push_back(R(10, 5));
  ScriptDraws(draws);
  engine::ResolvePopOutError();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P19 to second", "P382", "Moss P35", "he dropped it!", "Baker to third",
                                               "Able to 2nd"}));
  EXPECT_EQ(Cell(), "E4,23,12 ");
  EXPECT_EQ(Outs(), 2);
  EXPECT_EQ(EarnedRunOuts(), 2) << "one out, not the out and an out the error cost";
  EXPECT_EQ(Fielding(4, fl::Errors), 1);
  EXPECT_EQ(Fielding(4, fl::Putouts), 1);
  EXPECT_EQ(Bases(), (Runners{0, 1, 2}));
  EXPECT_EQ(G().ReachedOnError[3], 1);
  EXPECT_EQ(G().ReachedOnError[2], 0);
  EXPECT_EQ(Play().InfieldFlyCalled, 1);
  EXPECT_EQ(DrawsTaken(), Queued());
}

TEST_F(DroppedPopUpTest, WithTwoOutTheRunnersMayTakeTwoBasesAndTheRunIsUnearned) {
  Situation({.first = 1, .third = 3, .outs = 2, .resultCode = ResultCode::PopOutError});
  Ball(6, 6);
  auto draws = UpToTheDrop(false);
  draws.push_back(R(3, 1));
  draws.push_back(R(10, 5));
  ScriptDraws(draws);
  engine::ResolvePopOutError();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P19 to short", "Orr P35", "he dropped it!", "Cole scores",
                                               "Able to third", "Dunn is safe at 2nd"}));
  EXPECT_EQ(Cell(), "E6,3H,13,B2 ");
  EXPECT_EQ(Bases(), (Runners{0, 4, 1}));
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(RunsAllowed(2, 1), 1);
  EXPECT_EQ(EarnedRuns(2, 1), 0);
  EXPECT_EQ(DrawsTaken(), Queued());
}

}  // namespace
}  // namespace halvar::testing
