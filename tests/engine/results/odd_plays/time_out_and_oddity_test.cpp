// The time-out that takes back a swing and the oddity on the field: lines
// only, nothing of the game changes.
#include <gtest/gtest.h>

#include "engine/phrasing/commentary.h"
#include "engine/results/odd_plays/odd_plays.h"
#include "engine/results/odd_plays/odd_plays_fixture.h"

namespace halvar::engine {
namespace {

using testing::Draws;
using testing::R;
using testing::Spread;

// Drives ResolveTimeOut and ResolveFieldOddity from a fixed base-out situation and checks which
// lines they add while score, count, runners and statistics stay as they were. Each test starts
// the situation, scripts the random draws, runs the procedure, then compares the lines and the
// game state. The swing commentary is replaced by a counter kept at namespace scope, since the
// captureless lambda that stands in for it can reach nothing in the fixture.
int gSwingRemarks = 0;

class LinesOnlyTest : public testing::OddPlayTest {
 public:
  platform::ScopedSeam<void()> swing{commentary_seam::AddSwingCommentary, [] { ++gSwingRemarks; }};
  // Call Start first. The draws are flattened in order, since one entry may hold several values,
  // and leftovers are cleared so the first value queued is the first one used. Storing the size
  // lets a test demand that the procedure took exactly the scripted number of draws.
  void Play(const std::vector<Draws>& draws, void (*procedure)()) {
    std::vector<double> values;
    for (const auto& d : draws) values.insert(values.end(), d.values.begin(), d.values.end());
    formulas::ClearQueuedRandomValues();
    formulas::QueueRandomValues(std::span<const double>(values));
    formulas::ResetRandomDrawCount();
    scripted = values.size();
    procedure();
  }
  // Nothing but the lines and the ball's place changed.
  void ExpectTheGameUntouched() {
    // These numbers repeat Situation13, so the check only holds after a Start from it; change both
    // together.
    EXPECT_EQ(Outs(), 1);
    EXPECT_EQ(G().Balls, 2);
    EXPECT_EQ(G().Strikes, 1);
    EXPECT_EQ(Bases(), (testing::Runners{1, 0, 3}));
    EXPECT_EQ(Runs(1), 0);
    EXPECT_EQ(BatterLine(records::batting_line::AtBats), 0);
    EXPECT_EQ(BatterLine(records::batting_line::Hits), 0);
    EXPECT_EQ(PitcherOuts(), 0);
    EXPECT_EQ(Cell(), "");
  }
  std::size_t scripted = 0;
};

testing::BaseOut Situation13() {
  // Outs, balls and strikes are nonzero and two bases are filled, so a procedure that wrongly
  // cleared the count or moved a runner would show.
  return {.first = 1, .third = 3, .outs = 1, .balls = 2, .strikes = 1, .resultCode = ResultCode::Time};
}

TEST_F(LinesOnlyTest, TheTimeOutsPopUpIsCaughtByAnInfielderAndDoesNotCount) {
  Start(Situation13());
  // The first draw picks the kind of ball: 50 of 100 gives this pop-up, where the next test uses
  // 10 for the hit and 90 for the long drive.
  Play({R(100, 50), Spread(1), R(7, 1), Spread(1), R(2, 1), R(4, 3), Spread(1), Spread(1), Spread(1), Spread(1),
        Spread(1)},
       &ResolveTimeOut);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P19", "P292", "on the infield", "P5", "Nash P35", "P34", "...", "P298",
                                               "P349"}));
  EXPECT_EQ(G().BallFielder, 5);
  EXPECT_EQ(G().BallLocation, 5);
  EXPECT_EQ(G().CatchLineCount, 1);
  // Line numbers count from one: the sixth line expected above is "P34".
  EXPECT_EQ(G().CatchLines[1], 6);
  EXPECT_EQ(G().ResultCode, ResultCode::Time);
  EXPECT_EQ(gSwingRemarks, 0);
  ExpectTheGameUntouched();
  EXPECT_EQ(DrawsTaken(), scripted);
}

TEST_F(LinesOnlyTest, TheTimeOutsHitAndLongDriveEndTheSameWay) {
  for (int seed = 1; seed <= 10; ++seed) {
    for (const Draws& kind : {R(100, 10), R(100, 90)}) {
      Start(Situation13());
      // Only the first draw is scripted; the seed supplies the rest, so the checks below accept
      // ranges and line prefixes instead of exact text.
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      const bool drive = kind.values[0] > 0.7;
      gSwingRemarks = 0;
      formulas::QueueRandomValues(std::span<const double>(kind.values));
      ResolveTimeOut();
      const auto lines = Lines();
      // An assertion that stops the test, because the checks that follow index back from the end
      // of the list.
      ASSERT_GE(lines.size(), 3u);
      EXPECT_EQ(lines.end()[-3], "...");
      EXPECT_EQ(lines.end()[-2].substr(0, 4), "P298");
      EXPECT_EQ(lines.end()[-1].substr(0, 4), "P349");
      EXPECT_EQ(gSwingRemarks, 1);
      if (drive) {
        EXPECT_EQ(G().BallFielder, 8);  // the center fielder in one of the gaps
        EXPECT_TRUE(G().BallLocation == 78 || G().BallLocation == 89);
        EXPECT_EQ(Finder().FlyDepth, "L+");
        EXPECT_EQ(lines.end()[-4].substr(0, 3), "P44");
      } else {
        EXPECT_GE(G().BallLocation, 7);
        EXPECT_LE(G().BallLocation, 9);
        EXPECT_EQ(G().BallFielder, G().BallLocation);
      }
      ExpectTheGameUntouched();
    }
  }
}

TEST_F(LinesOnlyTest, AnOddityOnTheFieldIsToldAndChangesNothing) {
  struct Case {
    const char* what;
    int battingSide;
    // The first draw chooses the oddity: 1 an animal, 2 the kiss, 50 the man on the field. For the
    // animal, the last draw is the position that corners it, so 5 names Nash and 9 names Reed.
    std::vector<Draws> draws;
    std::vector<std::string> lines;
  } cases[] = {
      {"a rabbit", 1, {R(100, 1), R(100, 3), R(9, 5)},
       {"there's a rabbit on the field!", "Nash has it cornered", "he'll let security take care of it from here"}},
      {"a squirrel the right fielder corners", 1, {R(100, 1), R(100, 50), R(9, 9)},
       {"there's a squirrel on the field!", "Reed has it cornered", "he'll let security take care of it from here"}},
      {"a kiss for the umpire", 1, {R(100, 2), R(10, 1)},
       {"here comes a young lady running onto the field", "she's planting one on the 1B ump", "..and now she's gone"}},
      {"a kiss for the catcher", 1, {R(100, 2), R(10, 5), R(6, 2)},
       {"here comes a young lady running onto the field", "she's planting a kiss on Katz", "..and now she's gone"}},
      {"a home fan runs at the right fielder", 1,
       {R(100, 50), R(10, 1), R(10, 3), R(3, 1), R(10, 4), R(10, 1), R(10, 1)},
       {"wait a minute", "there's a Homers fan on the field", "he's heading for Reed in right",
        "the Homers players have tackled him", "he'll get a free stay at a Homers hotel"}},
      // With the home side at bat the visitors tackle him; the hotel stays the home city's.
      {"a drunk who does not run", 2, {R(100, 50), R(10, 5), R(10, 8), R(3, 2), R(10, 2), R(10, 5)},
       {"we'll have a slight delay here", "there's a drunk on the field", "the Visitors team has him on the ground",
        "and will take him downtown!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::BaseOut s = Situation13();
    s.battingSide = c.battingSide;
    s.resultCode = ResultCode::Single;
    Start(s);
    Play(c.draws, &ResolveFieldOddity);
    EXPECT_EQ(Lines(), c.lines);
    // The helper looks at side 1's runs, so it is applied only when that side bats.
    if (c.battingSide == 1) ExpectTheGameUntouched();
    // Catches a branch that draws too often or too seldom even when its text matches.
    EXPECT_EQ(DrawsTaken(), scripted);
  }
}

}  // namespace
}  // namespace halvar::engine
