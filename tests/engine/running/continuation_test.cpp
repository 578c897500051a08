// The continuation seam: the table from a word to its decision, the
// resumption after the lines, the settling at once when nobody watches, and
// what a headless step does with a word nobody is there to resume.
#include "engine/running/continuation.h"

#include <gtest/gtest.h>

#include "engine/pitch/after_play_view.h"
#include "engine/pitch/result_codes.h"
#include "engine/pitch/result_dispatch.h"
#include "engine/pitch/step_stages.h"
#include "engine/results/common/runners.h"
#include "engine/running/running_state.h"
#include "support/result_fixture.h"

namespace halvar::engine {
namespace {

using testing::Runners;

class ContinuationTest : public testing::ResultTest {};

TEST_F(ContinuationTest, EachWordResumesItsOwnDecision) {
  std::map<std::string, int*> calls;
  for (std::string_view word : ContinuationWords()) calls[std::string(word)] = &StandInDecision(word);
  for (std::string_view word : ContinuationWords()) {
    G().ContinuationCode = std::string(word);
    ResumeContinuation();
    EXPECT_EQ(G().ActiveContinuation, word);
  }
  for (const auto& [word, count] : calls) EXPECT_EQ(*count, 1) << word;
  EXPECT_EQ(ContinuationWords().size(), 12u);
  EXPECT_FALSE(RegisterContinuationProcedure("HR-CONTINUE", [] {}));
}

TEST_F(ContinuationTest, TheResumptionStartsTheDecisionFresh) {
  Finder().RunnerSent = "Y";
  Running().RunnerSentHome = "Y";
  Running().ThrowHome = "Y";
  std::string seen;
  RegisterContinuationProcedure(continuation::kGroundBall, [&] {
    seen = Finder().RunnerSent + "|" + Running().RunnerSentHome + "|" + Running().ThrowHome;
  });
  G().ContinuationCode = "GB-CONTINUE";
  ResumeContinuation();
  EXPECT_EQ(seen, "N||N");
}

TEST_F(ContinuationTest, NoWordRunsNothingButTheFreshStartStillHappens) {
  const int& calls = StandInDecision(continuation::kSingle);
  Finder().RunnerSent = "Y";
  G().ContinuationCode = "N";
  ResumeContinuation();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Finder().RunnerSent, "N");
  EXPECT_EQ(G().ActiveContinuation, "N");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ContinuationTest, TheHeadToHeadClientLeavesTheResumptionToTheHost) {
  const int& calls = StandInDecision(continuation::kSingle);
  league::Session().InternetGame = "Y";
  G().ContinuationCode = "S-CONTINUE";
  ResumeContinuation();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(G().ContinuationCode, "S-CONTINUE");
}

TEST_F(ContinuationTest, BothWildPitchWordsGoToOneDecisionThatTellsThemApart) {
  std::vector<std::string> seen;
  const auto decide = [&] { seen.push_back(G().ResultCode); };
  RegisterContinuationProcedure(continuation::kWildPitchRunners, decide);
  RegisterContinuationProcedure(continuation::kPassedBallRunners, decide);
  for (std::string_view code : {codes::kBallWildPitch, codes::kBallPassedBall}) {
    G().ResultCode = std::string(code);
    G().ContinuationCode = code == codes::kBallWildPitch ? "CONTINUE-BALL-WP" : "CONTINUE-BALL-PB";
    ResumeContinuation();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"BALL-WP", "BALL-PB"}));
}

// A word whose decision is not built yet cannot hold up a game: the runners
// stay where the result left them, the word is cleared, and it is named once.
TEST_F(ContinuationTest, AWordWithoutItsDecisionIsClearedAndNamedOnce) {
  Situation({.first = 1, .third = 3, .watched = false});
  for (int play = 0; play < 3; ++play) {
    G().ContinuationCode = "D-CONTINUE";
    EXPECT_TRUE(SettleContinuationIfUnwatched());
    EXPECT_EQ(G().ContinuationCode, "N");
  }
  EXPECT_EQ(Bases(), (Runners{1, 0, 3}));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("\"D-CONTINUE\""), std::string::npos);
}

TEST_F(ContinuationTest, AResultSettlesAtOnceOnlyWhenNobodyWatches) {
  const int& calls = StandInDecision(continuation::kFlyOut);
  struct Case {
    const char* name;
    bool watched;
    int quickPlay;
    const char* zoom;
    bool whileZooming;
    bool settled;
  } cases[] = {
      {"shown", true, 0, "N", false, false},
      {"screenless step", false, 0, "N", false, true},
      {"played unseen to the end", true, 1, "N", false, true},
      {"zooming, a result that waits", true, 0, "7", false, false},
      {"zooming, a result that settles", true, 0, "7", true, true},
  };
  int expected = 0;
  for (const Case& c : cases) {
    Situation({.watched = c.watched});
    G().QuickPlayOn = c.quickPlay;
    G().QuickZoomTarget = c.zoom;
    G().ContinuationCode = "FO-CONTINUE";
    EXPECT_EQ(SettleContinuationIfUnwatched(c.whileZooming), c.settled) << c.name;
    expected += c.settled ? 1 : 0;
    EXPECT_EQ(calls, expected) << c.name;
    EXPECT_EQ(G().ContinuationCode, c.settled ? "N" : "FO-CONTINUE") << c.name;
  }
  G().ContinuationCode = "N";
  EXPECT_FALSE(SettleContinuationIfUnwatched());
}

// The pitch step settles what a result left pending when nobody will see the
// play, so a headless game never carries a word into the next pitch.
TEST_F(ContinuationTest, AnUnseenPlaysPendingWordIsSettledByTheDispatch) {
  ClearResultProcedures();
  const int& calls = StandInDecision(continuation::kSingle);
  RegisterResultProcedure(std::string(codes::kSingle), [] {
    AdvanceRunner(1);
    PlaceBatterOnBase(1);
    G().ContinuationCode = "S-CONTINUE";
  });
  for (bool watched : {false, true}) {
    Situation({.first = 1, .watched = watched, .resultCode = codes::kSingle});
    DispatchResult();
    EXPECT_EQ(G().ContinuationCode, watched ? "S-CONTINUE" : "N") << watched;
    EXPECT_EQ(Bases(), (Runners{4, 1, 0}));
  }
  EXPECT_EQ(calls, 1);
  ClearResultProcedures();
}

// A shown play is resumed by the presenter after its lines; until a presenter
// is wired, the step settles the word where the presenter would.
TEST_F(ContinuationTest, AShownPlayIsLeftToThePresenterWhenThereIsOne) {
  const int& calls = StandInDecision(continuation::kSingle);
  int shown = 0;
  for (bool presenter : {true, false}) {
    Situation({.first = 1, .resultCode = codes::kSingle});
    TheAfterPlayHooks().ShowPlay = presenter ? std::function<void()>([&] { ++shown; }) : nullptr;
    G().ContinuationCode = "S-CONTINUE";
    RunPlayNotesStage();
    EXPECT_EQ(G().ContinuationCode, presenter ? "S-CONTINUE" : "N") << presenter;
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(calls, 1);
  ResetAfterPlayHooks();
}

}  // namespace
}  // namespace halvar::engine
