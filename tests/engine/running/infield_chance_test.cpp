// The infield chance: the out chance from the fielder's range, the risky
// play tried or declined, the out handed to the grounder and the runner on
// third, and the infield single with its throw, error, runners and credits.
#include <gtest/gtest.h>

#include <utility>

#include "engine/results/common/credits.h"
#include "engine/core/play_values.h"
#include "engine/results/common/result_tallies.h"
#include "engine/results/grounders/play_state.h"
#include "records/stat_lines.h"
#include "chance_fixture.h"
#include "support/laid_out_park.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::Draws;
using testing::R;
using testing::Rnd;
using testing::Runners;
using testing::Spread;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;

// Joins several groups into one script entry. The order is kept, because the engine takes the
// values one after another and a swapped pair would answer the wrong draw.
Draws All(std::initializer_list<Draws> parts) {
  Draws all;
  for (const Draws& d : parts) all.values.insert(all.values.end(), d.values.begin(), d.values.end());
  return all;
}
// An average fielder's out chance: 15 exactly.
Draws Chance() { return All({Rnd(0.5), R(10, 7), R(5, 3), R(5, 3), R(5, 3), R(5, 3)}); }
// The computer's rule with every term off.
Draws Declines() { return All({R(2, 2), R(20, 20), R(2, 2), R(10, 10), R(3, 3), R(10, 10)}); }

// A script holds the fielder's chance, then the computer's rule if the computer fields, then the
// roll out of 100, then the draws of the play lines. A group left out shifts the later values onto
// the wrong draws. A human fielding side, set by "H" in Ball, answers through manager and takes no
// rule draws.
class InfieldChanceTest : public testing::ChanceTest {};

TEST_F(InfieldChanceTest, TheComputerTriesTheRiskyPlayByTheBasesTheScoreAndTheInning) {
  struct Case {
    const char* name;
    BaseOut situation;
    Draws rule;
    bool attempts;
  };
  const Runners loaded{7, 2, 3};
  const BaseOut full{.first = loaded[0], .second = loaded[1], .third = loaded[2]};
  // The visitors bat, so three home runs are a lead for the defence. The last inning is copied
  // from this situation and keeps the lead, so its try has to overrule the same holding draws.
  BaseOut lateLead = full;
  lateLead.inning = 7;
  lateLead.homeRuns = 3;
  BaseOut lastInning = lateLead;
  lastInning.inning = 9;
  // The first two draws are reasons to try with the bases loaded: a 1 out of 2, or a chance above
  // the draw out of 20, where 15 beats 14 but not 15. The next two hold the play back with a late
  // lead, even over such a try. The fifth brings the try back in the last inning.
  const Case cases[] = {
      {"bases empty, never", {}, All({R(2, 1), R(20, 1), R(2, 2), R(10, 10), R(3, 3), R(10, 10)}), false},
      {"bases loaded, one in two", full, All({R(2, 1), R(20, 20), R(2, 2), R(10, 10), R(3, 3), R(10, 10)}), true},
      {"bases loaded, the chance beats the draw", full, All({R(2, 2), R(20, 14), R(2, 2), R(10, 10), R(3, 3), R(10, 10)}),
       true},
      {"bases loaded, the draw beats the chance", full, All({R(2, 2), R(20, 15), R(2, 2), R(10, 10), R(3, 3), R(10, 10)}),
       false},
      {"late with a lead the defence holds back", lateLead,
       All({R(2, 1), R(20, 1), R(2, 1), R(10, 1), R(3, 3), R(10, 10)}), false},
      {"the last inning with the bases loaded always tries", lastInning,
       All({R(2, 2), R(20, 20), R(2, 1), R(10, 1), R(3, 1), R(10, 10)}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Situation(c.situation);
    Ball(6, 6);
    // 99 is above 15, so a play that is tried fails as well and both branches end in a single.
    // RunnerSent and the stored chance tell them apart, as declining sets that chance to 0.
    Script({Chance(), c.rule, R(100, 99)});
    DecideInfieldChance();
    EXPECT_EQ(Finder().RunnerSent, c.attempts);
    EXPECT_EQ(BaseCoach().BaseCoachChance[0], c.attempts ? 15 : 0);
    EXPECT_EQ(G().ResultCode, ResultCode::Single);
  }
}

TEST_F(InfieldChanceTest, ADeclinedPlayIsAnInfieldSingle) {
  Situation({});
  Ball(6, 56);
  // The roll out of 100 is taken even for a declined play. A 1 would be an out against 15, but the
  // chance is now 0, so the batter is safe. The last two draws pick the wording of the two lines.
  Script({Chance(), Declines(), R(100, 1), R(10, 2), R(10, 4)});
  DecideInfieldChance();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Orr won't make a throw", "Dunn with an infield single"}));
  EXPECT_EQ(PlayLineCue(1), 13);
  EXPECT_EQ(Bases(), (Runners{4, 0, 0}));
  EXPECT_EQ(Cell(), "S ");
  EXPECT_EQ(BatterLine(bl::Hits), 1);
  EXPECT_EQ(G().PlayDescription, "Dunn singled on the infield");
  EXPECT_EQ(Finder().LastPlayText, "Dunn grounded between third and short");
  EXPECT_EQ(groundBallCalls, 0);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(InfieldChanceTest, TheManagerIsAskedWithTheChanceWhenTheLeagueShowsIt) {
  Situation({});
  Ball(5, 5, "H");
  ShowChances();
  manager.answer = false;
  // The human manager answers in place of the computer, so the six draws of Declines() are left
  // out.
  Script({Chance(), R(100, 1), R(10, 1), R(10, 1)});
  DecideInfieldChance();
  EXPECT_EQ(manager.questions, std::vector<std::string>{"Attempt a Risky play? Out chance 15%."});
  EXPECT_EQ(manager.sides, std::vector<int>{2});
  EXPECT_EQ(Line(1), "Nash won't make a play");
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(InfieldChanceTest, TheWinningRunFromThirdEndsTheSingleAtOnce) {
  // The score is level in the bottom of the ninth, so the run from third wins. Play stops with
  // that run: the batter is not put on first, the other runner stays where he was, and no draw is
  // spent on a line for the hit.
  Situation({.first = 7, .third = 3, .inning = 9, .battingSide = 2, .visitorRuns = 1, .homeRuns = 1});
  Ball(6, 6);
  Script({Chance(), Declines(), R(100, 1), R(10, 2), Spread(1)});
  DecideInfieldChance();
  EXPECT_TRUE(G().GameOver);
  EXPECT_EQ(Cell(), "S,3H ");
  EXPECT_EQ(Bases(), (Runners{7, 0, 0}));
  EXPECT_EQ(Line(2), "Lamb P400");
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(InfieldChanceTest, AThrowingErrorScoresTheRunnerFromSecondAndPutsTheBatterOnSecond) {
  // The park supplies the base positions that the picture checks compare with, so it has to be in
  // place before the play runs and stay until they are done.
  const testing::LaidOutPark park;
  Situation({.first = 7, .second = 2});
  Ball(6, 6, "H");
  manager.answer = true;
  Script({Chance(), R(100, 50),                   // tried, but he is safe
          R(10, 1), R(4, 2),                      // "fires to first"
          R(10, 1), R(9, 9), R(5, 5), R(10, 8),   // the error: "bad throw!"
          Spread(1),                              // the runner from second scores
          R(10, 1)});
  DecideInfieldChance();
  // The batter is told twice, first for the hit and then for the base he gains on the error. The
  // cell does the same with S and +e6, and both a hit and an error are credited.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"fires to first", "bad throw!", "Baker P400", "Gray to third",
                                               "base hit for Dunn", "Dunn ends up at 2nd on the error"}));
  EXPECT_EQ(PlayLineCue(1), 101);
  EXPECT_EQ(PlayLineCue(6), 13);
  // The throw's line: the batter for first, the runners one base on; the
  // error's last line: the batter to second, from second home, from first to third.
  const auto& g = std::as_const(G());
  const auto ball = [&](std::size_t line) { return std::pair{g.LineBallX[line], g.LineBallY[line]}; };
  const auto runner = [&](std::size_t slot, std::size_t line) {
    return std::pair{g.LineRunnerX[slot][line], g.LineRunnerY[slot][line]};
  };
  using Park = testing::LaidOutPark;
  EXPECT_EQ(ball(1), Park::Spot(1));
  EXPECT_EQ(runner(2, 1), Park::Spot(3));
  EXPECT_EQ(runner(1, 1), Park::Spot(2));
  EXPECT_EQ(ball(6), Park::Spot(2));
  EXPECT_EQ(runner(2, 6), Park::Spot(4));
  EXPECT_EQ(runner(1, 6), Park::Spot(3));
  EXPECT_EQ(Bases(), (Runners{0, 4, 7}));
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(Cell(), "S,2H,13+e6 ");
  EXPECT_EQ(SharedPlay().ThrowingError, ThrowRuling::Error);
  EXPECT_EQ(G().ErrorsBySide[2], 1);
  EXPECT_EQ(FieldingCount(6, fl::Errors), 1);
  EXPECT_EQ(G().ErrorFielderPositions, "6");
  EXPECT_EQ(TheResultTallies().ThrowingErrorTotal, 1);
  EXPECT_EQ(TheResultTallies().ThrowingErrorsByPosition[6], 1);
  EXPECT_EQ(BatterLine(bl::Hits), 1);
  // The batter's run is owed to the error; a normal infield leaves the runner on third's alone.
  EXPECT_EQ(G().ReachedOnError[2], 1);
  // The index is the base held after the play: the batter stands on second, the runner from first
  // on third.
  EXPECT_EQ(G().ReachedOnError[3], 0);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(InfieldChanceTest, AThrowToFirstThatHoldsIsSafeWithoutAnError) {
  Situation({});
  Ball(3, 3, "H");
  manager.answer = true;
  // 50 against 15 makes him safe, as in the error test. There the three draws after the throw line
  // were 1, 9 and 5; here 2, 1 and 1 let the throw hold.
  Script({Chance(), R(100, 50), R(10, 2), R(4, 1), R(10, 2), R(9, 1), R(5, 1), R(10, 1)});
  DecideInfieldChance();
  // The first baseman fields it: the pitcher covers and takes the throw.
  EXPECT_EQ(G().ReceivingFielder, 1);
  EXPECT_TRUE(SharedPlay().PitcherCoversFirst);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"throws to first", "safe!", "base hit for Dunn"}));
  EXPECT_EQ(Bases(), (Runners{4, 0, 0}));
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(InfieldChanceTest, TheOutGoesToTheGrounderAndTheRunnerOnThirdIsDecidedWhileFewerThanTwoAreOut) {
  struct Case {
    BaseOut situation;
    int runnerDecisions;
  };
  // Runners on first and third with one out bring no decision, so a man on third is not enough by
  // himself.
  const Case cases[] = {{{.third = 3}, 1}, {{.first = 7, .third = 3, .outs = 1}, 0}, {{.third = 3, .outs = 2}, 0},
                        {{.first = 7}, 0}};
  for (const Case& c : cases) {
    Situation(c.situation);
    groundBallRunnerCalls = groundBallCalls = 0;
    Ball(6, 6, "H");
    manager.answer = true;
    // A roll equal to the chance is still an out, 15 against 15.
    Script({Chance(), R(100, 15)});
    DecideInfieldChance();
    EXPECT_EQ(G().ResultCode, ResultCode::GroundBall);
    EXPECT_EQ(groundBallCalls, 1);
    EXPECT_EQ(groundBallRunnerCalls, c.runnerDecisions);
    EXPECT_EQ(Line(1), "grounder out");
    // The out is played to its end inside the call, grounder included, so no result is left to
    // continue with.
    EXPECT_EQ(G().ContinuationCode, ResultCode::None);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

// The out chance is the fielder's alone: the ball's infield-hit chance (the
// batter's speed, how it was hit) takes nothing off it.
TEST_F(InfieldChanceTest, TheBallsInfieldHitChanceLeavesTheOutChanceAlone) {
  struct Case {
    double infieldHit;
    int chance;
  };
  for (const Case& c : {Case{0, 15}, Case{20, 15}, Case{50, 15}}) {
    SCOPED_TRACE(c.infieldHit);
    Situation({});
    Ball(5, 5, "H");
    ShowChances();
    manager.questions.clear();
    // Set after Ball, so that nothing in the setup can replace the case's value before the chance
    // is worked out.
    GrounderPlay().InfieldHitChance = c.infieldHit;
    Script({Chance(), R(100, 1), R(10, 1), R(10, 1)});
    DecideInfieldChance();
    EXPECT_EQ(manager.questions,
              std::vector<std::string>{"Attempt a Risky play? Out chance " + std::to_string(c.chance) + "%."});
  }
}

TEST_F(InfieldChanceTest, TheChanceNeverLeavesItsBounds) {
  struct Case {
    int range;
    double u;
    int pick, up, down, j1, j2, chance;
  };
  // In the first case 15 + (1 - 20) + (1 - 5) is already below zero and comes out as 1. In the
  // last, range 6 gives the first draw no weight, so 0.3 yields the same 15 as the 0.5 in
  // Chance().
  const Case cases[] = {{9, 0.99, 1, 1, 20, 1, 5, 1}, {1, 0.99, 1, 20, 1, 5, 1, 39}, {6, 0.3, 7, 3, 3, 3, 3, 15}};
  for (const Case& c : cases) {
    Situation({});
    Ball(6, 6, "H");
    Range(6, c.range);
    ShowChances();
    manager.questions.clear();
    // The draw out of 10 sets the width of the up and down draws: 1 gives 20, 2 to 6 give 10, and
    // higher ones 5. The script has to name the same width, or the engine would read another
    // number from the same value.
    const int k = c.pick == 1 ? 20 : c.pick <= 6 ? 10 : 5;
    Script({Rnd(c.u), R(10, c.pick), R(k, c.up), R(k, c.down), R(5, c.j1), R(5, c.j2)});
    DecideInfieldChance();
    EXPECT_EQ(manager.questions,
              std::vector<std::string>{"Attempt a Risky play? Out chance " + std::to_string(c.chance) + "%."});
  }
}

}  // namespace
}  // namespace halvar::engine
