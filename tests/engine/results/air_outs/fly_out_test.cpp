// The fly out: the out and its putout, the hand-off to the tag-up decision,
// the deep fly placed in front of the fence, the two tag-up plays with their
// throws and the season's sacrifice rules, and the out suffix of the last line.
#include <gtest/gtest.h>

#include "engine/phrasing/play_lines.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/air_outs/air_outs_stages.h"
#include "engine/results/air_outs/air_out_fixture.h"

namespace halvar::testing {
namespace {

using engine::ResultCode;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;

// Situation has to come first in each table row: a row expects its outs counted from its own
// starting state, not from the row before. The ball and any scripted draws follow it, and the
// resolver is called last.
class FlyOutTest : public AirOutTest {};

TEST_F(FlyOutTest, TheCatchIsAnOutWithItsDepthInTheNotationAndText) {
  struct Case {
    const char* depth;
    // The trailing space is part of the check: "F8 " does not match a cell such as "F8/SF ".
    const char* cell;
    const char* text;
  };
  // L+ and L++ share the Fvd prefix in the cell, while the text tells them apart: L+ gives "very
  // deep center" and L++ plain "center", as M does.
  for (const Case& c : {Case{"S", "Fs8 ", "Dunn flied to shallow center"}, Case{"M", "F8 ", "Dunn flied to center"},
                        Case{"L", "Fd8 ", "Dunn flied to deep center"}, Case{"L+", "Fvd8 ", "Dunn flied to very deep center"},
                        Case{"L++", "Fvd8 ", "Dunn flied to center"}}) {
    Situation({.resultCode = ResultCode::FlyOut});
    Ball(8, 8, c.depth);
    engine::ResolveFlyOut();
    EXPECT_EQ(Outs(), 1) << c.depth;
    EXPECT_EQ(EarnedRunOuts(), 1) << c.depth;
    EXPECT_EQ(Fielding(8, fl::Putouts), 1) << c.depth;
    EXPECT_EQ(PitcherOuts(), 1) << c.depth;
    EXPECT_EQ(BatterLine(bl::AtBats), 1) << c.depth;
    EXPECT_EQ(Cell().substr(0, std::string(c.cell).size()), c.cell) << c.depth;
    EXPECT_EQ(G().PlayDescription, c.text);
    EXPECT_EQ(G().ContinuationCode, ResultCode::None) << c.depth;
  }
}

TEST_F(FlyOutTest, RunnersAreLeftToTheTagUpDecisionWhichNobodyWatchingSettlesAtOnce) {
  struct Case {
    int outs;
    bool watched;
    int decisions;
    ResultCode left;
  };
  // With nobody out and nobody watching, the decision runs once and leaves nothing pending. When
  // watched with one out, it is not run and FlyOutContinue stays for later. With two out the catch
  // is the third out, so neither happens although second and third are occupied.
  for (const Case& c : {Case{0, false, 1, ResultCode::None}, Case{1, true, 0, ResultCode::FlyOutContinue},
                        Case{2, false, 0, ResultCode::None}}) {
    Situation({.second = 2, .third = 3, .outs = c.outs, .watched = c.watched, .resultCode = ResultCode::FlyOut});
    int& calls = StandInDecision(ResultCode::FlyOutContinue);
    calls = 0;
    Ball(7, 7, "L");
    engine::ResolveFlyOut();
    EXPECT_EQ(calls, c.decisions) << c.outs;
    EXPECT_EQ(G().ContinuationCode, c.left) << c.outs;
    EXPECT_EQ(Bases(), (Runners{0, 2, 3})) << "nobody moves before the decision";
    EXPECT_EQ(Outs(), c.outs + 1);
  }
}

TEST_F(FlyOutTest, ADeepFlyShortOfTheFenceIsCaughtInFrontOfIt) {
  struct Case {
    int hand, location, distance, lineDraw;
    int wantLocation, wantFielder;
  };
  // The highest fence is 410. A ball of 400 hit to 8 by hand 1 ends at 89; one of 360 goes to 9,
  // or to 7 for hand 2. At 280 from location 7 the first draw decides: 1 gives 70, 2 leaves 7. A
  // ball of 420 is beyond every fence listed and stays at 8.
  for (const Case& c : {Case{1, 8, 400, 2, 89, 8}, Case{1, 8, 360, 2, 9, 9}, Case{2, 8, 360, 2, 7, 7},
                        Case{2, 78, 360, 2, 7, 7}, Case{2, 7, 280, 1, 70, 7}, Case{2, 7, 280, 2, 7, 7},
                        Case{2, 8, 420, 2, 8, 8}}) {
    Situation({.batterHand = c.hand});
    Fences({320, 370, 410, 370, 320});
    Ball(c.location == 7 ? 7 : 8, c.location, "L+");
    G().BattedBallDistance = c.distance;
    Script({R(2, c.lineDraw), R(2, 2)});
    engine::air_outs::PlaceDeepFly();
    EXPECT_EQ(G().BallLocation, c.wantLocation) << c.hand << " " << c.location << " " << c.distance;
    EXPECT_EQ(G().BallFielder, c.wantFielder) << c.hand << " " << c.location << " " << c.distance;
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

// The lone runner on first tags on a very deep fly to right, takes second and tries for third.
class FirstToThirdTest : public AirOutTest {
 protected:
  // Supplies what the catch leaves behind, because the tests call the tag-up step directly: the
  // cell is already written and the relay man is named. The out of the catch itself is not
  // counted, so a runner safe at third leaves outs unchanged.
  void SetUpPlay(int outs, int throwDraw, bool playoff = false) {
    Situation({.first = 1, .outs = outs, .playoff = playoff, .resultCode = ResultCode::FlyOut});
    Ball(9, 90, "L+");
    Running(1, 1, 10);
    engine::WritePlateAppearanceResult("Fvd9");
    Play().RelayFielder = 6;
    std::vector<Draws> draws = {R(3, 1), R(2, 2), R(3, 1), R(3, 1), R(3, 1), Spread(1), Spread(1),
                                R(100, throwDraw), R(3, 2)};
    // A throw draw of up to 75 is the safe branch, which takes one more draw: 50 queues ten
    // entries, 90 only nine. An entry too many would leave the draws taken short of those queued.
    if (throwDraw <= 75) draws.push_back(Rnd(0.5));
    ScriptDraws(draws);
  }
};

TEST_F(FirstToThirdTest, SafeAtThirdIsASacrificeHitOnlyInTheSeasonsThatScoredItSo) {
  struct Case {
    int year, option;
    const char* cell;
    int sacrifice;
  };
  // 1925 still gives SH and 1926 no longer does; 1939 gives it again, while 1907, 1930, 1931 and
  // 1990 do not. Option 1 takes it away even in 1920.
  for (const Case& c : {Case{1920, 0, "Fvd9/13SH ", 1}, Case{1939, 0, "Fvd9/13SH ", 1}, Case{1990, 0, "Fvd9/13 ", 0},
                        Case{1925, 0, "Fvd9/13SH ", 1}, Case{1926, 0, "Fvd9/13 ", 0}, Case{1930, 0, "Fvd9/13 ", 0},
                        Case{1931, 0, "Fvd9/13 ", 0}, Case{1907, 0, "Fvd9/13 ", 0}, Case{1920, 1, "Fvd9/13 ", 0}}) {
    SetUpPlay(0, 50);
    Season(c.year, c.option);
    EXPECT_TRUE(engine::air_outs::TagUpFirstToThird(9));
    EXPECT_EQ(Bases(), (Runners{0, 0, 1})) << c.year;
    EXPECT_EQ(Cell(), c.cell) << c.year;
    EXPECT_EQ(engine::Finder().SacrificePlay, c.sacrifice) << c.year;
    EXPECT_EQ(Outs(), 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Reed P160", "Able P398", "and now he's trying for third!",
                                                 "the throw from Reed", "he is..", "safe!", "great hustle by Able!"}));
    // Lines count from 1, so entry 6 is the "safe!" line.
    EXPECT_EQ(G().LineUmpireSound[6], 40);
    EXPECT_EQ(G().ContinuationCode, ResultCode::None);
    EXPECT_EQ(DrawsTaken(), Queued());
  }
}

TEST_F(FirstToThirdTest, ThrownOutAtThirdIsADoublePlayForThrowerReceiverAndRelayMan) {
  // A throw draw of 90 is above 75 and puts the runner out: outs go from 1 to 2, and the cell
  // gains /95 for right fielder to third baseman.
  SetUpPlay(1, 90);
  ASSERT_TRUE(engine::air_outs::TagUpFirstToThird(9));
  EXPECT_EQ(Bases(), (Runners{0, 0, 0}));
  EXPECT_EQ(Outs(), 2);
  EXPECT_EQ(Cell(), "Fvd9/95 ");
  EXPECT_EQ(Fielding(9, fl::Assists), 1);
  EXPECT_EQ(Fielding(5, fl::Putouts), 1);
  EXPECT_EQ(Fielding(9, fl::DoublePlays), 1);
  EXPECT_EQ(Fielding(5, fl::DoublePlays), 1);
  EXPECT_EQ(Fielding(6, fl::DoublePlays), 1) << "the relay man touched the ball";
  EXPECT_EQ(Fielding(6, fl::Assists), 0);
  EXPECT_EQ(G().DoublePlaysTurned[2], 1);
  EXPECT_EQ(Line(G().PlayLineCount), "out!");
  EXPECT_EQ(DrawsTaken(), Queued());
}

TEST_F(FirstToThirdTest, InAPlayoffGameTheRelayManGetsNoDoublePlay) {
  SetUpPlay(1, 90, true);
  ASSERT_TRUE(engine::air_outs::TagUpFirstToThird(9));
  namespace fl = records::fielding_line;
  // The credits of 9 and 5 move to the playoff record; fielder 6, who shares in the same play
  // outside a playoff, gets none.
  EXPECT_EQ(PO(2, 9).Fielding(9).Get(fl::DoublePlays), 1);
  EXPECT_EQ(PO(2, 5).Fielding(5).Get(fl::DoublePlays), 1);
  EXPECT_EQ(PO(2, 6).Fielding(6).Get(fl::DoublePlays), 0);
  EXPECT_EQ(Fielding(9, fl::DoublePlays), 0) << "nothing in the statistic sets";
}

TEST_F(FirstToThirdTest, NoTryWithoutTheDepthOrWithTwoOnDrawsTheSameDice) {
  Situation({.first = 1, .third = 3, .resultCode = ResultCode::FlyOut});
  Ball(9, 90, "L+");
  Running(1, 1, 10);
  // These draws have the sizes of the first five in SetUpPlay (3, 2, 3, 3, 3), so they are used up
  // even though the answer is no.
  Script({R(3, 1), R(2, 1), R(3, 1), R(3, 1), R(3, 1)});
  EXPECT_FALSE(engine::air_outs::TagUpFirstToThird(9));
  EXPECT_EQ(Bases(), (Runners{1, 0, 3}));
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

// The lone runner on second tags, takes third and tries for home.
TEST_F(AirOutTest, SecondToHomeScoresWithTheSeasonsSacrificeOrIsThrownOutAtThePlate) {
  struct Case {
    int year, option, throwDraw;
    const char* cell;
    int sacrificeFlies, atBats, sacrificeHit, runs, outs;
  };
  // 1954, and 1930 with option 1, give SF and no at bat; 1927 and 1939 give SH and keep the at
  // bat; 1905, 1935 and 1945 give neither mark. The draw of 80 in 1990 has the runner thrown out,
  // so outs go from 1 to 2 and no run counts.
  for (const Case& c : {Case{1954, 0, 10, "F8/SF ", 1, 0, 0, 1, 1}, Case{1935, 0, 10, "F8 ", 0, 1, 0, 1, 1},
                        Case{1945, 0, 10, "F8 ", 0, 1, 0, 1, 1}, Case{1927, 0, 10, "F8/SH ", 0, 1, 1, 1, 1},
                        Case{1939, 0, 10, "F8/SH ", 0, 1, 1, 1, 1}, Case{1905, 0, 10, "F8 ", 0, 1, 0, 1, 1},
                        Case{1930, 1, 10, "F8/SF ", 1, 0, 0, 1, 1}, Case{1990, 0, 80, "F8/82 ", 0, 1, 0, 0, 2}}) {
    Situation({.second = 2, .outs = 1, .resultCode = ResultCode::FlyOut});
    Season(c.year, c.option);
    Ball(8, 8, "L+");
    Running(1, 2, 10);
    engine::WritePlateAppearanceResult("F8");
    // The at bat is counted beforehand so that the sacrifice fly can take it back: 1 becomes 0.
    engine::CountAtBat();
    std::vector<Draws> draws{R(10, 1), R(3, 1), R(2, 2), R(3, 1), R(2, 1), R(3, 1), R(4, 1),
                             Spread(1), Spread(1), R(100, c.throwDraw), R(3, 2)};
    if (c.throwDraw <= 75) draws.push_back(Rnd(0.5));
    ScriptDraws(draws);
    engine::air_outs::TagUpSecondToHome(8);
    EXPECT_EQ(Cell(), c.cell) << c.year;
    EXPECT_EQ(BatterLine(bl::SacrificeFlies), c.sacrificeFlies) << c.year;
    EXPECT_EQ(PitcherLine(bl::SacrificeFlies), c.sacrificeFlies) << c.year;
    EXPECT_EQ(BatterLine(bl::AtBats), c.atBats) << c.year;
    EXPECT_EQ(engine::Finder().SacrificePlay, c.sacrificeHit) << c.year;
    EXPECT_EQ(Runs(1), c.runs) << c.year;
    EXPECT_EQ(Outs(), c.outs) << c.year;
    EXPECT_EQ(Bases(), (Runners{0, 0, 0})) << c.year;
    EXPECT_EQ(Line(2), "Baker P399");
    EXPECT_EQ(Line(3), "and now he's trying for home!");
    EXPECT_EQ(DrawsTaken(), Queued()) << c.year;
  }
}

TEST_F(AirOutTest, TheLastLineEndsWithTheOutItMade) {
  struct Case {
    // The out just made is included, so 1 already means "the first out".
    int outs;
    std::vector<Draws> draws;
    const char* catchLine;
    const char* want;
  };
  // The draw of 10 comes first: 1 goes on to a suffix, 10 leaves the line alone. The draw of 5
  // then picks the wording, 1 for the number of the out and 2 for the retired batter or side. A
  // line ending in an exclamation mark gets nothing even after an opening 1, and takes no further
  // draw.
  const Case cases[] = {
      {1, {R(10, 1), R(5, 2), R(10, 2), R(2, 1), R(3, 2)}, "and Moss makes the catch", "and Moss makes the catch to retire Dunn"},
      {1, {R(10, 1), R(5, 2), R(10, 2), R(2, 1), R(3, 1)}, "and Moss makes the catch",
       "and Moss makes the catch and Dunn is retired"},
      {1, {R(10, 1), R(5, 1), R(10, 1), R(2, 2)}, "and Moss makes the catch", "and Moss makes the catch for the first out"},
      {2, {R(10, 1), R(5, 1), R(10, 1), R(2, 2)}, "and Moss makes the catch", "and Moss makes the catch for out #2"},
      {3, {R(10, 1), R(5, 2), R(3, 3)}, "and Moss makes the catch", "and Moss makes the catch to retire the side"},
      {3, {R(10, 1), R(5, 1), R(3, 3)}, "and Moss makes the catch", "and Moss makes the catch for out #3"},
      {1, {R(10, 1)}, "and Moss makes the catch!", "and Moss makes the catch!"},
      {1, {R(10, 10)}, "and Moss makes the catch", "and Moss makes the catch"},
  };
  for (const Case& c : cases) {
    Situation({.outs = c.outs});
    engine::AppendPlayLine(c.catchLine);
    ScriptDraws(c.draws);
    engine::air_outs::CloseTheLastLine();
    EXPECT_EQ(Line(1), c.want);
    EXPECT_EQ(DrawsTaken(), Queued()) << c.want;
  }
}

}  // namespace
}  // namespace halvar::testing
