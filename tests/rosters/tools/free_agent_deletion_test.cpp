// The bulk free-agent deletion: who is below the minimums or in the years,
// the notices, and the one commit that writes the team numbers.
#include "rosters/tools/free_agent_deletion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/files/posting_journal.h"
#include "platform/file_transaction.h"
#include "rosters/tools/tool_commands.h"
#include "support/fixture_league.h"

namespace halvar::rosters::tools {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
using records::PlayerRecord;

// Only at-bats, outs and games are filled in; the rest stays as a new record has it, so at-bats
// stand for plate appearances here. Innings are kept as outs: 29 outs are 9 2/3 innings.
PlayerRecord Agent(int team, int atBats, int outs, int games, int year = 1950) {
  PlayerRecord p;
  p.Set(player::TeamNumber, team);
  p.RealBattingTotals().Set(bl::AtBats, atBats);
  p.Pitching(1).Set(pl::OutsPitched, outs);
  p.Pitching(1).Set(pl::Games, games);
  p.Set(player::Year, year);
  return p;
}

TEST(FreeAgentDeletion, PlayingTimeAndYearChoices) {
  // Element 0 is an empty placeholder, so a player's index in the vector is the number that the
  // selections return.
  const std::vector<PlayerRecord> players = {
      {},
      Agent(99, 49, 0, 0),          // 1: a batter below 50 plate appearances
      Agent(99, 50, 0, 0),          // 2: exactly the minimum stays
      Agent(99, 10, 29, 3),         // 3: 9.67 innings, below 10
      Agent(99, 10, 30, 3),         // 4: 10 innings stays
      Agent(5, 0, 0, 0),            // 5: on a club
      Agent(0, 0, 0, 0),            // 6: already out of the pool
      Agent(99, 10, 0, 0, 1960),    // 7
  };
  // Reaching one minimum is enough here: agent 4 has 10 at-bats and 3 games, both too few, but his
  // 30 outs make the 10 innings. Agents 5 and 6 have no playing time at all and are still left
  // out, because only team number 99 is in the pool.
  EXPECT_EQ(FreeAgentsBelow(players, 50, 10, 5), (std::vector<int>{1, 3, 7}));
  // Both ends of the range count, so 1950 to 1950 takes the four agents of 1950; 5 and 6 have that
  // year too but not team 99.
  EXPECT_EQ(FreeAgentsBetween(players, 1950, 1950), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(FreeAgentsBetween(players, 0, 1955), (std::vector<int>{1, 2, 3, 4}));
  // Zero and negative values both count as missing, and the first missing box gives the text: -1,
  // 0, 0 reports only the plate appearances. An empty text means the choices are accepted.
  const std::tuple<double, double, double, const char*> notices[] = {
      {0, 10, 5, "Missing PA Minimum!"}, {-1, 0, 0, "Missing PA Minimum!"}, {50, 0, 5, "Missing IP Minimum!"},
      {50, 10, 0, "Missing GP Minimum!"}, {50, 10, 5, ""}};
  for (const auto& [pa, ip, gp, text] : notices) EXPECT_EQ(PlayingTimeNotice(pa, ip, gp), text);
  // A first year of 0 leaves the range open at the bottom, while a last year of 0 or one before
  // the first is refused.
  const std::tuple<double, double, const char*> years[] = {
      {1960, 1950, "Please select a valid year range!"}, {0, 0, "Please select a valid year range!"}, {0, 1950, ""}};
  for (const auto& [first, last, text] : years) EXPECT_EQ(YearRangeNotice(first, last), text);
}

// Cut off at any write, the player file is as before or as after.
TEST(FreeAgentDeletion, OneCommit) {
  // Runs one deletion on a newly written league. With failAt 0 nothing fails; otherwise that
  // numbered write does. Returns true when the deletion ended before reaching the failing write.
  auto run = [](std::uint64_t failAt) {
    testing::FixtureLeague league;
    league.Write();
    std::vector<PlayerRecord> players = ReadPlayerTable();
    const std::string before = testing::FixtureLeague::Contents(player::kFileName);
    // Counted from here, so that the fixture's own writes do not use up the numbers and write 1 is
    // the deletion's first.
    platform::ResetDiskWriteCount();
    if (failAt) platform::FailDiskWrite(failAt, true);
    const bool done = DeleteFreeAgents(players, {2, 4});
    const bool reached = platform::DiskWriteCount() < failAt;
    // Switched off before the replay, whose own writes have to succeed for the file to be brought
    // to one of its two states.
    platform::FailDiskWrite(0);
    platform::CloseFileJournal();
    league::ReplayPostingJournal();
    const std::string now = testing::FixtureLeague::Contents(player::kFileName);
    const auto stored = testing::FixtureLeague::ReadRecord<PlayerRecord>(player::kFileName, 4);
    if (!failAt) {
      EXPECT_TRUE(done);
      EXPECT_EQ(stored.Get(player::TeamNumber), 0);
      EXPECT_EQ(players[4].Get(player::TeamNumber), 0);
    } else {
      EXPECT_TRUE(now == before || stored.Get(player::TeamNumber) == 0) << "failed write " << failAt;
      // Memory is compared only after a reported failure, since a run whose failing write was
      // never reached ends in success.
      if (!done) {
        EXPECT_NE(players[4].Get(player::TeamNumber), 0) << "a failed commit changes nothing in memory";
      }
    }
    return reached;
  };
  run(0);
  bool reachedTheEnd = false;
  // If the deletion took 6 writes, runs 1 to 6 would each cut one off and run 7 would end the
  // loop. The bound of 100 stops a loop that never gets there, and the check below then fails.
  for (std::uint64_t n = 1; !reachedTheEnd && n < 100; ++n) reachedTheEnd = run(n);
  EXPECT_TRUE(reachedTheEnd);
}

}  // namespace
}  // namespace halvar::rosters::tools
