// The draft order: the loop style's mirrored picks, the random order,
// a made pick taken back (the player a free agent with his home park, his
// club's roster without him, the pick open again), and the grid report.
#include <gtest/gtest.h>

#include <set>

#include <algorithm>

#include "draft/draft_order.h"
#include "draft/draft_reports.h"
#include "draft/player_figures.h"
#include "draft/draft_run.h"
#include "draft/draft_state.h"
#include "draft/pool.h"
#include "formulas/random.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/files.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "draft/draft_fixture.h"

namespace halvar::draft {
namespace {

using namespace testing;
namespace pl = records::player;
namespace tm = records::team;

TEST(DraftOrder, TheLoopMirrorsEvenRounds) {
  struct Case {
    int pick, round, style, teams, want;
  };
  const Case cases[] = {
      {3, 2, log_fields::kLoopStyle, 12, 10},     {3, 3, log_fields::kLoopStyle, 12, 3},
      {3, 50, log_fields::kLoopStyle, 12, 10},    {1, 2, log_fields::kLoopStyle, 12, 12},
      {3, 2, log_fields::kStandardStyle, 12, 3},  {1, 2, log_fields::kLoopStyle, 1, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PickInRound(c.pick, c.round, c.style, c.teams), c.want) << c.pick << " in round " << c.round;
}

class OrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(league_.Ready()) << league_.Result().message;
    ASSERT_TRUE(ReadDraftLog());
    ASSERT_TRUE(LoadAgents());
    Draft().Log.Set(log_fields::RoundCount, 7);
    Draft().Log.Set(log_fields::DraftStyle, log_fields::kLoopStyle);
  }
  DraftLeague league_;
};

TEST_F(OrderTest, FillingEveryRoundSkipsMadePicks) {
  const std::vector<int> teams = TeamsByCity();
  ASSERT_EQ(teams.size(), 10u);
  FillOrderByCity();
  EXPECT_EQ(OrderAt(2, 10), teams[0]);
  EXPECT_EQ(OrderAt(3, 1), teams[0]);
  Draft().Log.Set(log_fields::DraftedPlayer(2, 10), 5);
  EnterTeam(1, 1, teams[1], true);
  EXPECT_EQ(OrderAt(2, 10), teams[0]) << "a made pick keeps its club";
  EXPECT_EQ(OrderAt(3, 1), teams[1]);
}

TEST_F(OrderTest, ARandomOrderFillsAllFiftyRoundsUntilThePicksBegin) {
  ASSERT_EQ(RandomDraftOrder(), "");
  std::vector<int> first;
  for (int p = 1; p <= 10; ++p) first.push_back(OrderAt(1, p));
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> teams = TeamsByCity();
  std::sort(teams.begin(), teams.end());
  EXPECT_EQ(sorted, teams) << "every club once";
  EXPECT_EQ(OrderAt(50, 1), OrderAt(2, 1)) << "beyond the round count too";
  Draft().Log.Set(log_fields::DraftedPlayer(1, 1), 5);
  EXPECT_EQ(RandomDraftOrder(), "The draft has already begun!");
}

TEST_F(OrderTest, ATakenBackPickLeavesThePlayerAFreeAgentWithHisPark) {
  FillOrderByCity();
  ScanForOpenPick();
  int agent = 0;
  for (int n = 1; n <= PlayerCount() && agent == 0; ++n)
    if (IsDraftable(n) && Player(n).Get(pl::HomePark) > 1) agent = n;
  ASSERT_GT(agent, 0);
  const int park = Player(agent).Get(pl::HomePark);
  const int club = OrderAt(1, 1);
  ASSERT_EQ(MakePick(1, 1, club, agent), Placement::Placed);
  EXPECT_EQ(OrderCellText(1, 1).find(" - ") != std::string::npos, true);
  Draft().Log.Set(log_fields::DraftOrder(1, 1), 0);
  EXPECT_EQ(OrderCellText(1, 1), " - " + PoolShortName(agent)) << "a made pick with no club still shows its player";
  Draft().Log.Set(log_fields::DraftOrder(1, 1), club);
  ASSERT_EQ(TakeBackPick(1, 1), "");
  records::PlayerRecord onFile;
  league::leaguefile::GetRecord(
      *platform::ReadWholeFile(league::leaguefile::InFolder(league::League().folders.LeagueFolder, pl::kFileName).host),
      pl::kRecordLength, agent, onFile.span());
  EXPECT_EQ(onFile.Get(pl::TeamNumber), 99);
  EXPECT_EQ(onFile.Get(pl::HomePark), park);
  for (int k = 1; k <= tm::kRosterPlaces; ++k) EXPECT_NE(Club(club).Get(tm::RosterRecordNumbers, Z(k)), agent);
  EXPECT_TRUE(PickOpen(1, 1));
  EXPECT_EQ(OrderAt(1, 1), club);
  EXPECT_TRUE(IsDraftable(agent)) << "back in the pool";
}

// The scan tells each round it leaves with no open pick, as the window's
// round label shows it; a complete draft ends one round past the last.
TEST_F(OrderTest, TheScanTellsEachRoundItPassesWithNoOpenPick) {
  FillOrderByCity();
  struct Case {
    int roundsMade;
    std::vector<int> heard;
    int round;
  };
  const Case cases[] = {{0, {}, 1}, {2, {1, 2}, 3}, {7, {1, 2, 3, 4, 5, 6, 7}, 8}};
  for (const Case& c : cases) {
    for (int r = 1; r <= 7; ++r)
      for (int p = 1; p <= 10; ++p) Draft().Log.Set(log_fields::DraftedPlayer(r, p), r <= c.roundsMade ? 1 : 0);
    std::vector<int> heard;
    ScanForOpenPick(nullptr, [&heard](int round) { heard.push_back(round); });
    EXPECT_EQ(heard, c.heard) << c.roundsMade << " rounds made";
    EXPECT_EQ(Draft().DraftRound, c.round) << c.roundsMade << " rounds made";
  }
}

TEST_F(OrderTest, TheGridReportHasABlockForEveryThreeRounds) {
  FillOrderByCity();
  const auto lines = DraftGridReport();
  int headings = 0;
  for (const auto& line : lines) headings += line.starts_with("    Round ");
  EXPECT_EQ(headings, 3) << "7 rounds: blocks 1-3, 4-6, 7-9";
  EXPECT_EQ(lines[0], "Draft Grid");
  bool nine = false;
  for (const auto& line : lines) nine = nine || line.find("Round 9") != std::string::npos;
  EXPECT_TRUE(nine);
}

// Each round's entry starts at its column: one that fills the columns before
// it exactly is not pushed on, one that runs past is followed on the same line.
TEST_F(OrderTest, TheGridReportPutsEachRoundAtItsColumn) {
  FillOrderByCity();
  std::vector<int> agents;
  for (int n = 1; n <= PlayerCount() && agents.size() < 2; ++n)
    if (IsDraftable(n)) agents.push_back(n);
  ASSERT_EQ(agents.size(), 2u);
  ASSERT_EQ(MakePick(1, 1, OrderAt(1, 1), agents[0]), Placement::Placed);
  auto& first = league::League().rules.DatabasePlayers[Z(agents[0])];
  first.Set(pl::LastName, std::string(15, 'L'));
  first.Set(pl::FirstName, "");
  const std::size_t bare = DraftGridReport()[4].size();  // the entry with no first name
  ASSERT_EQ(MakePick(2, 1, OrderAt(2, 1), agents[1]), Placement::Placed);
  struct Case {
    std::size_t entry, round2At;
  };
  for (const Case c : {Case{34, 34}, Case{33, 34}, Case{37, 37}}) {
    first.Set(pl::FirstName, std::string(c.entry - bare, 'F'));
    const auto lines = DraftGridReport();
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[4].substr(c.round2At, 4), "  1 ") << "an entry " << c.entry << " long";
    EXPECT_EQ(lines[5], "") << "no wrap: pick 2 has no pick made";
  }
}

// A club's picks list names a man without a fielding game an outfielder drawn
// at each look, from the display's own chance, so a seeded draft goes on as before.
TEST_F(OrderTest, ThePicksReportDrawsItsOutfielderFromTheDisplaysChance) {
  FillOrderByCity();
  int agent = 0;
  for (int n = 1; n <= PlayerCount() && agent == 0; ++n)
    if (IsDraftable(n) && MostFieldingGamesPosition(Player(n)) == 0 && RealPitchingGames(Player(n)) <= 5) agent = n;
  if (agent == 0) GTEST_SKIP() << "the league holds no free agent without a fielding game";
  const int club = OrderAt(1, 1);
  ASSERT_EQ(MakePick(1, 1, club, agent), Placement::Placed);
  formulas::SeedRandom(77);
  const auto lines = DraftChoicesReport(club);
  const int next = formulas::RandomNumber(1000);
  formulas::SeedRandom(77);
  EXPECT_EQ(formulas::RandomNumber(1000), next);
  ASSERT_GE(lines.size(), 3u);
  const std::string& first = lines[2];
  EXPECT_TRUE(first.find(" LF ") != std::string::npos || first.find(" CF ") != std::string::npos ||
              first.find(" RF ") != std::string::npos)
      << first;
  std::set<std::string> drawn;
  for (int look = 0; look < 40; ++look) drawn.insert(DraftChoicesReport(club)[2].substr(7, 2));
  EXPECT_GT(drawn.size(), 1u) << "drawn again at every look";
  for (const std::string& q : drawn) EXPECT_TRUE(q == "LF" || q == "CF" || q == "RF") << q;
}

}  // namespace
}  // namespace halvar::draft
