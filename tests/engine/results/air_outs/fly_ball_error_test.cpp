// The fly-ball error: the runners' bases and the season's sacrifice on the run
// from third, the bases the runners owe the error, how far the batter gets
// and the mark he carries on his own base; and the narration of the drop.
#include <gtest/gtest.h>

#include <utility>

#include "engine/phrasing/ball_marker.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/air_outs/air_outs_stages.h"
#include "engine/results/air_outs/air_out_fixture.h"
#include "support/laid_out_park.h"

namespace halvar::testing {
namespace {

using engine::ResultCode;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;
using namespace engine::air_outs;

class FlyBallErrorTest : public AirOutTest {};

TEST_F(FlyBallErrorTest, TheRunFromThirdIsScoredByTheSeasonsRules) {
  struct Case {
    int year, option;
    const char* cell;
    int sacrificeFlies, atBats, sacrificeHit;
  };
  for (const Case& c : {Case{1950, 0, ",3H ", 0, 1, 0}, Case{1927, 0, ",3H/SH ", 0, 1, 1},
                        Case{1935, 0, ",3H ", 0, 1, 0}, Case{1920, 1, ",3H/SF ", 1, 0, 0},
                        Case{1960, 0, ",3H/SF ", 1, 0, 0}}) {
    Situation({.third = 3, .outs = 1, .resultCode = ResultCode::FlyOutError});
    Season(c.year, c.option);
    engine::CountAtBat();
    MoveRunnersOnTheDrop(1);
    EXPECT_EQ(Cell(), c.cell) << c.year;
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Cole scores"}));
    EXPECT_EQ(Runs(1), 1);
    EXPECT_EQ(BatterLine(bl::SacrificeFlies), c.sacrificeFlies) << c.year;
    EXPECT_EQ(BatterLine(bl::AtBats), c.atBats) << c.year;
    EXPECT_EQ(engine::Finder().SacrificePlay, c.sacrificeHit) << c.year;
  }
}

TEST_F(FlyBallErrorTest, WithTwoOutTheRunnersTakeTwoBasesAndOweThemToTheError) {
  Situation({.first = 1, .second = 2, .outs = 2, .resultCode = ResultCode::FlyOutError});
  MoveRunnersOnTheDrop(2);
  RaiseErrorMarks(2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Baker scores", "Able to third"}));
  EXPECT_EQ(Cell(), ",2H,13 ");
  EXPECT_EQ(Bases(), (Runners{0, 0, 1}));
  EXPECT_EQ(G().ReachedOnError[3], 2);
  EXPECT_EQ(Runs(1), 1);
  ScriptDraws({R(10, 2), R(3, 1), R(30, 2), R(3, 1)});
  EXPECT_EQ(BatterBases(), 2) << "two out: two bases, though first was taken";
  EXPECT_EQ(DrawsTaken(), Queued());
}

// The runners go straight to their bases: a scored runner kept for the
// earned-run review stays in his holding slot, not copied up with each base.
TEST_F(FlyBallErrorTest, RunnersGoStraightToTheirBasesAndTheKeptRunnerStays) {
  Situation({.first = 1, .second = 2, .third = 3, .outs = 1, .resultCode = ResultCode::FlyOutError});
  G().RunnerOnBase[5] = 9;
  G().ReachedOnError[5] = 1;
  MoveRunnersOnTheDrop(1);
  EXPECT_EQ(Bases(), (Runners{0, 1, 2}));
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(G().RunnerOnBase[5], 9);
  for (std::size_t slot = 6; slot <= 30; ++slot) EXPECT_EQ(G().RunnerOnBase[slot], 0) << slot;
}

TEST_F(FlyBallErrorTest, TheBatterGetsMoreWhenFirstWasOpen) {
  struct Case {
    const char* depth;
    int rating;
    std::vector<Draws> draws;
    int bases;
  };
  const Case cases[] = {
      {"M", 0, {R(7, 1), R(3, 2), R(2, 2), R(10, 2), R(3, 1), R(30, 2), R(3, 1)}, 1},
      {"L", 0, {R(7, 1), R(3, 2), R(2, 2), R(10, 2), R(3, 1), R(30, 2), R(3, 1)}, 2},
      {"M", 0, {R(7, 1), R(3, 2), R(2, 1), R(10, 2), R(3, 1), R(30, 2), R(3, 1)}, 2},
      {"M", 10, {R(7, 7), R(3, 2), R(2, 2), R(10, 1), R(3, 1), R(30, 2), R(3, 1)}, 3},
      {"M", 10, {R(7, 7), R(3, 2), R(2, 2), R(10, 1), R(3, 1), R(30, 1), R(3, 3)}, 4},
  };
  for (const Case& c : cases) {
    Situation({.resultCode = ResultCode::FlyOutError});
    Ball(8, 8, c.depth);
    Running(1, 4, c.rating);
    ScriptDraws(c.draws);
    EXPECT_EQ(BatterBases(), c.bases) << c.depth << " " << c.rating;
    EXPECT_EQ(DrawsTaken(), Queued());
  }
}

TEST_F(FlyBallErrorTest, EachRunnerAndTheBatterTakeTheirBasesOnTheirOwnLines) {
  const testing::LaidOutPark park;
  const auto& g = std::as_const(G());
  const auto runnerAt = [&](int slot, int line) {
    return std::pair{g.LineRunnerX[static_cast<std::size_t>(slot)][static_cast<std::size_t>(line)],
                     g.LineRunnerY[static_cast<std::size_t>(slot)][static_cast<std::size_t>(line)]};
  };
  const auto spot = [](int base) { return testing::LaidOutPark::Spot(base); };

  // Two out: the runner from second reaches third on the drop's line and scores
  // on his own, the one from first reaches third on his.
  Situation({.first = 1, .second = 2, .outs = 2, .resultCode = ResultCode::FlyOutError});
  engine::AppendPlayLine("and he drops it!");
  MoveRunnersOnTheDrop(2);
  EXPECT_EQ(runnerAt(2, 1), spot(3));
  EXPECT_EQ(runnerAt(2, 2), spot(4));
  EXPECT_EQ(runnerAt(1, 3), spot(3));

  // The batter safe at second on a drop in right: the ball goes to second,
  // where the shortstop covers; rounding second for third: ball and third baseman at third.
  struct Case {
    int bases;
    int coverer;
    int coveredBase;
  };
  for (const Case& c : {Case{2, 6, 2}, Case{3, 5, 3}}) {
    SCOPED_TRACE(c.bases);
    Situation({.resultCode = ResultCode::FlyOutError});
    Ball(9, 9, "M");
    BatterReaches(c.bases);
    const auto last = static_cast<std::size_t>(G().PlayLineCount);
    const auto coverer = static_cast<std::size_t>(c.coverer);
    EXPECT_EQ(std::pair(g.LineFielderX[coverer][last], g.LineFielderY[coverer][last]), spot(c.coveredBase));
    EXPECT_EQ(std::pair(g.LineBallX[last], g.LineBallY[last]), spot(c.coveredBase));
  }
  EXPECT_EQ(std::pair(g.LineBallX[1], g.LineBallY[1]), spot(2)) << "rounding second";
}

TEST_F(FlyBallErrorTest, TheBatterCarriesHisErrorMarkOnHisOwnBase) {
  struct Case {
    int bases;
    const char* first;
    Runners want;
    const char* cell;
  };
  for (const Case& c : {Case{1, "is safe at first", {4, 0, 0}, ",B1 "}, Case{2, "is safe at 2nd", {0, 4, 0}, ",B2 "},
                        Case{3, "is rounding second", {0, 0, 4}, ",B3 "}}) {
    Situation({.resultCode = ResultCode::FlyOutError});
    Ball(9, 9);
    if (c.bases == 3) ScriptDraws({Rnd(0.5)});
    BatterReaches(c.bases);
    EXPECT_EQ(Bases(), c.want) << c.bases;
    EXPECT_EQ(Line(1), std::string("Dunn ") + c.first);
    EXPECT_EQ(Cell(), c.cell);
    const auto base = static_cast<std::size_t>(c.bases);
    EXPECT_EQ(G().ReachedOnError[base], c.bases) << "the mark rides with the batter";
    if (c.bases > 1) {
      EXPECT_EQ(G().ReachedOnError[1], 0) << "not on first, where he does not stand";
    }
    EXPECT_EQ(G().ResponsiblePitcher[base], 0);
    EXPECT_EQ(G().ChargedPitcher[base], 1);
  }
  Situation({.first = 1, .resultCode = ResultCode::FlyOutError});
  Ball(9, 9);
  BatterReaches(4);
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(G().PlayDescription, " on an error");
  EXPECT_EQ(Line(4), "and Dunn will score!");
}

TEST_F(FlyBallErrorTest, TheWholeErrorChargesTheFielderAndMakesNoOut) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Situation({.outs = 1, .resultCode = ResultCode::FlyOutError});
    Ball(8, 8, "M");
    formulas::SeedRandom(seed);
    engine::ResolveFlyBallError();
    EXPECT_EQ(Outs(), 1) << seed;
    EXPECT_EQ(EarnedRunOuts(), 2) << seed;
    EXPECT_EQ(Fielding(8, fl::Errors), 1) << seed;
    EXPECT_EQ(G().ScoringDecision, "8E") << seed;
    EXPECT_EQ(G().RbiDespiteError, 1) << seed;
    EXPECT_EQ(Cell().substr(0, 3), "E8,") << seed;
    EXPECT_EQ(G().PlayDescription.substr(0, 23), "Dunn flied to center, s") << seed;
    EXPECT_EQ(BatterLine(bl::AtBats), 1) << seed;
    for (const std::string& line : Lines()) EXPECT_FALSE(line.empty()) << seed;
  }
}

// The try at the railing ends the tale on the catch call: no drop line, and
// no phrase drawn for one.
TEST_F(FlyBallErrorTest, ADroppedFlyAtTheRailingEndsOnTheCatchCall) {
  Situation({.resultCode = ResultCode::FlyOutError});
  Ball(9, 90, "M");
  ScriptDraws({R(5, 1), Spread(1), R(4, 1), Spread(1), R(5, 1), Spread(1), Spread(1), Spread(1)});
  EXPECT_TRUE(TellDownTheLine("Reed"));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P26", "Reed P31", "P41", "Reed P39", "P42"}));
  EXPECT_EQ(DrawsTaken(), Queued());
}

}  // namespace
}  // namespace halvar::testing
