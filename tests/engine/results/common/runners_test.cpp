// The runner moves the result procedures share: the batter put on base, the
// forced runners, runners taken home, and the bases saved and put back.
#include "engine/results/common/runners.h"

#include <gtest/gtest.h>

#include "engine/core/game_services.h"
#include "engine/core/result_codes.h"
#include "engine/core/runner_slots.h"
#include "engine/results/common/credits.h"
#include "support/result_fixture.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::Runners;

class RunnerMovesTest : public testing::ResultTest {};

// Runner on base b is the batter of slot b; the batter bats fourth.
BaseOut On(std::string_view bases) {
  BaseOut s;
  s.resultCode = ResultCode::Walk;
  for (char c : bases) {
    if (c == '1') s.first = 1;
    if (c == '2') s.second = 2;
    if (c == '3') s.third = 3;
  }
  return s;
}

TEST_F(RunnerMovesTest, AnAwardOfFirstForcesTheRunnersBehindTheBatter) {
  struct Case {
    const char* bases;
    Runners after;  // with the batter placed on first
    int runs;
    const char* cell;
  } cases[] = {
      {"", {4, 0, 0}, 0, "W "},
      {"1", {4, 1, 0}, 0, "W,12 "},
      {"2", {4, 2, 0}, 0, "W "},
      {"3", {4, 0, 3}, 0, "W "},
      {"12", {4, 1, 2}, 0, "W,23,12 "},
      {"13", {4, 1, 3}, 0, "W,12 "},
      {"23", {4, 2, 3}, 0, "W "},
      {"123", {4, 1, 2}, 1, "W,3H,23,12 "},
  };
  for (const Case& c : cases) {
    for (ForcedScoring scoring : {ForcedScoring::ViaHome, ForcedScoring::FromThird}) {
      SCOPED_TRACE(std::string(c.bases) + (scoring == ForcedScoring::ViaHome ? " via home" : " from third"));
      Situation(On(c.bases));
      WritePlateAppearanceResult("W");
      EXPECT_EQ(AdvanceForcedRunners({.NoteInBatterCell = true, .Scoring = scoring}),
                static_cast<int>(ForcedRunnerBases(c.bases).Count));
      PlaceBatterOnBase(1);
      EXPECT_EQ(Bases(), c.after);
      EXPECT_EQ(Runs(1), c.runs);
      EXPECT_EQ(EarnedRuns(2, 1), c.runs);
      EXPECT_EQ(BatterLine(records::batting_line::RunsBattedIn), c.runs);
      EXPECT_EQ(Cell(), c.cell);
      EXPECT_EQ(G().RunnerOnBase[4], 0);  // nobody left waiting at home
    }
  }
}

TEST_F(RunnerMovesTest, AForcedRunnerCarriesHisErrorMarkAndCharges) {
  Situation(On("12"));
  G().ReachedOnError[1] = 1;
  G().ResponsiblePitcher[1] = 0;  // he reached on an error
  AdvanceForcedRunners({.NoteInBatterCell = false});
  EXPECT_EQ(G().ReachedOnError[2], 1);
  EXPECT_EQ(G().ResponsiblePitcher[2], 0);
  EXPECT_EQ(G().ChargedPitcher[2], 1);
  EXPECT_EQ(G().ReachedOnError[1], 0);
  EXPECT_EQ(Cell(), "");
}

TEST_F(RunnerMovesTest, TheBatterIsChargedByTheWayHeReached) {
  struct Case {
    BatterReached how;
    int base, responsible, errorMark, passedBall;
  } cases[] = {
      {BatterReached::Cleanly, 1, 1, 0, 0},
      {BatterReached::OnError, 2, 0, 2, 0},
      {BatterReached::OnPassedBall, 1, 0, 0, 1},
      {BatterReached::OnInterference, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Situation({});
    G().RunScored[static_cast<std::size_t>(c.base)] = 1;  // a stale value the fresh slot drops
    PlaceBatterOnBase(c.base, c.how);
    const RunnerSlot slot = ReadRunnerSlot(G(), c.base);
    EXPECT_EQ(slot, (RunnerSlot{4, c.responsible, 1, c.errorMark, 0, c.passedBall})) << c.base;
  }
}

TEST_F(RunnerMovesTest, RunnersTakeSeveralBasesAndScoreFromAnyBase) {
  Situation({.first = 1, .second = 2});
  G().ReachedOnError[1] = 1;
  EXPECT_EQ(AdvanceRunner(2, 5), 4);  // the lead runner first; he stops at home without scoring
  EXPECT_EQ(AdvanceRunner(1, 2), 3);
  EXPECT_EQ(Runs(1), 0);
  EXPECT_EQ(G().ReachedOnError[3], 1);
  EXPECT_FALSE(ScoreRunnerFrom(4));
  EXPECT_FALSE(ScoreRunnerFrom(3));
  EXPECT_EQ(Runs(1), 2);
  EXPECT_EQ(Bases(), (Runners{0, 0, 0}));
}

TEST_F(RunnerMovesTest, AWinningRunTellsTheResultToStop) {
  Situation({.second = 2, .inning = 9, .battingSide = 2, .resultCode = ResultCode::Single});
  EXPECT_TRUE(ScoreRunnerFrom(2));
  EXPECT_TRUE(G().GameOver);
  EXPECT_EQ(Runs(2), 1);
}

TEST_F(RunnerMovesTest, TheWalksUnforcedRunnersLoseABaseOfTheirErrorMark) {
  struct Case {
    const char* bases;
    int second, third;  // marks after, both starting at 2
  } cases[] = {{"23", 1, 1}, {"13", 2, 1}, {"2", 1, 2}, {"3", 2, 2}, {"12", 2, 2}, {"123", 2, 2}};
  for (const Case& c : cases) {
    Situation(On(c.bases));
    G().ReachedOnError[2] = G().ReachedOnError[3] = 2;
    LowerUnforcedErrorMarks();
    EXPECT_EQ(G().ReachedOnError[2], c.second) << c.bases;
    EXPECT_EQ(G().ReachedOnError[3], c.third) << c.bases;
  }
}

// A play that tries something and takes it back gets every slot value and
// the earned-run outs back, whatever the engine's moves did in between.
TEST_F(RunnerMovesTest, SavedBasesComeBackWhole) {
  Situation({.first = 1, .third = 3, .outs = 1});
  G().ReachedOnError[1] = 1;
  G().ReachedOnPassedBall[3] = 1;
  const BasesSnapshot saved = SaveBases(G());
  G().BaseNumber = 1;
  AdvanceRunnerOneBase();
  ChargeError({.Position = 6});
  ScoreRunnerFrom(3);
  RestoreBases(G(), saved);
  EXPECT_EQ(SaveBases(G()), saved);
  EXPECT_EQ(EarnedRunOuts(), 1);
  EXPECT_EQ(Bases(), (Runners{1, 0, 3}));

  G().ResponsiblePitcher[3] = G().ChargedPitcher[3] = 0;
  RestoreRunnerCharges(G(), saved, 3);
  EXPECT_EQ(G().ResponsiblePitcher[3], 1);
  EXPECT_EQ(G().ChargedPitcher[3], 1);
}

// The engine's own runner move and the slot unit agree on what moves.
TEST_F(RunnerMovesTest, TheEnginesMoveTakesEverySlotValue) {
  Situation({});
  const RunnerSlot runner{7, 1, 1, 2, 1, 1};
  WriteRunnerSlot(G(), 2, runner);
  G().BaseNumber = 2;
  AdvanceRunnerOneBase();
  EXPECT_EQ(ReadRunnerSlot(G(), 3), runner);
  EXPECT_EQ(ReadRunnerSlot(G(), 2), RunnerSlot{});
  G().BaseNumber = 3;
  ClearBase();
  EXPECT_EQ(ReadRunnerSlot(G(), 3), RunnerSlot{});
}

}  // namespace
}  // namespace halvar::engine
