// The double-play attempt: the credits of a 6-4-3, the shortstop's own force,
// the relay thrown away, the force at home of a runner already on his way,
// the runner held on third with the bases loaded, the third out that ends it,
// the late note and the ejection for an illegal slide.
#include "engine/results/grounders/grounder_fixture.h"

#include <utility>

#include "engine/core/finder_state.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/grounders/double_play_internal.h"
#include "engine/core/running_state.h"
#include "support/laid_out_park.h"

namespace halvar::engine {
namespace {

using testing::R;
using testing::Spread;
using namespace grounders;
namespace fl = records::fielding_line;

class DoublePlayTest : public testing::GrounderTest {
 protected:
  static int Count(int position, records::LineAt<records::FieldingLine, std::uint8_t> field) {
    return FieldingCount(position, field);
  }
};

// The draws of a clean relay to first after the force, and the double play's lines.
std::vector<testing::Draws> CleanRelayAndTwo() {
  return {R(10, 5), Spread(1),                   // the relay: over to first
          R(10000, 10000), R(50, 50), R(10, 10),  // no error, no hard throw told
          R(5, 5), Spread(1), R(500, 500),        // "double play!"
          R(3, 3),                                // the crowd
          R(3, 3), R(50, 50)};                    // no slide story, no ejection
}

std::vector<testing::Draws> Join(std::vector<testing::Draws> a, const std::vector<testing::Draws>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(DoublePlayTest, SixFourThreeCreditsEveryoneOnce) {
  Situation({.first = 1});
  Ball(6, 6);
  // No "should be two"; the throw to the second baseman for one, no flip, no trick, no slide.
  Draw(Join({R(3, 2), R(2, 2), R(10, 5), R(2, 2), R(5000, 5000), R(10, 10)}, CleanRelayAndTwo()));
  PlayDoublePlay();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Outs(), 2);
  EXPECT_EQ(Bases(), (testing::Runners{0, 0, 0}));
  EXPECT_EQ(Cell(), "G643/dp ");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"throws to second for one", "P140", "P139!"}));
  EXPECT_EQ(G().PlayDescription, "Dunn grounded to short, second to first double play");
  EXPECT_EQ(PitcherOuts(), 2);
  EXPECT_EQ(FieldingCount(6, fl::Assists), 1);
  EXPECT_EQ(FieldingCount(4, fl::Putouts), 1);
  EXPECT_EQ(FieldingCount(4, fl::Assists), 1);
  EXPECT_EQ(FieldingCount(3, fl::Putouts), 1);
  for (const int position : {6, 4, 3}) EXPECT_EQ(Count(position, fl::DoublePlays), 1) << position;
  EXPECT_EQ(P(1, 4).BattingExtra(3).Get(records::batting_extras::GroundedIntoDoublePlays), 1);
  EXPECT_EQ(P(2, 1).Pitching(3).Get(records::pitching_line::DoublePlaysInduced), 1);
  EXPECT_EQ(G().DoublePlaysTurned[2], 1);
  EXPECT_TRUE(G().DoublePlayOnPlay);
}

// A stored wording that has its own "!" is not given a second ("double play!!").
TEST_F(DoublePlayTest, ADoublePlayWordingWithItsOwnExclamationMarkKeepsOne) {
  Situation({.first = 1});
  Ball(6, 6);
  league::League().phrases.PlayByPlayPhrases.Set(139, Z(1), "double play!");
  Draw(Join({R(3, 2), R(2, 2), R(10, 5), R(2, 2), R(5000, 5000), R(10, 10)}, CleanRelayAndTwo()));
  PlayDoublePlay();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"throws to second for one", "P140", "double play!"}));
}

TEST_F(DoublePlayTest, TheShortstopStepsOnSecondHimselfAndThrowsOn) {
  Situation({.first = 1});
  Ball(6, 64);
  // The pivot draw names himself; both trick draws fail.
  Draw(Join({R(3, 2), R(2, 2), R(10, 1), R(50, 50), R(50, 50), R(10, 10)}, CleanRelayAndTwo()));
  PlayDoublePlay();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Line(1), "steps on 2nd for one");
  EXPECT_EQ(PlayLineCue(1), 96);
  EXPECT_EQ(Cell(), "G6u3/dp ");
  EXPECT_EQ(FieldingCount(6, fl::Putouts), 1);
  EXPECT_EQ(FieldingCount(6, fl::Assists), 1);
  EXPECT_EQ(Count(6, fl::DoublePlays), 1);
}

// The pivot heads for second while the ball is fielded and stands on it for
// his own force (the ball goes to him there); the relay's receiver waits
// beside first.
TEST_F(DoublePlayTest, ThePivotAndTheRelaysReceiverHeadForTheirBags) {
  const testing::LaidOutPark park;
  Situation({.first = 1});
  Ball(6, 64);
  AppendPlayLine("Dunn grounds up the middle");
  Draw(Join({R(3, 2), R(2, 2), R(10, 1), R(50, 50), R(50, 50), R(10, 10)}, CleanRelayAndTwo()));
  PlayDoublePlay();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  ASSERT_EQ(Lines(), (std::vector<std::string>{"Dunn grounds up the middle", "steps on 2nd for one", "P140", "P139!"}));
  const auto& g = std::as_const(G());
  const auto target = [&](std::size_t position, std::size_t line) {
    return std::pair{g.LineFielderX[position][line], g.LineFielderY[position][line]};
  };
  EXPECT_EQ(target(6, 1), testing::LaidOutPark::Spot(2));
  EXPECT_EQ(PlayLineCue(2), 96);
  EXPECT_EQ(target(6, 2), testing::LaidOutPark::Spot(2));
  EXPECT_EQ(PlayLineCue(3), 101);
  EXPECT_EQ(target(3, 3), std::pair(700 - 100, 500));
}

TEST_F(DoublePlayTest, ARelayThrownAwayIsNoDoublePlayAndNoError) {
  Situation({.first = 1});
  Ball(6, 6);
  Play().DoublePlayChance = 100;
  Draw({R(100, 50),                                              // the double play is tried
        R(3, 2), R(2, 2), R(10, 5), R(2, 2), R(5000, 5000), R(10, 10),
        R(10, 5), Spread(1),                                     // the relay
        R(10000, 1), R(50, 50), R(10, 10),                       // thrown away
        R(3, 2), R(10, 8), Spread(1), Spread(1), Spread(1), R(2, 2),  // told high
        testing::Rnd(0.5),                                       // the crowd
        R(3, 3), R(50, 50),                                      // no slide story, no ejection
        R(3, 3)});                                               // one base on it
  PlayGroundBallBySituation();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(Bases(), (testing::Runners{4, 0, 0}));
  EXPECT_EQ(G().ErrorsBySide[2], 0);
  EXPECT_EQ(FieldingCount(4, fl::Errors), 0);
  EXPECT_EQ(G().DoublePlaysTurned[2], 0);
  EXPECT_EQ(EarnedRunOuts(), 1);
  EXPECT_EQ(G().PlayDescription, "Dunn grounded to short, safe on throwing error");
  EXPECT_EQ(Cell(), "G64 ");
}

TEST_F(DoublePlayTest, AForceAtHomeRetiresTheRunnerAlreadyOnHisWay) {
  Situation({.first = 1, .second = 2, .third = 3});
  Ball(4, 4);
  Running().ThrowHome = true;
  Draw(Join({R(10, 10), R(3, 3), R(1000, 1000),  // the runner on third goes
             R(3, 2), R(2, 2),                    // no "should be two"
             R(6, 1),                             // the throw goes home
             R(10, 5),                            // "throws home"
             R(10, 10)},                          // no slide: the force is at home
            CleanRelayAndTwo()));
  PlayDoublePlay();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Outs(), 2);
  EXPECT_EQ(Runs(1), 0);
  EXPECT_EQ(Bases(), (testing::Runners{0, 1, 2}));
  EXPECT_EQ(G().RunnerOnBase[4], 0);
  EXPECT_EQ(Cell(), "G423/dp,23,12 ");
  EXPECT_EQ(Lines()[0], "throws home for one");
  EXPECT_EQ(Lines()[1], "out");
  EXPECT_TRUE(G().PlayDescription.ends_with(" home to first double play"));
}

TEST_F(DoublePlayTest, BasesLoadedTheHeldRunnerOnThirdKeepsHisBase) {
  Situation({.first = 1, .second = 2, .third = 3});
  Speed(1, 3, 2);
  Ball(6, 6);
  Draw(Join({R(10, 1), R(3, 3), R(1000, 1000),  // a slow runner is held
             R(3, 2), R(2, 2), R(10, 5), R(2, 2), R(5000, 5000), R(10, 10)},
            {R(10, 5), Spread(1), R(10000, 10000), R(50, 50), R(10, 10), R(5, 5), Spread(1), R(500, 500),
             R(3, 3),
             R(10, 2),  // " is still on third!"
             R(3, 3), R(50, 50)}));
  PlayDoublePlay();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Outs(), 2);
  // The runner from second could not take third: it was still occupied.
  EXPECT_EQ(Bases(), (testing::Runners{0, 2, 3}));
  EXPECT_EQ(Runs(1), 0);
  EXPECT_EQ(Lines().back(), "Cole is still on third!");
}

TEST_F(DoublePlayTest, ADoublePlayForTheThirdOutMovesNobody) {
  Situation({.first = 1, .third = 3, .outs = 1});
  Ball(6, 6);
  Running().RunnerSentHome = SendHome::Sent;
  Draw(Join({R(3, 2), R(2, 2), R(10, 5), R(2, 2), R(5000, 5000), R(10, 10)}, CleanRelayAndTwo()));
  PlayDoublePlay();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Outs(), 3);
  EXPECT_EQ(Runs(1), 0);
  EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(DoublePlayTest, TheLateNoteReadsDpWithTwoOn) {
  Situation({.first = 1, .second = 2, .outs = 1, .inning = 7, .homeRuns = 1});
  Ball(6, 6);
  formulas::SeedRandom(3);
  PlayDoublePlay();
  ASSERT_GE(G().GameNoteCount, 1);
  EXPECT_EQ(G().GameNoteText[1], "DP with with 2 on, end 7th");
  EXPECT_EQ(G().GameNotePlayer[1], 4);
}

TEST_F(DoublePlayTest, AModernRunnerWhoSlidesIllegallyIsEjected) {
  Situation({.first = 1, .outs = 1});
  Ball(6, 6);
  P(1, 1).Set(records::player::Year, std::int16_t{2015});
  P(1, 1).Set(records::player::ShortName, std::string("A. Able"));
  Play().HardSlide = 1;
  Play().ThrowToBase = 2;
  G().Outs = 2;
  G().BaseNumber = 1;
  ClearBase();
  Draw({R(3, 3), R(50, 1), R(20, 20), R(10, 10), R(40, 40), R(10, 10)});
  MoveRunnersAfterDoublePlay();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(G().EjectionNotes, " A. Able, ");
  EXPECT_EQ(Lines().back(), "A. Able has been ejected for an illegal slide!");
  EXPECT_EQ(G().BattingOrder[1][1], 0);
  EXPECT_EQ(G().SlotPositions[1][1], 0);
  EXPECT_EQ(G().FieldersByPosition[1][1], 0);
  // Ejected as any other player: the game's ejections (the box and his
  // season's count read them), out of the game, and the play's ejection mark.
  EXPECT_EQ(SharedGame().EjectedInGame[1][1], 1);
  EXPECT_EQ(league::TeamLoader().OutOfGame[1][1], 1);
  EXPECT_EQ(SharedPlay().EjectionOnPlay, 1);
  // An ejection play runs no multi-game injury checks.
  EXPECT_TRUE(Finder().EjectionThisPlay);
}

}  // namespace
}  // namespace halvar::engine
