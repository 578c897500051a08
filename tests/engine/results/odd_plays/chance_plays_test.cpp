// The outfield and infield chance plays: where the ball goes, who is named,
// the opening lines, and the hand-over to the chance decisions.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/results/grounders/grounders.h"
#include "engine/results/grounders/play_state.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/results/odd_plays/odd_plays.h"
#include "engine/results/odd_plays/odd_plays_fixture.h"

namespace halvar::engine {
namespace {

using testing::Draws;
using testing::R;

// Plays the opening of an outfield or infield chance on chosen random draws, then checks where the
// ball went, what was said and which decision is left pending. The fixture swaps two ground-ball
// seams for counters and turns lists of draws into the queue of random values. A scripted case
// runs Start first, then makes its own changes to the game state, then calls Script and last the
// resolve function. The counters are global, so they carry over from case to case until a test
// zeroes them.
int gInfieldHitChecks = 0, gFlagsCleared = 0;

class ChancePlayTest : public testing::OddPlayTest {
 public:
  platform::ScopedSeam<void()> check{seam::CheckInfieldHit, [] { ++gInfieldHitChecks; }};
  platform::ScopedSeam<void()> clear{seam::BeginGroundBallPlay, [] { ++gFlagsCleared; }};
  // Flattens the draws into one queue in the order written, which must be the order the play asks
  // for them. The queue is cleared first, since a value left from the previous case would shift
  // every later draw.
  void Script(const std::vector<Draws>& draws) {
    std::vector<double> values;
    for (const auto& d : draws) values.insert(values.end(), d.values.begin(), d.values.end());
    formulas::ClearQueuedRandomValues();
    formulas::QueueRandomValues(std::span<const double>(values));
  }
  static void LocationWords() {
    // The finder keeps views: the words live here for the whole test.
    static std::array<std::string, 91> words;
    auto& phrases = Finder().LocationPhrases;
    // The inner assignment yields the string stored in words, so the view points at that and not
    // at the temporary built on the right.
    for (int at : {7, 8, 9, 70, 78, 89, 90}) phrases[Z(at)] = words[Z(at)] = "to spot " + std::to_string(at);
  }
  // The member hides the free function of the same name, so without the engine:: qualifier this
  // would call itself.
  static FinderState& Finder() { return engine::Finder(); }
};

TEST_F(ChancePlayTest, TheOutfieldChanceGoesToTheOutfielderTheBatterHitsTo) {
  // The first draw picks the field, and for left and right the second can send the ball to the
  // other side. A right-handed batter's 30 followed by 7 ends with fielder 7, while 30 followed by
  // 8 stays with fielder 9. The center row, with its 80, has no such second draw. The location is
  // either the fielder's own number or a two-digit spot, such as 89 in the gap or 90 down the
  // line.
  struct Case {
    const char* what;
    int batterHand;
    std::vector<Draws> draws;
    int fielder, location;
    std::string firstLine;
    bool named;
  } cases[] = {
      {"left, at him", 2, {R(100, 10), R(10, 1), R(3, 2), R(10, 1), R(10, 6), R(10, 2)}, 7, 7, "lined to Penn", true},
      {"left, towards him", 2, {R(100, 10), R(10, 1), R(3, 2), R(10, 1), R(10, 7), R(10, 1)}, 7, 7,
       "lined towards Penn", true},
      {"a left-handed batter's ball to left goes right", 1, {R(100, 10), R(10, 7), R(3, 2), R(10, 1), R(10, 9)}, 9, 9,
       "lined to spot 9", false},
      {"a right-handed batter's ball to right goes left", 2, {R(100, 30), R(10, 7), R(3, 1), R(2, 1), R(10, 1), R(10, 9)},
       7, 78, "lined to spot 78", false},
      {"center, down the gap", 2, {R(100, 80), R(3, 1), R(2, 1), R(10, 5), R(20, 3), R(10, 4)}, 8, 89, "line shot..",
       false},
      {"right, down the line", 2, {R(100, 30), R(10, 8), R(3, 1), R(2, 2), R(10, 2), R(10, 8)}, 9, 90,
       "lined to spot 90", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start({.batterHand = c.batterHand, .resultCode = ResultCode::OutfieldChance});
    LocationWords();
    int& decisions = StandInDecision(ResultCode::OutfieldChanceContinue);
    Script(c.draws);
    ResolveOutfieldChance();
    EXPECT_EQ(G().BallFielder, c.fielder);
    EXPECT_EQ(G().BallLocation, c.location);
    EXPECT_EQ(Line(1), c.firstLine);
    // A false value leaves the flag unchecked; it does not require the fielder to be unnamed.
    if (c.named) {
      EXPECT_EQ(G().FielderNamed, 1);
    }
    // The chasing fielder is recorded in every row, even where the opening line gives only a spot.
    EXPECT_EQ(G().ChasingFielderName, phrasing::LastNameOf(2, c.fielder));
    EXPECT_EQ(G().InitialResultCode, ResultCode::OutfieldChance);
    EXPECT_EQ(G().ResultCode, ResultCode::LineOut);
    EXPECT_EQ(G().ContinuationCode, ResultCode::OutfieldChanceContinue);  // the presenter resumes it
    EXPECT_EQ(decisions, 0);
    EXPECT_EQ(G().LineCrowdSound[Z(G().PlayLineCount)], 60);
    // The at bat is already charged when the play is handed over, before the decision has run.
    EXPECT_EQ(BatterLine(records::batting_line::AtBats), 1);
  }
}

TEST_F(ChancePlayTest, TheFavouredSidesBatterIsCalledByHisFirstName) {
  Start({.resultCode = ResultCode::OutfieldChance});
  LocationWords();
  // With the batting side favoured, the first line names the batter and the spot moves to a line
  // of its own.
  Finder().FavouredSide = 1;
  Script({R(100, 80), R(3, 2), R(10, 1), R(10, 1), R(10, 1), R(5, 1), R(10, 3)});
  ResolveOutfieldChance();
  EXPECT_EQ(Line(1), "lined by First4");
  EXPECT_EQ(Line(2), "to spot 8");
}

TEST_F(ChancePlayTest, NobodyWatchingOrZoomingAheadSettlesTheChanceAtOnce) {
  // Of the four combinations only a watched game with no zoom target waits for the presenter. No
  // draws are scripted, because only the hand-over is checked.
  for (const std::optional<int> zoom : {std::optional<int>(), std::optional<int>(7)}) {
    for (bool watched : {true, false}) {
      SCOPED_TRACE((zoom ? std::to_string(*zoom) : std::string("N")) + (watched ? " watched" : " unwatched"));
      Start({.watched = watched, .resultCode = ResultCode::OutfieldChance});
      G().QuickZoomTarget = zoom;
      int& outfield = StandInDecision(ResultCode::OutfieldChanceContinue);
      int& infield = StandInDecision(ResultCode::InfieldChanceContinue);
      const int outfieldBefore = outfield, infieldBefore = infield;
      ResolveOutfieldChance();
      ResolveInfieldChance();
      const bool atOnce = !watched || zoom.has_value();
      EXPECT_EQ(outfield - outfieldBefore, atOnce ? 1 : 0);
      EXPECT_EQ(infield - infieldBefore, atOnce ? 1 : 0);
      EXPECT_EQ(G().ContinuationCode, atOnce ? ResultCode::None : ResultCode::InfieldChanceContinue);
    }
  }
}

TEST_F(ChancePlayTest, TheInfieldChanceGoesWhereTheAlignmentPutsIt) {
  // The first draw names the fielder, and a third or first baseman takes another for his spot: 1
  // gives 5, 2 gives 50. The other alignments act on the 80 that is the catcher's ball under
  // NORMAL. CORNERS can move it twice: the first R(2, 1) sends it to third, the next sends it on
  // to first with a new spot draw, so that row ends at 30.
  struct Case {
    const char* alignment;
    std::vector<Draws> draws;
    int fielder, location;
  } cases[] = {
      {"NORMAL", {R(100, 1)}, 1, 1},
      {"NORMAL", {R(100, 20), R(3, 2)}, 5, 50},
      {"NORMAL", {R(100, 20), R(3, 1)}, 5, 5},
      {"NORMAL", {R(100, 45), R(3, 2)}, 3, 30},
      {"NORMAL", {R(100, 60)}, 6, 6},
      {"NORMAL", {R(100, 80)}, 2, 2},
      {"IN-THIRD", {R(100, 80), R(2, 1), R(3, 2)}, 5, 50},
      {"IN-THIRD", {R(100, 80), R(2, 2)}, 2, 2},
      {"IN", {R(100, 80), R(5, 1), R(2, 1)}, 4, 4},
      {"IN", {R(100, 80), R(5, 1), R(2, 2)}, 6, 6},
      {"IN", {R(100, 80), R(5, 2)}, 2, 2},
      {"CORNERS", {R(100, 80), R(2, 1), R(3, 2), R(2, 1), R(3, 2)}, 3, 30},
      {"CORNERS", {R(100, 80), R(2, 1), R(3, 1), R(2, 2)}, 5, 5},
      {"GUARD", {R(100, 80)}, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.alignment) + " " + std::to_string(c.fielder) + " " + std::to_string(c.location));
    Start({.resultCode = ResultCode::InfieldChance});
    G().InfieldAlignment = engine::InfieldAlignOfWord(c.alignment);
    // Both marks are set beforehand so that the checks below prove the play clears them.
    G().ErrorOnPlay = true;
    SharedPlay().GreatPlayMade = 1;
    gInfieldHitChecks = gFlagsCleared = 0;
    Script(c.draws);
    ResolveInfieldChance();
    EXPECT_EQ(G().BallFielder, c.fielder);
    EXPECT_EQ(G().BallLocation, c.location);
    const std::string name = phrasing::LastNameOf(2, c.fielder);
    EXPECT_EQ(G().ChasingFielderName, name);
    const std::string last = Line(G().PlayLineCount);
    EXPECT_EQ(last.substr(0, 4), "P153");
    EXPECT_EQ(last.substr(last.size() - name.size()), name);
    EXPECT_EQ(Finder().GrounderForce, "S");
    EXPECT_FALSE(G().ErrorOnPlay);
    EXPECT_EQ(SharedPlay().GreatPlayMade, 0);
    EXPECT_EQ(gFlagsCleared, 1);
    EXPECT_EQ(gInfieldHitChecks, 1);
    EXPECT_EQ(G().InitialResultCode, ResultCode::InfieldChance);
    EXPECT_EQ(G().ResultCode, ResultCode::GroundBall);
    EXPECT_EQ(G().ContinuationCode, ResultCode::InfieldChanceContinue);
  }
}

}  // namespace
}  // namespace halvar::engine
