// The throw phrases: to first (with its he-drop, covering names and the
// fielder's own throw), to second, third and home (" for one"), the out call
// folded into the throw line, and the dropped throw.
#include "engine/results/grounders/grounder_fixture.h"

#include <algorithm>
#include <utility>

#include "engine/phrasing/play_lines.h"
#include "engine/core/running_state.h"
#include "support/calls.h"
#include "support/laid_out_park.h"

namespace halvar::engine {
namespace {

using testing::R;
using testing::Spread;
using namespace grounders;

class ThrowPhrasesTest : public testing::GrounderTest {};

// The man covering first heads beside the bag on the throw's line; with both
// cover flags set the pitcher and the second baseman both go.
TEST_F(ThrowPhrasesTest, ThrowToFirstNamesTheManTakingIt) {
  const testing::LaidOutPark park;
  struct Case {
    // A 1 for named adds the first baseman's name, as in the second row. A man covering is named
    // even on a 2, and the first baseman throwing back to the bag is not named even on a 1.
    int fielder, wording, named;
    bool pitcherCovers, secondCovers;
    const char* line;
    // The positions expected to move on the line. When both flags are set the text names only the
    // second baseman, Moss, though the pitcher goes too.
    std::vector<int> covering;
  };
  const Case cases[] = {{6, 1, 2, false, false, "to first", {3}},
                        {6, 4, 1, false, false, "to Lamb at first", {3}},
                        {6, 2, 2, true, false, "to Pitts at first", {1}},
                        {6, 2, 2, true, true, "to Moss at first", {1, 4}},
                        {3, 6, 1, false, false, "back to first", {3}}};
  for (const Case& c : cases) {
    Situation({});
    Ball(c.fielder, c.fielder);
    Shared().PitcherCoversFirst = c.pitcherCovers;
    Shared().SecondBasemanCoversFirst = c.secondCovers;
    // Both draws are taken in each row, even where the name does not depend on the second one.
    Script({R(10, c.wording), R(3, c.named)});
    PhraseThrowToFirst();
    EXPECT_EQ(Lines(), std::vector<std::string>{c.line}) << c.line;
    EXPECT_EQ(PlayLineCue(1), 101);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
    // All nine positions are looked at, so a fielder who moves without covering fails the test as
    // surely as one who should have gone and did not; those who stay are expected at 0.
    for (int position = 1; position <= 9; ++position) {
      const bool covers = std::find(c.covering.begin(), c.covering.end(), position) != c.covering.end();
      EXPECT_EQ(std::as_const(G().LineFielderX[Z(position)])[1], covers ? 700 - 100 : 0) << c.line << " " << position;
    }
  }
}

TEST_F(ThrowPhrasesTest, AStoredThrowLosesItsLeadingHeOneTimeInTwo) {
  for (const auto& [coin, line] : {std::pair{1, "throws to first"}, std::pair{2, "he throws to first"}}) {
    Situation({});
    league::League().phrases.PlayByPlayPhrases.Set(157, 2, "he throws to first");
    Ball(6, 6);
    // The 8 leads to the stored phrases and Spread(2) picks the one set above. The coin then
    // decides about the "he ": 1 cuts it, 2 keeps it. The last draw, a 2, leaves the first baseman
    // unnamed.
    Script({R(10, 8), Spread(2), R(2, coin), R(3, 2)});
    PhraseThrowToFirst();
    EXPECT_EQ(Line(1), line);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(ThrowPhrasesTest, TheShortFormThatCallsTheFullThrowKeepsTheLineItWasGiven) {
  Ball(6, 6);
  NewLine("");
  // The 3 makes the short form hand over to the full throw, which takes the other two draws: the
  // same 1 and 2 that give "to first" in the first row of the covering table.
  Script({R(10, 3), R(10, 1), R(3, 2)});
  PhraseToFirst();
  // The words go into the empty line opened above; a count of 2 would mean the full throw had
  // opened a line of its own.
  EXPECT_EQ(G().PlayLineCount, 1);
  EXPECT_EQ(Line(1), "to first");
  EXPECT_EQ(PlayLineCue(1), 101);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(ThrowPhrasesTest, AThrowAlreadyToldIsNotToldAgain) {
  Ball(6, 6);
  Play().ThrowPhraseTold = 1;
  Script({});
  PhraseThrowOutAtFirst();
  EXPECT_EQ(G().PlayLineCount, 0);
  // The out-call tests below set this flag to 1 to have the call folded into the throw's line. A
  // throw that was skipped leaves it at 0.
  EXPECT_EQ(Play().ThrowOutPhraseTold, 0);
  EXPECT_EQ(DrawsTaken(), 0u);
}

TEST_F(ThrowPhrasesTest, AnOutfieldersThrowOutTakesTwoLines) {
  Ball(9, 9, "L+");
  // The second draw, a 1, gives the word "fires". The nine after it each take their highest value,
  // so no extra colour is told.
  Script({R(10, 9), R(10, 1), R(4, 4), R(2, 2), R(2, 2), R(2, 2), R(2, 2), R(10, 10), R(3, 3), R(10, 10), R(5, 5)});
  PhraseThrowOutAtFirst();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Reed fires to first!", "and Dunn is out!"}));
  // The cue goes with the line that tells the out, which is the second one here; the shortstop's
  // single line in the next test carries it itself.
  EXPECT_EQ(PlayLineCue(2), 101);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(ThrowPhrasesTest, TheFieldersOwnThrowRewritesTheLineThatNamesHim) {
  Ball(6, 6);
  NewLine("Orr fields it");
  // A 3 on the first draw takes the fielder's own throw, which replaces "Orr fields it" instead of
  // adding a line. No colour draws follow, so two values are enough.
  Script({R(10, 3), R(10, 1)});
  PhraseThrowOutAtFirst();
  EXPECT_EQ(Lines(), std::vector<std::string>{"Orr fires to first"});
  EXPECT_EQ(PlayLineCue(1), 101);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(ThrowPhrasesTest, TheOutCallFoldsIntoTheThrowLine) {
  struct Case {
    // The outs before this one: 1 gives "out #2" and 2 gives "out #3".
    int outs, inningRuns;
    std::vector<testing::Draws> draws;
    const char* line;
  };
  // The first two draws are the same in every row and lead to the folded call. The third picks its
  // form: 1 counts the out, 2 says who is retired. That is the batter with nobody out and the side
  // with two out, and the draws that follow differ in number to match.
  const Case cases[] = {
      {1, 0, {R(10, 5), R(10, 1), R(5, 1), R(10, 10), R(2, 2)}, "throws to first for out #2"},
      {0, 0, {R(10, 5), R(10, 1), R(5, 2), R(10, 1), R(2, 1), R(3, 2)}, "throws to first to retire Dunn"},
      {2, 6, {R(10, 5), R(10, 1), R(5, 2), R(3, 3)}, "throws to first to finally retire the side"},
      {2, 0, {R(10, 5), R(10, 1), R(5, 1), R(3, 1)}, "throws to first for out #3"},
  };
  for (const Case& c : cases) {
    Situation({.outs = c.outs});
    // Only the third row gives the inning any runs, and its line is the one with "finally".
    G().RunsByInning[1][1] = c.inningRuns;
    Ball(6, 6);
    Play().ThrowOutPhraseTold = 1;
    NewLine("throws to first");
    std::vector<double> values;
    for (const auto& d : c.draws) values.insert(values.end(), d.values.begin(), d.values.end());
    Script({testing::Draws{values}});
    PhraseOutCall();
    EXPECT_EQ(Lines(), std::vector<std::string>{c.line}) << c.line;
    EXPECT_EQ(G().CatchLineCount, 1);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws()) << c.line;
  }
}

TEST_F(ThrowPhrasesTest, AfterAThrowAcrossTheOutStaysOnItsOwnLine) {
  Ball(5, 50);
  Play().ThrowOutPhraseTold = 1;
  // This flag outweighs ThrowOutPhraseTold, which is set as well and would otherwise let the call
  // join the line.
  Play().ThrowAcrossTold = 1;
  NewLine("throws across the diamond");
  Script({R(10, 1), R(10, 1)});
  PhraseOutCall();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"throws across the diamond", "he's out"}));
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(ThrowPhrasesTest, TheFirstBasemansOwnOutAndAnOutfieldersThrowGetNoOutCall) {
  Ball(3, 3);
  Shared().UnassistedAtFirst = 1;
  Script({});
  PhraseOutCall();
  Ball(8, 8);
  PhraseOutCall();
  // Checked once for both calls, since a line or a draw from either would still show in these
  // counts.
  EXPECT_EQ(G().PlayLineCount, 0);
  EXPECT_EQ(DrawsTaken(), 0u);
}

TEST_F(ThrowPhrasesTest, ADroppedThrowIsOneLineOrTheCallAndThenTheDrop) {
  for (const int call : {2, 1}) {
    Situation({});
    Ball(6, 6);
    Play().ReceiverPosition = 3;
    G().ChasingFielderName = "Lamb";
    // A 1 out of 20 has the out called before the drop is seen. The drop is then worded by the
    // Spread(2) drawn after the call, not by the Spread(1) before it, which is why the line reads
    // P281.2.
    if (call == 1) Script({Spread(1), R(20, 1), R(10, 1), Spread(2)});
    else Script({Spread(1), R(20, 2)});
    PhraseDroppedThrow();
    if (call == 1) EXPECT_EQ(Lines(), (std::vector<std::string>{"he's out", "but Lamb P281.2!"}));
    else EXPECT_EQ(Lines(), std::vector<std::string>{"Lamb P281"});
    EXPECT_EQ(G().LineFielderToBall[1], 3);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

// The drop's own wording ends in "!" (its built-in text does): the call adds no second.
TEST_F(ThrowPhrasesTest, ADroppedThrowAfterTheCallEndsInOneExclamationMark) {
  Situation({});
  Ball(6, 6);
  Play().ReceiverPosition = 3;
  G().ChasingFielderName = "Lamb";
  // The wording that Spread(2) picks brings its own "!", unlike the one in the test above, where
  // the mark was added.
  league::League().phrases.PlayByPlayPhrases.Set(281, Z(2), "dropped it!");
  Script({Spread(1), R(20, 1), R(10, 1), Spread(2)});
  PhraseDroppedThrow();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"he's out", "but Lamb dropped it!"}));
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(ThrowPhrasesTest, TheThrowHomeIsForOneUnlessTheRunnerBeatTheBasesLoadedThrow) {
  struct Case {
    int forcePlay;
    const char* runnerSafe;
    const char* line;
  };
  for (const Case& c : {Case{0, "N", "throws home for one"}, Case{1, "N", "throws home for one"},
                        Case{1, "Y", "throws home"}}) {
    Situation({});
    Ball(6, 6);
    Shared().ForcePlayAtHome = c.forcePlay;
    Shared().RunnerSafe = testing::RulingOf(c.runnerSafe);
    NewLine("");
    // The draw is the same for all rows, so only the two flags can change the line: " for one" is
    // lost when the force is on at home and the runner is safe.
    Script({R(10, 5)});
    PhraseThrowHome();
    EXPECT_EQ(Line(1), c.line);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(ThrowPhrasesTest, TheCatchersOwnForceAtThePlateIsTold) {
  Ball(2, 2);
  NewLine("");
  // The catcher has the ball at the plate already, so a second draw words his own play there; the
  // shortstop's throw above needs one draw.
  Script({R(10, 2), R(10, 1)});
  PhraseThrowHome();
  EXPECT_EQ(Line(1), "tags the plate for one");
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(ThrowPhrasesTest, TheForceAtHomeWithNoBaseLeavesTheOpenedLine) {
  Ball(6, 6);
  NewLine("Orr has it");
  G().FielderNamed = 1;
  Play().ThrowToBase = 1;
  // The 8 gives a wording that names no base, so the line keeps its text and only " for one" is
  // added.
  Script({R(10, 8)});
  PhraseForceAtHome();
  EXPECT_EQ(Line(1), "Orr has it for one");
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(ThrowPhrasesTest, ThrowsToSecondUpTheMiddle) {
  struct Case {
    int outs;
    const char* line;
  };
  for (const Case& c : {Case{2, "throws to second"}, Case{1, "to second for one"}}) {
    Situation({.first = 1, .outs = c.outs});
    Ball(5, 64);
    Play().ReceiverPosition = 4;
    NewLine("");
    // The same 6 words both cases and the outs alone make the difference: with two out the force
    // ends the inning, so there is no second out for "for one" to look ahead to.
    Script({R(10, 6)});
    PhraseThrowToSecond();
    EXPECT_EQ(Line(1), c.line);
    EXPECT_EQ(G().CatchLineCount, 1);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(ThrowPhrasesTest, ATossNamesTheFielderUnlessTheLineDid) {
  for (const int named : {0, 1}) {
    Situation({.first = 1, .outs = 1});
    Ball(6, 6);
    Play().ReceiverPosition = 4;
    // The toss takes the base's name from this text, hence "2nd" in the line and not "second".
    Play().ThrowBaseText = "2nd";
    G().FielderNamed = named;
    NewLine("");
    Script({R(10, 8)});
    PhraseTossToSecond();
    EXPECT_EQ(Line(1), named ? "tosses to 2nd" : "Orr tosses to 2nd");
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(ThrowPhrasesTest, TheLeftFieldersThrowToThirdIsTwoLinesAndNoWordDraw) {
  Situation({.first = 1, .second = 2});
  // Rule 20 in the throw-base table picks third for this same ball and these runners.
  Ball(7, 7, "L+");
  NewLine("");
  // The wording is fixed, so nothing is scripted and a single draw would fail the test.
  Script({});
  PhraseThrowToThird();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Penn fires to 3rd!", "and Baker is out!"}));
  EXPECT_EQ(DrawsTaken(), 0u);
}

}  // namespace
}  // namespace halvar::engine
