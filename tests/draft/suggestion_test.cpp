// The computer general manager's suggestion: the same draws give the same
// choice; a position a candidate is moved to stays with the pool unless the
// draft is seeded; the outfielder who pitched now and then is a right
// fielder after 1920; a club without a team on the clock changes nothing;
// in the nineteenth-century league club 1 is never offered a player of 1900
// or later.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "draft/draft_run.h"
#include "draft/draft_state.h"
#include "draft/draft_order.h"
#include "draft/managers.h"
#include "draft/pool.h"
#include "draft/player_figures.h"
#include "draft/suggestion.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/files/league_file_io.h"
#include "platform/files.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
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
  void TearDown() override { Draft().Seed.reset(); }
  static int SuggestOnQueuedDraws(double u = 0.5) {
    formulas::QueueRandomValues(std::vector<double>(20000, u));
    ComputerSuggestPlayer();
    formulas::ClearQueuedRandomValues();
    return Draft().SuggestedPlayer;
  }
  DraftLeague league_{true, 1, 1, 4};

  // The first free agent who only bats, his real games cleared.
  static int FirstBatter() {
    for (int i = 1; i <= PlayerCount(); ++i) {
      const auto& p = Player(i);
      if (p.Get(records::player::TeamNumber) == kFreeAgent && RealOuts(p) == 0 && RealPitchingGames(p) == 0) return i;
    }
    return 0;
  }
  static void SetGames(int i, int battingGames, std::initializer_list<std::pair<int, int>> fielding) {
    auto& p = Player(i);
    p.BattingExtra(1).Set(records::batting_extras::Games, battingGames);
    for (int q = 1; q <= 9; ++q) p.Fielding(q, 1).Set(records::fielding_line::Games, 0);
    for (const auto& [q, g] : fielding) p.Fielding(q, 1).Set(records::fielding_line::Games, g);
  }
};

TEST_F(SuggestionTest, TheSameDrawsGiveTheSameChoice) {
  const int first = SuggestOnQueuedDraws();
  EXPECT_TRUE(IsDraftable(first));
  EXPECT_EQ(SuggestOnQueuedDraws(), first);
}

// Draws of 0 try every fielder at catcher: a shortstop of 10 games in 100,
// with 5 games caught, moves there.
TEST_F(SuggestionTest, AMovedPositionStaysWithThePoolUnlessTheDraftIsSeeded) {
  const int i = FirstBatter();
  ASSERT_GT(i, 0);
  struct Case {
    std::optional<std::uint64_t> seed;
    int position;
  };
  for (const Case& c : {Case{std::nullopt, 2}, Case{7, 6}}) {
    SetGames(i, 100, {{6, 10}, {2, 5}});
    Draft().AgentPrimaryPosition[Z(i)] = 6;
    Draft().Seed = c.seed;
    SuggestOnQueuedDraws(0.0);
    EXPECT_EQ(Draft().AgentPrimaryPosition[Z(i)], c.position) << (c.seed ? "seeded" : "unseeded");
  }
}

TEST_F(SuggestionTest, TheOutfielderWhoPitchedIsARightFielderAfter1920) {
  const int i = FirstBatter();
  ASSERT_GT(i, 0);
  auto& rules = league::League().rules.LeagueRules;
  rules.Set(records::league_rules::DraftEligibility, Z(7), 1850);
  rules.Set(records::league_rules::DraftEligibility, Z(8), 2050);
  auto& p = Player(i);
  p.Set(records::player::FirstName, "Babe");
  p.Set(records::player::LastName, "Ruth");
  SetGames(i, 150, {{9, 150}});
  p.Pitching(1).Set(records::pitching_line::OutsPitched, 27);
  p.Pitching(1).Set(records::pitching_line::Games, 2);
  for (const auto& [year, position] : {std::pair{1921, 9}, std::pair{1920, 1}}) {
    p.Set(records::player::Year, year);
    Draft().AgentPrimaryPosition[Z(i)] = 1;
    SuggestOnQueuedDraws();
    EXPECT_EQ(Draft().AgentPrimaryPosition[Z(i)], position) << year;
  }
}

TEST_F(SuggestionTest, NoClubOnTheClockLeavesTheLastSuggestion) {
  Draft().SuggestedPlayer = 7;
  Draft().DraftTeamNumber = 0;
  ComputerSuggestPlayer();
  EXPECT_EQ(Draft().SuggestedPlayer, 7);
}

TEST_F(SuggestionTest, ClubOneOfTheNineteenthCenturyLeagueGetsNoLaterPlayer) {
  Club(1).Set(tm::City, "1800 Century");
  {  // in the file too: the suggestion loads the club on the clock from it
    platform::RecordFile teams(league::leaguefile::InLeagueFolder(tm::kFileName).host, tm::kRecordLength);
    ASSERT_TRUE(teams.Write(1, Club(1).span()));
  }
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

// The roster survey reads a pitcher's average as his pitching line prints it:
// 106 earned runs in 848 outs is 3.375, which the line rounds up.
TEST(SurveyEarnedRunAverage, IsThePitchingLinesRoundedFigure) {
  struct Case {
    int earnedRuns, outs;
    double average;
  } const cases[] = {{106, 848, 3.38}, {1, 27, 1.0}, {5, 0, 0.0}};
  for (const Case& c : cases) {
    records::PlayerRecord p;
    p.Pitching(1).Set(records::pitching_line::EarnedRuns, c.earnedRuns);
    p.Pitching(1).Set(records::pitching_line::OutsPitched, c.outs);
    EXPECT_DOUBLE_EQ(EarnedRunAverage(p, 1), c.average) << c.earnedRuns << " in " << c.outs;
  }
}

}  // namespace
}  // namespace halvar::draft
