// The outfield chance: the out chance and the dive, the result drawn, the
// narration of the ball falling in, the hit with its runners and credits,
// and the catch with the tag-up or the runner doubled off.
#include <gtest/gtest.h>

#include <utility>

#include "engine/finder/ball_in_play.h"
#include "engine/results/common/credits.h"
#include "engine/running/chance_state.h"
#include "league/files/position_ratings.h"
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

// Several draws as one script entry.
Draws All(std::initializer_list<Draws> parts) {
  // Appends the groups in the order given, so a named group can be placed anywhere in a script
  // without changing what the engine draws first.
  Draws all;
  for (const Draws& d : parts) all.values.insert(all.values.end(), d.values.begin(), d.values.end());
  return all;
}

// The out chance of an average fielder (range 6): 50, moved by up - down.
Draws Chance(int up = 5, int down = 5, int pick = 7) {
  // The draw out of 10 decides how far the chance can move: pick 1 allows 29 either way, 2 to 6
  // allow 19 and higher picks 9. An up of 30 is therefore only possible with pick 1. The two
  // closing draws out of 6 are equal and cancel.
  const int k = pick == 1 ? 30 : pick <= 6 ? 20 : 10;
  return All({Rnd(0.5), R(10, pick), R(k, up), R(k, down), R(6, 3), R(6, 3)});
}
// The computer's dive rule, early in the game.
Draws Dives() { return All({R(20, 5), R(2, 1), R(10, 1)}); }
// The computer dives when the chance is above 40 plus the draw out of 20. With a chance of 50, a
// draw of 15 asks for more than 55 and the ball falls, while the 5 in Dives() asks for more than
// 45. The other two draws belong to the late lead but are taken early in the game too.
Draws LetsItFall() { return All({R(20, 15), R(2, 1), R(10, 1)}); }
// The diving line "Quinn dives".
Draws DivingLine() { return All({R(5, 2), R(10, 1), R(3, 2), R(2, 2)}); }

// DecideOutfieldChance plays the whole ball: the chance, the dive decision, then either a hit or a
// roll for the catch. Scripts follow that order, with Chance() first, Dives() or LetsItFall() when
// the computer fields, and after a dive DivingLine() and the roll. The call counters show when
// runners are handed on to a later step instead of being settled here.
class OutfieldChanceTest : public testing::ChanceTest {};

TEST_F(OutfieldChanceTest, TheComputerDivesByTheChanceAndHoldsBackLateWithALead) {
  struct Case {
    const char* name;
    int inning, fieldingLead, up, down, pick, r20, r2, r10;
    int chance;
    bool dives;
  };
  // The chance is 50 + up - down: 1 and 10 give 41, 10 and 5 give 55, 30 and 5 give 75. The
  // comparison is strict, as 41 does not beat 40 + 1. With a late lead of three, 55 would beat 41
  // and is still held back, while 75 is high enough to go.
  const Case cases[] = {
      {"an even chance beats a low draw", 1, 0, 5, 5, 7, 5, 1, 1, 50, true},
      {"an even chance loses to a high draw", 1, 0, 5, 5, 7, 15, 1, 1, 50, false},
      {"41 never beats 40 + 1", 1, 0, 1, 10, 7, 1, 1, 1, 41, false},
      {"late with a lead of three, 55 holds back", 7, 3, 10, 5, 7, 1, 2, 10, 55, false},
      {"late with a lead of three, 75 still dives", 7, 3, 30, 5, 1, 1, 2, 10, 75, true},
      {"late but a one-run lead is not enough over the draw", 7, 1, 10, 5, 7, 1, 1, 10, 55, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The visitors bat, so the home runs are the lead of the side in the field.
    Situation({.inning = c.inning, .homeRuns = c.fieldingLead});
    Ball(8, 78);
    Script({Chance(c.up, c.down, c.pick), R(20, c.r20), R(2, c.r2), R(10, c.r10)});
    DecideOutfieldChance();
    EXPECT_EQ(BaseCoach().BaseCoachChance[0], c.chance);
    EXPECT_EQ(ChanceDecisions().FielderDived, c.dives ? 1 : 0);
    EXPECT_TRUE(manager.questions.empty());
  }
}

TEST_F(OutfieldChanceTest, TheChanceIsHeldBeforeItsLastJitter) {
  Situation({});
  Ball(7, 7);
  Range(7, 9);
  // 50 + 3 x 4.95, then +29 and held at 90, then +5 - 1.
  Script({Rnd(0.99), R(10, 1), R(30, 30), R(30, 1), R(6, 6), R(6, 2)});
  DecideOutfieldChance();
  // 50 + 14.85 + 29 is 93.85, which is cut to 90 before the last two draws add 4. The limit is not
  // applied a second time, so code that reads this value must not take 90 as its top.
  EXPECT_EQ(BaseCoach().BaseCoachChance[0], 94);
}

TEST_F(OutfieldChanceTest, AFieldingManagerIsAskedToDiveWithTheChanceWhenTheLeagueShowsIt) {
  struct Case {
    bool showChance, computerCoach;
    int location;
    std::vector<std::string> questions, lastPlays;
  };
  // In the third case the manager is human, but the computer coach is on: the dive is decided
  // without him, and he gets neither the question nor the account of the play so far.
  const Case cases[] = {
      {true, false, 7, {"Penn dive? Out chance 50%."}, {"Dunn lined to left"}},
      {false, false, 70, {"Penn dive?"}, {"Dunn lined down the left field line"}},
      {true, true, 7, {}, {}},
  };
  for (const Case& c : cases) {
    Situation({});
    manager.questions.clear();
    manager.lastPlays.clear();
    manager.sides.clear();
    Ball(7, c.location, "H");
    if (c.showChance) ShowChances();
    // Written on each pass, with 0 as well as 1, so the value of one case cannot carry over into
    // the next.
    league::League().setup.GameSetup.Set(records::game_setup::ComputerBaseCoach,
                                         static_cast<std::uint8_t>(c.computerCoach ? 1 : 0));
    Script({Chance()});
    DecideOutfieldChance();
    EXPECT_EQ(manager.questions, c.questions);
    EXPECT_EQ(manager.lastPlays, c.lastPlays);
    if (!c.questions.empty()) {
      EXPECT_EQ(manager.sides, std::vector<int>{2});
    }
  }
}

TEST_F(OutfieldChanceTest, ALinerStraightAtHimThatHeLetsFallIsAlwaysASingle) {
  Situation({});
  Ball(8, 8);
  // Location 8 is the center fielder's own spot. None of the draws that size a hit in the gap
  // follow here, so the result cannot grow beyond a single. The last two draws only choose the
  // words.
  Script({Chance(), LetsItFall(), R(10, 1), Spread(1)});
  DecideOutfieldChance();
  EXPECT_EQ(G().ResultCode, ResultCode::Single);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"he'll let it drop", "P69"}));
  EXPECT_EQ(Bases(), (Runners{4, 0, 0}));
  EXPECT_EQ(Cell(), "S ");
  EXPECT_EQ(BatterLine(bl::Hits), 1);
  EXPECT_EQ(PitcherLine(bl::Hits), 1);
  EXPECT_EQ(HitsOfSide(1), 1);
  EXPECT_EQ(G().SingleHitKind, SingleHitKind::Liner);
  EXPECT_EQ(G().PlayDescription, "Dunn lined a single to center");
  // With the bases empty there is no advance left to decide; the later test with men on first and
  // second expects one call.
  EXPECT_EQ(singleRunnerCalls, 0);
  EXPECT_EQ(G().ContinuationCode, ResultCode::None);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(OutfieldChanceTest, ADoubleIsDescribedWithItsDirectionUnlessItIsDownALine) {
  struct Case {
    int fielder, location;
    const char* description;
  };
  // 70 and 90 are balls along the foul lines, and their description stops after "a double". 78 and
  // 89 fall between two outfielders and name the gap.
  const Case cases[] = {{7, 70, "Dunn lined a double"}, {7, 78, "Dunn lined a double to left center"},
                        {9, 90, "Dunn lined a double"}, {9, 89, "Dunn lined a double to right center"}};
  for (const Case& c : cases) {
    Situation({.first = 7});
    Ball(c.fielder, c.location);
    // Five draws settle the size of the hit, and all five are taken whatever comes out. R(50, 1)
    // makes a double here. In the triple test that draw misses and R(100, 1) hits; in the home run
    // test both miss and R(1000, 1) hits.
    Script({Chance(), LetsItFall(), R(50, 1), R(100, 2), R(4, 1), R(1000, 2), R(4, 1),  // a double
            R(10, 1), R(10, 5), Spread(1), R(10, 1), Spread(1),                        // falls in the gap
            Spread(1)});                                                              // the batter on second
    DecideOutfieldChance();
    EXPECT_EQ(G().PlayDescription, c.description);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"he'll let it fall", "it's in the gap", "P59", "Dunn P231"}));
    // Batter and runner both move two bases, so the man from first is on third, which the cell
    // records as 13.
    EXPECT_EQ(Bases(), (Runners{0, 4, 7}));
    EXPECT_EQ(Cell(), "D,13 ");
    EXPECT_EQ(BatterLine(bl::Doubles), 1);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(OutfieldChanceTest, AWalkOffSingleScoresTheRunAndEndsThere) {
  Situation({.first = 7, .third = 3, .inning = 9, .battingSide = 2, .visitorRuns = 2, .homeRuns = 2});
  Ball(8, 8);
  // The two Spread draws word the ball falling in and the winning run. There is none for the
  // batter, who is not put on base once the game is over.
  Script({Chance(), LetsItFall(), R(10, 1), Spread(1), Spread(1)});
  DecideOutfieldChance();
  EXPECT_TRUE(G().GameOver);
  EXPECT_EQ(Runs(2), 3);
  EXPECT_EQ(Bases(), (Runners{7, 0, 0}));
  EXPECT_EQ(Cell(), "S,3H ");
  EXPECT_EQ(Line(3), "Lamb P400");
  // The run from third has already ended the game, so the runner left on first is not handed on.
  EXPECT_EQ(singleRunnerCalls, 0);
}

TEST_F(OutfieldChanceTest, ASingleWithARunnerInScoringPositionHandsTheRunnersOn) {
  Situation({.first = 7, .second = 2});
  Ball(8, 8);
  Script({Chance(), LetsItFall(), R(10, 1), Spread(1)});
  DecideOutfieldChance();
  // The single moves each man one base, and the cell lists the lead runner first, 23 before 12.
  // Whether they try for more is left to the runner step counted below.
  EXPECT_EQ(Bases(), (Runners{4, 7, 2}));
  EXPECT_EQ(Cell(), "S,23,12 ");
  EXPECT_EQ(Line(3), "Gray to second");
  EXPECT_EQ(PlayLineCue(3), 13);
  EXPECT_EQ(singleRunnerCalls, 1);
}

TEST_F(OutfieldChanceTest, ABasesLoadedTripleTellsTheRunnersFirstAndScoresThemAll) {
  using Park = testing::LaidOutPark;
  // The park has to outlive the play and the picture checks, which read the base positions from
  // it.
  const Park park;
  Situation({.first = 7, .second = 2, .third = 3});
  Ball(8, 89);
  P(1, 4).Set(records::player::BaseRunningRating, std::uint8_t{9});
  Script({Chance(), LetsItFall(), R(50, 2), R(100, 1), R(4, 1), R(1000, 2), R(4, 1),  // a triple
          R(10, 1), R(10, 1), Spread(1), R(10, 1), Spread(1), Spread(1),             // falls in
          Spread(1), Spread(1), Spread(1), Spread(1), Spread(1)});                  // runners and batter
  DecideOutfieldChance();
  EXPECT_EQ(G().ResultCode, ResultCode::Triple);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[4], "Cole P400");
  EXPECT_EQ(lines[5], "Baker P400");
  EXPECT_EQ(lines[6], "Gray P400");
  EXPECT_EQ(lines[7], "Dunn P219");
  EXPECT_EQ(lines[8], "Dunn P272");
  EXPECT_EQ(PlayLineCue(9), 103);
  // The pictures: as the ball falls in the batter runs for first and every
  // runner one base on; on the triple's lines the batter takes second and
  // third, the runner from first third and then home with the others.
  const auto& g = std::as_const(G());
  const auto batter = [&](std::size_t line) { return std::pair{g.LineBallX[line], g.LineBallY[line]}; };
  // The slot is the base a runner started from and stays the same while he moves, so runner(1, 9)
  // is the man from first, by then at home.
  const auto runner = [&](std::size_t slot, std::size_t line) {
    return std::pair{g.LineRunnerX[slot][line], g.LineRunnerY[slot][line]};
  };
  EXPECT_EQ(PlayLineCue(1), 13);
  EXPECT_EQ(batter(1), Park::Spot(1));
  EXPECT_EQ(runner(3, 1), Park::Spot(4));
  EXPECT_EQ(runner(2, 1), Park::Spot(3));
  EXPECT_EQ(runner(1, 1), Park::Spot(2));
  EXPECT_EQ(batter(8), Park::Spot(2));
  EXPECT_EQ(runner(1, 8), Park::Spot(3));
  EXPECT_EQ(runner(2, 8), Park::Spot(4));
  EXPECT_EQ(runner(3, 8), Park::Spot(4));
  EXPECT_EQ(batter(9), Park::Spot(3));
  EXPECT_EQ(runner(1, 9), Park::Spot(4));
  EXPECT_EQ(runner(3, 9), Park::Spot(4));
  EXPECT_EQ(std::as_const(g.LineQuickRun)[9], 1);
  EXPECT_EQ(Cell(), "T,3H,2H,1H ");
  EXPECT_EQ(Runs(1), 3);
  EXPECT_EQ(Bases(), (Runners{0, 0, 4}));
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(OutfieldChanceTest, ABasesLoadedInsideTheParkHomeRunIsAGrandSlamWithOneHit) {
  Situation({.first = 7, .second = 2, .third = 3});
  Ball(8, 78);
  // The home run note quotes this text, so it is filled in by hand before the play.
  G().InningOrdinal = "1st";
  P(1, 4).Set(records::player::BaseRunningRating, std::uint8_t{9});
  Script({Chance(), LetsItFall(), R(50, 2), R(100, 2), R(4, 1), R(1000, 1), R(4, 1),  // a home run
          R(10, 1), R(10, 1), Spread(1), R(10, 1), Spread(1), Spread(1),             // falls in
          Spread(1), Spread(1)});                                                   // around the bases
  DecideOutfieldChance();
  EXPECT_EQ(G().ResultCode, ResultCode::HomeRun);
  // Three runners and the batter score, but the side and the batter get a single hit: a hit that
  // goes all the way around must not be counted again as a home run.
  EXPECT_EQ(Runs(1), 4);
  EXPECT_EQ(HitsOfSide(1), 1);
  EXPECT_EQ(BatterLine(bl::Hits), 1);
  EXPECT_EQ(BatterLine(bl::HomeRuns), 1);
  EXPECT_EQ(G().PlayDescription, "Dunn hit a grand slam inside the park homer to left center");
  EXPECT_EQ(G().HomeRunCount[1], 1);
  EXPECT_EQ(G().HomeRunNotes[1][1], "Dunn(1) off Pitts(1) in the 1st with bases full, inside park");
  EXPECT_EQ(Bases(), (Runners{0, 0, 0}));
  // Unlike the triple, which lists 3H, 2H and 1H, a home run leaves no marks for the runners.
  EXPECT_EQ(Cell(), "HR ");
  EXPECT_EQ(Line(Lines().size()), "inside the park home run!");
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(OutfieldChanceTest, APlayoffHitIsCreditedToThePlayoffRecordAlone) {
  // The runner on second makes this a hit with a man in scoring position, so the zeros for
  // RispHits and the situation tally below say something: a playoff game keeps them from moving.
  Situation({.second = 2, .playoff = true});
  Ball(8, 8);
  Script({Chance(), LetsItFall(), R(10, 1), Spread(1)});
  DecideOutfieldChance();
  EXPECT_EQ(PO(1, 4).Batting(1).Get(bl::Hits), 1);
  EXPECT_EQ(BatterLine(bl::Hits, 2), 0);
  EXPECT_EQ(BatterLine(bl::Hits, 3), 0);
  EXPECT_EQ(P(1, 4).Get(records::player::RispHits), 0);
  EXPECT_EQ(GameSituationTally(GameSituation::ScoringPosition, BattingEvent::Hit, 1, 4), 0);
}

TEST_F(OutfieldChanceTest, TheDivingCatchIsAGreatPlayAndAWebGemWhenHisRangeBeatsTheDraw) {
  struct Case {
    int r7, range, r10, banner;
  };
  // Banner 108 needs a 1 out of 7 and a range above the draw out of 10. Range 6 beats 5, range 4
  // does not, and in the first case range 9 is no help because the draw out of 7 is a 2. Both
  // draws are taken in all three cases.
  const Case cases[] = {{2, 9, 1, 8}, {1, 6, 5, 108}, {1, 4, 5, 8}};
  for (const Case& c : cases) {
    Situation({});
    Ball(8, 8);
    league::PositionRatings().PositionRangeRatings[8][2][8] = c.range;
    // 10 is well under the out chance, so the dive ends in a catch.
    Script({Chance(), Dives(), DivingLine(), R(100, 10),  // caught
            R(10, 1), R(7, c.r7), R(10, c.r10), R(5, 2)});
    DecideOutfieldChance();
    EXPECT_EQ(G().ResultCode, ResultCode::LineOut);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Quinn dives", "and he makes the catch!"}));
    EXPECT_EQ(G().LineFieldingBanner[2], c.banner);
    EXPECT_EQ(G().LineHitSound[2], 3);
    EXPECT_EQ(Outs(), 1);
    EXPECT_EQ(Cell(), "L8 ");
    EXPECT_EQ(FieldingCount(8, fl::Putouts), 1);
    // A great play is credited for any of these diving catches, with the special banner or without
    // it.
    EXPECT_EQ(FieldingCount(8, fl::GreatPlays), 1);
    EXPECT_EQ(FieldingCount(8, fl::GreatPlays, 2), 1);
    EXPECT_EQ(PitcherOuts(), 1);
    EXPECT_EQ(G().PlayDescription, "Dunn lined to center");
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(OutfieldChanceTest, WithTheBasesEmptyOneCatchInFiveRobsTheBatter) {
  struct Case {
    int location, r100;
    std::vector<int> more;
    const char* line;
  };
  // A 1 out of 100 brings the line about kicking the dirt, a 2 the robbed hit. For a ball in the
  // gap one more draw out of two chooses between extra bases and a base hit; straight at the
  // fielder there is no such draw.
  const Case cases[] = {{8, 2, {}, "he robbed Dunn of a base hit"},
                        {78, 2, {1}, "he robbed Dunn of extra bases"},
                        {78, 2, {2}, "he robbed Dunn of a base hit"},
                        {8, 1, {}, "Dunn is kicking the dirt on that one"}};
  for (const Case& c : cases) {
    Situation({});
    Ball(8, c.location);
    std::vector<double> more;
    // Turns a wanted result v out of 2 into a raw value in the middle of its half: 1 becomes 0.25
    // and 2 becomes 0.75.
    for (int v : c.more) more.push_back((v - 0.5) / 2);
    // The 1 out of 5 is what adds the third line. The other catch tests draw a 2 there and go on
    // without it.
    Script({Chance(), Dives(), DivingLine(), R(100, 10), R(10, 1), R(7, 2), R(10, 1), R(5, 1), R(100, c.r100),
            Draws{more}});
    DecideOutfieldChance();
    EXPECT_EQ(Line(3), c.line);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(OutfieldChanceTest, TheRunnerOnThirdTagsUpUnlessAHitAndRunHasHimGoing) {
  Situation({.third = 3});
  Ball(8, 8);
  // The last draw comes after the catch is told and is taken because a runner is on with fewer
  // than two out. The hit-and-run side of the rule is covered by the doubled-off test.
  Script({Chance(), Dives(), DivingLine(), R(100, 10), R(10, 1), R(7, 2), R(10, 1), R(5, 2), R(10, 9)});
  DecideOutfieldChance();
  EXPECT_EQ(flyOutRunnerCalls, 1);
  EXPECT_EQ(ball_in_play::FlyDepth(), "S");
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(OutfieldChanceTest, TheThirdOutOnTheCatchLeavesTheRunnersAlone) {
  Situation({.first = 7, .third = 3, .outs = 2});
  Ball(8, 8);
  // The script ends with the catch lines, one draw earlier than in the tag-up test: with the third
  // out no runner is looked at, and the bases stay as they were.
  Script({Chance(), Dives(), DivingLine(), R(100, 10), R(10, 1), R(7, 2), R(10, 1), R(5, 2)});
  DecideOutfieldChance();
  EXPECT_EQ(Outs(), 3);
  EXPECT_EQ(flyOutRunnerCalls, 0);
  EXPECT_EQ(Bases(), (Runners{7, 0, 3}));
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(OutfieldChanceTest, ARunnerDoubledOffIsADoublePlayWithTheThrowInTheNotation) {
  struct Case {
    const char* name;
    BaseOut situation;
    int location;
    bool hitAndRun;
    std::vector<Draws> runnerDraws;
    const char* cell;
    int receiver;
  };
  // The runner draws are kept apart from the common script because the two plays differ in length,
  // eight draws against nine. In the second case a man stands on third with the hit-and-run on,
  // and he is doubled off instead of tagging up.
  const Case cases[] = {
      {"to center, the shortstop covers for a left-handed batter",
       {.second = 2, .batterHand = 1},
       8,
       false,
       {R(10, 1), R(2, 1), R(10, 1), R(2, 1), R(2, 2), R(10, 1), R(2, 2), R(5, 1)},
       "L86/dp ",
       6},
      {"to left with a hit-and-run, the throw to third",
       {.first = 7, .third = 3},
       7,
       true,
       {R(10, 8), R(2, 1), R(2, 2), R(10, 1), R(2, 2), R(2, 1), R(10, 1), R(2, 2), R(5, 1)},
       "L75/dp ",
       5},
  };
  const testing::LaidOutPark park;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Situation(c.situation);
    Ball(c.location, c.location);
    G().HitAndRunOn = c.hitAndRun ? engine::CallState::On : engine::CallState::Off;
    std::vector<double> runner;
    for (const Draws& d : c.runnerDraws) runner.insert(runner.end(), d.values.begin(), d.values.end());
    // The play runs from the chance through the dive, the catch and its line draws to the runner,
    // so the case's own draws have to come last.
    Script({Chance(), Dives(), All({R(5, 2), R(10, 1), R(3, 2), R(2, 2)}), R(100, 10), R(10, 1), R(7, 2), R(10, 1),
            R(5, 2), Draws{runner}});
    DecideOutfieldChance();
    // The cell reads as the path of the ball: the outfielder who caught the liner, then the man
    // who took the throw.
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(Outs(), 2);
    EXPECT_EQ(G().DoublePlaysTurned[2], 1);
    // The receiver gets the putout on the runner and the outfielder the assist, while both share
    // the double play. The pitcher is credited with two outs.
    EXPECT_EQ(FieldingCount(c.receiver, fl::Putouts), 1);
    EXPECT_EQ(FieldingCount(c.receiver, fl::DoublePlays), 1);
    EXPECT_EQ(FieldingCount(c.location, fl::Assists), 1);
    EXPECT_EQ(FieldingCount(c.location, fl::DoublePlays), 1);
    EXPECT_EQ(PitcherOuts(), 2);
    EXPECT_EQ(ChanceDecisions().DoublePlayLineCount, 1);
    EXPECT_EQ(flyOutRunnerCalls, 0);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
    // The man covering waits beside the bag on the throw's line.
    const int base = ChanceDecisions().DoubledOffBase;
    // Lines count from 1, so 0 can stand for not found. The cue 100 + base marks the throw to that
    // base, and if several lines carried it the last would be used.
    int throwLine = 0;
    for (int line = 1; line <= G().PlayLineCount; ++line)
      if (PlayLineCue(line) == 100 + base) throwLine = line;
    // Stops the test here, since going on with 0 would compare the position of a line that does
    // not exist.
    ASSERT_GT(throwLine, 0);
    const auto [x, y] = testing::LaidOutPark::Spot(base);
    const auto& g = std::as_const(G());
    const auto at = static_cast<std::size_t>(c.receiver), line = static_cast<std::size_t>(throwLine);
    // The covering fielder is drawn 100 to the left of the bag and level with it, so a change to
    // the base positions moves him along.
    EXPECT_EQ(std::pair(g.LineFielderX[at][line], g.LineFielderY[at][line]), std::pair(x - 100, y));
  }
}

TEST_F(OutfieldChanceTest, TheRunnerWhoGetsBackIsSafeAndAQuietDefenceThrowsNowhere) {
  Situation({.second = 2});
  Ball(8, 8);
  // The runner draws start like those of the case to center that ends in a double play. The fourth
  // one differs, a 2 out of 2 where that case has a 1, and the runner gets back.
  Script({Chance(), Dives(), DivingLine(), R(100, 10), R(10, 1), R(7, 2), R(10, 1), R(5, 2),
          R(10, 1), R(2, 1), R(10, 1), R(2, 2), R(2, 2), R(10, 1)});
  DecideOutfieldChance();
  EXPECT_EQ(Bases(), (Runners{0, 2, 0}));
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(Line(Lines().size()), "Baker dove back in");
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());

  // The second play begins from a fresh situation and script, so its lines and draws are counted
  // from zero.
  Situation({.second = 2});
  Ball(8, 8);
  // Here the second runner draw is already a 2, which ends it: no throw is made and only the two
  // lines of the catch are written.
  Script({Chance(), Dives(), DivingLine(), R(100, 10), R(10, 1), R(7, 2), R(10, 1), R(5, 2), R(10, 1), R(2, 2)});
  DecideOutfieldChance();
  EXPECT_EQ(Lines().size(), 2u);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(OutfieldChanceTest, NobodyWatchingEveryLineIsWrittenButNoneIsShown) {
  struct Case {
    bool watched;
    int quickPlay;
    std::vector<int> shown;
  };
  const Case cases[] = {{true, 0, {1, 2}}, {true, 1, {}}, {false, 0, {}}};
  for (const Case& c : cases) {
    Situation({.watched = c.watched});
    // Set after Situation, so the setup of the game cannot undo it.
    G().QuickPlayOn = c.quickPlay;
    manager.shown.clear();
    Ball(8, 8);
    Script({Chance(), LetsItFall(), R(10, 1), Spread(1)});
    DecideOutfieldChance();
    EXPECT_EQ(Lines().size(), 2u);
    // manager.shown holds the numbers of the lines put on view. Quick play and an unwatched game
    // both leave it empty, yet the two lines are still written, so code that reads the play lines
    // works the same with nobody watching.
    EXPECT_EQ(manager.shown, c.shown);
  }
}

}  // namespace
}  // namespace halvar::engine
