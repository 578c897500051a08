// The hit results as the program installs them: their codes in the dispatch,
// the describers the odd plays borrow, and the streak lines the step after a
// finished hit asks for.
#include <gtest/gtest.h>

#include "engine/phrasing/play_lines.h"
#include "engine/core/injury_stage_view.h"
#include "engine/pitch/result_dispatch.h"
#include "engine/results/hits/hits.h"
#include "platform/state_reset.h"
#include "support/result_fixture.h"

namespace halvar::engine {
namespace {

using enum ResultCode;
namespace bl = records::batting_line;

class HitWiringTest : public testing::ResultTest {};

TEST_F(HitWiringTest, TheFourHitsAreInstalled) {
  platform::ResetAllState();
  EXPECT_EQ(FindResultProcedure(Single), &ResolveSingle);
  EXPECT_EQ(FindResultProcedure(Double), &ResolveDouble);
  EXPECT_EQ(FindResultProcedure(Triple), &ResolveTriple);
  EXPECT_EQ(FindResultProcedure(HomeRun), &ResolveHomeRun);
}

TEST_F(HitWiringTest, ABorrowedDescriberTellsTheBallOnItsOwn) {
  for (void (*describe)() : {&DescribeCutOff, &DescribeWallCarom, &DescribeTripleLineDrive, &DescribeFieldersCollide}) {
    Situation({.resultCode = Single});
    G().BallFielder = 8;
    G().BallLocation = 8;
    describe();
    EXPECT_GT(G().PlayLineCount, 0);
  }
}

TEST_F(HitWiringTest, TheStepAfterAFinishedHitHasTheStreakLinesWritten) {
  Situation({.resultCode = Single});
  P(1, 4).Batting(3).Set(bl::Hits, std::int16_t{1});
  P(1, 4).BattingExtra(2).Set(records::batting_extras::CurrentHitStreak, std::uint8_t{14});
  TheInjuryStageView().AnnounceHitStreak();
  EXPECT_EQ(Line(G().PlayLineCount), "Dunn has hit safely in 15 straight games");
}

}  // namespace
}  // namespace halvar::engine
