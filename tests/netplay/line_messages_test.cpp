// QUICKPRINT and CHANCE-GRID byte for byte, what a hostile host can put in
// them, the line and grid as the two computers keep them, and the host's wait
// after a line or a replay review: the client's answer, its silence, the
// link's end.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/running_state.h"
#include "engine/core/play_values.h"
#include "engine/phrasing/ball_marker.h"
#include "engine/results/grounders/play_state.h"
#include "engine/results/steals/steal_state.h"
#include "league/files/league_state.h"
#include "game/screen_paint.h"
#include "netplay/client_session.h"
#include "netplay/host_session.h"
#include "netplay/line_messages.h"
#include "netplay/shown_play.h"
#include "netplay/net_game.h"
#include "platform/basic.h"
#include "platform/state_reset.h"
#include "records/league_rules_record.h"

namespace halvar::netplay {
namespace {

// Each int is cut to its low byte, so 0xff and 255 both give the byte a signed -1 would have. A
// list is used because a string literal turned into std::string would stop at its first zero byte.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// Copies the double's eight bytes as they lie in memory. A comparison against a message therefore
// holds only if the writer puts reals down in this machine's byte order.
std::string RealBytes(double value) {
  std::string out(8, '\0');
  std::memcpy(out.data(), &value, 8);
  return out;
}

// The values are chosen so that a misplaced or swapped field shows. 0x0102 must travel as 2, 1
// (low byte first), 300 as 0x2c, 1, and -1 as 0xff, 0xff. The array entries that are set lie away
// from the ends or neighbours of one another, so an index off by one lands in bytes expected to be
// zero.
QuickPrintRecord SampleLine() {
  QuickPrintRecord r;
  r.lineCount = 7;
  r.text = "Ruth rounds third";
  r.stretchPlayCode = "S";
  r.stretchBase = 3;
  r.cue = 0x0102;
  r.hitSound = 5;
  r.effectSound = -1;
  r.umpireSound = 300;
  r.runnerSpot[1] = 2;
  r.ballSpot = 4;
  r.runnerDecisions[2] = -1;
  r.fielderSpot[6] = 3;
  r.playRunnerBase = 4;
  return r;
}

// Nine reals, then the mode. The fractions 0.3125 and 0.625 are exact in binary, so the record
// read back can be compared with plain equality.
ChanceGridRecord SampleGrid() {
  return {25.5, 7.25, 48, 270, 90, 61.5, 4, 0.3125, 0.625, 1};
}

struct Expected {
  // Counted from the start of the message, the 20-character keyword included: the first byte of
  // the body is at 20.
  std::size_t at;  // message offset
  std::string bytes;
};

// The pieces listed for a message join end to end from 0 to its length, so padding is checked as
// well as fields. For the line, 20 + 1 + 40 characters of text puts the stretch code at 61, and
// the zeros from 188 run 332 bytes to 520. For the grid, nine reals of 8 bytes put the mode at 20
// + 72 = 92.
TEST(LineFrames, AreByteExact) {
  const std::string zeros12(12, '\0'), zeros4(4, '\0'), zeros36(36, '\0');
  const struct {
    const char* name;
    std::string message;
    std::size_t length;
    std::vector<Expected> expected;
  } cases[] = {
      {"QUICKPRINT",
       QuickPrintMessage(SampleLine()),
       520,
       {{0, "QUICKPRINT          "},
        {20, Bytes({7})},
        {21, "Ruth rounds third" + std::string(23, ' ')},
        {61, "S"},
        {62, Bytes({3})},
        {63, Bytes({2, 1, 5, 0, 0xff, 0xff, 0x2c, 1})},
        {71, zeros12},
        {83, Bytes({2, 0, 0, 0}) + std::string(8, '\0')},
        {95, zeros4},
        {99, Bytes({4, 0, 0, 0})},
        {103, zeros4 + Bytes({0xff, 0xff, 0xff, 0xff}) + zeros4},
        {115, zeros36},
        {151, std::string(20, '\0') + Bytes({3, 0, 0, 0}) + std::string(12, '\0')},
        {187, Bytes({4})},
        {188, std::string(332, '\0')}}},
      {"CHANCE-GRID",
       ChanceGridMessage(SampleGrid()),
       220,
       {{0, "CHANCE-GRID         "},
        {20, RealBytes(25.5) + RealBytes(7.25) + RealBytes(48) + RealBytes(270) + RealBytes(90) + RealBytes(61.5) +
                 RealBytes(4) + RealBytes(0.3125) + RealBytes(0.625)},
        {92, Bytes({1})},
        {93, std::string(127, '\0')}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The length must stop the test when it is wrong: substr throws if an offset lies past the end
    // of a shorter message.
    ASSERT_EQ(c.message.size(), c.length);
    for (const auto& e : c.expected) EXPECT_EQ(c.message.substr(e.at, e.bytes.size()), e.bytes) << "at " << e.at;
  }
}

// Compares whole records, so a field that is written but not read, or read from another offset,
// fails here even if the bytes are right. It needs sample values that the readers accept
// unchanged.
TEST(LineFrames, ReadBackAsSent) {
  const auto line = ReadQuickPrint({Keyword::QuickPrint, QuickPrintMessage(SampleLine())});
  ASSERT_TRUE(line) << line.problem;
  EXPECT_EQ(*line.value, SampleLine());
  const auto grid = ReadChanceGrid({Keyword::ChanceGrid, ChanceGridMessage(SampleGrid())});
  ASSERT_TRUE(grid) << grid.problem;
  EXPECT_EQ(*grid.value, SampleGrid());
}

// A good message with bytes put over it at a message offset.
std::string Changed(std::string message, std::size_t at, const std::string& bytes) {
  // Replaces as many bytes as it puts in, so the message keeps its length and what is judged is
  // the changed value, not a frame of the wrong size. That holds as long as the patch ends inside
  // the message.
  message.replace(at, bytes.size(), bytes);
  return message;
}

// A line number too high is brought down to 40 and the line kept, while 0 refuses the message. In
// the last case the patch covers the blank and the letters "ro" with three control characters.
// Each becomes one blank, so the text keeps its length: "Ruth", three blanks, "unds third".
TEST(LineFrames, AHostileQuickPrintIsCappedOrRefused) {
  const std::string good = QuickPrintMessage(SampleLine());
  const struct {
    const char* name;
    std::size_t at;
    std::string bytes;
    bool refused;
    int lineCount;
    std::string text;
  } cases[] = {
      {"line 41 reads as 40", 20, Bytes({41}), false, 40, "Ruth rounds third"},
      {"line 255 reads as 40", 20, Bytes({255}), false, 40, "Ruth rounds third"},
      {"line 0 is no line", 20, Bytes({0}), true, 0, ""},
      {"control characters show as blanks", 21, "Ruth\a\r\aunds", false, 7, "Ruth   unds third"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto line = ReadQuickPrint({Keyword::QuickPrint, Changed(good, c.at, c.bytes)});
    if (c.refused) {
      EXPECT_FALSE(line);
      // rfind with start 0 can match only at the front, so this asks whether the problem text
      // begins with the keyword.
      EXPECT_EQ(line.problem.rfind("QUICKPRINT: ", 0), 0u) << line.problem;
      continue;
    }
    ASSERT_TRUE(line) << line.problem;
    EXPECT_EQ(line.value->lineCount, c.lineCount);
    EXPECT_EQ(line.value->text, c.text);
  }
}

// A code or base out of range places nothing: the line is still shown, the
// target left as it was.
TEST(LineFrames, AQuickPrintCodeOutOfRangeReadsAsNone) {
  const std::string good = QuickPrintMessage(SampleLine());
  const struct {
    const char* name;
    std::size_t at;
    std::string bytes;
    // Points to the plain field to check, or is null when the code belongs to an array. Then
    // runner or fielder gives the entry, and 0 there means there is none to check.
    int QuickPrintRecord::*field;
    // Entries travel from number 1, four bytes each. Runner spots start at 83, so offset 87 is
    // runner 2. Fielder spots start at 151, so 183 = 151 + 8 * 4 is fielder 9.
    std::size_t runner, fielder;
  } cases[] = {
      {"a runner's code of 5", 87, Bytes({5, 0, 0, 0}), nullptr, 2, 0},
      {"a ball code below 0", 99, Bytes({0xff, 0xff, 0xff, 0xff}), &QuickPrintRecord::ballSpot, 0, 0},
      {"a fielder's huge code", 183, Bytes({0xff, 0xff, 0xff, 0x7f}), nullptr, 0, 9},
      {"a stretch base past home", 62, Bytes({9}), &QuickPrintRecord::stretchBase, 0, 0},
      {"a runner's base past home", 187, Bytes({5}), &QuickPrintRecord::playRunnerBase, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto line = ReadQuickPrint({Keyword::QuickPrint, Changed(good, c.at, c.bytes)});
    ASSERT_TRUE(line) << line.problem;
    EXPECT_EQ(line.value->text, "Ruth rounds third");
    if (c.field) {
      EXPECT_EQ((*line.value).*c.field, 0);
    }
    if (c.runner) {
      EXPECT_EQ(line.value->runnerSpot[c.runner], 0);
    }
    if (c.fielder) {
      EXPECT_EQ(line.value->fielderSpot[c.fielder], 0);
    }
  }
}

// The reader refuses what is not a finite number but does not judge finite ones: -5 hits and a
// share of 7 come through as sent. Code that uses a grid can't count on its values lying in a
// sensible range.
TEST(LineFrames, AChanceGridThatIsNoNumberIsRefused) {
  const std::string good = ChanceGridMessage(SampleGrid());
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    // The reals start at 20, so 44 is the fourth (hits), 52 the fifth (walks) and 76 the eighth
    // (pitchChanceA).
    std::size_t at;
    std::string bytes;
    bool refused;
    double hits;
    double pitchChanceA;
  } cases[] = {
      {"hits not a number", 44, RealBytes(nan), true, 0, 0},
      {"walks infinite", 52, RealBytes(inf), true, 0, 0},
      {"the in-play share minus infinity", 76, RealBytes(-inf), true, 0, 0},
      {"negative hits kept as sent", 44, RealBytes(-5), false, -5, 0.3125},
      {"a share past 1 kept as sent", 76, RealBytes(7), false, 270, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto grid = ReadChanceGrid({Keyword::ChanceGrid, Changed(good, c.at, c.bytes)});
    if (c.refused) {
      EXPECT_FALSE(grid);
      EXPECT_EQ(grid.problem.rfind("CHANCE-GRID: ", 0), 0u) << grid.problem;
      continue;
    }
    ASSERT_TRUE(grid) << grid.problem;
    EXPECT_EQ(grid.value->hits, c.hits);
    EXPECT_EQ(grid.value->pitchChanceA, c.pitchChanceA);
  }
}

// Whatever byte comes, the record holds 0 or 1 afterwards, so later code may compare the mode with
// 1 and take the rest as the other case.
TEST(LineFrames, AChanceGridModeOtherThanOneIsPlateAppearances) {
  for (const int mode : {0, 2, 255}) {
    SCOPED_TRACE(mode);
    const auto grid = ReadChanceGrid({Keyword::ChanceGrid, Changed(ChanceGridMessage(SampleGrid()), 92, Bytes({mode}))});
    ASSERT_TRUE(grid) << grid.problem;
    EXPECT_EQ(grid.value->pitchByPitchMode, 0);
  }
}

// The game state of one computer, with a painted field: first and third base
// stand at the same height, as on any diamond.
class LineState : public ::testing::Test {
 protected:
  // The geometry is set after the reset so that the reset cannot undo it. Entry 0 is no base; 1 to
  // 3 are the bases and 4 is home plate. With first at x 900 and third at x 300, both at y 500,
  // height alone cannot tell the two apart.
  void SetUp() override {
    platform::ResetAllState();
    auto& m = engine::TheMarkerGeometry();
    m.BaseSpotX = {0, 900, 600, 300, 600};
    m.BaseSpotY = {0, 500, 250, 500, 750};
  }
  // The engine's state is shared by the whole process, so what one test leaves would reach the
  // next.
  void TearDown() override { platform::ResetAllState(); }
  // What the other computer makes of the host's line `line`.
  static QuickPrintRecord Carried(int line) {
    // Goes the whole way from game state to record to message bytes and back to a record, so a
    // loss at any step shows. A refused message is noted with EXPECT and an empty record returned,
    // because ASSERT can't be used in a function that returns a value.
    const auto read = ReadQuickPrint({Keyword::QuickPrint, QuickPrintMessage(QuickPrintOfLine(line))});
    EXPECT_TRUE(read) << read.problem;
    return read.value.value_or(QuickPrintRecord{});
  }
};

TEST_F(LineState, The41stLineGoesAsLine40AndTheHostKeepsItsCount) {
  auto& g = engine::TheGame();
  g.PlayLines[40].Text = "the fortieth line";
  g.PlayLines[41].Text = "the forty-first line";
  g.PlayLineCount = 41;
  const QuickPrintRecord carried = Carried(41);
  EXPECT_EQ(carried.lineCount, 40);
  EXPECT_EQ(carried.text, "the forty-first line");
  EXPECT_EQ(g.PlayLineCount, 41) << "the host's later lines are not written over";
  // The client's line 40 is the host's newest.
  g.PlayLineCount = 40;
  TakeQuickPrint(carried);
  EXPECT_EQ(g.PlayLines[40].Text, "the forty-first line");
  EXPECT_EQ(g.PlayLineCount, 40);
}

TEST_F(LineState, ALongLineArrivesAsItsFirst40CharactersWithoutTrailingBlanks) {
  auto& g = engine::TheGame();
  const std::string first = "Gehrig drives one deep into the gap";  // 35 characters
  // 35 characters and 7 blanks come to 42, so the cut at 40 falls among the blanks. Five of them
  // are sent and then trimmed, which leaves exactly the first part.
  g.PlayLines[2].Text = first + "       and Combs scores";         // 58 characters
  ASSERT_GE(g.PlayLines[2].Text.size(), 55u);
  const QuickPrintRecord carried = Carried(2);
  EXPECT_EQ(carried.text, first);
  // Emptied so that the text found afterwards can only have come from the message.
  g.PlayLines[2].Text.clear();
  TakeQuickPrint(carried);
  EXPECT_EQ(g.PlayLines[2].Text, first);
  EXPECT_EQ(g.PlayLineCount, 2);
}

// A stretched hit's base and ruling and the line's effect sound go with the
// line and are stored back on the other computer.
TEST_F(LineState, TheStretchAndTheEffectSoundTravelWithTheLine) {
  auto& g = engine::TheGame();
  auto& running = engine::Running();
  g.PlayLines[3].Text = "he's going for three";
  g.LineCrowdSound[3] = 42;
  running.Play.StretchBase = 3;
  running.Play.StretchVerdict = engine::Ruling::Safe;
  const QuickPrintRecord carried = Carried(3);
  // The ruling is turned into a letter, Safe into "Y", and the same letter must give Safe again
  // when the line is taken.
  EXPECT_EQ(carried.stretchPlayCode, "Y");
  EXPECT_EQ(carried.effectSound, 42);
  // Looks at the raw byte as well: the stretch code sits after the line number and the 40
  // characters of text, at 41 in the body.
  EXPECT_EQ(QuickPrintMessage(QuickPrintOfLine(3)).substr(20 + 41, 1), "Y");
  // Puts the three values back to blank before the line is taken. Without this the host's own
  // values, still in the shared state, would pass for received ones.
  g.LineCrowdSound[3] = 0;
  running.Play.StretchBase = 0;
  running.Play.StretchVerdict = engine::Ruling::Undecided;
  TakeQuickPrint(carried);
  EXPECT_EQ(g.LineCrowdSound[3], 42);
  EXPECT_EQ(running.Play.StretchBase, 3);
  EXPECT_EQ(running.Play.StretchVerdict, engine::Ruling::Safe);
}

TEST_F(LineState, TargetsTravelAsBaseSpotsAndOthersKeepTheirPlace) {
  auto& g = engine::TheGame();
  // On the host: the ball thrown to third, the shortstop covering second, a
  // runner headed for a spot that is no base.
  g.LineBallX[4] = 300;
  g.LineBallY[4] = 500;
  // Fielder and runner targets are indexed by man first and line second. A fielder covering a base
  // is given a spot 100 to the left of it, here x 500 for second at x 600.
  g.LineFielderX[6][4] = 600 - 100;
  g.LineFielderY[6][4] = 250;
  g.LineRunnerX[1][4] = 450;
  g.LineRunnerY[1][4] = 400;
  // The third baseman takes a throw on his bag itself.
  g.LineFielderX[5][4] = 300;
  g.LineFielderY[5][4] = 500;
  QuickPrintRecord carried = Carried(4);
  EXPECT_EQ(carried.ballSpot, 3) << "third, though first stands at the same height";
  EXPECT_EQ(carried.fielderSpot[6], 2);
  EXPECT_EQ(carried.fielderSpot[5], 3) << "on the bag travels as beside it";
  EXPECT_EQ(carried.runnerSpot[1], 0) << "at no base's height";

  // On the client: the line's fielder and runner targets set by an earlier
  // line stay where no base spot came for them.
  platform::ResetAllState();
  auto& m = engine::TheMarkerGeometry();
  m.BaseSpotX = {0, 1800, 1200, 600, 0};  // the client's own, larger picture
  m.BaseSpotY = {0, 1000, 500, 1000, 0};
  g.LineFielderX[8][4] = 700;
  g.LineFielderY[8][4] = 90;
  g.LineRunnerX[1][4] = 333;
  g.LineRunnerY[1][4] = 444;
  // Drops the codes for fielders 5 and 6 so that no fielder is moved by this line. Spot code 0
  // means "leave the target alone" when a single line is taken.
  carried.fielderSpot = {};
  TakeQuickPrint(carried);
  EXPECT_EQ(g.LineFielderX[8][4], 700);
  EXPECT_EQ(g.LineFielderY[8][4], 90);
  EXPECT_EQ(g.LineRunnerX[1][4], 333);
  EXPECT_EQ(g.LineRunnerY[1][4], 444);
  // Code 3 is looked up in the client's own geometry: the host's ball at 300, 500 becomes 600,
  // 1000. Pixel positions of the host never reach the client.
  EXPECT_EQ(g.LineBallX[4], 600);
  EXPECT_EQ(g.LineBallY[4], 1000);
  carried.fielderSpot[4] = 2;
  TakeQuickPrint(carried);
  // The client's second base is at x 1200, and the fielder stands 100 to its left. That distance
  // stays 100 although the client's picture is twice as large.
  EXPECT_EQ(g.LineFielderX[4][4], 1100) << "beside the bag";
  EXPECT_EQ(g.LineFielderY[4][4], 500);
  EXPECT_EQ(g.LineFielderX[8][4], 700) << "each fielder keeps his own";
  EXPECT_EQ(g.LineFielderToBall[4], 0) << "a target is no run after the ball";
}

// A target travels as the base at its height, the nearer across of first and
// third, home plate too.
TEST_F(LineState, ATargetTravelsAsTheBaseAtItsHeight) {
  const struct {
    int x, y, ball, fielder;
    const char* what;
  } cases[] = {
      {650, 250, 2, 2, "a slide's end past second"},
      {600, 750, 4, 4, "home plate"},
      {800, 750, 4, 4, "the trot past the plate"},
      {700, 500, 1, 1, "nearer first than third"},
      {400, 500, 3, 3, "nearer third than first"},
      {520, 500, 3, 1, "past halfway: the fielder is nearer his spot beside first"},
      {600, 600, 0, 0, "at no base's height"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BaseSpotCode(c.x, c.y), c.ball) << c.what;
    EXPECT_EQ(FielderSpotCode(c.x, c.y), c.fielder) << c.what;
  }
  // The client puts a runner who scores on its own plate.
  auto& g = engine::TheGame();
  // Built by hand rather than carried, so this part checks the taking alone, with code 4 as the
  // highest spot a runner or fielder can be sent to.
  QuickPrintRecord carried;
  carried.lineCount = 3;
  carried.runnerSpot[2] = 4;
  carried.fielderSpot[2] = 4;
  TakeQuickPrint(carried);
  EXPECT_EQ(g.LineRunnerX[2][3], 600);
  EXPECT_EQ(g.LineRunnerY[2][3], 750);
  EXPECT_EQ(g.LineFielderX[2][3], 500) << "the catcher beside the plate";
}

// A whole play: what the host's engine holds when it is shown comes into the
// client's copy, the targets at the client's own picture's bases and those
// at no base left empty.
TEST_F(LineState, APlayTakenOnTheClientStandsOnItsOwnPicture) {
  auto& g = engine::TheGame();
  g.PlayLineCount = 2;
  g.PlayLines[1] = {"a drive to right", 13};
  g.PlayLines[2] = {"the throw to third", 0};
  g.ResultCode = engine::ResultCode::Triple;
  g.BallFielder = 9;
  g.BallLocation = 89;
  g.LineBallX[2] = 300;  // third
  g.LineBallY[2] = 500;
  g.LineFielderX[5][2] = 300 - 100;  // by third's bag
  g.LineFielderY[5][2] = 500;
  g.LineFielderX[4][2] = 600 - 100;  // and the second baseman by his on the same line
  g.LineFielderY[4][2] = 250;
  g.LineRunnerX[0][1] = 450;  // at no base's height
  g.LineRunnerY[0][1] = 400;
  g.LineHitSound[1] = 11;
  engine::Finder().FlyDepth = "L++";
  engine::Finder().TimeOfGameHours = 2;
  // The snapshot must be taken before the reset, since everything the client gets afterwards has
  // to come out of this record. The reference g stays good over the reset, which clears the state
  // in place.
  const PlayByPlayRecord sent = PlayNow();
  platform::ResetAllState();
  auto& m = engine::TheMarkerGeometry();
  m.BaseSpotX = {0, 1800, 1200, 600};
  m.BaseSpotY = {0, 1000, 500, 1000};
  g.LineRunnerX[0][1] = 77;  // the client's own target from an earlier play goes
  // The second argument supplies the draws the client makes while taking a play. A fixed answer
  // keeps the test from depending on chance.
  TakePlay(sent, [](int) { return 1; });
  EXPECT_EQ(g.PlayLineCount, 2);
  EXPECT_EQ(g.PlayLines[1].Text, "a drive to right");
  EXPECT_EQ(g.PlayLines[1].Cue, 13);
  EXPECT_EQ(g.ResultCode, engine::ResultCode::Triple);
  EXPECT_EQ(g.BallFielder, 9);
  EXPECT_EQ(g.LineBallX[2], 600);
  EXPECT_EQ(g.LineBallY[2], 1000);
  EXPECT_EQ(g.LineFielderX[5][2], 500) << "beside the client's third base";
  EXPECT_EQ(g.LineFielderY[5][2], 1000);
  EXPECT_EQ(g.LineFielderX[4][2], 1100) << "both fielders of the line travel";
  EXPECT_EQ(g.LineFielderY[4][2], 500);
  EXPECT_EQ(g.LineRunnerX[0][1], 0) << "a target at no base is none";
  EXPECT_EQ(g.LineHitSound[1], 11);
  EXPECT_EQ(engine::Finder().FlyDepth, "L++");
  EXPECT_EQ(engine::Finder().TimeOfGameHours, 2);
}

// The play values the host keeps for the client go from its game state to
// their fields and into the client's game state: what the host holds at each
// offset is what the client stores.
TEST_F(LineState, ThePlayValuesTheHostKeepsAreTheClientsToo) {
  auto& g = engine::TheGame();
  g.PlayLineCount = 2;
  g.PlayLines[1] = {"a drive to the gap", 0};
  g.PlayLines[2] = {"he's in with a triple", 0};
  g.TripleHitKind = engine::TripleHitKind::Ground;
  g.SingleHitKind = engine::SingleHitKind::GrounderThrowRare;
  g.DoubleHitKind = engine::DoubleType::GroundRuleInterference;
  g.BaseRunningFlag = 1;
  g.ForcePlayFlagA = "Y";
  g.ForcePlayFlagB = "N";
  g.BallFlightA = 12.6;
  g.BallFlightB = -3.4;
  g.LineSoundValueA[1] = 1.5;
  g.LineSoundValueB[2] = 0.25;
  // PlayLineCount is 2, so this third entry must go out as zero and arrive as 0.0.
  g.LineSoundValueA[3] = 9;  // past the count: not carried
  g.AnimationLocation = 78;
  g.AnimationFielder = 8;
  g.RunnerDecisions = {0, 2, 1, 0, 3};
  g.PlayRunnerBase = 2;
  g.RunnerOnBase[4] = 11;  // home and the scored track go too, entries 1 to 7
  g.RunnerOnBase[7] = 12;
  g.DoublePlayOnPlay = true;
  g.ErrorOnPlay = true;
  engine::Finder().InjuredThisPlay = true;
  engine::Steals().Attempt.CloseCallMark = 1;
  engine::GrounderPlay().ThrowPhraseTold = 1;
  const std::string m = PlayByPlayMessage(PlayNow());
  // Offsets in this test count from the start of the body, so the 20 characters of the keyword are
  // added. The cast to unsigned matters for bytes above 127: the -3 from rounding -3.4 reads as
  // 253 here.
  const auto at = [&m](std::size_t offset) { return static_cast<unsigned char>(m.at(20 + offset)); };
  // The field holds 15 characters and the word for this kind is longer. What is left must still
  // name one kind, because the client is expected to get GrounderThrowRare back from it.
  EXPECT_EQ(m.substr(20 + 4270, 15), "GROUNDER-THROW-") << "the single's kind, cut to its field";
  EXPECT_EQ(platform::RTrim(m.substr(20 + 4285, 15)), "GROUNDRULE-INT");
  EXPECT_EQ(at(2021), 1);
  EXPECT_EQ(m.substr(20 + 4251, 2), "YN");
  EXPECT_EQ(platform::RTrim(m.substr(20 + 4300, 15)), "GROUND");
  EXPECT_EQ(at(4336), 256 - 3) << "rounded";
  EXPECT_EQ(at(4338), 13) << "rounded";
  EXPECT_EQ(m.substr(20 + 4495 + 8, 8), RealBytes(1.5));
  EXPECT_EQ(m.substr(20 + 4903 + 16, 8), RealBytes(0.25));
  EXPECT_EQ(m.substr(20 + 4495 + 24, 8), std::string(8, '\0'));
  EXPECT_EQ(at(5372), 78);
  EXPECT_EQ(at(5373), 8);
  EXPECT_EQ(m.substr(20 + 5545, 5), Bytes({0, 2, 1, 0, 3}));
  EXPECT_EQ(at(6125), 2);
  // Entries 4 to 7, one byte each: 11 for home, two empty ones, and 12 in the last.
  EXPECT_EQ(m.substr(20 + 4256, 4), Bytes({11, 0, 0, 12}));
  EXPECT_EQ(m.substr(20 + 5609, 1), "Y") << "the double play";
  EXPECT_EQ(at(6029), 1) << "the error";
  EXPECT_EQ(at(5741), 1) << "the injury";
  EXPECT_EQ(at(6122), 1) << "the close call";
  EXPECT_EQ(m.substr(20 + 5985, 2), Bytes({1, 0})) << "the throw's phrase";

  const auto read = ReadPlayByPlay({Keyword::PlayByPlay, m});
  ASSERT_TRUE(read) << read.problem;
  platform::ResetAllState();
  // Filled with a value the play does not contain, so that a decision left untouched would be seen
  // as a 9.
  g.RunnerDecisions = {9, 9, 9, 9, 9};  // the client's own before the play: emptied
  engine::GrounderPlay().ThrowPhraseTold = 0;  // the grounder's own, which no reset clears
  TakePlay(*read.value, [](int) { return 1; });
  EXPECT_EQ(g.TripleHitKind, engine::TripleHitKind::Ground);
  EXPECT_EQ(g.SingleHitKind, engine::SingleHitKind::GrounderThrowRare);
  EXPECT_EQ(g.DoubleHitKind, engine::DoubleType::GroundRuleInterference);
  EXPECT_EQ(g.BaseRunningFlag, 1);
  EXPECT_EQ(g.ForcePlayFlagA, "Y");
  EXPECT_EQ(g.ForcePlayFlagB, "N");
  // The client holds the rounded 13, not the host's 12.6, so the two states differ slightly in
  // this value after a play is taken.
  EXPECT_EQ(g.BallFlightA, 13.0);
  EXPECT_EQ(g.BallFlightB, -3.0);
  EXPECT_EQ(g.LineSoundValueA[1], 1.5);
  EXPECT_EQ(g.LineSoundValueB[2], 0.25);
  EXPECT_EQ(g.LineSoundValueA[3], 0.0);
  EXPECT_EQ(g.AnimationLocation, 78);
  EXPECT_EQ(g.AnimationFielder, 8);
  EXPECT_EQ(g.RunnerDecisions, (std::array<std::int32_t, 5>{0, 2, 1, 0, 3}));
  EXPECT_EQ(g.PlayRunnerBase, 2);
  EXPECT_EQ(g.RunnerOnBase[4], 11);
  EXPECT_EQ(g.RunnerOnBase[7], 12);
  EXPECT_TRUE(g.DoublePlayOnPlay);
  EXPECT_TRUE(g.ErrorOnPlay);
  EXPECT_TRUE(engine::Finder().InjuredThisPlay);
  EXPECT_EQ(engine::Steals().Attempt.CloseCallMark, 1);
  EXPECT_EQ(engine::GrounderPlay().ThrowPhraseTold, 1);

  // A single line: the play's runner goes, the runners' decisions as zeros,
  // and the client stores what comes at their places.
  g.PlayLines[3] = {"the relay is late", 0};
  g.PlayRunnerBase = 4;
  const std::string line = QuickPrintMessage(QuickPrintOfLine(3));
  EXPECT_EQ(static_cast<unsigned char>(line.at(20 + 167)), 4);
  // The game state still holds the decisions 0, 2, 1, 0, 3 from the play just taken, so zeros here
  // show that a single line leaves them out on purpose. They sit at 83 in the body, entries 1 to 3
  // of four bytes each.
  EXPECT_EQ(line.substr(20 + 83, 12), std::string(12, '\0'));
  QuickPrintRecord carried = Carried(3);
  // Filled in by hand because the host's side sends zeros. The record has entries 0 to 3 and the
  // game state has five, so the fifth is expected to be 0 after the line is taken. The -1 shows
  // that the sign survives.
  carried.runnerDecisions = {0, 7, 0, -1};
  platform::ResetAllState();
  TakeQuickPrint(*ReadQuickPrint({Keyword::QuickPrint, QuickPrintMessage(carried)}).value);
  EXPECT_EQ(g.PlayRunnerBase, 4);
  EXPECT_EQ(g.RunnerDecisions, (std::array<std::int32_t, 5>{0, 7, 0, -1, 0}));
}

// The double's kind travels as the play's fly kind and picks the client's
// relay man; the developer's forced kind stays the host's own.
TEST_F(LineState, TheDoublesKindReachesTheClientsRelayChoice) {
  auto& g = engine::TheGame();
  g.ResultCode = engine::ResultCode::Double;
  g.BallFielder = 7;
  g.BallLocation = 78;
  g.DoubleHitKind = engine::DoubleType::LineDrive;
  engine::Finder().DoubleKind = engine::DoubleType::None;
  const PlayByPlayRecord sent = PlayNow();
  EXPECT_EQ(sent.flyKind, "LINEDRIVE");
  platform::ResetAllState();
  // This draw function returns the top of the range it is asked for, which makes the relay choice
  // repeatable.
  TakePlay(sent, [](int n) { return n; });
  EXPECT_EQ(engine::SharedPlay().RelayFielder, 0) << "a line-drive double has no relay man";
  EXPECT_EQ(engine::Finder().DoubleKind, engine::DoubleType::None);

  g.DoubleHitKind = engine::DoubleType::Fly;
  // No reset comes between the two plays, so the relay man going from 0 to 6 shows that the choice
  // is worked out anew for each play taken.
  TakePlay(PlayNow(), [](int n) { return n; });
  EXPECT_EQ(engine::SharedPlay().RelayFielder, 6) << "a fly double to left center: the shortstop";
}

// The client works the relay man out of the play itself, drawing from the
// display's source (here, scripted draws); the host's is never taken.
TEST_F(LineState, TheRelayManIsTheClientsOwn) {
  const struct {
    const char* what;
    engine::ResultCode result;
    int fielder, hand, location;
    const char* depth;
    const char* doubleKind;
    bool offWall;
    int relay;
    // Stands last and has a default, so that only the row about the corner needs to name it.
    bool corner = false;
  } cases[] = {
      {"a home run to right", engine::ResultCode::HomeRun, 9, 2, 89, "L", "", false, 4},
      {"a left-handed batter's home run to center", engine::ResultCode::HomeRun, 8, 1, 50, "L", "", false, 6},
      {"a right-handed batter's home run to center", engine::ResultCode::HomeRun, 8, 2, 50, "L", "", false, 4},
      {"a deep fly out", engine::ResultCode::FlyOut, 8, 2, 50, "L+", "", false, 6},
      {"a fly out of middle depth", engine::ResultCode::FlyOut, 8, 2, 50, "M", "", false, 0},
      {"a left-handed batter's double to location 1", engine::ResultCode::Double, 7, 1, 1, "L", "", false, 4},
      {"a right-handed batter's double to location 1", engine::ResultCode::Double, 7, 2, 1, "L", "", false, 6},
      {"a line-drive double", engine::ResultCode::Double, 7, 2, 30, "L", "LINEDRIVE", false, 0},
      {"a triple down the right field line", engine::ResultCode::Triple, 9, 2, 90, "L", "", false, 4},
      {"a triple to left center", engine::ResultCode::Triple, 7, 2, 78, "L", "", false, 0},
      {"a triple off the wall in left center", engine::ResultCode::Triple, 7, 2, 78, "L", "", true, 6},
      {"a triple into the left field corner", engine::ResultCode::Triple, 7, 2, 1, "L", "", false, 6, true},
      {"a single", engine::ResultCode::Single, 7, 2, 78, "L", "", false, 0},
  };
  for (const auto& c : cases) {
    auto& g = engine::TheGame();
    g.ResultCode = c.result;
    g.BallFielder = c.fielder;
    g.BatterHand = c.hand;
    g.BallLocation = c.location;
    engine::Finder().FlyDepth = c.depth;
    // Both marks are written on every pass, since nothing is reset between rows and a mark left
    // from one triple would change the next.
    engine::SharedPlay().OffTheWall = c.offWall ? 1 : 0;
    engine::SharedPlay().BallToCorner = c.corner ? 1 : 0;
    int draws = 0;
    EXPECT_EQ(ClientRelayFielder(engine::DoubleTypeOfWord(c.doubleKind), [&](int n) {
                ++draws;
                return n;  // the last of each range: the short fly's second chance never comes
              }),
              c.relay)
        << c.what;
    // A fly out uses two draws even when its depth already rules out a relay man, as in the row of
    // middle depth. The number of draws therefore depends on the result alone, not on which branch
    // is taken.
    EXPECT_EQ(draws, c.result == engine::ResultCode::FlyOut ? 2 : 0) << c.what << ": a fly out's two draws, always";
  }
}

// With no field painted, each base is at 0, 0, which is also where an unset target lies. A
// comparison of heights alone would match them and send a base for a line that has no target.
TEST_F(LineState, NoTargetOnAnUnpaintedFieldIsNoBase) {
  engine::TheMarkerGeometry() = {};
  EXPECT_EQ(BaseSpotCode(0, 0), 0);
  EXPECT_EQ(Carried(1).ballSpot, 0);
}

TEST_F(LineState, TheGridShowsWalksAndStrikeoutsOrBallsAndStrikesByTheMode) {
  ChanceGridRecord grid{20, 5, 45, 250, 90, 120, 5, 0.4, 0.6, 0};
  TakeChanceGrid(grid);
  // The client's screen draws the grid from what it took, in the mode the host sent.
  const auto shown = [] {
    return game::ChanceGridTexts(ReceivedChanceValues(), engine::TheGame().PitchByPitchMode == 1, 0, 0);
  };
  game::ChanceGridText text = shown();
  EXPECT_EQ(platform::Trim(text.label[4]), "BB");
  EXPECT_EQ(platform::Trim(text.label[5]), "K");
  // Rates are per thousand: 90 walks show as 9.0% and 120 strikeouts as 12.0%.
  EXPECT_EQ(platform::Trim(text.value[4]), "9.0%");
  EXPECT_EQ(platform::Trim(text.value[5]), "12.0%");
  grid.pitchByPitchMode = 1;
  TakeChanceGrid(grid);
  text = shown();
  EXPECT_EQ(platform::Trim(text.label[4]), "Ball");
  EXPECT_EQ(platform::Trim(text.label[5]), "Strike");
  EXPECT_EQ(engine::Finder().WalksPer1000, 90);
}

// --- the host's waits ------------------------------------------------------------------

// The client on a clock the test drives: it answers what the host sends by
// `answer` (nothing when empty), or closes the link at the first events.
class ScriptedPeer : public Link, public EventPump {
 public:
  // A reply is only queued here and handed over at the next RunEvents. The session therefore never
  // receives bytes while it is still inside its own call to Send. Once closed, nothing is recorded
  // and the caller gets false.
  bool Send(std::string_view message) override {
    if (closed) return false;
    sent.emplace_back(message);
    if (answer) {
      const std::string reply = answer(sent.back());
      if (!reply.empty()) queued.push_back(reply);
    }
    return true;
  }
  void Close() override { closed = true; }
  Milliseconds Now() override { return now; }
  // The clock moves only here, and by the full time allowed, so a wait of minutes passes without
  // any real delay. Time is advanced before delivery, so replies arrive at the new time. Replies
  // that a delivery itself sets off are queued and go out in the same call, because the loop asks
  // again after each one.
  void RunEvents(Milliseconds atMost) override {
    now += atMost;
    if (closeOnEvents) session->Closed();
    while (!queued.empty()) {
      const std::string bytes = queued.front();
      queued.pop_front();
      session->BytesArrived(bytes, now);
    }
  }
  std::function<std::string(const std::string&)> answer;
  bool closeOnEvents = false;
  bool closed = false;
  std::vector<std::string> sent;
  std::deque<std::string> queued;
  // Not owned. It is set after construction because the session needs the peer first, and it must
  // be set before events are run.
  HostSession* session = nullptr;
  Milliseconds now = 0;
};

class HostWait : public ::testing::Test {
 protected:
  // Takes the session through the whole joining order: request, the client's name, acceptance, its
  // side. What was sent on the way is then cleared, so that each test counts messages from zero.
  // InternetConnected has to be true, or a shown line is not sent at all.
  void SetUp() override {
    platform::ResetAllState();
    peer.session = &host;
    ASSERT_TRUE(host.ConnectionRequested(0));
    host.BytesArrived(HereIsMyNameMessage("Abe"), 0);
    host.Accept();
    host.SetClientSide(2);
    peer.sent.clear();
    engine::TheGame().InternetConnected = true;
    engine::TheGame().PlayLines[1].Text = "Lazzeri holds at third";
    engine::TheGame().PlayLineCount = 1;
  }
  void TearDown() override { platform::ResetAllState(); }
  // Keywords are padded with blanks to 20 characters, so the padding has to go before they can be
  // compared.
  static std::string KeywordOf(const std::string& message) { return platform::RTrim(message.substr(0, 20)); }
  ScriptedPeer peer;
  HostEvents events;
  // Declared last because it is built from peer and events: members are made in order of
  // declaration and destroyed in reverse, so both outlive the session.
  HostSession host{peer, events};
};

TEST_F(HostWait, ALineWaitsForTheClientToHaveShownIt) {
  peer.answer = [](const std::string& m) {
    return KeywordOf(m) == "QUICKPRINT" ? ControlMessage(Keyword::ClientViewedPlay) : std::string();
  };
  HostLines lines(host, peer);
  lines.ShowPlayLine(1);
  ASSERT_EQ(peer.sent.size(), 1u);
  EXPECT_EQ(KeywordOf(peer.sent[0]), "QUICKPRINT");
  EXPECT_FALSE(host.Waiting(Wait::ClientViewedPlay));
  EXPECT_FALSE(host.Ended());
  // Shows that the answer ended the wait, and not the clock: the test's time has hardly moved.
  EXPECT_LT(peer.now, 1000);
  EXPECT_EQ(host.RefusedCount(), 0);
}

TEST_F(HostWait, EachWaitEndsAtItsTimeOutAndTheGameGoesOn) {
  const struct {
    const char* name;
    Wait wait;
    std::function<void(HostLines&)> send;
  } cases[] = {
      {"a line", Wait::ClientViewedPlay, [](HostLines& l) { l.ShowPlayLine(1); }},
      {"a replay review", Wait::ClientGotReplay, [](HostLines& l) { EXPECT_FALSE(l.SendReplayAndWait()); }},
      {"a ruling", Wait::ClientGotReplay, [](HostLines& l) { EXPECT_FALSE(l.SendRulingAndWait(0)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own peer and session, because a wait that runs out ends the session for
    // good. No answer is set, so the peer takes every message and stays silent.
    ScriptedPeer silent;
    HostSession session(silent, events);
    silent.session = &session;
    session.ConnectionRequested(0);
    session.BytesArrived(HereIsMyNameMessage("Abe"), 0);
    session.Accept();
    HostLines lines(session, silent);
    c.send(lines);
    // The wait must last its full limit and may run over by less than a second, as the clock moves
    // in steps of whatever each call to RunEvents allows.
    EXPECT_GE(silent.now, Limit(c.wait).limit);
    EXPECT_LT(silent.now, Limit(c.wait).limit + 1000);
    EXPECT_TRUE(session.Ended());
    EXPECT_NE(session.EndReason().find(std::string(Limit(c.wait).what)), std::string::npos) << session.EndReason();
    // Nothing more goes out, and nothing waits.
    const auto sent = silent.sent.size();
    const Milliseconds after = silent.now;
    // After the end both calls must return without sending and without running events. An
    // unchanged clock is the sign that no second wait was begun.
    lines.ShowPlayLine(1);
    EXPECT_FALSE(lines.SendReplayAndWait());
    EXPECT_EQ(silent.sent.size(), sent);
    EXPECT_EQ(silent.now, after);
  }
}

TEST_F(HostWait, TheLinksEndEndsTheWaitAtOnce) {
  peer.closeOnEvents = true;
  HostLines lines(host, peer);
  lines.ShowPlayLine(1);
  EXPECT_TRUE(host.Ended());
  // The end of the link is noticed in the first slice of events, at most 20 ms on the peer's
  // clock, instead of after the line's whole limit.
  EXPECT_LE(peer.now, 20);
}

TEST_F(HostWait, AReplayReviewWaitsForTheClientThenTheEngineDecides) {
  peer.answer = [](const std::string& m) {
    // Both messages come as one run of bytes, so the session has to part them itself and take the
    // challenge answer while the review is still open.
    return KeywordOf(m) == "REPLAY" ? ControlMessage(Keyword::ClientGotReplay) + ClientChallengeMessage(false)
                                  : std::string();
  };
  auto& f = engine::Finder();
  f.ReplayReviewPlay = "STEAL-SAFE";
  f.ReviewingSide = 2;
  f.OverturnChance = 7;
  HostLines lines(host, peer);
  EXPECT_TRUE(lines.SendReplayAndWait());
  ASSERT_EQ(peer.sent.size(), 1u);
  EXPECT_EQ(peer.sent[0].substr(0, 20), "REPLAY              ");
  EXPECT_EQ(peer.sent[0].substr(20, 12), "STEAL-SAFE  ");
  // The chance to overturn comes first, then the reviewing side. The two numbers differ so that a
  // swap would be noticed.
  EXPECT_EQ(peer.sent[0].substr(70, 3), "7 2");
  EXPECT_FALSE(host.Ended());
  EXPECT_EQ(host.RefusedCount(), 0) << "the challenge answer belongs to the open review";
  // Making a HostLines puts it in place as the engine's view of a challenge. The cast is needed to
  // compare addresses of the same base part of the object.
  EXPECT_EQ(&engine::TheReplayChallengeView(), static_cast<engine::ReplayChallengeView*>(&lines));
  // The ruling goes after the engine's review, and is waited on the same way.
  peer.answer = [](const std::string& m) {
    return KeywordOf(m) == "CLOSE-CHALLENGE" ? ControlMessage(Keyword::ClientGotReplay) : std::string();
  };
  EXPECT_TRUE(lines.SendRulingAndWait(1));
  ASSERT_EQ(peer.sent.size(), 2u);
  EXPECT_EQ(peer.sent[1], "CLOSE-CHALLENGE     1");
  EXPECT_EQ(host.RefusedCount(), 0);
}

TEST_F(HostWait, TheFinderSendsTheGridOnlyOnTheConnectedHost) {
  // Not called for the grid below, yet needed: the grid reaches the link through the engine's
  // finder peer, which this object stands behind while it exists.
  HostLines lines(host, peer);
  // A league that shows the chances, its game under way.
  auto& rules = league::League().rules.LeagueRules;
  rules.Set(records::league_rules::Outcome, 1);
  engine::TheGame().GameUnderway = true;
  engine::Finder().HitsPer1000 = 260;
  engine::TheFinderPeer().SendChanceGrid();
  ASSERT_EQ(peer.sent.size(), 1u);
  const auto grid = ReadChanceGrid({Keyword::ChanceGrid, peer.sent[0]});
  ASSERT_TRUE(grid) << grid.problem;
  EXPECT_EQ(grid.value->hits, 260);
  // A league that hides them sends none, whichever pass of the finder asks.
  rules.Set(records::league_rules::Outcome, 0);
  engine::TheFinderPeer().SendChanceGrid();
  EXPECT_EQ(peer.sent.size(), 1u);
  // The rule is set back to showing, so that in the next check only the missing connection can
  // hold the grid back.
  rules.Set(records::league_rules::Outcome, 1);
  engine::TheGame().InternetConnected = false;
  engine::TheFinderPeer().SendChanceGrid();
  lines.ShowPlayLine(1);
  EXPECT_EQ(peer.sent.size(), 1u);
}

// --- the client's ------------------------------------------------------------------------

class ScriptLink : public Link {
 public:
  bool Send(std::string_view message) override {
    sent.emplace_back(message);
    return true;
  }
  void Close() override {}
  std::vector<std::string> sent;
};

struct LineEvents : ClientEvents {
  void QuickPrint(const QuickPrintRecord& line) override { lines.push_back(line.text); }
  void ChanceGrid(const ChanceGridRecord& grid) override { grids.push_back(grid.hits); }
  void Refused(const std::string& why) override { refused.push_back(why); }
  void ShowPlay(const PlayByPlayRecord& play) override { lines.push_back(play.lines[1]); }
  std::vector<std::string> lines, refused;
  std::vector<double> grids;
};

// A record with just a few bytes filled and the rest zero, enough for the client to enter the
// game. The tests that use it assert InGame right after joining, so a refused record stops them
// there and not at a later, misleading check.
std::string GameData() {
  std::string image(665, '\0');
  image[0] = 3;
  image[1] = 7;
  image[2] = 2;  // the client manages the home side
  image[3] = 1;
  image[5] = 1;
  image[48] = 9;
  image[49] = 9;
  image[364] = 1;
  image[365] = 2;
  return RecordFrame(Keyword::GameData, {{image, 1000}});
}

// The client connected, its call accepted and the game's data taken.
void JoinAGame(ClientSession& client) {
  // The order is fixed: the link comes up, then the request for a name, the acceptance and the
  // game's data. They arrive as one run of bytes. The client sends replies on the way, so callers
  // clear link.sent before counting answers.
  client.Connecting(0);
  client.Connected(0);
  client.BytesArrived(ControlMessage(Keyword::IdRequest) + ControlMessage(Keyword::CallAccepted) + GameData() +
                          RecordFrame(Keyword::Tired, {}),
                      0);
}

// A play with a value out of range is still shown, the dropped value told.
TEST(ClientLines, APlayWithAValueOutOfRangeIsStillShown) {
  ScriptLink link;
  LineEvents events;
  ClientSession client(link, events, "Abe");
  JoinAGame(client);
  ASSERT_EQ(client.State(), ClientState::InGame);
  link.sent.clear();
  PlayByPlayRecord play;
  play.lineCount = 1;
  play.lines[1] = "Lazzeri walks";
  std::string m = PlayByPlayMessage(play);
  // Patched after the message is built, so all else in the play stays valid. One bad value must
  // cost that value alone: the play is shown, the reason is reported once, and the host still gets
  // its answer.
  m[kKeywordWidth + 4187] = 9;  // a batter's hand of 9
  client.BytesArrived(m, 10);
  EXPECT_EQ(events.lines, std::vector<std::string>{"Lazzeri walks"});
  ASSERT_EQ(events.refused.size(), 1u);
  EXPECT_NE(events.refused[0].find("batter's hand"), std::string::npos) << events.refused[0];
  EXPECT_EQ(link.sent, std::vector<std::string>{ControlMessage(Keyword::ClientViewedPlay)});
  EXPECT_FALSE(client.Ended());
}

// Four messages arrive, a good and a bad one of each kind. The two lines bring two answers and the
// grids none, as the host does not wait on a grid. A refused message neither ends the session nor
// costs the ones behind it.
TEST(ClientLines, EveryLineIsAnsweredAndOnlyAGoodOneShown) {
  ScriptLink link;
  LineEvents events;
  ClientSession client(link, events, "Abe");
  JoinAGame(client);
  ASSERT_EQ(client.State(), ClientState::InGame);
  link.sent.clear();
  QuickPrintRecord bad = SampleLine();
  bad.lineCount = 0;
  ChanceGridRecord badGrid = SampleGrid();
  badGrid.hits = std::numeric_limits<double>::quiet_NaN();
  // Cut at every byte: each message is taken once, when its last byte is there.
  const std::string arrivals = QuickPrintMessage(SampleLine()) + QuickPrintMessage(bad) +
                               ChanceGridMessage(SampleGrid()) + ChanceGridMessage(badGrid);
  // The view covers a loop variable that is gone after the call, so the client has to keep its own
  // copy of the bytes of an unfinished message.
  for (char c : arrivals) client.BytesArrived(std::string_view(&c, 1), 10);
  EXPECT_EQ(events.lines, std::vector<std::string>{"Ruth rounds third"});
  EXPECT_EQ(events.grids, std::vector<double>{270});
  EXPECT_EQ(events.refused.size(), 2u);
  EXPECT_EQ(link.sent, std::vector<std::string>(2, ControlMessage(Keyword::ClientViewedPlay)))
      << "the host waits on every line, shown or not";
  EXPECT_FALSE(client.Ended());
}

// The host's triple to left center off the wall keeps its relay man on the
// client: the wall and corner marks travel with the play.
TEST_F(LineState, TheTriplesWallMarksReachTheClientsRelayChoice) {
  for (const bool corner : {false, true}) {
    auto& g = engine::TheGame();
    g.ResultCode = engine::ResultCode::Triple;
    g.BallFielder = 7;
    g.BallLocation = 78;
    engine::SharedPlay().OffTheWall = corner ? 0 : 1;
    engine::SharedPlay().BallToCorner = corner ? 1 : 0;
    const std::string message = PlayByPlayMessage(PlayNow());
    // Clears both marks along with the rest, so the client's choice rests on what the message
    // brings.
    platform::ResetAllState();
    const auto read = ReadPlayByPlay(Frame{Keyword::PlayByPlay, message});
    ASSERT_TRUE(read) << read.problem;
    TakePlay(*read.value, [](int n) { return n; });
    EXPECT_EQ(engine::SharedPlay().RelayFielder, 6) << (corner ? "into the corner" : "off the wall");
  }
}

}  // namespace
}  // namespace halvar::netplay
