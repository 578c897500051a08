// The computer general manager's suggestion: the same draws give the same
// choice and leave the pool's positions as they were; a club without a team
// on the clock changes nothing; in the nineteenth-century league club 1 is
// never offered a player of 1900 or later.
#include <gtest/gtest.h>

#include <vector>

#include "draft/draft_run.h"
#include "draft/draft_state.h"
#include "draft/draft_order.h"
#include "draft/managers.h"
#include "draft/pool.h"
#include "draft/suggestion.h"
#include "formulas/random.h"
#include "records/team_record.h"
#include "draft/draft_fixture.h"

namespace halvar::draft {
namespace {

using namespace testing;
namespace tm = records::team;

class SuggestionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(league_.Ready()) << league_.Result().message;
    ASSERT_TRUE(ReadDraftLog());
    ASSERT_TRUE(LoadAgents());
    Draft().DraftTeamNumber = 1;
  }
  static int SuggestOnQueuedDraws() {
    formulas::QueueRandomValues(std::vector<double>(20000, 0.5));
    ComputerSuggestPlayer();
    formulas::ClearQueuedRandomValues();
    return Draft().SuggestedPlayer;
  }
  DraftLeague league_{true, 1, 1, 4};
};

TEST_F(SuggestionTest, TheSameDrawsGiveTheSameChoiceAndThePositionsStay) {
  const std::vector<int> positions = Draft().AgentPrimaryPosition;
  const int first = SuggestOnQueuedDraws();
  EXPECT_TRUE(IsDraftable(first));
  EXPECT_EQ(Draft().AgentPrimaryPosition, positions) << "a move lasts for its suggestion only";
  EXPECT_EQ(SuggestOnQueuedDraws(), first);
}

TEST_F(SuggestionTest, NoClubOnTheClockLeavesTheLastSuggestion) {
  Draft().SuggestedPlayer = 7;
  Draft().DraftTeamNumber = 0;
  ComputerSuggestPlayer();
  EXPECT_EQ(Draft().SuggestedPlayer, 7);
}

TEST_F(SuggestionTest, ClubOneOfTheNineteenthCenturyLeagueGetsNoLaterPlayer) {
  Club(1).Set(tm::City, "1800 Century");
  ASSERT_TRUE(NineteenthCenturyLeague());
  SuggestOnQueuedDraws();
  EXPECT_EQ(Draft().SuggestedPlayer, 0) << "every 1968 player is valued 0 for club 1";
  // And the run stops with its message, the pick left open.
  auto& log = Draft().Log;
  log.Set(log_fields::RoundCount, 1);
  FillOrderByCity();
  AllActiveClubs(log_fields::kComputerManager);
  for (int p = 1; p <= 4; ++p)
    if (OrderAt(1, p) != 1) log.Set(log_fields::DraftOrder(1, p), 0);
  const RunResult r = ContinueDraft();
  EXPECT_EQ(r.stop, RunStop::NoFreeAgents);
  EXPECT_EQ(r.message, "There are no more available free agents!");
}

}  // namespace
}  // namespace halvar::draft
