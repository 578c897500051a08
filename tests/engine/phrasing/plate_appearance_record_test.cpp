// The record by inning: stored codes, the bounds that record nothing, and the home-run phrase.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/phrasing/plate_appearance_record.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "support/fresh_state.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

namespace bl = records::batting_line;

// Plays one plate appearance at a time into the shared game state and checks what
// RecordPlateAppearanceContext leaves under inning, side and batter. The fixture fixes the context
// at inning 3, side 1, batter 5, so a test sets only the result and whatever refines it, makes the
// call, and reads the cell back as a word through Entry. Home-run cases also load season totals
// and queue the random draws that choose the wording. The last test stands apart and checks the
// copying and clearing of the table type for texts by inning.
class PlateAppearanceRecord : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    platform::ResetAllState();  // the tests call SetUp again to start a case afresh
    engine::TheGame().Today.playoff = false;
    GameState& g = TheGame();
    g.Inning = 3;
    g.LastPlayInning = 3;
    g.LastPlayBatter = 5;
    g.LastPlayBattingSide = 1;
    g.PitcherName = "Hurler";
  }
  // The entry as the word it would be written with.
  static std::string Entry(int inning = 3) {
    return std::string(ResultCodeWord(TheGame().ResultInInning[inning][1][5]));
  }
  // The totals sit in two separate batting lines, and the phrase shows their sum: 10 and 21 read
  // as (31), with nothing added for the homer being recorded.
  static void SetHomeRuns(int vsLeft, int vsRight) {
    auto& p = league::TeamLoader().GamePlayers[1][5];
    p.Batting(2).Set(bl::HomeRuns, static_cast<std::int16_t>(vsLeft));
    p.Batting(5).Set(bl::HomeRuns, static_cast<std::int16_t>(vsRight));
  }
};

TEST_F(PlateAppearanceRecord, StoresRefinedCodes) {
  struct Case {
    ResultCode code;
    bool throwingError;
    const char* depth;
    int outs;
    int batterOnBase;  // 0 none
    const char* stored;
  };
  // A ground ball is refined only when the batter stands on a base: a throwing error gives GBE,
  // otherwise GB-FC while fewer than three are out. With the batter off the bases even the
  // throwing error leaves plain GB. The depth counts for fly outs alone, so a line out at L+ stays
  // LO.
  const Case cases[] = {
      {GroundBall, true, "M", 1, 1, "GBE"},     // safe on a throwing error
      {GroundBall, false, "M", 1, 1, "GB-FC"},  // on base after a grounder, no error
      {GroundBall, false, "M", 2, 2, "GB-FC"},
      {GroundBall, false, "M", 3, 1, "GB"},    // the grounder ended the inning
      {GroundBall, false, "M", 1, 0, "GB"},    // thrown out
      {GroundBall, true, "M", 1, 0, "GB"},
      {FlyOut, false, "L+", 1, 0, "FO-L+"},
      {FlyOut, false, "L++", 1, 0, "FO-L+"},
      {FlyOut, false, "L", 1, 0, "FO"},
      {LineOut, false, "L+", 1, 0, "LO"},
      {Ball, false, "", 0, 0, "BALL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ResultCodeWord(c.code)) + " " + c.stored);
    // Without a fresh start the batter left on base by an earlier row would turn the later plain
    // GB rows into GB-FC or GBE.
    SetUp();
    GameState& g = TheGame();
    g.ResultCode = c.code;
    g.ThrowingErrorOnPlay = c.throwingError;
    Finder().FlyDepth = c.depth;
    g.Outs = c.outs;
    // The 5 is the fixture's LastPlayBatter; the base holds the player's index, not a flag.
    if (c.batterOnBase > 0) g.RunnerOnBase[c.batterOnBase] = 5;
    RecordPlateAppearanceContext();
    EXPECT_EQ(Entry(), c.stored);
    EXPECT_EQ(g.LastPlateAppearanceInning[1][5], 3);
  }
}

TEST_F(PlateAppearanceRecord, OutOfRangeRecordsNothing) {
  struct Case { int batter; int inning; };
  // Batters 0 and 101 and inning 21 record nothing, yet the cells exist in the arrays, so the
  // checks below can read them.
  for (const Case c : {Case{0, 3}, Case{101, 3}, Case{5, 21}}) {
    SetUp();
    GameState& g = TheGame();
    g.LastPlayBatter = c.batter;
    g.Inning = c.inning;
    g.ResultCode = Single;
    RecordPlateAppearanceContext();
    EXPECT_EQ(g.ResultInInning[c.inning][1][c.batter], None);
    EXPECT_EQ(g.LastPlateAppearanceInning[1][c.batter], 0);
  }
}

TEST_F(PlateAppearanceRecord, SecondTripInAnInningOverwritesTheFirst) {
  GameState& g = TheGame();
  g.ResultCode = Strikeout;
  RecordPlateAppearanceContext();
  g.ResultCode = Double;
  RecordPlateAppearanceContext();
  EXPECT_EQ(Entry(), "D");
}

TEST_F(PlateAppearanceRecord, HomeRunPhrase) {
  struct Case {
    int distance;
    const char* bases;
    double nounDraw, r20Draw, r3Draw;
    const char* phrase;
  };
  // Draw values: 0.0 gives 1, 0.99 the top of the range; 0.15 of 20 gives 4, 0.2 gives 5.
  const Case cases[] = {
      {437, "1", 0.0, 0.0, 0.0, "blasted a 437 foot two run homer(31) off Hurler"},
      {424, "", 0.5, 0.0, 0.0, "blasted a solo home run(31) off Hurler"},
      {425, "12", 0.5, 0.99, 0.99, "hit a 425 foot three run home run(31) off Hurler"},
      {405, "123", 0.0, 0.15, 0.0, "blasted a grand slam(31) off Hurler"},
      {405, "123", 0.0, 0.2, 0.0, "hit a grand slam(31) off Hurler"},
      {401, "", 0.5, 0.0, 0.0, "hit a solo home run(31) off Hurler"},
      {421, "", 0.5, 0.99, 0.0, "blasted a solo home run(31) off Hurler"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    SetUp();
    SetHomeRuns(10, 21);
    GameState& g = TheGame();
    g.ResultCode = HomeRun;
    g.HomeRunDistance = c.distance;
    g.BasesOccupied = c.bases;
    // The values are used in queue order, so this must match the order in which the phrase code
    // draws: noun, then 20, then 3.
    formulas::QueueRandomValues({c.nounDraw, c.r20Draw, c.r3Draw});
    RecordPlateAppearanceContext();
    EXPECT_EQ(league::League().MessageText, c.phrase);
    EXPECT_EQ(g.PlayPhraseInInning[3][1][5], c.phrase);
    EXPECT_EQ(Entry(), "HR");
  }
}

TEST_F(PlateAppearanceRecord, PlayoffGameCountsPlayoffHomeRuns) {
  engine::TheGame().Today.playoff = true;
  // Playoff totals live in their own lines, 1 and 2 here, and 2 + 1 gives the (3) in the phrase.
  auto& p = league::TeamLoader().GamePlayoffStats[1][5];
  p.Batting(1).Set(bl::HomeRuns, 2);
  p.Batting(2).Set(bl::HomeRuns, 1);
  GameState& g = TheGame();
  g.ResultCode = HomeRun;
  g.HomeRunDistance = 380;
  formulas::QueueRandomValues({0.5, 0.5, 0.5});
  RecordPlateAppearanceContext();
  EXPECT_EQ(league::League().MessageText, "hit a solo home run(3) off Hurler");
}

TEST_F(PlateAppearanceRecord, ResetEmptiesTheRecord) {
  GameState& g = TheGame();
  g.ResultCode = Single;
  RecordPlateAppearanceContext();
  // Set by hand so that the reset has nonzero values to clear.
  g.RbiInInning[3][1][5] = 2;
  g.FielderInInning[3][1][5] = 6;
  ResetPlateAppearanceRecord();
  EXPECT_EQ(Entry(), "");
  EXPECT_EQ(g.RbiInInning[3][1][5], 0);
  EXPECT_EQ(g.FielderInInning[3][1][5], 0);
  EXPECT_EQ(g.LastPlateAppearanceInning[1][5], 0);
}

// The phrase table makes an inning's texts on their first write; copies and
// resets must still behave as the full table of empty texts did.
TEST(InningTextTable, CopiesAndClearsAsAFullTableOfTexts) {
  InningTextTable table;
  EXPECT_EQ(std::as_const(table)[7][1][5], "") << "an inning never written reads empty";
  table[3][1][5] = "homered to left";
  table[99][2][101] = "the last cell";

  InningTextTable copy = table;
  EXPECT_EQ(copy[3][1][5], "homered to left");
  EXPECT_EQ(copy[99][2][101], "the last cell");
  copy[3][1][5] = "changed";
  EXPECT_EQ(table[3][1][5], "homered to left") << "the copy shares no texts with its source";

  InningTextTable into;
  // The two stale cells differ: inning 3 also has texts in the source, while inning 50 has none
  // there and must still end up empty.
  into[3][0][0] = "stale";
  into[50][1][1] = "stale";
  into = table;
  EXPECT_EQ(into[3][0][0], "") << "assigning keeps none of the old texts";
  EXPECT_EQ(std::as_const(into)[50][1][1], "");
  EXPECT_EQ(into[3][1][5], "homered to left");

  into = InningTextTable{};
  EXPECT_EQ(std::as_const(into)[3][1][5], "");
  table.Clear();
  EXPECT_EQ(std::as_const(table)[99][2][101], "");
}

}  // namespace
}  // namespace halvar::engine
