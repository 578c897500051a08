// The free-agent list over a new draft league of the 1968 season: the name
// search as typed, the player kinds, a player without fielding games shown
// as "?", the header sort (Salary by its hidden number) and the deletion of
// one free agent for good.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "draft/agent_list.h"
#include "draft/draft_state.h"
#include "draft/pool.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "records/player_record.h"
#include "draft/draft_fixture.h"

namespace halvar::draft {
namespace {

using namespace testing;
namespace pl = records::player;

std::vector<std::string> Names(const AgentList& list) {
  std::vector<std::string> names;
  for (const auto& row : list.rows) names.push_back(row[1]);
  return names;
}

int RowOf(const AgentList& list, int record) {
  for (std::size_t r = 0; r < list.rows.size(); ++r)
    if (list.rows[r][0] == std::to_string(record)) return static_cast<int>(r);
  return -1;
}

class AgentListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(league_.Ready()) << league_.Result().message;
    ASSERT_TRUE(ReadDraftLog());
    ASSERT_TRUE(LoadAgents());
  }
  DraftLeague league_{true, 1, 1, 2};
};

TEST_F(AgentListTest, TheNameSearchComparesTheTextAsTyped) {
  struct Case {
    const char* typed;
    bool finds;
  };
  const Case cases[] = {{"yas", true}, {"YASTRZEMSKI,", true}, {"yastrzemski,carl", true},
                        {"yastrzemski ", false}, {"zzzz", false}};
  for (const Case& c : cases) {
    AgentFilters f;
    f.name = c.typed;
    const AgentList list = DisplayAgents(f);
    bool found = false;
    for (const auto& name : Names(list)) found = found || name.starts_with("Yastrzemski,Carl");
    EXPECT_EQ(found, c.finds) << c.typed;
  }
  AgentFilters all;
  EXPECT_EQ(DisplayAgents(all).label, " " + std::to_string(DisplayAgents(all).rows.size()) + " Free Agents Found. ");
}

TEST_F(AgentListTest, KindsPositionsAndTheSalarySort) {
  int record = 0;
  for (int n = 1; n <= PlayerCount() && record == 0; ++n)
    if (IsDraftable(n) && Player(n).Pitching(1).Get(records::pitching_line::Games) == 0) record = n;
  ASSERT_GT(record, 0);
  auto& p = Player(record);
  for (int q = 1; q <= 9; ++q) p.Fielding(q, 1).Set(records::fielding_line::Games, 0);
  AgentFilters f;
  AgentList list = DisplayAgents(f);
  ASSERT_GE(RowOf(list, record), 0);
  EXPECT_EQ(list.rows[static_cast<std::size_t>(RowOf(list, record))][3], "?");
  // A pitcher of 30 games and 10 starts is a reliever; one of 10 and 10 is not.
  p.Pitching(1).Set(records::pitching_line::Games, 30);
  p.Pitching(1).Set(records::pitching_line::GamesStarted, 10);
  f.players = 4;
  EXPECT_GE(RowOf(DisplayAgents(f), record), 0);
  p.Pitching(1).Set(records::pitching_line::Games, 10);
  EXPECT_LT(RowOf(DisplayAgents(f), record), 0);
  // Salary sorts by its hidden number: a first click descending.
  f = {};
  f.salary = true;
  list = DisplayAgents(f);
  AgentSort sort;
  SortAgents(list, sort);
  const int salary = static_cast<int>(list.headers.size()) - 1;
  HeaderClicked(list, sort, salary);
  EXPECT_EQ(sort.column, salary - 1);
  EXPECT_EQ(sort.order, 2);
  for (std::size_t r = 1; r < list.rows.size(); ++r)
    ASSERT_GE(std::stoi(list.rows[r - 1][Z(salary - 1)]), std::stoi(list.rows[r][Z(salary - 1)]));
  HeaderClicked(list, sort, salary);
  EXPECT_EQ(sort.order, 1);
}

TEST_F(AgentListTest, TheGeneralDisplaysInningsShowOnlyTheirSignificantDigits) {
  int record = 0;
  for (int n = 1; n <= PlayerCount() && record == 0; ++n)
    if (IsDraftable(n)) record = n;
  ASSERT_GT(record, 0);
  AgentFilters f;
  f.display = 2;
  struct Case {
    int outs;
    const char* shown;
  };
  for (const Case c : {Case{0, ""}, Case{1, ".1"}, Case{2, ".2"}, Case{99, "33."}, Case{100, "33.1"}}) {
    Player(record).Pitching(1).Set(records::pitching_line::OutsPitched, c.outs);
    const AgentList list = DisplayAgents(f);
    ASSERT_GE(RowOf(list, record), 0);
    EXPECT_EQ(list.rows[static_cast<std::size_t>(RowOf(list, record))][7], c.shown) << c.outs << " outs";
  }
}

TEST_F(AgentListTest, ADeletedFreeAgentNeverComesBack) {
  int record = 0;
  for (int n = 1; n <= PlayerCount() && record == 0; ++n)
    if (IsDraftable(n)) record = n;
  EXPECT_EQ(DeleteFreeAgent(0), "You must specify a player!");
  ASSERT_EQ(DeleteFreeAgent(record), "");
  ASSERT_TRUE(LoadAgents());
  EXPECT_FALSE(IsDraftable(record));
  EXPECT_EQ(Player(record).Get(pl::TeamNumber), 0);
}

// Two combined records of one name: each lists the other, and the second
// merge zeroes the first one's ranges in memory; the file keeps the first
// as it stood when it was merged.
TEST_F(AgentListTest, ACombinedRecordIsWrittenAsItStoodWhenMerged) {
  const auto path = league::leaguefile::InFolder(league::League().folders.LeagueFolder, pl::kFileName).host;
  {
    platform::RecordFile file(path, pl::kRecordLength);
    for (int n = 1; n <= 4; ++n) {
      records::PlayerRecord p = Player(n);
      p.Set(pl::FirstName, "Zed");
      p.Set(pl::LastName, "Twinning");
      p.Set(pl::TeamNumber, 99);
      p.Set(pl::HomePark, n <= 2 ? 0 : 5);
      for (int q = 1; q <= 9; ++q) {
        p.Fielding(q, 1).Set(records::fielding_line::Games, n == 3 && q == 6 ? 40 : 0);
        p.Set(pl::RangeRating, Z(q), n == 3 && q == 6 ? 8 : 0);
      }
      ASSERT_TRUE(file.Write(n, p.span()));
    }
  }
  league::League().rules.AgentsLoaded = false;
  ASSERT_TRUE(LoadAgents());
  EXPECT_EQ(Player(1).Get(pl::RangeRating, 6), 0);  // zeroed by the second merge
  platform::RecordFile file(path, pl::kRecordLength);
  records::PlayerRecord stored;
  ASSERT_TRUE(file.Read(1, stored.span()));
  EXPECT_EQ(stored.Get(pl::RangeRating, 6), 8);
  EXPECT_EQ(stored.Get(pl::AvailableToDay), 31);
}

// The hourglass shows from the load's start to its end, and the pool is read
// under it: every caller of the load, window or not, gets it.
TEST_F(AgentListTest, TheLoadRunsUnderTheHourglass) {
  struct Recorder : platform::HeadlessDialogs {
    void SetBusy(bool busy) override { calls.emplace_back(busy, league::League().rules.DatabasePlayerCount); }
    std::vector<std::pair<bool, int>> calls;
  } dialogs;
  platform::ScopedBinding<platform::Dialogs> bound(platform::DialogsBinding(), dialogs);
  league::League().rules.AgentsLoaded = false;
  ASSERT_TRUE(LoadAgents());
  const int count = league::League().rules.DatabasePlayerCount;
  ASSERT_GT(count, 0);
  ASSERT_EQ(dialogs.calls.size(), 2u);
  EXPECT_TRUE(dialogs.calls[0].first);
  EXPECT_FALSE(dialogs.calls[1].first);
  EXPECT_EQ(dialogs.calls[1].second, count);
}

// The partial-player deletion repairs impossible at-bat counts of every
// pool entry in memory: a free agent left off the list for a negative count
// is listed afterwards, though he was neither partial nor written.
TEST_F(AgentListTest, ThePartialDeletionLeavesItsAtBatRepairsInThePool) {
  const AgentList before = DisplayAgents(AgentFilters{});
  ASSERT_FALSE(before.rows.empty());
  const int record = std::stoi(before.rows.front()[0]);
  PoolPlayer(record).Batting(4).Set(records::batting_line::AtBats, -3);
  EXPECT_LT(RowOf(DisplayAgents(AgentFilters{}), record), 0);
  DeletePartialFreeAgents();
  EXPECT_EQ(PoolPlayer(record).Batting(4).Get(records::batting_line::AtBats), 0);
  EXPECT_GE(RowOf(DisplayAgents(AgentFilters{}), record), 0);
}

// The pool's name-keyed repairs act on the rows they are given: the Arizona
// free agent only in a 2010 Arizona league, the catchers only in 2016.
TEST(PoolNameRepairs, EachRowActsOnlyInItsSeasonAndLeague) {
  namespace pl = records::player;
  PoolNameRepairs rows;
  rows.arizona2009FreeAgents = {"Joe Free"};
  rows.firstCatcher2016 = "Ann First";
  rows.secondCatcher2016 = "Bob Second";
  auto player = [](const char* first, const char* last, int year, int team) {
    records::PlayerRecord p;
    p.Set(pl::FirstName, first);
    p.Set(pl::LastName, last);
    p.Set(pl::Year, year);
    p.Set(pl::TeamNumber, static_cast<std::uint8_t>(team));
    p.Set(pl::RangeRating, 1, 7);
    return p;
  };
  const struct {
    const char* what;
    records::PlayerRecord p;
    int club1Year;
    const char* club1City;
    int team, range, arm;
  } cases[] = {
      {"the Arizona free agent", player("Joe", "Free", 2009, 99), 2010, "Arizona", 0, 7, 0},
      {"elsewhere", player("Joe", "Free", 2009, 99), 2010, "Atlanta", 99, 7, 0},
      {"in another year's league", player("Joe", "Free", 2009, 99), 2011, "Arizona", 99, 7, 0},
      {"on a club", player("Joe", "Free", 2009, 5), 2010, "Arizona", 5, 7, 0},
      {"the first catcher", player("Ann", "First", 2016, 3), 2016, "Boston", 3, 0, 1},
      {"the second catcher", player("Bob", "Second", 2016, 3), 2016, "Boston", 3, 7, 1},
      {"the first catcher of another year", player("Ann", "First", 2015, 3), 2015, "Boston", 3, 7, 0},
  };
  for (auto c : cases) {
    ApplyPoolNameRepairs(c.p, rows, c.club1Year, c.club1City);
    EXPECT_EQ(c.p.Get(pl::TeamNumber), c.team) << c.what;
    EXPECT_EQ(c.p.Get(pl::RangeRating, 1), c.range) << c.what;
    EXPECT_EQ(c.p.Get(pl::CatcherArm), c.arm) << c.what;
  }
  records::PlayerRecord armed = player("Ann", "First", 2016, 3);
  armed.Set(pl::CatcherArm, 4);
  ApplyPoolNameRepairs(armed, rows, 2016, "Boston");
  EXPECT_EQ(armed.Get(pl::CatcherArm), 4) << "the first catcher's arm is set only where it is 0";
  EXPECT_TRUE(ShippedPoolNameRepairs().arizona2009FreeAgents.empty());
}

}  // namespace
}  // namespace halvar::draft
