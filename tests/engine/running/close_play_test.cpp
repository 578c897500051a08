// The close play at a base, told: the rare upset, the easy call, the appeal,
// the throwing error, the last out and the replay challenge.
#include <gtest/gtest.h>

#include "engine/core/after_play_view.h"
#include "engine/results/odd_plays/replay_review.h"
#include "engine/running/running_fixture.h"
#include "support/calls.h"

namespace halvar::engine {
namespace {

using testing::Fill;
using testing::kMiddle;
using testing::R;

// Every test here works in the same order: Given sets the bases and score, ThrowHome describes the
// throw, Script queues the draws, and NarrateCloseBasePlay then tells the play. The checks read
// the ruling, the lines and the state it leaves.
class ClosePlay : public testing::RunningTest {
 protected:
  // The runner from third thrown at home by the centre fielder.
  void ThrowHome(int chance, const char* safe, ResultCode code = ResultCode::FlyOut) {
    G().ResultCode = code;
    G().InitialResultCode = code;
    G().BallFielder = 8;
    // Bases count 1 to 4 with 4 as home, so this is the runner from third (LeadRunnerBase 3)
    // trying to score, with the catcher, position 2, taking the throw.
    Run().ThrowTargetBase = 4;
    Run().ClosePlayChance = chance;
    Run().LeadRunnerBase = 3;
    Shared().RelayFielder = 2;
    Shared().RunnerSafe = testing::RulingOf(safe);
  }
};

// The ruling goes in as safe each time. Only a draw of 1 in 20, on a fly out with a chance of 50,
// turns it to out; a draw of 2, a chance of 99 or a ground ball leaves it safe.
TEST_F(ClosePlay, NowAndThenASafeRunnerIsOutAfterAll) {
  struct Case {
    const char* name;
    int chance;
    ResultCode code;
    int upsetDraw;
    const char* safe;
  } cases[] = {
      {"one in twenty", 50, ResultCode::FlyOut, 1, "N"},
      {"not this time", 50, ResultCode::FlyOut, 2, "Y"},
      {"a sure runner is never upset", 99, ResultCode::FlyOut, 1, "Y"},
      {"not on a grounder", 50, ResultCode::GroundBall, 1, "Y"},
  };
  for (const Case& c : cases) {
    Given({.third = 3});
    ThrowHome(c.chance, "Y", c.code);
    // Two draws out of 15 come before the upset draw, so it has to be queued third; the fill
    // answers whatever the narration draws afterwards.
    Script({R(15, 1), R(15, 1), R(20, c.upsetDraw), Fill(kMiddle)});
    NarrateCloseBasePlay();
    EXPECT_EQ(Shared().RunnerSafe, testing::RulingOf(c.safe)) << c.name;
    EXPECT_EQ(Run().RunnerName, "Cole") << c.name;
  }
}

TEST_F(ClosePlay, AnEasyRunAtHomeIsToldAsScoringStanding) {
  Given({.third = 3});
  CellBefore("F8 ");
  ThrowHome(99, "Y");
  Script({Fill(kMiddle)});
  NarrateCloseBasePlay();
  EXPECT_EQ(Run().ClosePlayKind, CloseCall::Easy);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Katz on the tag", "Cole scores easily"}));
  // The sound is indexed by the told line, counted from one: slot 2 goes with "Cole scores
  // easily", as slot 3 goes with "safe!" in the appeal test.
  EXPECT_EQ(G().LineUmpireSound[2], 40);
  // The throw that called it writes the run's mark; the call adds none.
  EXPECT_EQ(Cell(), "F8 ");
}

TEST_F(ClosePlay, AnAppealIsCalledSafeOnTheFieldAndTheMarkerShowsThatCall) {
  Given({.third = 3});
  // The ruling is already out, yet the lines first call the runner safe; the out is told only once
  // the appeal throw reaches third.
  ThrowHome(50, "N");
  Run().Play.AppealPlay = 1;
  Script({Fill(kMiddle)});
  NarrateCloseBasePlay();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Cole slides for the plate", "Katz on the tag", "safe!",
                                               "Homers is appealing", "they're saying Cole left early",
                                               "Pitts throws to third", "and he's out!"}));
  EXPECT_EQ(G().BallMarkerKind, MarkerKind::Safe);
  EXPECT_EQ(G().LineUmpireSound[3], 50);
}

TEST_F(ClosePlay, AThrowingErrorTellsOnlyTheThrowAndTheRunnerSafe) {
  Given({.third = 3});
  ThrowHome(50, "Y");
  Run().ThrowError = true;
  // Reviews are switched on so that the zero count below comes from the throwing error and not
  // from the league rule.
  league::League().rules.LeagueRules.Set(records::league_rules::AllowReplayReviews, std::uint8_t{1});
  int reviews = 0;
  const platform::ScopedSeam counted(after_play_seam::SetChallengeChance, [&reviews] { ++reviews; });
  Script({Fill(kMiddle)});
  NarrateCloseBasePlay();
  EXPECT_EQ(Lines(), (std::vector<std::string>{Phrase(173, 4), "and it gets away from Katz", "Cole will be safe"}));
  EXPECT_TRUE(Run().Play.BadThrow);
  EXPECT_EQ(reviews, 0);
  EXPECT_TRUE(Finder().ReplayReviewPlay.empty());
}

TEST_F(ClosePlay, TheLastOutAtABaseEndsTheGameOnlyWhenTheHomeSideIsBatting) {
  struct Case {
    int battingSide, visitorRuns, homeRuns;
    bool line;
  } cases[] = {{2, 3, 2, true}, {1, 3, 2, false}, {2, 2, 2, false}};
  for (const Case& c : cases) {
    Given({.third = 3, .outs = 2, .inning = 9, .battingSide = c.battingSide, .visitorRuns = c.visitorRuns,
           .homeRuns = c.homeRuns});
    ThrowHome(50, "N");
    Script({Fill(kMiddle)});
    NarrateCloseBasePlay();
    EXPECT_EQ(HasLine("and that will end it!"), c.line) << c.battingSide << " " << c.visitorRuns << "-" << c.homeRuns;
  }
}

TEST_F(ClosePlay, AClosePlayMayBeChallengedByTheSideItWentAgainst) {
  Given({.third = 3});
  ThrowHome(50, "Y", ResultCode::Triple);
  G().ClosePlayBase = 4;
  league::League().rules.LeagueRules.Set(records::league_rules::AllowReplayReviews, std::uint8_t{1});
  std::string word;
  int side = 0, started = 0;
  // The word and the side are copied while the challenge is being offered, because both are
  // cleared by the time the narration returns.
  const platform::ScopedSeam offered(after_play_seam::SetChallengeChance, [&] {
    word = Finder().ReplayReviewPlay;
    side = Finder().ReviewingSide;
    G().ChallengeOffered = 1;
  });
  // The review overturns the call at once: its verdict names the runner and the base.
  const platform::ScopedSeam counted(after_play_seam::StartReplayChallenge, [&] {
    ++started;
    ApplyReplayOverturn();
  });
  Script({Fill(0.0)});  // every draw its lowest: the closest play there is
  NarrateCloseBasePlay();
  EXPECT_EQ(Run().ClosePlayKind, CloseCall::Close);
  EXPECT_EQ(word, "BASEPLAY-SAFE-4");
  // The safe call went against the fielding side, here side 2, so that side gets the challenge.
  EXPECT_EQ(side, 2);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(Shared().ReviewBaseName, "Home");
  EXPECT_TRUE(HasLine("REPLAY: Replay review overturned the call!"));
  EXPECT_TRUE(HasLine("Cole is out at Home"));
  EXPECT_EQ(Shared().RunnerSafe, Ruling::Out);
  EXPECT_TRUE(Finder().ReplayReviewPlay.empty());
  EXPECT_EQ(Finder().ReviewingSide, 0);
}

}  // namespace
}  // namespace halvar::engine
