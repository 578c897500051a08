// The base of the throw on a force-play grounder, rule by rule: each case
// sets up the play, lets every rule draw its quiet value but the one under
// test, and reads the base chosen.
#include "engine/results/grounders/grounder_fixture.h"

#include <vector>

#include "engine/core/running_state.h"

namespace halvar::engine {
namespace {

using testing::R;
using namespace grounders;

// The play the base is chosen for.
struct ForcePlay {
  // One digit for each occupied base: "13" is runners on first and third, "123" the bases loaded.
  // Plan compares the whole string with "12", so the digits have to stand in ascending order.
  const char* bases = "1";
  int outs = 0;
  int fielder = 6, location = 6;
  // "S", "M", "L" and "L+" are separate words, and the rules differ on the last two: the table has
  // rule 15 keep L+ apart from L, while rule 16 treats them alike.
  const char* force = "M";
  bool sacrifice = false;
  ResultCode code = ResultCode::GroundBall;
  const char* alignment = "NORMAL";
  bool hitAndRun = false;
  bool throwHome = false;
  int inning = 1, battingSide = 1, visitorRuns = 0, homeRuns = 0;
  bool squeeze = false;
  int fieldedBy = 0;  // 0: the fielder
  bool rightSide = false, runConceded = false;
  // Rule 22 depends on this: its row with 40 ends at second, while the row that keeps -99 stays at
  // first.
  int doublePlayChance = -99;
  int runnerSpeed = 5;  // the runner on first
};

// What the rules draw; the defaults fire no rule.
struct Draws {
  int slow = 10, medium = 10;  // 1
  int byLocation = 0;          // 2 (0: the location's quiet value)
  // Zero stands for the highest value of the draw the location calls for: 10 at location 5, but 2
  // at locations 50 and 56. No single default could be quiet for both.
  int hardBall = 0;            // 3
  int twoOuts[3] = {10, 10, 10};  // 5
  int buntToThird = 3;         // 10
  int anyTime = 20;            // 12
  int battery[2] = {10, 10};   // 13
  int fast[3] = {10, 2, 5};    // 15
  int pitcher = 2;             // 16
};

bool Runner(const ForcePlay& p, char base) { return std::string(p.bases).find(base) != std::string::npos; }

// The draws in the order the rules make them for this play.
std::vector<testing::Draws> Plan(const ForcePlay& p, const Draws& d) {
  // The script is handed out by position, so these pushes must keep the order in which
  // ChooseThrowBase draws. Both draws of rule 1 are taken whatever the force. The default play
  // scripts eight values: these two, one each for rules 10 and 12, three for rule 15 and one for
  // rule 16.
  std::vector<testing::Draws> plan{R(10, d.slow), R(10, d.medium)};
  switch (p.location) {
    case 1: plan.push_back(R(3, d.byLocation ? d.byLocation : 3)); break;
    case 3: case 43: case 30: plan.push_back(R(5, d.byLocation ? d.byLocation : 5)); break;
    default: break;
  }
  // A sacrifice or a slow ball skips rule 3's draw. The 5.2 row has location 5 with force "S", so
  // its plan goes from the two draws of rule 1 straight to the three for two outs.
  if (!p.sacrifice && std::string(p.force) != "S") {
    if (p.location == 5) plan.push_back(R(10, d.hardBall ? d.hardBall : 10));
    if (p.location == 50 || p.location == 56) plan.push_back(R(2, d.hardBall ? d.hardBall : 2));
  }
  // With two outs all three draws are taken even when the first one fires, as in the 5.1 row with
  // {7, 10, 10}; with fewer outs none of them is.
  if (p.outs == 2)
    for (int v : d.twoOuts) plan.push_back(R(10, v));
  // The draws for rules 10, 12, 15 and 16 are taken on every play, even where the rule cannot
  // apply; rule 13's pair in between is the exception.
  plan.push_back(R(3, d.buntToThird));
  plan.push_back(R(20, d.anyTime));
  const std::string a = p.alignment;
  // This asks for first and second exactly: with the bases loaded, "123" does not match and the
  // pair is left out. When it does match, both values are scripted whoever fielded the ball.
  if (std::string(p.bases) == "12" && a != "IN" && a != "CORNERS" && a != "IN-THIRD") {
    plan.push_back(R(10, d.battery[0]));
    plan.push_back(R(10, d.battery[1]));
  }
  plan.push_back(R(10, d.fast[0]));
  plan.push_back(R(2, d.fast[1]));
  plan.push_back(R(5, d.fast[2]));
  plan.push_back(R(2, d.pitcher));
  return plan;
}

class ThrowBaseTest : public testing::GrounderTest {
 protected:
  // The state of the play is left in place on return, so a test can go on to read what else was
  // decided, such as ThirdRunnerGoes or ReceiverPosition.
  int Choose(const ForcePlay& p, const Draws& d = {}) {
    Situation({.first = Runner(p, '1') ? 1 : 0,
               .second = Runner(p, '2') ? 2 : 0,
               .third = Runner(p, '3') ? 3 : 0,
               .outs = p.outs,
               .inning = p.inning,
               .battingSide = p.battingSide,
               .visitorRuns = p.visitorRuns,
               .homeRuns = p.homeRuns,
               .resultCode = p.code});
    auto& g = G();
    g.SacrificeBuntOn = p.sacrifice ? engine::CallState::On : engine::CallState::Off;
    g.InfieldAlignment = InfieldAlignOfWord(p.alignment);
    g.HitAndRunOn = p.hitAndRun ? engine::CallState::On : engine::CallState::Off;
    g.SuicideSqueezeOn = p.squeeze ? engine::CallState::On : engine::CallState::Off;
    Running().ThrowHome = p.throwHome;
    // The runner on first is player 1, as placed by the Situation call above, so this is the speed
    // rule 15 weighs.
    Speed(g.BattingSide, 1, p.runnerSpeed);
    Ball(p.fielder, p.location, p.force);
    Play().FieldedByPosition = p.fieldedBy ? p.fieldedBy : p.fielder;
    Play().DoublePlayChance = p.doublePlayChance;
    Play().RelayToFirst = 1;
    g.RightSideGrounder = p.rightSide ? 1 : 0;
    Shared().RunConceded = p.runConceded ? 1 : 0;
    const auto plan = Plan(p, d);
    // The plan's length changes with the play, so its values are joined in order into one Draws
    // and scripted as a single entry.
    std::vector<double> values;
    for (const auto& draw : plan) values.insert(values.end(), draw.values.begin(), draw.values.end());
    Script({testing::Draws{values}});
    ChooseThrowBase();
    // A rule that draws once too often or too seldom fails here even when the base comes out
    // right, so each row also checks the count of draws in Plan.
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
    return Play().ThrowToBase;
  }
};

TEST_F(ThrowBaseTest, EachRuleInItsOrder) {
  struct Case {
    const char* rule;
    ForcePlay play;
    Draws draws;
    int base;
  };
  // Later rules can overturn earlier ones, and a play where nothing fires goes to second. A rule
  // that picks second would therefore not show, so rows such as 5.2, 8 and 22 first make another
  // rule pick first. In 5.2 the slow draw of 5 sends the ball to first, as in the first row of
  // rule 1, and the 6 then brings it back to second. In 8 the hit-and-run does the same job.
  const Case cases[] = {
      {"none fires: second", {}, {}, 2},
      {"1: a slow ball", {.force = "S"}, {.slow = 5}, 1},
      {"1: a medium ball", {}, {.medium = 2}, 1},
      {"2: back to the pitcher", {.fielder = 1, .location = 1}, {.byLocation = 1}, 1},
      {"2: down the first-base line goes to first", {.fielder = 3, .location = 30}, {}, 1},
      {"2: ... but one time in five to second", {.fielder = 3, .location = 30}, {.byLocation = 1}, 2},
      {"3 and 4: down the third-base line to third", {.bases = "12", .fielder = 5, .location = 50}, {.hardBall = 1}, 3},
      {"4.1: third needs a runner on second", {.bases = "13", .fielder = 5, .location = 50}, {.hardBall = 1}, 2},
      {"4.3: with the infield in, first", {.bases = "12", .fielder = 5, .location = 50, .alignment = "IN"}, {.hardBall = 1}, 1},
      {"5.1: two outs", {.outs = 2}, {.twoOuts = {7, 10, 10}}, 1},
      {"5.2: two outs, the left side", {.outs = 2, .fielder = 5, .location = 5, .force = "S"}, {.slow = 5, .twoOuts = {10, 6, 10}}, 2},
      {"5.3: two outs, a slow ball", {.outs = 2, .fielder = 4, .location = 4, .force = "S"}, {.twoOuts = {10, 10, 9}}, 1},
      {"6: the hit-and-run", {.hitAndRun = true}, {}, 1},
      {"7: the decision to throw home", {.bases = "13", .throwHome = true}, {}, 4},
      {"8: tied in the ninth, the home side batting", {.hitAndRun = true, .inning = 9, .battingSide = 2}, {}, 2},
      {"9: a good sacrifice with first and third", {.bases = "13", .sacrifice = true, .code = ResultCode::GoodBunt}, {}, 1},
      {"9: a bad one", {.bases = "13", .sacrifice = true, .code = ResultCode::BadBunt}, {}, 2},
      {"10: a bad bunt with first and second", {.bases = "12", .sacrifice = true, .code = ResultCode::BadBunt}, {.buntToThird = 1}, 3},
      {"11: a good sacrifice with first", {.sacrifice = true, .code = ResultCode::GoodBunt}, {}, 1},
      {"12: now and then the sure out", {}, {.anyTime = 1}, 1},
      {"13: the pitcher with first and second", {.bases = "12", .fielder = 1, .location = 4}, {.battery = {3, 10}}, 3},
      {"13: the catcher", {.bases = "12", .fielder = 2, .location = 4}, {.battery = {10, 2}}, 3},
      {"14: two outs, the first baseman", {.outs = 2, .fielder = 3, .location = 4}, {}, 1},
      {"15: a fast runner on first", {.runnerSpeed = 8}, {.fast = {4, 1, 2}}, 1},
      {"15: a hard ball beats him", {.force = "L", .runnerSpeed = 8}, {.fast = {4, 2, 2}}, 2},
      {"15: L+ is not L", {.force = "L+", .runnerSpeed = 8}, {.fast = {4, 2, 2}}, 1},
      {"16: the pitcher with the bases loaded", {.bases = "123", .fielder = 1, .location = 4}, {.pitcher = 1}, 1},
      {"16: L+ is L", {.bases = "123", .fielder = 1, .location = 4, .force = "L+"}, {.pitcher = 1}, 2},
      {"17: first and third, the infield in", {.bases = "13", .fielder = 4, .location = 4, .alignment = "IN"}, {}, 1},
      {"18: loaded, late and one behind", {.bases = "123", .outs = 1, .inning = 8, .homeRuns = 1}, {}, 4},
      {"19: the squeeze", {.bases = "13", .squeeze = true}, {}, 4},
      {"20: the centre fielder", {.fielder = 8, .location = 8, .force = "L+", .fieldedBy = 8}, {}, 2},
      {"20: the left fielder, second empty", {.bases = "13", .fielder = 7, .location = 7, .force = "L+", .fieldedBy = 7}, {}, 2},
      {"20: the left fielder, a runner on second", {.bases = "12", .fielder = 7, .location = 7, .force = "L+", .fieldedBy = 7}, {}, 3},
      {"21: pushed to the right side", {.rightSide = true}, {}, 1},
      {"22: the fielders let the run score", {.runConceded = true, .doublePlayChance = 40}, {.anyTime = 1}, 2},
      {"22: not without a double-play chance", {.runConceded = true}, {.anyTime = 1}, 1},
  };
  // The row's label is printed on a failure, and the remaining rows still run.
  for (const Case& c : cases) EXPECT_EQ(Choose(c.play, c.draws), c.base) << c.rule;
}

TEST_F(ThrowBaseTest, LoadedLateAndCloseOverridesTheEarlierRules) {
  // Rule 12 chose first; rule 18 sends the throw home all the same.
  EXPECT_EQ(Choose({.bases = "123", .outs = 0, .inning = 9, .visitorRuns = 2, .homeRuns = 2}, {.anyTime = 1}), 4);
}

TEST_F(ThrowBaseTest, AChoiceOfSecondLetsTheRunnerOnThirdGo) {
  // The two innings mark the limit: with the score level at 0-0 and the visitors batting, the
  // runner goes in the eighth and holds in the ninth.
  Choose({.bases = "13", .inning = 8});
  EXPECT_EQ(Play().ThirdRunnerGoes, 1);
  Choose({.bases = "13", .inning = 9});
  EXPECT_EQ(Play().ThirdRunnerGoes, 0);
  // Back in the first inning, where the inning would not hold him, the HALFWAY infield does.
  Choose({.bases = "13", .alignment = "HALFWAY"});
  EXPECT_EQ(Play().ThirdRunnerGoes, 0);
}

TEST_F(ThrowBaseTest, ASacrificeToSecondBringsTheSecondBasemanToFirst) {
  // The bunt has to be a bad one: row 11 of the table sends a good sacrifice with the same runner
  // to first.
  EXPECT_EQ(Choose({.bases = "1", .sacrifice = true, .code = ResultCode::BadBunt}), 2);
  EXPECT_EQ(Play().ReceiverPosition, 4);
  EXPECT_TRUE(Shared().SecondBasemanCoversFirst);
}

}  // namespace
}  // namespace halvar::engine
