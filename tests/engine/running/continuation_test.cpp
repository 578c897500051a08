// The continuation seam: the table from a word to its decision, the
// resumption after the lines, the settling at once when nobody watches, and
// what a headless step does with a word nobody is there to resume.
#include "engine/running/continuation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/core/after_play_view.h"
#include "engine/core/result_codes.h"
#include "engine/pitch/result_dispatch.h"
#include "engine/pitch/step_stages.h"
#include "platform/binding.h"
#include "platform/seam.h"
#include "engine/running/decisions.h"
#include "engine/results/common/runners.h"
#include "engine/core/running_state.h"
#include "support/calls.h"
#include "support/result_fixture.h"
#include "support/temp_drive.h"
#include "league/files/league_state.h"
#include "platform/paths.h"

namespace halvar::engine {
namespace {

using testing::Runners;

class ContinuationTest : public testing::ResultTest {};

TEST_F(ContinuationTest, EachWordResumesItsOwnDecision) {
  std::map<ResultCode, int*> calls;
  for (ResultCode word : ContinuationWords()) calls[word] = &StandInDecision(word);
  for (ResultCode word : ContinuationWords()) {
    G().ContinuationCode = word;
    ResumeContinuation();
    EXPECT_EQ(G().ActiveContinuation, word);
  }
  for (const auto& [word, count] : calls) EXPECT_EQ(*count, 1) << word;
  EXPECT_EQ(ContinuationWords().size(), 12u);
  EXPECT_FALSE(Continuations().Put(ResultCode::HomeRun, [] {}));
}

TEST_F(ContinuationTest, TheResumptionStartsTheDecisionFresh) {
  Finder().RunnerSent = true;
  Running().RunnerSentHome = SendHome::Sent;
  Running().ThrowHome = true;
  std::string seen;
  Continuations().Put(ResultCode::GroundBallContinue, [&] {
    seen = std::string(Finder().RunnerSent ? "Y" : "N") + "|" + testing::TextOf(Running().RunnerSentHome) + "|" +
           (Running().ThrowHome ? "Y" : "N");
  });
  G().ContinuationCode = ResultCode::GroundBallContinue;
  ResumeContinuation();
  EXPECT_EQ(seen, "N||N");
}

TEST_F(ContinuationTest, NoWordRunsNothingButTheFreshStartStillHappens) {
  const int& calls = StandInDecision(ResultCode::SingleContinue);
  Finder().RunnerSent = true;
  G().ContinuationCode = ResultCode::None;
  ResumeContinuation();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(Finder().RunnerSent);
  EXPECT_EQ(G().ActiveContinuation, ResultCode::None);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ContinuationTest, TheHeadToHeadClientLeavesTheResumptionToTheHost) {
  const int& calls = StandInDecision(ResultCode::SingleContinue);
  engine::TheGame().Today.headToHead = true;
  G().ContinuationCode = ResultCode::SingleContinue;
  ResumeContinuation();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(G().ContinuationCode, ResultCode::SingleContinue);
}

TEST_F(ContinuationTest, BothWildPitchWordsGoToOneDecisionThatTellsThemApart) {
  std::vector<ResultCode> seen;
  const auto decide = [&] { seen.push_back(G().ResultCode); };
  Continuations().Put(ResultCode::ContinueBallWildPitch, decide);
  Continuations().Put(ResultCode::ContinueBallPassedBall, decide);
  for (ResultCode code : {ResultCode::BallWildPitch, ResultCode::BallPassedBall}) {
    G().ResultCode = code;
    G().ContinuationCode =
        code == ResultCode::BallWildPitch ? ResultCode::ContinueBallWildPitch : ResultCode::ContinueBallPassedBall;
    ResumeContinuation();
  }
  EXPECT_EQ(seen, (std::vector<ResultCode>{ResultCode::BallWildPitch, ResultCode::BallPassedBall}));
}

// A word whose decision is not built yet cannot hold up a game: the runners
// stay where the result left them, the word is cleared, and it is named once.
TEST_F(ContinuationTest, AWordWithoutItsDecisionIsClearedAndNamedOnce) {
  Situation({.first = 1, .third = 3, .watched = false});
  for (int play = 0; play < 3; ++play) {
    G().ContinuationCode = ResultCode::DoubleContinue;
    EXPECT_TRUE(SettleContinuationIfUnwatched());
    EXPECT_EQ(G().ContinuationCode, ResultCode::None);
  }
  EXPECT_EQ(Bases(), (Runners{1, 0, 3}));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("\"D-CONTINUE\""), std::string::npos);
}

TEST_F(ContinuationTest, AResultSettlesAtOnceOnlyWhenNobodyWatches) {
  const int& calls = StandInDecision(ResultCode::FlyOutContinue);
  struct Case {
    const char* name;
    bool watched;
    int quickPlay;
    std::optional<int> zoom;
    bool whileZooming;
    bool settled;
  } cases[] = {
      {"shown", true, 0, std::nullopt, false, false},
      {"screenless step", false, 0, std::nullopt, false, true},
      {"played unseen to the end", true, 1, std::nullopt, false, true},
      {"zooming, a result that waits", true, 0, 7, false, false},
      {"zooming, a result that settles", true, 0, 7, true, true},
  };
  int expected = 0;
  for (const Case& c : cases) {
    Situation({.watched = c.watched});
    G().QuickPlayOn = c.quickPlay;
    G().QuickZoomTarget = c.zoom;
    G().ContinuationCode = ResultCode::FlyOutContinue;
    EXPECT_EQ(SettleContinuationIfUnwatched(c.whileZooming), c.settled) << c.name;
    expected += c.settled ? 1 : 0;
    EXPECT_EQ(calls, expected) << c.name;
    EXPECT_EQ(G().ContinuationCode, c.settled ? ResultCode::None : ResultCode::FlyOutContinue) << c.name;
  }
  G().ContinuationCode = ResultCode::None;
  EXPECT_FALSE(SettleContinuationIfUnwatched());
}

// As the presenter does after a shown play's decision, a decision settled at
// once checks the game end: a run it scored may have ended the game.
TEST_F(ContinuationTest, ADecisionSettledAtOnceChecksTheGameEnd) {
  static int checks = 0;
  checks = 0;
  const platform::ScopedSeam gameEnd(seam::CheckGameEndOnPlay, [] { ++checks; });
  StandInDecision(ResultCode::SingleContinue);
  Situation({.watched = false});
  G().ContinuationCode = ResultCode::SingleContinue;
  EXPECT_TRUE(SettleContinuationIfUnwatched());
  EXPECT_EQ(checks, 1);
  // No word pending: no decision and no check.
  EXPECT_FALSE(SettleContinuationIfUnwatched());
  SettleContinuationAtOnce();
  EXPECT_EQ(checks, 1);
}

// The pitch step settles what a result left pending when nobody will see the
// play, so a headless game never carries a word into the next pitch.
TEST_F(ContinuationTest, AnUnseenPlaysPendingWordIsSettledByTheDispatch) {
  DispatchStandIns standIns;
  standIns.EmptyAll();
  const int& calls = StandInDecision(ResultCode::SingleContinue);
  standIns.Put(ResultCode::Single, [] {
    AdvanceRunner(1);
    PlaceBatterOnBase(1);
    G().ContinuationCode = ResultCode::SingleContinue;
  });
  for (bool watched : {false, true}) {
    Situation({.first = 1, .watched = watched, .resultCode = ResultCode::Single});
    DispatchResult();
    EXPECT_EQ(G().ContinuationCode, watched ? ResultCode::SingleContinue : ResultCode::None) << watched;
    EXPECT_EQ(Bases(), (Runners{4, 1, 0}));
  }
  EXPECT_EQ(calls, 1);
}

// A shown play is resumed by the presenter after its lines; until a presenter
// is wired, the step settles the word where the presenter would.
TEST_F(ContinuationTest, AShownPlayIsLeftToThePresenterWhenThereIsOne) {
  const int& calls = StandInDecision(ResultCode::SingleContinue);
  struct CountingPresenter : PlayPresenter {
    bool ShowsPlays() const override { return true; }
    void ShowPlay() override { ++shown; }
    int shown = 0;
  } counting;
  const int& shown = counting.shown;
  for (bool presenter : {true, false}) {
    Situation({.first = 1, .resultCode = ResultCode::Single});
    std::optional<platform::ScopedBinding<PlayPresenter>> bound;
    if (presenter) bound.emplace(PlayPresenterBinding(), counting);
    G().ContinuationCode = ResultCode::SingleContinue;
    RunPlayNotesStage();
    EXPECT_EQ(G().ContinuationCode, presenter ? ResultCode::SingleContinue : ResultCode::None) << presenter;
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(calls, 1);
}

// A walk-off on a play that left no decision (a home run, a walk with the
// bases full) is checked after the play as a decided one is: headless or
// shown, the game ends and the play text carries the final score.
TEST_F(ContinuationTest, APlayWithNoWordStillEndsTheGameOnAWalkOff) {
  const testing::TempDrive drive;
  league::League().folders.LeagueFolder = "C:\\league\\";
  std::filesystem::create_directories(platform::HostPath("C:\\league\\"));
  struct ShowingPresenter : PlayPresenter {
    bool ShowsPlays() const override { return true; }
  } showing;
  for (bool presenter : {false, true}) {
    Situation({.outs = 1, .inning = 9, .battingSide = 2, .visitorRuns = 4, .homeRuns = 4, .resultCode = ResultCode::HomeRun});
    G().RunsBySide[2] = 5;
    G().PlayDescription = "Lamb homered";
    std::optional<platform::ScopedBinding<PlayPresenter>> bound;
    if (presenter) bound.emplace(PlayPresenterBinding(), showing);
    RunPlayNotesStage();
    EXPECT_TRUE(G().GameOver) << presenter;
    EXPECT_EQ(G().GameEndNote, "1 out when winning run scored") << presenter;
    EXPECT_TRUE(G().PlayDescription.starts_with("Lamb homered, Homers 5 Visitors 4")) << G().PlayDescription;
  }
}

}  // namespace
}  // namespace halvar::engine
