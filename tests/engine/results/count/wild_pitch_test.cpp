// The wild pitch, the passed ball and the balk: the runners by base-out
// situation with the notes and statistics, the play at the plate and its
// take-back on the third out, and the ball that gets away, which is left to
// the base-running decision and counted as the wild pitch or passed ball.
#include <gtest/gtest.h>

#include "engine/phrasing/ball_marker.h"
#include "engine/phrasing/play_lines.h"

#include "engine/core/finder_state.h"
#include "engine/pitch/result_dispatch.h"
#include "engine/core/play_values.h"
#include "engine/results/count/count_results.h"
#include "support/laid_out_park.h"
#include "support/result_fixture.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::Draws;
using testing::R;
using testing::Rnd;
using testing::Runners;
using testing::Spread;
using enum ResultCode;
namespace fl = records::fielding_line;
namespace pl = records::pitching_line;

// The remark on a pitcher who is not sharp today, finding him sharp enough.
std::vector<Draws> SharpEnough() {
  // Nine draws that follow the runners' own after a wild pitch on which they simply move up. A
  // passed ball or a balk takes none of them.
  return {R(3, 2), R(4, 2), R(2, 2), R(3, 2), R(2, 2), R(3, 2), R(4, 2), R(10, 1), R(10, 1)};
}

class WildPitchTest : public testing::ResultTest {
 protected:
  // The pitcher is player 1 of the fielding side and the catcher player 2. Wild pitches are read
  // from the pitching line, passed balls from the player's own record.
  static int WildPitches() { return P(2, 1).Pitching(3).Get(pl::WildPitches); }
  static int PassedBalls() { return P(2, 2).Get(records::player::PassedBalls, 3); }
};

// Runs the three misplays through the same function; the result code decides which lines are told
// and who is charged.
TEST_F(WildPitchTest, TheRunnersMoveUpOnTheMisplay) {
  struct Case {
    const char* name;
    BaseOut s;
    // The draws for the pitch and its call come first, then those for the runners. The wild pitch
    // cases get the sharpness remark's draws added below.
    std::vector<Draws> draws;
    std::vector<std::string> lines;
    // Player numbers on first, second and third, 0 for an empty base.
    Runners after;
    int runs;
    // The code of the misplay and then the moves, lead runner first. A runner who holds is left
    // out, so "WP,12 " with first and third occupied means the man on third stayed.
    const char* cell;
  } cases[] = {
      {"wild pitch, runner on first",
       {.first = 1, .resultCode = WildPitch},
       {R(1000, 2), R(10, 6), R(10, 6), R(5, 2), Spread(1), R(10, 2), R(5, 1), R(10, 2), R(4, 1)},
       {"in the dirt", "P122", "Able to second"},
       {0, 1, 0},
       0,
       "WP,12 "},
      {"passed ball, runner on second",
       {.second = 2, .resultCode = PassedBall},
       {R(10, 6), Spread(1), R(2, 1), Spread(1), R(5, 2), Spread(1), R(10, 2), R(5, 1), R(10, 2), R(4, 1)},
       {"P73", "Katz P120!", "P123", "Baker to third"},
       {0, 0, 2},
       0,
       "PB,23 "},
      {"balk, first and third",
       {.first = 1, .third = 3, .resultCode = Balk},
       {R(1000, 2), Spread(1), R(2, 2), R(10, 2), R(5, 1), R(10, 2), R(3, 2), R(4, 4), R(3, 2)},
       {"P124", "Cole scores", "Able to second"},
       {0, 1, 0},
       1,
       "BK,3H,12 "},
      {"wild pitch, first and third, the runner on third holds",
       {.first = 1, .third = 3, .resultCode = WildPitch},
       {R(1000, 2), R(10, 6), R(10, 6), R(5, 2), Spread(1), R(10, 2), R(5, 1), R(10, 2), R(3, 2), R(4, 4), R(3, 2),
        R(10, 2), R(4, 1)},
       {"in the dirt", "P122", "Able to second"},
       {0, 1, 3},
       0,
       "WP,12 "},
      {"wild pitch, first and second, the runner on first stays",
       {.first = 1, .second = 2, .resultCode = WildPitch},
       {R(1000, 2), R(10, 6), R(10, 6), R(5, 2), Spread(1), R(10, 2), R(5, 1), R(5, 5), R(5, 1), R(10, 2), R(4, 1)},
       {"in the dirt", "P122", "Baker to third", "Able stayed at first!"},
       {1, 0, 2},
       0,
       "WP,23 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Situation(c.s);
    std::vector<Draws> draws = c.draws;
    if (c.s.resultCode == WildPitch) {
      const auto sharp = SharpEnough();
      draws.insert(draws.end(), sharp.begin(), sharp.end());
    }
    Script(draws);
    ResolveWildPitchPassedBallOrBalk();
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(Runs(1), c.runs);
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(Outs(), 0);
    // This check and the three after it also prove the negative: a misplay is charged to its own
    // statistic and the other two stay at 0.
    EXPECT_EQ(WildPitches(), c.s.resultCode == WildPitch ? 1 : 0);
    EXPECT_EQ(PassedBalls(), c.s.resultCode == PassedBall ? 1 : 0);
    // Passed balls have a count by inning as well, kept for the fielding side.
    EXPECT_EQ(Finder().PassedBallsByInning[2][1], c.s.resultCode == PassedBall ? 1 : 0);
    EXPECT_EQ(P(2, 1).Pitching(3).Get(pl::Balks), c.s.resultCode == Balk ? 1 : 0);
    EXPECT_EQ(G().PlayLines[Z(G().PlayLineCount)].Cue, 13);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(WildPitchTest, ABaseTakenOnAPassedBallIsOwedToIt) {
  Situation({.first = 1, .second = 2, .third = 3, .resultCode = PassedBall});
  auto& m = TheMarkerGeometry();  // the park picture laid out, so the runners' pictures have bases to go to
  for (std::size_t base = 1; base <= 4; ++base) {
    // Gives every base a spot of its own, 100 to 400, with index 4 for home.
    m.BaseSpotX[base] = static_cast<int>(100 * base);
    m.BaseSpotY[base] = static_cast<int>(100 * base);
  }
  G().ReachedOnError[1] = 1;  // he reached on an error: he owes two bases once on second
  // The same ten draws as for a lone runner on second: two more runners on a passed ball cost no
  // extra ones.
  Script({R(10, 6), Spread(1), R(2, 1), Spread(1), R(5, 2), Spread(1), R(10, 2), R(5, 1), R(10, 2), R(4, 1)});
  ResolveWildPitchPassedBallOrBalk();
  EXPECT_EQ(Bases(), (Runners{0, 1, 2}));
  // The marks travel with the runners and grow by one per base. The man from second had none and
  // now has 0 + 1 = 1 on third; the man from first had 1 and now has 1 + 1 = 2 on second.
  EXPECT_EQ(G().ReachedOnError[3], 1);
  EXPECT_EQ(G().ReachedOnError[2], 2);
  EXPECT_EQ(Runs(1), 1);
  // Each runner's line sends his picture on: third home, second to third, first to second.
  for (int line = 1; line <= G().PlayLineCount; ++line) {
    const std::string text = Line(line);
    // The slot is the base the runner left, read from the ending of his line. Lines that move
    // nobody give 0 and are skipped.
    const int slot = text.ends_with(" scores") ? 3 : text.ends_with(" to third") ? 2 : text.ends_with(" to second") ? 1 : 0;
    if (slot > 0) {
      EXPECT_TRUE(RunnerTargeted(line, slot)) << text;
    }
  }
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(WildPitchTest, ARunnerTryingForThirdIsSafeOrOut) {
  const testing::LaidOutPark park;
  for (bool safe : {true, false}) {
    SCOPED_TRACE(safe ? "safe" : "out");
    Situation({.second = 2, .outs = 1, .resultCode = PassedBall});
    P(1, 2).Set(records::player::BaseRunningRating, std::uint8_t{9});
    // A lone runner on first who reaches second, then goes on to third.
    G().RunnerOnBase[2] = 0;
    // Moves the runner by hand: the situation put player 2 on second, and he has to start from
    // first here. The text of occupied bases is changed with it so that the two agree.
    G().RunnerOnBase[1] = 2;
    G().BasesOccupied = "1";
    // The roll of 100 settles the attempt, and the cut lies between 75, safe, and 76, out. The
    // test stands on both sides of it.
    std::vector<Draws> draws{R(10, 6), Spread(1), R(2, 1), Spread(1), R(5, 2), Spread(1), R(10, 2), R(5, 1),
                             R(10, 1), R(4, 1), R(100, safe ? 75 : 76), R(3, 2)};
    // A safe call takes one more draw than an out.
    if (safe) draws.push_back(Rnd(0.5));
    Script(draws);
    ResolveWildPitchPassedBallOrBalk();
    EXPECT_EQ(Line(5), "Baker is going for third!");
    EXPECT_EQ(Line(6), "Katz fires to third");
    EXPECT_EQ(G().PlayLines[6].Cue, 103);
    // On the throw's line the third baseman takes his bag and the runner heads for it.
    EXPECT_EQ(std::as_const(G().LineFielderX[5])[6], testing::LaidOutPark::Spot(3).first);
    EXPECT_EQ(std::as_const(G().LineRunnerX[static_cast<std::size_t>(RunnerSlotOf(2))])[6],
              testing::LaidOutPark::Spot(3).first);
    EXPECT_EQ(G().FielderTargetX[5], 0) << "not while the ball is in flight";
    EXPECT_EQ(std::as_const(G().LineBallX)[6], 0) << "the cue alone carries the throw";
    EXPECT_EQ(Line(7), safe ? "safe!" : "out!");
    EXPECT_EQ(Bases(), (Runners{0, 0, safe ? 2 : 0}));
    EXPECT_EQ(Outs(), safe ? 1 : 2);
    // Either way he first takes second, "12". Safe adds "23"; an out is written after a slash as
    // the throw from the catcher, 2, to the third baseman, 5.
    EXPECT_EQ(Cell(), safe ? "PB,12,23 " : "PB,12/25 ");
    EXPECT_EQ(FieldingCount(5, fl::Putouts), safe ? 0 : 1);
    EXPECT_EQ(G().BallFielder, 2);
    EXPECT_EQ(SharedPlay().CoveringFielder, 5);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

// Whether the misplay stands depends on how the play at the plate ends: an out that closes the
// inning cancels it, while an earlier out leaves it and the other runner's advance in place.
TEST_F(WildPitchTest, APlayAtThePlateForTheThirdOutTakesTheWildPitchBack) {
  struct Case {
    const char* name;
    int outs;
    bool safe;
    Runners after;
    int runs, wildPitches;
  } cases[] = {
      {"safe: he scores and the runner on first moves up", 1, true, {0, 1, 0}, 1, 1},
      {"out with one out: the runner on first still moves up", 1, false, {0, 1, 0}, 0, 1},
      {"out for the third out: nobody advanced, no wild pitch", 2, false, {1, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Situation({.first = 1, .third = 3, .outs = c.outs, .resultCode = WildPitch});
    // The script ends with the call at the plate: 4 of 10 is safe here and 3 is out. No sharpness
    // draws follow, unlike after a plain advance.
    std::vector<Draws> draws{R(1000, 2), R(10, 6), R(10, 6), R(5, 2), Spread(1),  // the pitch and the call
                             R(10, 1), R(5, 3),                                 // a play at the plate
                             R(10, 5), R(10, 5), R(5, 2), R(10, c.safe ? 4 : 3)};
    if (c.safe) draws.push_back(Rnd(0.5));
    Script(draws);
    ResolveWildPitchPassedBallOrBalk();
    EXPECT_EQ(Line(3), "they'll have a play on Cole");
    EXPECT_EQ(Line(4), "Katz flips to Pitts");
    EXPECT_EQ(Line(5), c.safe ? "safe!" : "out!");
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(Runs(1), c.runs);
    // With two out, 2 + 1 = 3 closes the inning, which is what sends the runner back to first.
    EXPECT_EQ(Outs(), c.outs + (c.safe ? 0 : 1));
    EXPECT_EQ(WildPitches(), c.wildPitches);
    // The taking back has to reach this second pitching line too, or the two would disagree.
    EXPECT_EQ(P(2, 1).Pitching(2).Get(pl::WildPitches), c.wildPitches);
    // The pitcher covers the plate, so he gets the putout and the catcher the assist.
    EXPECT_EQ(FieldingCount(1, fl::Putouts), c.safe ? 0 : 1);
    EXPECT_EQ(FieldingCount(2, fl::Assists), c.safe ? 0 : 1);
    EXPECT_EQ(SharedPlay().ClosePlayRunner, 3);
    EXPECT_EQ(G().ClosePlayBase, 3);
    // The scoring mark goes together with the statistic when the wild pitch is taken back.
    EXPECT_EQ(G().ScoringDecision, c.wildPitches ? "WP" : "");
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

// The passed ball has three places to restore: two lines of the catcher's record and the count by
// inning.
TEST_F(WildPitchTest, APassedBallTakenBackLeavesTheInningWithoutIt) {
  Situation({.first = 1, .third = 3, .outs = 2, .resultCode = PassedBall});
  Script({R(10, 6), Spread(1), R(2, 1), Spread(1), R(5, 2), Spread(1), R(10, 1), R(5, 3), R(10, 5), R(10, 5), R(5, 2),
          R(10, 1)});
  ResolveWildPitchPassedBallOrBalk();
  EXPECT_EQ(Outs(), 3);
  EXPECT_EQ(PassedBalls(), 0);
  EXPECT_EQ(P(2, 2).Get(records::player::PassedBalls, 2), 0);
  EXPECT_EQ(Finder().PassedBallsByInning[2][1], 0);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(WildPitchTest, ABallThatGetsAwayIsLeftToTheDecisionAndCountedOnce) {
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "nobody watches");
    Situation({.first = 1, .watched = watched, .resultCode = WildPitch});
    int& decisions = StandInDecision(ContinueBallWildPitch);
    // The counter is a reference that keeps counting, so the test compares it with its value
    // before the play.
    const int before = decisions;
    // With this mark set, the 276 drawn below sends the ball away from the catcher, and the
    // runners are no longer moved here.
    Finder().DirtBallMark = 1;
    Script({R(1000, 276), R(20, 10), R(10, 6), R(2, 2), Spread(1)});
    ResolveWildPitchPassedBallOrBalk();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"in the dirt", "P121 Katz!"}));
    EXPECT_EQ(G().LineEventMoves[2], 2);
    EXPECT_EQ(decisions - before, watched ? 0 : 1);
    // For a watched game the decision is not called; the code left here says where play has to go
    // on. Unwatched, the decision is made within the call and nothing is left over.
    EXPECT_EQ(G().ContinuationCode, watched ? ContinueBallWildPitch : None);
    // A ball and a wild pitch in one: the count takes it once, as the wild pitch.
    EXPECT_EQ(G().ResultCode, WildPitch);
    EXPECT_FALSE(CountsBatterFaced(G().ResultCode));
    EXPECT_EQ(Bases(), (Runners{1, 0, 0}));
    // Nothing is charged and no cell is written at this stage, since the runner has not moved yet.
    EXPECT_EQ(WildPitches(), 0);
    EXPECT_EQ(Cell(), "");
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(WildPitchTest, ThePitchersBalkCountStopsAtItsByte) {
  Situation({.third = 3, .resultCode = Balk});
  // One line already holds the highest value of a byte and must stay at 255, where adding one
  // would wrap to 0. The other starts at 254 and must still rise to 255, so the limit does not
  // stop the count too early.
  P(2, 1).Pitching(3).Set(pl::Balks, std::uint8_t{255});
  P(2, 1).Pitching(2).Set(pl::Balks, std::uint8_t{254});
  Script({R(1000, 2), Spread(1), R(2, 2), R(10, 2), R(5, 1)});
  ResolveWildPitchPassedBallOrBalk();
  EXPECT_EQ(P(2, 1).Pitching(3).Get(pl::Balks), 255);
  EXPECT_EQ(P(2, 1).Pitching(2).Get(pl::Balks), 255);
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(WildPitchTest, ABalkIsNeverABallThatGetsAway) {
  Situation({.first = 1, .resultCode = Balk});
  // The mark that lets a wild pitch get away must have no effect on a balk: the runner is moved at
  // once and the result code stays.
  Finder().DirtBallMark = 1;
  // Drawing 1 of 2 takes the wording with the pitcher's name instead of the stored phrase, yet the
  // phrase's variant has already been drawn.
  Script({R(1000, 2), Spread(1), R(2, 1), R(10, 2), R(5, 1)});
  ResolveWildPitchPassedBallOrBalk();
  EXPECT_EQ(G().ResultCode, Balk);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Pitts balked", "Able to second"}));
  EXPECT_EQ(G().LineUmpireSound[1], 100);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

}  // namespace
}  // namespace halvar::engine
