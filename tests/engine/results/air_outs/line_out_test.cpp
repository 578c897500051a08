// The line out: a runner doubled off (assisted or by the fielder himself) or
// back in time, the line-drive triple play in both forms, and whole line outs
// that always end as one out with nothing left pending.
#include <gtest/gtest.h>

#include <utility>

#include "engine/phrasing/ball_marker.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/air_outs/air_outs_stages.h"
#include "engine/results/air_outs/air_out_fixture.h"
#include "formulas/random.h"

namespace halvar::testing {
namespace {

using engine::ResultCode;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;

class LineOutTest : public AirOutTest {
 protected:
  void Liner(int fielder, const char* cell) {
    Ball(fielder, fielder, "M");
    engine::WritePlateAppearanceResult(cell);
  }
};

TEST_F(LineOutTest, TheRunnerOffSecondIsDoubledUpOnTheShortstopsThrow) {
  Situation({.second = 2, .outs = 1, .resultCode = ResultCode::LineOut});
  Liner(6, "L6");
  G().ReachedOnError[2] = 1;  // he reached on an error: the mark leaves with him
  ScriptDraws({R(100, 50), R(2, 2), R(10, 9), R(2, 2), R(2, 1), R(4, 2), R(10, 9), R(10, 9), R(100, 50), R(10, 7),
               R(10, 6), R(2, 2), R(5, 5)});
  engine::air_outs::PlayOnTheRunner({}, 2);
  EXPECT_EQ(G().ReachedOnError[2], 0);
  EXPECT_EQ(G().ChargedPitcher[2], 0);
  EXPECT_EQ(Cell(), "L64/dp ");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"throws to 2nd", "to double up Baker!"}));
  EXPECT_EQ(engine::PlayLineCue(1), 102);
  EXPECT_EQ(Bases(), (Runners{0, 0, 0}));
  EXPECT_EQ(Outs(), 2);
  EXPECT_EQ(Fielding(6, fl::Assists), 1);
  EXPECT_EQ(Fielding(6, fl::DoublePlays), 1);
  EXPECT_EQ(Fielding(4, fl::Putouts), 1);
  EXPECT_EQ(Fielding(4, fl::DoublePlays), 1);
  EXPECT_EQ(G().DoublePlaysTurned[2], 1);
  EXPECT_EQ(G().PlayDescription, ", Baker caught off 2nd");
  EXPECT_EQ(G().PlayPhraseInInning[1][1][4], "lined into a double play");
  EXPECT_EQ(DrawsTaken(), Queued());
}

TEST_F(LineOutTest, TheThrowToTheBaseSendsTheCoveringFielderBesideTheBag) {
  struct LaidOut {
    ~LaidOut() { engine::TheMarkerGeometry() = engine::MarkerGeometry{}; }  // the next test lays out none
  } laidOut;
  engine::TheMarkerGeometry().BaseSpotX[2] = 500;
  engine::TheMarkerGeometry().BaseSpotY[2] = 300;
  Situation({.second = 2, .outs = 1, .resultCode = ResultCode::LineOut});
  Liner(6, "L6");
  ScriptDraws({R(100, 50), R(2, 2), R(10, 9), R(2, 2), R(2, 2), R(4, 2), R(10, 9), R(10, 9), R(100, 50), R(10, 7),
               R(10, 5)});
  engine::air_outs::PlayOnTheRunner({}, 2);
  ASSERT_EQ(Line(1), "throws to 2nd");
  const auto& g = std::as_const(G());
  EXPECT_EQ(g.LineFielderX[4][1], 500 - 100) << "the second baseman covers for the shortstop's throw";
  EXPECT_EQ(g.LineFielderY[4][1], 300);
  EXPECT_EQ(g.LineFielderToBall[1], 0) << "he runs to the bag, not after the ball";
}

TEST_F(LineOutTest, TheFirstBasemanDoublesTheRunnerOffFirstHimself) {
  Situation({.first = 1, .outs = 0, .resultCode = ResultCode::LineOut});
  Liner(3, "L3");
  ScriptDraws({R(100, 50), R(2, 2), R(10, 9), R(2, 2), R(2, 2), R(4, 2), R(10, 9), R(10, 9), R(100, 50), R(2, 1),
               R(3, 1), R(10, 1), R(2, 2), R(5, 5)});
  engine::air_outs::PlayOnTheRunner({}, 1);
  EXPECT_EQ(Cell(), "L3u/dp ");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"dives to 1st", "and they got Able!"}));
  EXPECT_EQ(Fielding(3, fl::Putouts), 1);
  EXPECT_EQ(Fielding(3, fl::DoublePlays), 1);
  EXPECT_EQ(Fielding(3, fl::Assists), 0);
  EXPECT_EQ(Bases(), (Runners{0, 0, 0}));
  EXPECT_EQ(DrawsTaken(), Queued());
}

TEST_F(LineOutTest, ARunnerWhoGetsBackStaysAndTheCellKeepsTheLiner) {
  Situation({.second = 2, .outs = 1, .resultCode = ResultCode::LineOut});
  Liner(6, "L6");
  ScriptDraws({R(100, 50), R(2, 2), R(10, 9), R(2, 2), R(2, 2), R(4, 2), R(10, 9), R(10, 9), R(100, 50), R(10, 7),
               R(10, 5)});
  engine::air_outs::PlayOnTheRunner({}, 2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"throws to 2nd", "Baker got back in time"}));
  EXPECT_EQ(Bases(), (Runners{0, 2, 0}));
  EXPECT_EQ(Cell(), "L6 ");
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(DrawsTaken(), Queued());
}

TEST_F(LineOutTest, TheTriplePlayIsRelayedThroughTheCoveringFielderToFirst) {
  struct Case {
    int fielder, third, formDraw;
    const char* cell;
    int cover;
  };
  for (const Case& c : {Case{4, 0, 2, "L463\\tp ", 6}, Case{8, 0, 2, "L843\\tp ", 4}, Case{6, 3, 2, "L643\\tp ", 4},
                        Case{3, 0, 2, "L343\\tp ", 4}}) {
    Situation({.first = 1, .second = 2, .third = c.third, .outs = 1, .resultCode = ResultCode::LineOut});
    Liner(c.fielder, ("L" + std::to_string(c.fielder)).c_str());
    ScriptDraws({R(30, c.formDraw)});
    engine::ResolveLineDriveTriplePlay();
    EXPECT_EQ(Cell(), c.cell) << c.fielder;
    // With the bases loaded the relay is told going to third; the out is still credited at first.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"to second", "out", c.third ? "to third" : "to first", "got him!",
                                                 "Triple Play!"}));
    EXPECT_EQ(Outs(), 3);
    EXPECT_EQ(Fielding(c.fielder, fl::GreatPlays), 1) << c.fielder;
    EXPECT_EQ(Fielding(c.fielder, fl::TriplePlays), 1) << c.fielder;
    EXPECT_EQ(Fielding(c.cover, fl::TriplePlays), 1) << c.fielder;
    EXPECT_EQ(Fielding(3, fl::TriplePlays), 1) << "one triple play for the first baseman however he took part";
    EXPECT_EQ(Fielding(c.cover, fl::Putouts), 1) << c.fielder;
    EXPECT_EQ(Fielding(3, fl::Putouts), 1) << c.fielder;
    EXPECT_EQ(PitcherOuts(), 2);
    EXPECT_EQ(G().TriplePlaysTurned[2], 1);
    EXPECT_EQ(Play().TriplePlayMade, 1);
    EXPECT_TRUE(G().HighlightPlay);
    EXPECT_EQ(G().PlayDescription, ", Baker caught off 2nd, Able caught off 1st");
    EXPECT_EQ(DrawsTaken(), Queued());
  }
}

TEST_F(LineOutTest, TheShortstopsUnassistedTriplePlay) {
  Situation({.first = 1, .second = 2, .outs = 1, .resultCode = ResultCode::LineOut});
  Liner(6, "L6");
  ScriptDraws({R(30, 1)});
  engine::ResolveLineDriveTriplePlay();
  EXPECT_EQ(Cell(), "L6u/tp ");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"steps on 2nd", "out", "and tags Able", "Unassisted Triple Play!"}));
  EXPECT_EQ(Fielding(6, fl::Putouts), 2);
  EXPECT_EQ(Fielding(6, fl::TriplePlays), 1);
  EXPECT_EQ(Fielding(6, fl::GreatPlays), 1);
  EXPECT_EQ(G().LineFieldingBanner[4], 106);
  EXPECT_EQ(G().PlayDescription, ", Baker caught off 2nd, Able tagged out");
  EXPECT_EQ(Outs(), 3);
}

// A runner put out off his base is an out of the earned-run reckoning when a
// pitcher answers for him; one who reached on an error had that out counted
// when he reached, unless a reliever has since set the reckoning back to the
// outs made. One out before the liner in every row.
TEST_F(LineOutTest, RunnersPutOutOnTheLinerCountOnceInTheReckoning) {
  struct Row {
    const char* what;
    bool answered;            // the runners have a responsible pitcher
    int before;               // the reckoning before the liner
    int afterTriplePlay, afterDoubledOff;
  };
  for (const Row& row : {Row{"responsible pitcher", true, 1, 3, 2},
                         Row{"reached on errors, counted then", false, 3, 3, 2},
                         Row{"reached on errors, then a reliever", false, 1, 3, 2}}) {
    SCOPED_TRACE(row.what);
    Situation({.first = 1, .second = 2, .outs = 1, .resultCode = ResultCode::LineOut});
    Liner(6, "L6");
    if (!row.answered) G().ResponsiblePitcher[1] = G().ResponsiblePitcher[2] = 0;
    G().OutsWithoutErrors = row.before;
    ScriptDraws({R(30, 1)});
    engine::ResolveLineDriveTriplePlay();
    EXPECT_EQ(G().OutsWithoutErrors, row.afterTriplePlay) << "the triple play";

    Situation({.second = 2, .outs = 1, .resultCode = ResultCode::LineOut});
    Liner(6, "L6");
    if (!row.answered) G().ResponsiblePitcher[2] = 0;
    G().OutsWithoutErrors = row.before == 3 ? 2 : row.before;  // one runner here
    ScriptDraws({R(100, 50), R(2, 2), R(10, 9), R(2, 2), R(2, 1), R(4, 2), R(10, 9), R(10, 9), R(100, 50), R(10, 7),
                 R(10, 6), R(2, 2), R(5, 5)});
    engine::air_outs::PlayOnTheRunner({}, 2);
    EXPECT_EQ(Outs(), 2);
    EXPECT_EQ(G().OutsWithoutErrors, row.afterDoubledOff) << "the runner doubled off";
  }
}

// Once a liner to an outfielder has been told, the mark stays for the rest
// of the game: a later catch at an infielder reads it (no sinking liner, the
// one-in-fifty leap), where it had been set back at every catch.
TEST_F(LineOutTest, TheOutfieldLinerMarkIsNeverSetBackByALaterCatch) {
  for (int seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    Situation({.resultCode = ResultCode::LineOut});
    G().LinerToOutfield = false;
    formulas::SeedRandom(static_cast<std::uint64_t>(seed));
    Ball(7, 7, "M");
    engine::DescribeLineDriveCatch();
    EXPECT_TRUE(G().LinerToOutfield);
    // The next play, a liner to the shortstop.
    G().PlayLineCount = 0;
    engine::ResetSharedPlayValues();
    Ball(6, 6, "M");
    engine::DescribeLineDriveCatch();
    EXPECT_TRUE(G().LinerToOutfield);
    EXPECT_EQ(G().ComingInFlag, 0);
  }
}

// Whole line outs on the seeded generator: the liner is placed, caught and
// told, and the play ends with one out more (two or three with runners
// doubled off) and nothing left for anybody to decide.
TEST_F(LineOutTest, EveryLineOutEndsSettledWhenNobodyWatches) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Situation({.third = 3, .outs = 0, .watched = false, .resultCode = ResultCode::LineOut});
    int& calls = StandInDecision(ResultCode::FlyOutContinue);
    calls = 0;
    formulas::SeedRandom(seed);
    engine::ResolveLineOut();
    EXPECT_EQ(G().ContinuationCode, ResultCode::None) << seed;
    EXPECT_LE(calls, 1) << seed;
    EXPECT_GE(Outs(), 1) << seed;
    EXPECT_EQ(BatterLine(bl::AtBats), 1) << seed;
    EXPECT_EQ(Cell()[0], 'L') << seed;
    EXPECT_GE(G().PlayLineCount, 1) << seed;
    for (const std::string& line : Lines()) EXPECT_FALSE(line.empty()) << seed << " adds no empty line";
  }
}

}  // namespace
}  // namespace halvar::testing
