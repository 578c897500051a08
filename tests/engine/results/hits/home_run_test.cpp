// The home run: every base state scores every runner and the batter and
// empties the bases, with its grand slam, box-score note and trot lines; the
// batter's own run after a dropped foul, a walk-off, a playoff game and the
// bound of the box score's notes.
#include <gtest/gtest.h>

#include "engine/phrasing/play_lines.h"
#include "engine/core/play_values.h"
#include "engine/results/hits/hits.h"
#include "support/result_fixture.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::Runners;
using enum ResultCode;
namespace bl = records::batting_line;
namespace be = records::batting_extras;

class HomeRunTest : public testing::ResultTest {};

// Each character puts a runner on that base, and his number equals the base: "13" gives runner 1
// on first and runner 3 on third. The inning is 3 and the play unwatched, so a test needing
// another inning or side changes the returned struct before Situation.
BaseOut On(std::string_view bases) {
  BaseOut s;
  s.resultCode = HomeRun;
  s.inning = 3;
  s.watched = false;
  for (char c : bases) {
    if (c == '1') s.first = 1;
    if (c == '2') s.second = 2;
    if (c == '3') s.third = 3;
  }
  return s;
}

// The cases cover zero to three runners aboard. The runs are the runners plus the batter, so "23"
// expects 2 + 1 = 3, and only "123" adds a grand slam.
TEST_F(HomeRunTest, EveryRunnerAndTheBatterScoreAndTheBasesAreEmpty) {
  struct Case {
    const char* bases;
    int runs;
    int grandSlams;
    const char* kind;  // in the description
    const char* with;  // the box-score note's end
  } cases[] = {
      {"", 1, 0, " hit a solo homer ", "with bases empty"},
      {"1", 2, 0, " hit a two run homer ", "with 1 on base"},
      {"23", 3, 0, " hit a three run homer ", "with 2 on base"},
      {"13", 3, 0, " hit a three run homer ", "with 2 on base"},
      {"123", 4, 1, " hit a grand slam homer ", "with bases full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bases);
    // Each case needs fresh records from here: the home-run counts and the ticker's (1) must not
    // grow as the loop goes round.
    Situation(On(c.bases));
    ResolveHomeRun();
    EXPECT_EQ(Bases(), (Runners{0, 0, 0}));
    EXPECT_EQ(G().RunnerOnBase[0], 0);
    EXPECT_EQ(Runs(1), c.runs);
    EXPECT_EQ(EarnedRuns(2, 1), c.runs);
    EXPECT_EQ(BatterLine(bl::RunsBattedIn), c.runs);
    EXPECT_EQ(BatterLine(bl::HomeRuns), 1);
    EXPECT_EQ(BatterLine(bl::Hits), 1);
    EXPECT_EQ(PitcherLine(bl::HomeRuns), 1);
    EXPECT_EQ(P(1, 4).BattingExtra(3).Get(be::GrandSlams), c.grandSlams);
    EXPECT_EQ(P(1, 4).BattingExtra(2).Get(be::GrandSlams), c.grandSlams);
    EXPECT_NE(G().PlayDescription.find(c.kind), std::string::npos) << G().PlayDescription;
    EXPECT_EQ(G().HomeRunCount[1], 1);
    const std::string& note = G().HomeRunNotes[1][1];
    // Only the note's tail is compared. If the note were shorter than the tail, the subtraction
    // would wrap and substr would throw std::out_of_range.
    EXPECT_EQ(note.substr(note.size() - std::string(c.with).size()), c.with) << note;
    EXPECT_EQ(Cell().substr(0, 2), "HR");
    EXPECT_EQ(G().TickerFeatText, "HR Dunn-VIS (1)");
    EXPECT_GE(G().HomeRunDistance, 300);
    EXPECT_EQ(G().ResultCode, HomeRun);
    EXPECT_EQ(G().ContinuationCode, None);
  }
}

TEST_F(HomeRunTest, EachRunnerIsNamedScoringFromThirdDownAndTheBatterIsNot) {
  Situation(On("13"));
  ResolveHomeRun();
  int third = 0, first = 0, batter = 0;
  for (int line = 1; line <= G().PlayLineCount; ++line) {
    const std::string text = Line(line);
    // Searching back from position 0 matches only at the start of a line, so a name told later in
    // the line does not count. Lines are numbered from 1, which leaves 0 to mean not found.
    if (text.rfind("Cole P400", 0) == 0) third = line;
    if (text.rfind("Able P400", 0) == 0) first = line;
    if (text.rfind("Dunn P400", 0) == 0) batter = line;
  }
  EXPECT_GT(third, 0);
  EXPECT_EQ(first, third + 1);
  EXPECT_EQ(batter, 0);
}

TEST_F(HomeRunTest, AfterADroppedFoulTheBattersOwnRunIsUnearned) {
  Situation(On("2"));
  G().FoulErrorExtendedAtBat = 1;
  // The error stands against the fielding side in inning 3, the inning On() sets for the play.
  G().ErrorsByInning[2][3] = 1;  // the dropped foul was the fielder's error
  ResolveHomeRun();
  EXPECT_EQ(Runs(1), 2);
  EXPECT_EQ(EarnedRuns(2, 1), 1);  // the runner on second keeps his pitcher
}

TEST_F(HomeRunTest, AWalkOffHomeRunCountsEveryRun) {
  BaseOut s = On("1");
  s.inning = 9;
  s.battingSide = 2;
  // From 4-4 the runner on first alone would win it 5-4; the expected 6 shows the batter's run
  // counts too.
  s.visitorRuns = s.homeRuns = 4;
  Situation(s);
  ResolveHomeRun();
  EXPECT_TRUE(G().GameOver);
  EXPECT_EQ(Runs(2), 6);
  EXPECT_TRUE(G().HighlightPlay);
}

TEST_F(HomeRunTest, APlayoffHomeRunRaisesOnlyThePlayoffRecord) {
  BaseOut s = On("123");
  s.playoff = true;
  Situation(s);
  ResolveHomeRun();
  EXPECT_EQ(BatterLine(bl::HomeRuns, 3), 0);
  EXPECT_EQ(BatterLine(bl::HomeRuns, 2), 0);
  EXPECT_EQ(P(1, 4).BattingExtra(3).Get(be::GrandSlams), 0);
  EXPECT_EQ(PO(1, 4).Batting(1).Get(bl::HomeRuns), 1);
  EXPECT_EQ(PO(1, 4).BattingExtra().Get(be::GrandSlams), 1);
  EXPECT_EQ(G().TickerFeatText, "HR Dunn-VIS (1)");
}

TEST_F(HomeRunTest, TheBoxScoreKeepsFiftyNotesASideAndNoMore) {
  Situation(On(""));
  // The count starts at its bound, so the home run finds no room for a note; it must still score.
  G().HomeRunCount[1] = kMaxHomeRunNotes;
  ResolveHomeRun();
  EXPECT_EQ(G().HomeRunCount[1], kMaxHomeRunNotes);
  EXPECT_EQ(Runs(1), 1);
}

TEST_F(HomeRunTest, TheTrotLinesAlwaysExist) {
  Situation(On(""));
  ResolveHomeRun();
  int trot = 0;
  for (int line = 1; line <= G().PlayLineCount; ++line)
    if (PlayLineCue(line) == 199) ++trot;
  // The draws are not scripted, so the trot is held to a minimum of four lines, not an exact
  // number.
  EXPECT_GE(trot, 4);
}

}  // namespace
}  // namespace halvar::engine
