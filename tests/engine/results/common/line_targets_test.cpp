// The play lines' animation targets the result procedures set for the
// animator: each runner picture's base on the line he reaches it, the quick
// lines, a fielder covering a base, and the home run's trot past the plate.
// The targets are the bases' spots on the park picture the screen laid out;
// with none laid out (a game nobody shows) nothing is written.
#include <gtest/gtest.h>

#include <utility>

#include "engine/phrasing/ball_marker.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/common/runners.h"
#include "engine/results/hits/hits.h"
#include "support/result_fixture.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using enum ResultCode;

// The bases' spots of a laid-out park picture: first, second, third, home.
constexpr int kSpotX[5] = {0, 700, 500, 300, 510};
constexpr int kSpotY[5] = {0, 500, 300, 500, 700};

class LineTargetsTest : public testing::ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    LayOut();
  }
  void TearDown() override {
    TheMarkerGeometry() = MarkerGeometry{};
    ResultTest::TearDown();
  }
  static void LayOut() {
    auto& m = TheMarkerGeometry();
    for (int base = 1; base <= 4; ++base) {
      m.BaseSpotX[static_cast<std::size_t>(base)] = kSpotX[base];
      m.BaseSpotY[static_cast<std::size_t>(base)] = kSpotY[base];
    }
  }
  static int X(int slot, int line) { return std::as_const(G().LineRunnerX[static_cast<std::size_t>(slot)])[static_cast<std::size_t>(line)]; }
  static int Y(int slot, int line) { return std::as_const(G().LineRunnerY[static_cast<std::size_t>(slot)])[static_cast<std::size_t>(line)]; }
  static BaseOut On(std::string_view bases, ResultCode code) {
    BaseOut s;
    s.resultCode = code;
    s.inning = 3;
    for (char c : bases) {
      if (c == '1') s.first = 1;
      if (c == '2') s.second = 2;
      if (c == '3') s.third = 3;
    }
    return s;
  }
};

TEST_F(LineTargetsTest, ARunnerMovedOnTakesOnlyTheTargetTheResultGivesHim) {
  Situation(On("1", GroundBall));
  const int runner = G().RunnerOnBase[1];
  ASSERT_EQ(RunnerSlotOf(runner), 1);
  EXPECT_EQ(RunnerSlotOf(G().CurrentBatter), 0);
  EXPECT_EQ(RunnerSlotOf(0), -1);
  AppendPlayLine("a grounder");
  AppendPlayLine("he goes to second");
  // The move itself aims no picture: only a result's own target does.
  MoveRunnerOneBase(1);
  EXPECT_EQ(G().RunnerOnBase[2], runner);
  EXPECT_FALSE(RunnerTargeted(2, 1));
  TargetRunner(2, 1, 2);
  EXPECT_TRUE(RunnerTargeted(2, 1));
  EXPECT_FALSE(RunnerTargeted(1, 1));
  EXPECT_EQ(X(1, 2), kSpotX[2]);
  EXPECT_EQ(Y(1, 2), kSpotY[2]);
  // On a later line he goes on home: the same picture, home plate's spot.
  AppendPlayLine("and he comes around");
  AdvanceRunner(2, 2);
  EXPECT_FALSE(RunnerTargeted(3, 1));
  TargetRunner(3, 1, 4);
  EXPECT_EQ(X(1, 3), kSpotX[4]);
  EXPECT_EQ(Y(1, 3), kSpotY[4]);

  SetLineQuickRun(3, 1);
  EXPECT_EQ(std::as_const(G().LineQuickRun)[3], 1);
  TargetFielder(6, 2);
  EXPECT_EQ(G().FielderTargetX[6], kSpotX[2]);
  EXPECT_EQ(G().FielderTargetY[6], kSpotY[2]);

  // The next play begins with none.
  ClearPlayLines();
  EXPECT_FALSE(RunnerTargeted(3, 1));
  EXPECT_EQ(std::as_const(G().LineQuickRun)[3], 0);
  EXPECT_EQ(G().FielderTargetX[6], 0);
}

TEST_F(LineTargetsTest, NothingIsWrittenWithoutALaidOutPicture) {
  TheMarkerGeometry() = MarkerGeometry{};
  Situation(On("1", GroundBall));
  AppendPlayLine("a grounder");
  TargetRunner(1, 1, 2);
  TargetFielder(6, 2);
  EXPECT_FALSE(RunnerTargeted(1, 1));
  EXPECT_EQ(G().FielderTargetX[6], 0);
}

TEST_F(LineTargetsTest, TheHomeRunsRunnersTrotPastThePlateEachFurtherOn) {
  Situation(On("123", HomeRun));
  ResolveHomeRun();
  // The last line each runner heads for, and where.
  const auto last = [](int slot) {
    int line = 0;
    for (int k = 1; k <= G().PlayLineCount; ++k)
      if (RunnerTargeted(k, slot)) line = k;
    return line;
  };
  for (int slot = 1; slot <= 3; ++slot) ASSERT_GT(last(slot), 0) << slot;
  const int first = last(1), second = last(2), third = last(3);
  EXPECT_GT(X(1, first), kSpotX[4]);
  EXPECT_GT(X(2, second), X(1, first));
  EXPECT_GT(X(3, third), X(2, second));
  // The runner from first rounds third before he heads home.
  EXPECT_EQ(X(1, first - 1), kSpotX[3]);
}

TEST_F(LineTargetsTest, TheTriplesRunnersRunHomeTheRunnerFromFirstByWayOfThird) {
  Situation(On("123", Triple));
  ResolveTriple();
  // The batter's line: the runners from second and third head home, the
  // runner from first for third; on the next line he goes on home.
  int batter = 0;
  for (int k = 1; k <= G().PlayLineCount && batter == 0; ++k)
    if (X(2, k) == kSpotX[4] && X(1, k) == kSpotX[3]) batter = k;
  ASSERT_GT(batter, 0);
  EXPECT_EQ(X(3, batter), kSpotX[4]);
  EXPECT_EQ(X(1, batter + 1), kSpotX[4]);
  EXPECT_EQ(Y(1, batter + 1), kSpotY[4]);
}

}  // namespace
}  // namespace halvar::engine
