// Every word the base-running decisions settle, settled where nobody watches
// as where somebody does: from the continuation table, by the computer,
// alike for the same seed, and with the game end checked after the decision.
#include <gtest/gtest.h>
#include <optional>

#include "engine/finder/stages.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/common/runners.h"
#include "engine/running/base_coach.h"
#include "engine/running/continuation.h"
#include "engine/running/running_fixture.h"
#include "league/files/league_state.h"
#include "platform/binding.h"
#include "records/game_setup_record.h"

namespace halvar::engine {
namespace {

using testing::Fill;
using testing::kMiddle;

struct Pending {
  ResultCode word;
  testing::BaseOut bases;
  int batterOn;  // where the hit put the batter, 0 none
};

// Each word as its result leaves it.
const Pending kPending[] = {
    {ResultCode::GroundBallContinue, {.third = 3}, 0},
    {ResultCode::FlyOutContinue, {.second = 2, .third = 3, .outs = 1}, 0},
    {ResultCode::SingleContinue, {.first = 4, .third = 2}, 0},
    {ResultCode::DoubleContinue, {.second = 4, .third = 1}, 0},
    {ResultCode::StretchSingle, {}, 1},
    {ResultCode::StretchDouble, {}, 2},
    {ResultCode::StretchTriple, {}, 3},
};

class SettledHeadless : public testing::RunningTest {
 protected:
  static int& shown() {
    static int lines = 0;
    return lines;
  }
  // Counts the lines shown while the decision narrates; asks through the dialogs.
  struct LineCounter : ChanceView {
    void ShowPlayLine(int /*line*/) override { ++shown(); }
  };
  void TearDown() override {
    counterBound_.reset();
    testing::RunningTest::TearDown();
  }
  LineCounter counter_;
  std::optional<platform::ScopedBinding<ChanceView>> counterBound_;

  void Leave(const Pending& p, bool watched) {
    testing::BaseOut s = p.bases;
    s.watched = watched;
    Given(s);
    if (p.batterOn > 0) PlaceBatterOnBase(p.batterOn);
    Finder().GrounderForce = "M";
    Finder().FlyDepth = "L";
    G().SingleHitKind = SingleHitKind::Liner;
    G().DoubleHitKind = DoubleType::LineDrive;
    G().BallFielder = p.word == ResultCode::GroundBallContinue ? 6 : 8;
    G().BallLocation = G().BallFielder;
    G().ResultCode = p.word == ResultCode::GroundBallContinue ? ResultCode::GroundBall
                     : p.word == ResultCode::FlyOutContinue   ? ResultCode::FlyOut
                     : p.word == ResultCode::DoubleContinue || p.word == ResultCode::StretchDouble ? ResultCode::Double
                     : p.word == ResultCode::StretchTriple ? ResultCode::Triple
                                                            : ResultCode::Single;
    CellBefore("X ");
    G().ContinuationCode = p.word;
    shown() = 0;
    counterBound_.emplace(ChanceViewBinding(), counter_);
  }
};

TEST_F(SettledHeadless, EachWordIsSettledByTheComputerWhenNobodyWatches) {
  for (const Pending& p : kPending) {
    Leave(p, false);
    Deciders("H", "H");  // nobody is there to answer
    formulas::SeedRandom(3);
    EXPECT_TRUE(HasContinuationProcedure(p.word)) << p.word;
    EXPECT_TRUE(SettleContinuationIfUnwatched()) << p.word;
    EXPECT_EQ(G().ContinuationCode, ResultCode::None) << p.word;
    EXPECT_EQ(G().RunnerDecisionMade, 1) << p.word;
    EXPECT_TRUE(coach.questions.empty()) << p.word;
    EXPECT_EQ(shown(), 0) << p.word;
    EXPECT_GT(G().PlayLineCount, 0) << p.word;
  }
}

// What the screen does never changes the play: a watched game whose
// computer managers decide plays each decision as the unseen game does.
TEST_F(SettledHeadless, AWatchedGameAndAnUnseenOnePlayAlike) {
  struct Outcome {
    std::vector<std::string> lines;
    testing::Runners bases;
    int outs, runs;
    std::string cell;
    std::uint64_t draws;
    bool operator==(const Outcome&) const = default;
  };
  for (const Pending& p : kPending) {
    for (int seed : {1, 2, 3}) {
      Outcome seen[2];
      for (bool watched : {false, true}) {
        Leave(p, watched);
        formulas::SeedRandom(static_cast<std::uint64_t>(seed));
        formulas::ResetRandomDrawCount();
        if (watched) SettleContinuationAtOnce();
        else SettleContinuationIfUnwatched();
        seen[watched] = {Lines(), Bases(), Outs(), Runs(1), Cell(), DrawsTaken()};
        EXPECT_EQ(shown() > 0, watched) << p.word;
      }
      EXPECT_EQ(seen[0], seen[1]) << p.word << " seed " << seed;
    }
  }
}

TEST_F(SettledHeadless, AnUnseenRunnerPlayThatWinsTheGameEndsIt) {
  Given({.first = 4, .third = 3, .outs = 1, .inning = 9, .battingSide = 2, .watched = false});
  G().SingleHitKind = SingleHitKind::Liner;
  G().BallFielder = 8;
  G().BallLocation = 8;
  G().ResultCode = ResultCode::Single;
  G().QuickZoomTarget.reset();
  CellBefore("S,23 ");
  Rate(2, 3, 10);
  Arm(8, 0);
  G().ContinuationCode = ResultCode::SingleContinue;
  Script({Fill(kMiddle)});
  EXPECT_TRUE(SettleContinuationIfUnwatched());
  EXPECT_EQ(Runs(2), 1);
  EXPECT_TRUE(G().GameOver);
  EXPECT_EQ(G().GameEndNote, "1 out when winning run scored");
  EXPECT_EQ(G().PlayDescription, ", Homers 1 Visitors 0");
}

}  // namespace
}  // namespace halvar::engine

namespace halvar::engine {
namespace {

TEST_F(SettledHeadless, APlaysRunnerMarksAreGoneBeforeTheNextPlay) {
  Run().Play.AppealPlay = 1;
  Run().Play.StretchBase = 3;
  Run().Play.StretchVerdict = Ruling::Safe;
  Shared().CutoffFielder = 6;
  Shared().RunConceded = 1;
  ResetPlayState();
  EXPECT_EQ(Run().Play.AppealPlay, 0);
  EXPECT_EQ(Run().Play.StretchBase, 0);
  EXPECT_EQ(Run().Play.StretchVerdict, Ruling::Undecided);
  EXPECT_EQ(Shared().CutoffFielder, 0);
  EXPECT_EQ(Shared().RunConceded, 0);
}

}  // namespace
}  // namespace halvar::engine

namespace halvar::engine {
namespace {

// On the head-to-head host each manager answers for his own side: the
// preferences are read as off there, and the setup itself is left as it is.
using HostPreferences = testing::RunningTest;

TEST_F(HostPreferences, TheHostReadsTheComputerPreferencesAsOff) {
  auto& setup = league::League().setup.GameSetup;
  setup.Set(records::game_setup::ComputerBaseCoach, std::uint8_t{1});
  setup.Set(records::game_setup::ComputerBaseStealing, std::uint8_t{1});
  for (const char* host : {"N", "Y"}) {
    TheGame().InternetConnected = std::string(host) == "Y";
    const bool local = std::string(host) == "N";
    EXPECT_EQ(ComputerAnswers(league::ManagerKind::Human), local) << host;
    EXPECT_EQ(ComputerBaseStealingOn(), local) << host;
    EXPECT_TRUE(ComputerAnswers(league::ManagerKind::Computer));
  }
  EXPECT_EQ(setup.Get(records::game_setup::ComputerBaseCoach), 1);
  TheGame().InternetConnected = false;
}

}  // namespace
}  // namespace halvar::engine
