// The play log entry opened for each play, and the developer's forced results.
#include <string>

#include "engine/finder/bookkeeping_fixture.h"
#include "engine/finder/stages.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

// Drives StartPlayLogEntry and ApplyForcedResult on the shared game state `g` and finder state
// `f`, then reads back what they left there. SetUp fixes one mid-game situation, and the table
// tests call it again for each row so that a row never sees what the one before it changed. The
// log tests place texts with Describe and set PlayLogCount by hand, because the text at the
// current count decides whether the next play opens a new slot or takes over that one. The
// forced-result tests fill the text boxes in `f` and check both the changed fields and those that
// must keep their seeds.
class PlayLogTest : public testing::BookkeepingTest {
 protected:
  void SetUp() override {
    BookkeepingTest::SetUp();
    g.Inning = 4;
    g.BattingSide = 2;
    g.Outs = 1;
    g.Balls = 2;
    g.Strikes = 1;
    g.CurrentBatter = 6;
    g.RunsBySide[1] = 3;
    g.RunsBySide[2] = 1;
    g.BasesOccupied = "13";
    g.ResultCode = Single;
  }
  // Writes the text alone and leaves PlayLogCount as it is, so a test can prepare entries on
  // either side of the count.
  void Describe(int index, const std::string& text) { g.PlayLog[static_cast<std::size_t>(index)].Description = text; }
};

TEST_F(PlayLogTest, EntryStampsTheSituationBeforeThePlay) {
  Describe(1, "Smith singles.");
  // Entry 1 holds a finished text, so the new entry has to go to slot 2.
  g.PlayLogCount = 1;
  StartPlayLogEntry();
  ASSERT_EQ(g.PlayLogCount, 2);
  const PlayLogEntry& e = g.PlayLog[2];
  EXPECT_EQ(e.Inning, 4);
  EXPECT_EQ(e.Balls, 2);
  EXPECT_EQ(e.Strikes, 1);
  EXPECT_EQ(e.Outs, 1);
  EXPECT_EQ(e.Batter, 6);
  EXPECT_EQ(e.BattingSide, 2);
  // Side 1 is the visitors and side 2 the home club, so the seeded 3 and 1 must not come out
  // swapped.
  EXPECT_EQ(e.VisitorRuns, 3);
  EXPECT_EQ(e.HomeRuns, 1);
  EXPECT_EQ(e.Bases, "13");
  // A fresh entry holds this placeholder until the play is told; a further call recognises it and
  // reuses the slot.
  EXPECT_EQ(e.Description, "N/A");
  EXPECT_EQ(g.PlayDescription, "------S-----");
}

// With the count at 3, index 4 means a new slot was opened and 3 means the current one was reused.
// Placeholder, dashed separator and empty text are reused, the empty one just when no play is
// being restored.
TEST_F(PlayLogTest, SlotChoice) {
  struct Case {
    const char* what;
    int count;
    const char* before;    // description of entry `count - 1`
    const char* at;        // description of entry `count`
    int restoring;
    // PlayLogCount expected after the call.
    int index;
  };
  const Case cases[] = {
      {"next slot", 3, "Out.", "Walk.", 0, 4},
      {"placeholder taken over", 3, "Out.", "N/A  ", 0, 3},
      {"separator taken over", 3, "Out.", "----- 5th inning -----", 0, 3},
      {"empty slot before the new one", 3, "Out.", "", 0, 3},
      {"empty slot kept while restoring", 3, "Out.", "", 1, 4},
      {"separator at 0 is not reused", 0, "", "-----", 0, 1},
  };
  for (const auto& c : cases) {
    SetUp();
    g.PlayLogCount = c.count;
    // At count 0 there is no entry before; the index would be -1, which the cast in Describe turns
    // into a huge subscript.
    if (c.count >= 1) Describe(c.count - 1, c.before);
    Describe(c.count, c.at);
    g.RestoringLastPlay = c.restoring;
    StartPlayLogEntry();
    EXPECT_EQ(g.PlayLogCount, c.index) << c.what;
  }
}

TEST_F(PlayLogTest, TwoCallsForOnePlayLeaveOneEntry) {
  Describe(1, "Out.");
  g.PlayLogCount = 1;
  StartPlayLogEntry();
  // The first call moves the count from 1 to 2 and leaves "N/A" there; this one finds it and
  // stamps slot 2 again, so slot 3 stays empty.
  StartPlayLogEntry();
  EXPECT_EQ(g.PlayLogCount, 2);
  EXPECT_EQ(g.PlayLog[3].Description, "");
}

TEST_F(PlayLogTest, EmptyBasesReadDashAndNegativeCountsBecomeZero) {
  g.BasesOccupied = "";
  g.Balls = -1;
  g.Strikes = -2;
  StartPlayLogEntry();
  EXPECT_EQ(g.PlayLog[1].Bases, "-");
  EXPECT_EQ(g.PlayLog[1].Balls, 0);
  // Here the live count is read, not the entry: a negative count is also corrected in the game
  // state.
  EXPECT_EQ(g.Strikes, 0);
}

TEST_F(PlayLogTest, SkippedPlaysWriteNoEntry) {
  struct Case {
    const char* what;
    void (*set)(GameState&);
  };
  const Case cases[] = {
      {"pitchout with no runner sent", [](GameState& g) { g.PitchingMode = engine::PitchingMode::Pitchout; }},
      {"steal without a jump", [](GameState& g) { g.NoJumpPitch = 1; }},
      {"steal on the pitch", [](GameState& g) { g.StealOnPitch = 1; }},
  };
  for (const auto& c : cases) {
    SetUp();
    c.set(g);
    StartPlayLogEntry();
    EXPECT_EQ(g.PlayLogCount, 0) << c.what;
  }
  // The same pitchout as in the first row, but with a steal on, so there is a play to log.
  SetUp();
  g.PitchingMode = engine::PitchingMode::Pitchout;
  g.StealOn = engine::CallState::On;
  StartPlayLogEntry();
  EXPECT_EQ(g.PlayLogCount, 1) << "pitchout against a steal";
}

TEST_F(PlayLogTest, AFullLogKeepsItsLastEntry) {
  // The log ends at entry 1000. One more play keeps the count there and stamps over that entry,
  // whose text turns from "Out." into the placeholder.
  for (int i = 1; i <= 1000; ++i) Describe(i, "Out.");
  g.PlayLogCount = 1000;
  StartPlayLogEntry();
  EXPECT_EQ(g.PlayLogCount, 1000);
  EXPECT_EQ(g.PlayLog[1000].Description, "N/A");
}

// --- forced results -----------------------------------------------------------

TEST_F(PlayLogTest, ForcedResultsOverrideThePlay) {
  struct Case {
    const char* what;
    // The next four fields are what stands in the boxes; those from `code` on are the state
    // expected afterwards.
    const char* text;
    const char* fielder;
    const char* location;
    const char* strength;
    ResultCode code;
    // A fielder without a usable location also becomes the location: "6" gives 6 and 6, while "6"
    // with "56" gives 6 and 56. "12" is refused and leaves 3 and 33.
    int ballFielder, ballLocation;
    const char* force;
    const char* depth;
    const char* doubleKind;
  };
  const Case cases[] = {
      {"all empty", "", "", "", "", Single, 3, 33, "M", "S", ""},
      {"result upper-cased", "hr ", "", "", "", HomeRun, 3, 33, "M", "S", ""},
      {"fielder", "", "6", "", "", Single, 6, 6, "M", "S", ""},
      {"fielder out of range", "", "12", "", "", Single, 3, 33, "M", "S", ""},
      {"location wins over fielder", "", "6", "56", "", Single, 6, 56, "M", "S", ""},
      {"leading number", "", "7abc", "x", "", Single, 7, 7, "M", "S", ""},
      {"deep", "", "", "", "l+", Single, 3, 33, "L", "L+", ""},
      {"deepest", "", "", "", "L++", Single, 3, 33, "M", "L++", ""},
      {"line-drive double", "D", "", "", "L", Double, 3, 33, "L", "L", "LINEDRIVE"},
      {"hustle double", "d", "", "", "H", Double, 3, 33, "M", "S", "HUSTLE"},
      {"kind ignored on a single", "", "", "", "G", Single, 3, 33, "M", "S", ""},
  };
  for (const auto& c : cases) {
    SetUp();
    f.FakeText = c.text;
    f.FakeFielderText = c.fielder;
    f.FakeLocationText = c.location;
    f.FakeFlyballGrounderText = c.strength;
    // These seeds (3, 33, "M", "S") are what a row expects wherever its boxes change nothing.
    g.BallFielder = 3;
    g.BallLocation = 33;
    f.GrounderForce = "M";
    f.FlyDepth = "S";
    ApplyForcedResult();
    EXPECT_EQ(g.ResultCode, c.code) << c.what;
    EXPECT_EQ(g.BallFielder, c.ballFielder) << c.what;
    EXPECT_EQ(g.BallFielder, c.ballFielder) << c.what;
    EXPECT_EQ(g.BallLocation, c.ballLocation) << c.what;
    EXPECT_EQ(g.BallLocation, c.ballLocation) << c.what;
    EXPECT_EQ(f.GrounderForce, c.force) << c.what;
    EXPECT_EQ(f.FlyDepth, c.depth) << c.what;
    EXPECT_EQ(DoubleTypeWord(f.DoubleKind), c.doubleKind) << c.what;
  }
}

TEST_F(PlayLogTest, ForcedResultBoxShowsTheCodeAsUsed) {
  f.FakeText = " hr ";
  ApplyForcedResult();
  EXPECT_EQ(f.FakeText, "HR");
}

// Any word becomes the code: one no code is plays nothing, is told by no
// message, and the play's description carries it.
TEST_F(PlayLogTest, AForcedWordThatIsNoCodeIsTheCodeAsTyped) {
  f.FakeText = " bloop ";
  ApplyForcedResult();
  // The second call reads the box as the first rewrote it, so applying a forced word twice must
  // give the same result.
  ApplyForcedResult();
  EXPECT_EQ(g.ResultCode, Unknown);
  EXPECT_EQ(f.FakeText, "BLOOP");
  EXPECT_EQ(league::League().MessageText, "");
  StartPlayLogEntry();
  EXPECT_EQ(g.PlayDescription, "------BLOOP-----");
}

}  // namespace
}  // namespace halvar::engine
