// The league tools that change the players, seen from the draft: after any of
// them the pool is built again from the files before the draft reads it, and
// the release of every club's players leaves every pick open again.
#include <gtest/gtest.h>

#include "draft/draft_order.h"
#include "draft/draft_run.h"
#include "draft/draft_state.h"
#include "draft/managers.h"
#include "draft/pool.h"
#include "league/files/league_state.h"
#include "maintenance/player_tools.h"
#include "maintenance/team_tools.h"
#include "draft/draft_fixture.h"

namespace halvar::draft {
namespace {

using namespace testing;

TEST(DraftAndLeagueTools, ToolsThatChangeThePlayersMakeThePoolLoadAgain) {
  DraftLeague league{true, 1, 1, 4};
  ASSERT_TRUE(league.Ready()) << league.Result().message;
  ASSERT_TRUE(ReadDraftLog());
  auto& log = Draft().Log;
  log.Set(log_fields::RoundCount, 2);
  log.Set(log_fields::PauseMode, log_fields::kPauseAfterDraft);
  FillOrderByCity();
  AllActiveClubs(log_fields::kComputerManager);
  ASSERT_TRUE(WriteDraftLog());
  auto& loaded = league::League().rules.AgentsLoaded;

  ASSERT_TRUE(LoadAgents());
  ASSERT_TRUE(loaded);
  ASSERT_TRUE(maintenance::DeletePartialPlayers(false, 0).done);
  EXPECT_FALSE(loaded) << "partial players deleted";

  ASSERT_EQ(ContinueDraft().stop, RunStop::Complete);
  ASSERT_TRUE(loaded);
  const int drafted = PickedAt(1, 1);
  ASSERT_GT(drafted, 0);
  EXPECT_FALSE(IsDraftable(drafted));

  const maintenance::ResetOutcome out = maintenance::RunDraftTools({true, false}, 0);
  ASSERT_TRUE(out.done) << out.message;
  EXPECT_FALSE(loaded) << "every club's players released";
  // The draft reads its log and pool again, as its window does when it opens.
  ASSERT_TRUE(ReadDraftLog());
  ASSERT_TRUE(LoadAgents());
  for (int round = 1; round <= 2; ++round)
    for (int pick = 1; pick <= 4; ++pick) EXPECT_TRUE(PickOpen(round, pick)) << round << "." << pick;
  EXPECT_TRUE(IsDraftable(drafted)) << "back in the pool";
}

}  // namespace
}  // namespace halvar::draft
