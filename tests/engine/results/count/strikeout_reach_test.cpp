// Strike three that gets past the catcher: the batter on first with every
// runner one base on ("KE"), or a wild throw to first and the batter's try
// for more ("KE2"); the strikeout is credited but no out is made on it.
#include <gtest/gtest.h>

#include "engine/core/finder_state.h"
#include "engine/core/play_values.h"
#include "engine/results/count/count_results.h"
#include "league/loader/load_pitch_counts.h"
#include "support/result_fixture.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::Draws;
using testing::R;
using testing::Rnd;
using testing::Runners;
using enum ResultCode;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;
namespace pl = records::pitching_line;

// Covers two resolvers, one for a third strike that gets away from the catcher and one for his
// wild throw to first. The situation supplies the bases, outs and result code; the scripted draws
// then choose the branch, such as wild pitch or passed ball, safe or out. Who is charged follows
// from that branch, so the checks read the runner marks and the earned-run outs along with the
// bases. Every test ends by matching draws taken to draws scripted, which makes the order and
// number of draws part of what is pinned.
class StrikeoutReachTest : public testing::ResultTest {};

TEST_F(StrikeoutReachTest, TheBatterReachesFirstAndEveryRunnerMovesUp) {
  struct Case {
    const char* name;
    BaseOut s;
    bool wildPitch;
    Runners after;
    int runs, earnedRuns, earnedRunOuts;
    const char* cell;
  } cases[] = {
      {"bases loaded, two out, wild pitch",
       {.first = 1, .second = 2, .third = 3, .outs = 2}, true, {4, 1, 2}, 1, 1, 2, "K/WP,3H,23,12,B1 "},
      // The batter on by a passed ball counts as the third out: the run is unearned.
      {"bases loaded, two out, passed ball",
       {.first = 1, .second = 2, .third = 3, .outs = 2}, false, {4, 1, 2}, 1, 0, 3, "K/PB,3H,23,12,B1 "},
      {"second and third, one out, wild pitch", {.second = 2, .third = 3, .outs = 1}, true, {4, 0, 2}, 1, 1, 1,
       "K/WP,3H,23,B1 "},
      {"bases empty, passed ball", {}, false, {4, 0, 0}, 0, 0, 1, "K/PB,B1 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BaseOut s = c.s;
    s.resultCode = StrikeoutReached;
    Situation(s);
    // The third draw picks the cause: 1 makes it a wild pitch, 2 a passed ball. A wild pitch takes
    // one more draw for its wording before the five draws both kinds share, so the script has
    // eight draws for a passed ball and nine for a wild pitch.
    std::vector<Draws> draws{R(2, 2), R(10, 5), R(2, c.wildPitch ? 1 : 2)};
    if (c.wildPitch) draws.push_back(R(10, 6));  // "in the dirt"
    draws.insert(draws.end(), {R(10, 8), R(10, 6), R(10, 2), R(20, 2), R(3, 1)});
    Script(draws);
    ResolveStrikeoutReach();
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(Outs(), s.outs);
    // This count can run ahead of the real outs. A passed ball adds one, so the row with bases
    // empty and nobody out expects 1; a wild pitch adds none, so the row with one out stays at 1.
    EXPECT_EQ(EarnedRunOuts(), c.earnedRunOuts);
    EXPECT_EQ(Runs(1), c.runs);
    EXPECT_EQ(EarnedRuns(2, 1), c.earnedRuns);
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(G().ScoringDecision, c.wildPitch ? "WP" : "PB");
    EXPECT_EQ(BatterLine(bl::Strikeouts), 1);
    EXPECT_EQ(BatterLine(bl::AtBats), 1);
    EXPECT_EQ(PitcherLine(bl::Strikeouts), 1);
    EXPECT_EQ(PitcherOuts(), 0);
    EXPECT_EQ(FieldingCount(2, fl::Putouts), 0);
    EXPECT_EQ(P(2, 1).Pitching(3).Get(pl::WildPitches), c.wildPitch ? 1 : 0);
    EXPECT_EQ(P(2, 2).Get(records::player::PassedBalls, 3), c.wildPitch ? 0 : 1);
    EXPECT_EQ(Finder().PassedBallsByInning[2][1], c.wildPitch ? 0 : 1);
    // The pitcher answers for a batter who reached on his wild pitch, but for one who reached on a
    // passed ball the mark is 0.
    EXPECT_EQ(G().ResponsiblePitcher[1], c.wildPitch ? 1 : 0);
    EXPECT_EQ(G().ReachedOnPassedBall[1], c.wildPitch ? 0 : 1);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check; the text after the cause is left open.
    EXPECT_EQ(G().PlayDescription.rfind(std::string("Dunn struck out, to 1st on ") +
                                            (c.wildPitch ? "wild pitch" : "passed ball"),
                                        0),
              0u);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(StrikeoutReachTest, TheRunnersCarryTheirMarksAndTheBatterStartsClean) {
  Situation({.first = 1, .outs = 2, .resultCode = StrikeoutReached});
  G().ReachedOnError[1] = 1;
  G().ResponsiblePitcher[1] = 0;
  // A passed ball, the catcher's third line, worded as this play words it.
  Script({R(2, 2), R(10, 5), R(2, 2), R(10, 8), R(10, 3), R(10, 2), R(20, 2), R(3, 1)});
  ResolveStrikeoutReach();
  EXPECT_EQ(Line(2), "and the ball gets past from Katz");
  EXPECT_EQ(Bases(), (Runners{4, 1, 0}));
  // The mark set on first has to travel to second with its runner before the batter's own marks
  // are written there, otherwise player 1 would take on the batter's.
  EXPECT_EQ(G().ReachedOnError[2], 1);
  EXPECT_EQ(G().ResponsiblePitcher[2], 0);
  EXPECT_EQ(G().ReachedOnError[1], 0);
  EXPECT_EQ(G().ChargedPitcher[1], 1);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(StrikeoutReachTest, ATiredCatcherIsNamedWhenTheBallGetsPastHim) {
  Situation({.resultCode = StrikeoutReached});
  league::PitchCountLoad().CatcherNeedsRest[2][2] = 1;
  P(2, 2).Set(records::player::ConsecutiveGamesCaught, std::int16_t{12});
  Finder().FielderName = "Lamb";  // the last fielder named, not the catcher
  // These are the same eight draws as a passed ball in the table above, so the two lines about the
  // tired catcher must come without a draw.
  Script({R(2, 2), R(10, 5), R(2, 2), R(10, 8), R(10, 6), R(10, 2), R(20, 2), R(3, 1)});
  ResolveStrikeoutReach();
  EXPECT_EQ(Line(3), "Katz looks a little tired");
  EXPECT_EQ(Line(4), "he's caught 12 straight games");
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(StrikeoutReachTest, OnAWildPitchTheBallGetsPastTheCatcher) {
  Situation({.resultCode = StrikeoutReached});
  P(1, 4).Set(records::player::BaseRunningRating, std::uint8_t{9});
  // A wild pitch by the pitcher's real count, a named swing, and the hustle to second.
  P(2, 1).Pitching(1).Set(pl::WildPitches, std::uint8_t{6});
  // Here the first draw is 1 and the wording draw for "in the dirt" follows at once, without the
  // two draws that come between in the table. The later 1 of 20, where the other scripts have 2,
  // goes with the batter ending on second.
  Script({R(2, 1), R(10, 6), R(2, 2), R(10, 6), R(10, 2), R(10, 1), R(10, 1), R(10, 3), R(20, 1), R(3, 2), R(10, 2)});
  ResolveStrikeoutReach();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"in the dirt", "Dunn swings..", "and misses", "and the ball gets past Katz",
                                               "Dunn is safe at 2nd!", "what hustle!"}));
  EXPECT_EQ(G().BatterNamed, 1);
  EXPECT_EQ(SharedPlay().StrikeThreeLine, 3);
  EXPECT_EQ(G().PlayLines[4].Cue, 13);
  EXPECT_EQ(Bases(), (Runners{0, 4, 0}));
  // Only the base where he ends up is noted: B2 stands alone, with no B1 before it.
  EXPECT_EQ(Cell(), "K/WP,B2 ");
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(StrikeoutReachTest, TheWildThrowLetsTheBatterRunOnSafeOrOut) {
  struct Case {
    const char* name;
    bool playoff;
    // The first draw settles how far he tries to go: 50 sends him for second, 5 and 1 for third.
    // In the second draw a 1 puts him out, while 2 and 3 leave him safe. Only a safe batter takes
    // the last draw.
    std::vector<Draws> run;
    Runners after;
    int outs, earnedRunOuts;
    const char* cell;
    // Grows with the base reached, 1 at second and 2 at third. It is compared only when he is
    // safe, so the 0 in the out rows is a filler.
    int errorMark;
  } cases[] = {
      {"safe at second", false, {R(100, 50), R(3, 2), Rnd(0.5)}, {0, 4, 0}, 0, 1, "K+e2,B2 ", 1},
      {"safe at third", false, {R(100, 5), R(3, 3), Rnd(0.5)}, {0, 0, 4}, 0, 1, "K+e2,B3 ", 2},
      // The reckoning's out is the strikeout's, counted once.
      {"out at third", false, {R(100, 1), R(3, 1)}, {0, 0, 0}, 1, 1, "K+e2,95 ", 0},
      {"out at second in a playoff game", true, {R(100, 50), R(3, 1)}, {0, 0, 0}, 1, 1, "K+e2,94 ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Situation({.playoff = c.playoff, .resultCode = StrikeoutReachedSecond});
    std::vector<Draws> draws{R(10, 8), R(10, 6)};
    draws.insert(draws.end(), c.run.begin(), c.run.end());
    Script(draws);
    ResolveStrikeoutReachOnError();
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(Outs(), c.outs);
    EXPECT_EQ(EarnedRunOuts(), c.earnedRunOuts);
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(G().ErrorsBySide[2], 1);
    EXPECT_EQ(G().ErrorsByInning[2][1], 1);
    EXPECT_EQ(G().ErrorFielderPositions, "2");
    // The catcher is charged twice on this play, with the error for the throw and with a passed
    // ball as well.
    EXPECT_EQ(G().ScoringDecision, "PB");
    EXPECT_EQ(Finder().PassedBallsByInning[2][1], 1);
    if (c.playoff) {
      EXPECT_EQ(PO(2, 2).Fielding(2).Get(fl::Errors), 1);
      EXPECT_EQ(PO(2, 2).Get(records::playoff_stats::PassedBalls), 1);
      EXPECT_EQ(FieldingCount(2, fl::Errors), 0);
    } else {
      EXPECT_EQ(FieldingCount(2, fl::Errors), 1);
      EXPECT_EQ(P(2, 2).Get(records::player::PassedBalls, 3), 1);
    }
    if (c.outs == 1) {
      // Wrapping the literal in a string compares the text and not two pointers. The last two
      // digits of the cell are the fielders: 95 gives the assist to position 9 and the putout to
      // 5, and 94 gives the putout to 4.
      const int baseman = c.cell == std::string("K+e2,95 ") ? 5 : 4;
      EXPECT_EQ(c.playoff ? PO(2, baseman).Fielding(baseman).Get(fl::Putouts) : FieldingCount(baseman, fl::Putouts), 1);
      EXPECT_EQ(c.playoff ? PO(2, 9).Fielding(9).Get(fl::Assists) : FieldingCount(9, fl::Assists), 1);
      EXPECT_EQ(SharedPlay().RunnerSafeCall, "N");
    } else {
      // The expected runners count from 0, so entry 1 is second base; the game's own arrays below
      // are indexed by the base number itself.
      const int base = c.after[1] ? 2 : 3;
      EXPECT_EQ(G().ReachedOnError[Z(base)], c.errorMark);
      EXPECT_EQ(G().ResponsiblePitcher[Z(base)], 0);
      EXPECT_EQ(G().ReachedOnPassedBall[Z(base)], 1);
      EXPECT_EQ(G().LineUmpireSound[Z(G().PlayLineCount)], 40);
    }
    EXPECT_EQ(G().BatterNamed, 0);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

}  // namespace
}  // namespace halvar::engine
