// The runners on a ball in the dirt: the league's automatic send or hold,
// the computer's and the manager's send and throw, the call at the base,
// the catcher's throwing error, and the wild pitch or passed ball counted.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "engine/core/play_values.h"
#include "engine/core/running_state.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "chance_fixture.h"
#include "support/laid_out_park.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::Draws;
using testing::R;
using testing::Runners;
using testing::Spread;
namespace fl = records::fielding_line;
namespace pl = records::pitching_line;
namespace pr = records::player;

Draws All(std::initializer_list<Draws> parts) {
  Draws all;
  for (const Draws& d : parts) all.values.insert(all.values.end(), d.values.begin(), d.values.end());
  return all;
}
// The league's rule (setting 0) sends and holds nobody.
Draws RuleLeavesIt() { return All({R(5, 1), R(4, 2), R(15, 1), R(15, 1)}); }
// The computer's send rule with no hold term biting: 99 is sent early in a tied game.
Draws ComputerSendRule() { return All({R(5, 1), R(4, 4), R(3, 3), R(10, 10), R(10, 10), R(4, 4), R(9, 9)}); }

using Park = testing::LaidOutPark;

class WildPitchRunnersTest : public testing::ChanceTest {
 protected:
  static std::pair<int, int> RunnerTarget(std::size_t slot, std::size_t line) {
    const auto& g = std::as_const(G());
    return {g.LineRunnerX[slot][line], g.LineRunnerY[slot][line]};
  }
  static std::pair<int, int> FielderTarget(std::size_t position, std::size_t line) {
    const auto& g = std::as_const(G());
    return {g.LineFielderX[position][line], g.LineFielderY[position][line]};
  }
  void Play(const BaseOut& s, ResultCode code = ResultCode::BallWildPitch) {
    BaseOut situation = s;
    situation.resultCode = code;
    Situation(situation);
    G().ContinuationCode =
        code == ResultCode::BallPassedBall ? ResultCode::ContinueBallPassedBall : ResultCode::ContinueBallWildPitch;
    G().OffenseDecider = league::ManagerKindOfLetter(offense);
    G().DefenseDecider = league::ManagerKindOfLetter(defense);
    Settings(1, tryForExtraBase);
    Settings(2, throwForRunners);
  }
  static void Settings(int team, int value) {
    auto& manager = league::League().teams.ManagerTable[static_cast<std::size_t>(team)];
    manager.Set(records::manager::OffenseSettings, 1, static_cast<std::uint8_t>(value));
    manager.Set(records::manager::OffenseSettings, 11, static_cast<std::uint8_t>(value == 0 ? 3 : value));
  }
  static int WildPitches(int set) { return P(2, 1).Pitching(set).Get(pl::WildPitches); }

  std::string offense = "C", defense = "C";
  int tryForExtraBase = 3, throwForRunners = 3;
};

TEST_F(WildPitchRunnersTest, AStrictLeagueRuleHoldsAPoorChanceWithoutAQuestion) {
  Play({.first = 7});
  league::League().rules.LeagueRules.Set(records::league_rules::OfferBaseAdvancementOption, std::uint8_t{5});
  Script({R(99, 40), R(5, 1), R(4, 2), R(15, 5), R(15, 5), Spread(1)});
  DecideWildPitchRunners();
  EXPECT_EQ(Lines(), std::vector<std::string>{"Gray P222"});
  EXPECT_TRUE(manager.questions.empty());
  EXPECT_EQ(Bases(), (Runners{7, 0, 0}));
  EXPECT_EQ(G().PlayLog[static_cast<std::size_t>(G().PlayLogCount)].Description, "Ball, no runner advancement");
  // A runner who holds leaves the wild pitch uncounted.
  EXPECT_EQ(WildPitches(3), 0);
  EXPECT_EQ(G().ResultCode, ResultCode::WildPitch);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(WildPitchRunnersTest, AManagerWhoNeverTriesForTheExtraBaseNeverSends) {
  tryForExtraBase = 0;
  Play({.first = 7});
  Script({R(99, 99), RuleLeavesIt(), ComputerSendRule(), Spread(1)});
  DecideWildPitchRunners();
  EXPECT_EQ(Lines(), std::vector<std::string>{"Gray P222"});
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(WildPitchRunnersTest, WithNoThrowTheRunnersTakeTheBaseAndTheBallIsCounted) {
  const Park park;
  struct Case {
    ResultCode code;
    const char* cell;
    int heldBefore;
  };
  const Case cases[] = {{ResultCode::BallWildPitch, "WP,12 ", 255}, {ResultCode::BallPassedBall, "PB,12 ", 255}};
  for (const Case& c : cases) {
    throwForRunners = 0;
    Play({.first = 7}, c.code);
    // The "Throw for runners" setting 0 never throws.
    league::League().teams.ManagerTable[2].Set(records::manager::OffenseSettings, 11, std::uint8_t{0});
    P(2, 1).Pitching(2).Set(pl::WildPitches, static_cast<std::uint8_t>(c.heldBefore));
    P(2, 2).Set(pr::PassedBalls[2], static_cast<std::uint8_t>(c.heldBefore));
    Script({R(99, 99), RuleLeavesIt(), ComputerSendRule(), Spread(1), R(5, 1), R(10, 1), Spread(1), Spread(1)});
    DecideWildPitchRunners();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Gray P228", "Katz P160", "Gray P398"}));
    EXPECT_EQ(RunnerTarget(1, 3), Park::Spot(2)) << "his line sends him on";
    EXPECT_EQ(Bases(), (Runners{0, 7, 0}));
    EXPECT_EQ(Cell(), c.cell);
    const bool passed = c.code == ResultCode::BallPassedBall;
    // Held at 250 before the raise: the count never passes 251.
    EXPECT_EQ(WildPitches(2), passed ? 255 : 251);
    EXPECT_EQ(WildPitches(3), passed ? 0 : 1);
    EXPECT_EQ(P(2, 2).Get(pr::PassedBalls[2]), passed ? 251 : 255);
    EXPECT_EQ(Finder().PassedBallsByInning[2][1], passed ? 1 : 0);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(WildPitchRunnersTest, ARunnerThrownOutAtThirdIsTheOutAndTheRunnerFromFirstTakesSecond) {
  const Park park;
  offense = "H";
  Play({.first = 7, .second = 2});
  ShowChances();
  manager.answer = true;
  Script({R(99, 20), RuleLeavesIt(), Spread(1), R(5, 1),   // sent, and the computer throws
          R(10, 1), R(100, 50), R(20, 1), R(25, 1), R(100, 1),  // out, by a mile
          R(2, 2), R(2, 2), R(2, 1), Spread(1), R(2, 2)});
  DecideWildPitchRunners();
  EXPECT_EQ(manager.questions, std::vector<std::string>{"Send Baker to third? Safe chance 20%."});
  EXPECT_EQ(manager.sides, std::vector<int>{1});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Baker P229", "Katz to 3rd", "P115", "out"}));
  EXPECT_EQ(PlayLineCue(2), 103);
  // Out by a mile: his slide ends 50 + 200 + 1 + 400 past third; the third baseman waits on the bag.
  EXPECT_EQ(RunnerTarget(2, 2), std::pair(Park::Spot(3).first + 651, Park::Spot(3).second));
  EXPECT_EQ(FielderTarget(5, 2), Park::Spot(3));
  EXPECT_EQ(Running().Play.RunnerTargetBase, (std::array<std::int32_t, 4>{0, 2, 3, 4}));
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(Bases(), (Runners{0, 7, 0}));
  EXPECT_EQ(Cell(), "CS3(25),12 ");
  EXPECT_EQ(FieldingCount(5, fl::Putouts), 1);
  EXPECT_EQ(FieldingCount(2, fl::Assists), 1);
  EXPECT_EQ(gameEndChecks, 1);
  EXPECT_EQ(WildPitches(3), 0);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

// A relay man recorded for the play has an assist on the out as well; the
// fielders' double plays are left as they were.
TEST_F(WildPitchRunnersTest, ARelayManRecordedForThePlayHasAnAssistOnTheOut) {
  const Park park;
  offense = "H";
  Play({.first = 7, .second = 2});
  SharedPlay().RelayFielder = 6;
  manager.answer = true;
  Script({R(99, 20), RuleLeavesIt(), Spread(1), R(5, 1),
          R(10, 1), R(100, 50), R(20, 1), R(25, 1), R(100, 1),
          R(2, 2), R(2, 2), R(2, 1), Spread(1), R(2, 2)});
  DecideWildPitchRunners();
  ASSERT_EQ(Outs(), 1);
  EXPECT_EQ(FieldingCount(5, fl::Putouts), 1);
  EXPECT_EQ(FieldingCount(2, fl::Assists), 1);
  EXPECT_EQ(FieldingCount(6, fl::Assists), 1);
  for (int position : {2, 5, 6}) EXPECT_EQ(FieldingCount(position, fl::DoublePlays), 0) << position;
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(WildPitchRunnersTest, TheCatchersThrowingErrorScoresTheLeadRunnerUnearned) {
  const Park park;
  offense = "H";
  Play({.first = 7, .second = 2});
  manager.answer = true;
  Script({R(99, 84), RuleLeavesIt(), Spread(1), R(5, 5),       // sent, and thrown on
          R(10, 3), R(100, 10), R(20, 1), R(25, 1),             // safe, easily
          R(2, 2), R(2, 2), R(2, 2), R(2, 1),                   // no colour
          R(4, 1), R(10, 1), R(30, 2)});                        // the throw gets away
  DecideWildPitchRunners();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Baker P229", "Katz fires to 3rd", "safe",
                                               "and the throw goes into left field!", "Baker scores!",
                                               "Gray to third"}));
  EXPECT_EQ(PlayLineCue(4), 107);
  // Safe easily: 50 past third. On the last line the runner from first goes to third, the one from second home.
  EXPECT_EQ(RunnerTarget(2, 2), std::pair(Park::Spot(3).first + 50, Park::Spot(3).second));
  EXPECT_EQ(PlayLineCue(6), 13);
  EXPECT_EQ(RunnerTarget(1, 6), Park::Spot(3));
  EXPECT_EQ(RunnerTarget(2, 6), Park::Spot(4));
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(EarnedRuns(2, 1), 0);
  EXPECT_EQ(Bases(), (Runners{0, 0, 7}));
  EXPECT_EQ(Cell(), "WP,13,2h,E2 ");
  EXPECT_EQ(FieldingCount(2, fl::Errors), 1);
  EXPECT_EQ(G().ErrorFielderPositions, "2");
  EXPECT_EQ(WildPitches(3), 1);
  EXPECT_EQ(G().PlayDescription, "Wild pitch, Baker scored");
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(WildPitchRunnersTest, TheFieldingManagerIsAskedToThrowWithTheOutChance) {
  defense = "H";
  Play({.first = 7});
  ShowChances();
  manager.answer = false;
  Script({R(99, 99), RuleLeavesIt(), ComputerSendRule(), Spread(1), R(10, 9), Spread(1), Spread(1)});
  DecideWildPitchRunners();
  EXPECT_EQ(manager.questions, std::vector<std::string>{"Throw to second? Out chance 1%."});
  EXPECT_EQ(manager.sides, std::vector<int>{2});
  EXPECT_EQ(Line(2), "P381 Katz");
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

}  // namespace
}  // namespace halvar::engine
