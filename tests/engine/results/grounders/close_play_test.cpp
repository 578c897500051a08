// The close play at first: called out (the throw and call, the first
// baseman's race, the runners after the out) and called safe (the roads to
// the call, the reversed call, the throw that gets past first, the argument
// and the receiver's misplay).
#include "engine/results/grounders/grounder_fixture.h"

#include <utility>

#include "engine/phrasing/play_lines.h"
#include "engine/results/common/credits.h"
#include "support/laid_out_park.h"

namespace halvar::engine {
namespace {

using testing::R;
using testing::Runners;
using testing::Spread;
using namespace grounders;
namespace fl = records::fielding_line;

class ClosePlayTest : public testing::GrounderTest {
 protected:
  void Close(int fielder, int location) {
    Ball(fielder, location, "S");
    BatterCell()->clear();  // the close play writes the batter's cell itself
    Play().CloseBatterName = Finder().BatterName;
  }
  static void RealErrors(int position, int errors) {
    P(2, position).Fielding(position, records::stat_set::kReal).Set(fl::Errors, static_cast<std::int16_t>(errors));
  }
};

// After the third out the runners on second and first move up without a
// line or a mark, but never onto a base still held.
TEST_F(ClosePlayTest, TheThirdOutOnACloseCallMovesTheRunnersUpSilently) {
  struct Case {
    testing::BaseOut at;
    Runners bases;
  };
  const Case cases[] = {{{.second = 2, .third = 3, .outs = 2}, {0, 2, 3}},
                        {{.first = 1, .second = 2, .outs = 2}, {0, 1, 2}},
                        {{.first = 1, .outs = 2}, {0, 1, 0}}};
  for (const Case& c : cases) {
    Situation(c.at);
    Close(6, 6);
    Draw({Spread(1), R(2, 2), R(5, 5), R(10, 10), R(3, 3), R(3, 3),  // the throw, "out!", no "slow" remark
          R(2, 2), R(4, 4),                                           // no great play
          R(2, 2)});                                                  // no doubts
    ResolveBangBangOut();
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
    EXPECT_EQ(Outs(), 3);
    EXPECT_EQ(Runs(1), 0);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(Cell(), "G63 ");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"P159", "out!"}));
    EXPECT_TRUE(Finder().BangBangPlay);
  }
}

// The draws of the out call: no long throw, no remark, call c, no "slow"
// remark, no great play, no doubts.
std::vector<testing::Draws> OutCall(int c) {
  std::vector<testing::Draws> plan{Spread(1), R(2, 2), R(5, 5), R(10, c)};
  if (c == 4) plan.insert(plan.end(), {Spread(1), Spread(1)});
  if (c == 5 || c == 6) plan.push_back(Spread(1));
  plan.insert(plan.end(), {R(3, 3), R(3, 3), R(2, 2), R(4, 4), R(2, 2)});
  return plan;
}

TEST_F(ClosePlayTest, TheUmpiresOutCallTakesItsWordingFromTheDraw) {
  struct Case {
    int c;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {1, {"P159", "he is..", "out!"}},
      {4, {"P159", "P138", "P296 Dunn"}},
      {5, {"P159", "Dunn P295"}},
      {8, {"P159", "out!"}},
  };
  for (const auto& c : cases) {
    Situation({});
    Close(6, 6);
    Draw(OutCall(c.c));
    ResolveBangBangOut();
    EXPECT_EQ(DrawsTaken(), ScriptedDraws()) << c.c;
    EXPECT_EQ(Lines(), c.lines) << c.c;
    EXPECT_EQ(Outs(), 1) << c.c;
    EXPECT_EQ(FieldingCount(3, fl::Putouts), 1) << c.c;
    EXPECT_EQ(FieldingCount(6, fl::Assists), 1) << c.c;
  }
}

TEST_F(ClosePlayTest, AfterTheOutTheRunnerFromThirdScoresAndTheRunnerOnSecondMayHold) {
  Situation({.second = 2, .third = 3});
  Close(6, 6);
  auto plan = OutCall(8);
  plan.pop_back();
  plan.insert(plan.end(), {R(10, 5), R(2, 1), R(3, 3),  // a runner rated 5 holds on a draw of 5
                           R(2, 2)});
  Draw(plan);
  ResolveBangBangOut();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(Bases(), (Runners{0, 2, 0}));
  EXPECT_EQ(Cell(), "G63,3H ");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P159", "out!", "Cole scores", "Baker holds at second"}));
  EXPECT_EQ(Shared().BangRunnerHeld, 1);
}

TEST_F(ClosePlayTest, TheFirstBasemanRacesTheBatterToTheBag) {
  const testing::LaidOutPark park;
  Close(3, 3);
  Draw({R(2, 2), R(3, 3),                                // he covers himself
        Spread(1), Spread(1), R(10, 10), R(5, 5), R(2, 2),  // no dive for the bag
        R(2, 2), R(4, 4), R(2, 2)});
  ResolveBangBangOut();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Cell(), "G3u ");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P167", "P297", "out!"}));
  EXPECT_EQ(FieldingCount(3, fl::Putouts), 1);
  EXPECT_EQ(FieldingCount(3, fl::Assists), 0);
  EXPECT_EQ(PlayLineCue(3), 93);  // on the call
  // He runs for the bag on the race's line and the call's: the ball goes there with him.
  const auto& g = std::as_const(G());
  for (const std::size_t line : {2u, 3u})
    EXPECT_EQ(std::pair(g.LineFielderX[3][line], g.LineFielderY[3][line]), std::pair(700 - 100, 500)) << line;
}

TEST_F(ClosePlayTest, ABuntToTheFirstBasemanIsNeverHisRaceTheSecondBasemanCovers) {
  G().SacrificeBuntOn = engine::CallState::On;
  Close(3, 30);
  auto plan = std::vector<testing::Draws>{R(2, 2), R(3, 1)};  // the pitcher would cover a grounder
  for (const auto& d : OutCall(8)) plan.push_back(d);
  Draw(plan);
  ResolveBangBangOut();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Cell(), "G34 ");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"he throws to Moss covering", "out!"}));
  EXPECT_TRUE(Shared().SecondBasemanCoversFirst);
  EXPECT_EQ(FieldingCount(4, fl::Putouts), 1);
  EXPECT_EQ(FieldingCount(3, fl::Assists), 1);
}

// The safe call's draws up to the call: no poor play, the close road, no
// long throw, no remark.
std::vector<testing::Draws> CloseRoadTo(std::vector<testing::Draws> call) {
  std::vector<testing::Draws> plan{R(5, 5), R(10, 10), R(3, 2), Spread(1), R(2, 2), R(5, 5)};
  plan.insert(plan.end(), call.begin(), call.end());
  plan.insert(plan.end(), {R(3, 3), R(3, 3)});  // no speed flourish
  return plan;
}

TEST_F(ClosePlayTest, TheBatterBeatsTheThrowForAnInfieldHit) {
  Close(6, 6);
  auto plan = CloseRoadTo({R(10, 3), Spread(1)});
  plan.insert(plan.end(), {R(10, 8), R(50, 50), R(2, 2), R(50, 50)});
  Draw(plan);
  ResolveBangBangSafe();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(G().ResultCode, ResultCode::BangBangSafe);
  EXPECT_EQ(G().ScoringDecision, "H");
  EXPECT_EQ(Cell(), "S ");
  EXPECT_EQ(Bases(), (Runners{4, 0, 0}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P159", "Dunn P161", "Dunn with a hit"}));
  EXPECT_EQ(Play().SafeCallLine, 2);
  EXPECT_EQ(Play().SafeOnThrowToFirst, 1);
  EXPECT_EQ(BatterLine(records::batting_line::Hits), 1);
  EXPECT_EQ(HitsOfSide(1), 1);
}

// After "it'll be close" the close-call wording is still drawn, then a plain
// "safe!" takes its place.
TEST_F(ClosePlayTest, TheCloseCallWordingGivesWayToSafeAfterTheRemark) {
  Close(6, 6);
  Draw({R(5, 5), R(10, 10), R(3, 2), Spread(1), R(2, 2), R(5, 1), Spread(1), R(2, 2), R(10, 5), Spread(1), Spread(1),
        R(3, 3), R(3, 3), R(10, 8), R(50, 50), R(2, 2), R(50, 50)});
  ResolveBangBangSafe();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P159", "P114", "P164", "Dunn with a hit"}));
  EXPECT_EQ(Play().SafeCallLine, 3);
}

TEST_F(ClosePlayTest, APoorPlayOnTheInfieldHitIsChargedInThePlayoffRecordInAPlayoffGame) {
  namespace px = records::player_extra;
  for (const bool playoff : {false, true}) {
    SCOPED_TRACE(playoff);
    Situation({.playoff = playoff});
    Close(6, 6);
    auto plan = CloseRoadTo({R(10, 3), Spread(1)});
    plan[0] = R(5, 1);  // the poor play: the shortstop's range 5 is at most the draw of 10
    plan.insert(plan.end(), {R(10, 8), R(50, 50), R(2, 2), R(50, 50)});
    Draw(plan);
    ResolveBangBangSafe();
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
    EXPECT_EQ(Play().PoorPlayCharged, 1);
    EXPECT_EQ(G().LineFieldingBanner[0], -6);
    EXPECT_EQ(X(2, 6).Get(px::PoorPlays(6, 2)), playoff ? 0 : 1);
    EXPECT_EQ(X(2, 6).Get(px::PoorPlays(6, 3)), playoff ? 0 : 1);
    EXPECT_EQ(PO(2, 6).Get(records::playoff_stats::PoorPlays[6]), playoff ? 1 : 0);
  }
}

TEST_F(ClosePlayTest, AReversedSafeCallEndsOnItsOwnLastLine) {
  Close(6, 6);
  auto plan = CloseRoadTo({R(10, 1), R(10, 4), Spread(1), R(30, 1), testing::Rnd(0.5)});
  plan.insert(plan.end(), {R(10, 8), R(50, 50), R(2, 2), R(50, 50)});
  Draw(plan);
  ResolveBangBangSafe();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P159", "he is..", "out!", "no", "safe", "that's a bad call",
                                               "Dunn with a hit"}));
  EXPECT_EQ(Play().SafeCallLine, 6);
  EXPECT_EQ(Bases(), (Runners{4, 0, 0}));
}

TEST_F(ClosePlayTest, NoThrowMeansNoThrowingErrorAndNoArgument) {
  RealErrors(6, 30);
  Close(6, 6);
  Draw({R(5, 5), R(10, 10), R(3, 1), R(10, 5),      // a runner rated 5 takes the quick road
        Spread(1), R(2, 2), R(3, 1), Spread(1),     // and the fielder makes no throw
        R(10, 1),                                   // "base hit for"
        R(50, 1), R(10, 1), R(6, 6), R(10, 10),     // an error drawn on the throw never made
        R(2, 2), R(50, 1)});                        // an argument drawn
  ResolveBangBangSafe();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P113", "Orr P160", "base hit for Dunn"}));
  EXPECT_EQ(Play().NoThrowOnPlay, 1);
  EXPECT_EQ(Play().ThrowingError, ThrowRuling::Clean);
  EXPECT_EQ(FieldingCount(6, fl::Errors), 0);
  EXPECT_EQ(Cell(), "S ");
}

TEST_F(ClosePlayTest, TheThrowThatGetsPastFirstMovesEveryoneUpOnOneError) {
  Situation({.first = 1});
  RealErrors(6, 30);
  Close(6, 6);
  auto plan = CloseRoadTo({R(10, 7), Spread(1)});
  plan.insert(plan.end(), {R(10, 8),                               // "with a hit"
                           R(50, 1), R(10, 1), R(6, 6), R(10, 10),  // the shortstop's throw gets away
                           R(10, 2), R(3, 2), R(2, 2), testing::Rnd(0.5),  // the batter-runner goes for second
                           R(2, 2), R(50, 50)});
  Draw(plan);
  ResolveBangBangSafe();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Bases(), (Runners{0, 4, 1}));
  EXPECT_EQ(Cell(), "S,12,E6,23,12 ");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P159", "P164", "Able goes to 2nd", "Dunn with a hit",
                                               "and the throw got away from Lamb!", "Able goes to third",
                                               "Dunn is going for second", "Lamb throws to second", "safe",
                                               "credit Orr with an error"}));
  EXPECT_EQ(FieldingCount(6, fl::Errors), 1);
  EXPECT_EQ(EarnedRunOuts(), 0);
  EXPECT_TRUE(G().ThrowingErrorOnPlay);
  EXPECT_EQ(G().ReachedOnError[2], 1);
  EXPECT_EQ(G().ReachedOnError[3], 1);
}

// The misplay with a runner on third marks the batter on first as owing his
// base to the error (he takes it to second); the runner who scores carries none.
TEST_F(ClosePlayTest, TheMisplayMarksTheBatterAsOwingHisBaseToTheError) {
  const testing::LaidOutPark park;
  Situation({.third = 3});
  Close(6, 6);
  auto plan = CloseRoadTo({R(10, 7), Spread(1)});
  plan.insert(plan.end(), {R(10, 9),                     // the runner on third stays
                           R(10, 8), R(50, 50), R(2, 2),  // no throwing error, no doubts
                           R(50, 1), R(10, 5), R(50, 1)});  // the argument, and the misplay
  Draw(plan);
  ResolveBangBangSafe();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(Bases(), (Runners{0, 4, 0}));
  EXPECT_EQ(Cell(), "S,e3,3H,12 ");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P159", "P164", "Dunn with a hit", "Lamb is arguing with the ump",
                                               "Cole scores!", "Dunn goes to second!", "bad play there by Lamb"}));
  EXPECT_EQ(G().ScoringDecision, "E3");
  EXPECT_EQ(FieldingCount(3, fl::Errors), 1);
  EXPECT_EQ(G().ReachedOnError[4], 0);
  EXPECT_EQ(G().ReachedOnError[2], 1);
  // The batter's line keeps the ball by first, where the receiver misplayed it.
  const std::size_t batterLine = 6;
  EXPECT_EQ(std::pair(G().LineBallX[batterLine], G().LineBallY[batterLine]), testing::LaidOutPark::Spot(1));
}

}  // namespace
}  // namespace halvar::engine
