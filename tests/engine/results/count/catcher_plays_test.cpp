// Catcher's interference (an error, first base for the batter and the forced
// runners on) and the foul off the catcher's mask (lines only).
#include <gtest/gtest.h>

#include "engine/phrasing/commentary.h"
#include "engine/results/common/play_values.h"
#include "engine/results/count/count_results.h"
#include "support/result_fixture.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::R;
using testing::Runners;
using testing::Spread;
using enum ResultCode;
namespace fl = records::fielding_line;

// Each test sets up a count with a result code, scripts the random draws, runs one resolver and
// reads back what it left: bases, score-sheet cell, spoken lines, sounds and records. Where the
// draws taken are compared with the draws scripted, an extra or dropped draw fails the test even
// if the play itself comes out right. The interference table runs every base layout twice, because
// the playoff flag changes which records get the credits.
class CatcherPlaysTest : public testing::ResultTest {};

TEST_F(CatcherPlaysTest, InterferenceAwardsFirstAndForcesTheRunnersOn) {
  struct Case {
    const char* bases;
    BaseOut s;
    // Player numbers on first, second and third, 0 for an empty base; the batter is player 4. With
    // first and second taken, {4, 1, 2} has player 1 forced to second and player 2 to third. With
    // first open nobody is forced, so {4, 2, 3} leaves both runners in place.
    Runners after;
    int runs;
    std::vector<std::string> runnerLines;
  } cases[] = {
      {"empty", {}, {4, 0, 0}, 0, {}},
      {"first", {.first = 1}, {4, 1, 0}, 0, {"A.Able to second"}},
      {"second and third", {.second = 2, .third = 3}, {4, 2, 3}, 0, {}},
      {"first and second", {.first = 1, .second = 2}, {4, 1, 2}, 0, {"B.Baker to third", "A.Able to second"}},
      {"loaded",
       {.first = 1, .second = 2, .third = 3},
       {4, 1, 2},
       1,
       {"C.Cole scores", "B.Baker to third", "A.Able to second"}},
  };
  for (const Case& c : cases) {
    for (bool playoff : {false, true}) {
      SCOPED_TRACE(std::string(c.bases) + (playoff ? " (playoff)" : ""));
      BaseOut s = c.s;
      s.playoff = playoff;
      s.resultCode = CatcherInterference;
      Situation(s);
      // Lines name the players by their short names.
      const char* shortNames[] = {"", "A.Able", "B.Baker", "C.Cole", "D.Dunn"};
      for (int p = 1; p <= 4; ++p) P(1, p).Set(records::player::ShortName, std::string(shortNames[p]));
      // The same four draws serve all five layouts, so the lines about forced runners must not
      // take a draw of their own.
      Script({Spread(1), Spread(1), Spread(1), Spread(1)});
      ResolveCatcherInterference();
      EXPECT_EQ(Bases(), c.after);
      EXPECT_EQ(Runs(1), c.runs);
      EXPECT_EQ(Cell(), "Cint ");  // no notes for the runners
      std::vector<std::string> lines{"P183", "P298", "P299", "D.Dunn P301"};
      lines.insert(lines.end(), c.runnerLines.begin(), c.runnerLines.end());
      EXPECT_EQ(Lines(), lines);
      EXPECT_EQ(G().LineCrowdSound[4], 70);  // a visiting batter: the home crowd groans
      EXPECT_DOUBLE_EQ(G().LineCrowdLevel[4], 0.4);
      EXPECT_EQ(G().ResponsiblePitcher[1], 0);
      EXPECT_EQ(EarnedRunOuts(), 1);  // the out the error cost
      EXPECT_EQ(G().ErrorsBySide[2], 1);
      EXPECT_EQ(G().ErrorFielderPositions, "2");
      EXPECT_EQ(G().BallFielder, 2);
      EXPECT_EQ(playoff ? PO(2, 2).Fielding(2).Get(fl::Errors) : FieldingCount(2, fl::Errors), 1);
      // These two tables and the notes belong to the regular season: a playoff game must leave
      // them at zero and empty, while the error still goes to the playoff record.
      EXPECT_EQ(SharedGame().GameReachedOnInterference[1][4], playoff ? 0 : 1);
      EXPECT_EQ(SharedGame().GameCatcherInterferences[2][2], playoff ? 0 : 1);
      EXPECT_EQ(SharedGame().CatcherInterferenceNotes, playoff ? "" : "Dunn(Katz) ");
      EXPECT_EQ(DrawsTaken(), ScriptedDraws());
    }
  }
}

TEST_F(CatcherPlaysTest, InterferenceWithTwoStrikesStillPutsTheBatterOn) {
  Situation({.strikes = 2, .battingSide = 2, .resultCode = CatcherInterference});
  int swings = 0;
  {
    // The counter lives outside the block, so it can be read once the seam's scope has ended.
    const platform::ScopedSeam counted(commentary_seam::AddSwingCommentary, [&swings] { ++swings; });
    Script({Spread(1), Spread(1), Spread(1), Spread(1)});
    ResolveCatcherInterference();
  }
  EXPECT_EQ(swings, 1);
  EXPECT_EQ(Line(2), "strikeout");
  EXPECT_EQ(G().LineCrowdSound[5], 60);  // the home crowd cheers its batter
  EXPECT_EQ(Bases(), (Runners{4, 0, 0}));
  EXPECT_EQ(Outs(), 0);
}

TEST_F(CatcherPlaysTest, AFoulOffTheMaskChangesNothing) {
  Situation({.first = 1, .strikes = 1, .resultCode = CatcherDinged});
  Finder().FielderName = "Katz";
  Script({R(10, 2)});
  ResolveCatcherDinged();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Dunn fouled it off the mask of Katz", "foul ball"}));
  EXPECT_EQ(G().LineHitSound[2], 2);
  // The line says "foul ball", yet the count stays at the one strike it started with.
  EXPECT_EQ(G().Strikes, 1);
  EXPECT_EQ(Bases(), (Runners{1, 0, 0}));
  EXPECT_EQ(Cell(), "");
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

}  // namespace
}  // namespace halvar::engine
