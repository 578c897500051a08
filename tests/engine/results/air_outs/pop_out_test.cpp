// The pop out: the infield fly with and without a called line, the third out,
// the deflection off one glove into another, the catch near the stands with
// every runner awarded a base, and a drop and recovery that leaves the runner
// on third to the tag-up decision, settled at once when nobody watches.
#include <gtest/gtest.h>

#include "engine/phrasing/play_lines.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/air_outs/air_out_fixture.h"

namespace halvar::testing {
namespace {

using engine::ResultCode;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;

// Each test hands ResolvePopOut a ball and a full script of draws. The first draw, of 1500,
// chooses the route: 1 leads to the deflection play, 2 to the ordinary pop-up.
class PopOutTest : public AirOutTest {};

// The catch of one fielder under it, and no drop: the pickers' draws.
std::vector<Draws> OneFielderCatch() {
  // The ninth entry keeps the ball in the glove: the drop test repeats these ten with a 1 there in
  // place of the 2. If the number or order of these draws changes in the play, both this list and
  // the copy spelled out in the drop test have to follow.
  return {R(4, 2), R(5, 2), Spread(1), R(10, 5), R(3, 2), R(1000, 2), R(10, 1), R(20, 2), R(1000, 2), R(100, 2)};
}
// Takes the first list by value, so it can be extended and returned without touching the list the
// caller passed in.
std::vector<Draws> Join(std::vector<Draws> a, const std::vector<Draws>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(PopOutTest, TheInfieldFlyIsCalledWithTwoOnAndFewerThanTwoOut) {
  struct Case {
    int outs;
    bool called;
  };
  // First and second are occupied in both rows. With one out the fly is called; with two out it is
  // not, since the catch is the third out anyway.
  for (const Case& c : {Case{1, true}, Case{2, false}}) {
    Situation({.first = 1, .second = 2, .outs = c.outs, .resultCode = ResultCode::PopOut});
    Ball(6, 6);
    std::vector<Draws> draws{R(1500, 2), Spread(1), R(5, 2), R(20, 1), R(10, 5), R(10, 5), R(2, 2)};
    // The called line takes a draw of its own at exactly this point. Queued any later, it would
    // answer a different question and shift the catch draws behind it.
    if (c.called) draws.push_back(Spread(1));
    draws = Join(Join(draws, {R(2, 2), R(3, 2)}), OneFielderCatch());
    draws.push_back(R(3, 2));
    ScriptDraws(draws);
    engine::ResolvePopOut();
    std::vector<std::string> lines{"Dunn pops it up to short", "Orr P35", "and Orr makes the catch"};
    // It goes in as the second line, which is why the umpire's sound is looked up under 2.
    if (c.called) lines.insert(lines.begin() + 1, "P382");
    EXPECT_EQ(Lines(), lines) << c.outs;
    EXPECT_EQ(Play().InfieldFlyCalled, c.called ? 1 : 0) << c.outs;
    if (c.called) {
      EXPECT_EQ(G().LineUmpireSound[2], 80);
    }
    EXPECT_EQ(Outs(), c.outs + 1);
    EXPECT_EQ(Cell(), "P6 ");
    EXPECT_EQ(G().PlayDescription, "Dunn popped to short");
    EXPECT_EQ(Fielding(6, fl::Putouts), 1);
    EXPECT_EQ(PitcherOuts(), 1);
    // The home side in the field making its third out: no cheer on the first line.
    EXPECT_EQ(G().LineCrowdSound[1], c.outs == 2 ? 1 : 60);
    EXPECT_EQ(G().ContinuationCode, ResultCode::None);
    EXPECT_EQ(DrawsTaken(), Queued()) << c.outs;
  }
}

TEST_F(PopOutTest, TheCatchersPopUpSetsTheInfieldFlyWithoutALine) {
  Situation({.first = 1, .second = 2, .resultCode = ResultCode::PopOut});
  Ball(2, 2);
  // Where the called fly has an extra entry between the two draws of 2 that come before the last
  // draw of 3, this script has none: the mark is set but no line is told.
  ScriptDraws(Join({R(1500, 2), R(2, 2), R(7, 7), R(10, 10), R(10, 8), R(5, 2), R(20, 1), R(10, 5), R(10, 5), R(2, 2),
                    R(2, 2), R(3, 2)},
                   Join(OneFielderCatch(), {R(3, 2)})));
  engine::ResolvePopOut();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Dunn pops it up to the catcher", "Katz P35", "and Katz makes the catch"}));
  EXPECT_EQ(Play().InfieldFlyCalled, 1);
  EXPECT_EQ(Play().PopInFoulGround, 0);
  EXPECT_EQ(DrawsTaken(), Queued());
}

TEST_F(PopOutTest, ADeflectionGivesThePutoutToTheCatcherAndAnAssistToTheFirstGlove) {
  Situation({.resultCode = ResultCode::PopOut});
  Ball(6, 6);
  // The ball set for the shortstop does not decide this play. It is told as popped behind first,
  // goes off the right fielder's glove and is caught by the first baseman, hence P93.
  ScriptDraws({R(1500, 1), R(10, 1), R(3, 2)});
  engine::ResolvePopOut();
  EXPECT_EQ(Cell(), "P93 ");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"popped behind first", "Reed coming in", "and it's off his glove!",
                                               "caught by Lamb!"}));
  EXPECT_EQ(Fielding(3, fl::Putouts), 1);
  EXPECT_EQ(Fielding(9, fl::Assists), 1);
  EXPECT_EQ(Play().DeflectingFielderPosition, 9);
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(G().PlayDescription, "Dunn popped to first");
  EXPECT_EQ(DrawsTaken(), Queued());
}

TEST_F(PopOutTest, ADropAndRecoveryLeavesTheRunnerOnThirdToTheDecisionSettledAtOnceUnwatched) {
  Situation({.third = 3, .watched = false, .resultCode = ResultCode::PopOut});
  int& calls = StandInDecision(ResultCode::FlyOutContinue);
  Ball(4, 4);
  ScriptDraws({R(1500, 2), Spread(1), R(5, 2), R(20, 1), R(10, 5), R(10, 5), R(2, 2), R(2, 2), R(3, 2), R(4, 2), R(5, 2),
               Spread(1), R(10, 5), R(3, 2), R(1000, 2), R(10, 1), R(20, 2), R(1000, 1), R(100, 2), Spread(1), R(3, 2),
               R(2, 2), R(3, 2), R(3, 2)});
  engine::ResolvePopOut();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Dunn pops it up to second", "Moss P35", "P45", "but he's got it!"}));
  EXPECT_EQ(G().LineFielderToBall[3], 4);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(G().ContinuationCode, ResultCode::None);
  EXPECT_EQ(DrawsTaken(), Queued());
}

TEST_F(PopOutTest, ACatchFallingIntoTheStandsAwardsEveryRunnerABase) {
  struct Case {
    int year;
    const char* cell;
    int sacrificeFlies, atBats;
  };
  // The season decides how the run counts for the batter: 1960 gives a sacrifice fly and no at
  // bat, 1950 an at bat and no sacrifice fly.
  for (const Case& c : {Case{1960, "P5/SF ", 1, 0}, Case{1950, "P5 ", 0, 1}}) {
    Situation({.first = 1, .third = 3, .outs = 1, .resultCode = ResultCode::PopOut});
    Season(c.year);
    Ball(5, 50);
    RangeOf(5, 10);
    ScriptDraws({R(1500, 2), R(2, 1), R(7, 7), R(10, 5), R(5, 2), R(20, 1), R(10, 5), R(10, 5), R(2, 2), R(2, 2),
                 R(3, 2), Spread(1), R(30, 1), R(2, 2), R(50, 50), R(30, 30), Spread(1), R(3, 1), R(2, 2), R(100, 50),
                 Spread(1), R(3, 2), R(50, 2), R(10, 5), Spread(1), R(10, 2), R(50, 1), Spread(1), Spread(1), R(10, 1),
                 R(10, 2), R(3, 2)});
    engine::ResolvePopOut();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Dunn pops it up to third", "P26", "P348", "Nash reaches in", "P34",
                                                 "P346", "all runners will be awarded a base'", "Cole scores",
                                                 "P347 Dunn!"}))
        << c.year;
    // Everyone moves up one base: the runner on third scores and runner 1 goes from first to
    // second. The catch still counts, so outs go from 1 to 2.
    EXPECT_EQ(Bases(), (Runners{0, 1, 0})) << c.year;
    EXPECT_EQ(Runs(1), 1) << c.year;
    EXPECT_EQ(Outs(), 2) << c.year;
    EXPECT_EQ(Cell(), c.cell) << c.year;
    EXPECT_EQ(BatterLine(bl::SacrificeFlies), c.sacrificeFlies) << c.year;
    EXPECT_EQ(BatterLine(bl::AtBats), c.atBats) << c.year;
    EXPECT_EQ(Fielding(5, fl::GreatPlays), 1) << c.year;
    EXPECT_EQ(DrawsTaken(), Queued()) << c.year;
  }
}

}  // namespace
}  // namespace halvar::testing
