// Combined free-agent records on a handful of club records: who is combined,
// the sums and the averaged ratings, and a second run that adds nothing.
#include "devtools/combined_free_agents.h"

#include <gtest/gtest.h>

#include "devtools/devtools_fixture.h"
#include "league/files/league_state.h"
#include "platform/file_transaction.h"

namespace halvar::devtools {
namespace {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace fl = records::fielding_line;
using records::PlayerRecord;

// Name, age and hands stay the same from call to call unless they are passed, so two calls that
// differ in the club alone give two records of one player. Ratings and statistics are left unset
// for the tests to fill.
PlayerRecord Club(const char* last, int club, int age = 27, const char* bats = "R") {
  PlayerRecord p;
  p.Set(pr::FirstName, "Ed");
  p.Set(pr::LastName, last);
  p.Set(pr::Age, age);
  p.Set(pr::Bats, bats);
  p.Set(pr::Throws, "R");
  p.Set(pr::TeamNumber, club);
  return p;
}

// Takes the list by value, so whatever the call changes in its input stays in this copy. A refusal
// fails the test with the problem's text instead of passing for an empty result.
std::vector<PlayerRecord> Combined(std::vector<PlayerRecord> players) {
  std::vector<PlayerRecord> out;
  std::string problem;
  EXPECT_TRUE(CombinedFreeAgents(players, &out, &problem)) << problem;
  return out;
}

TEST(CombinedFreeAgents, WhoGetsACombinedRecord) {
  struct Case {
    const char* name;
    std::vector<PlayerRecord> players;
    std::size_t made;
  };
  // Club 99 marks a free agent, and its place in the list decides: after the club records it means
  // that the player already has his combined record, so none is made, but as the first record it
  // is combined with the club that follows. The number of clubs does not matter, as four of them
  // still give one record.
  const Case cases[] = {
      {"every key unique", {Club("Able", 5), Club("Baker", 6)}, 0},
      {"two clubs", {Club("Able", 5), Club("Able", 12)}, 1},
      {"four clubs, one record", {Club("Able", 5), Club("Able", 6), Club("Able", 7), Club("Able", 8)}, 1},
      {"a later free agent stops the group", {Club("Able", 5), Club("Able", 12), Club("Able", 99)}, 0},
      {"a first free agent does not", {Club("Able", 99), Club("Able", 12)}, 1},
      {"another age is another player", {Club("Able", 5), Club("Able", 12, 28)}, 0},
      {"another hand is another player", {Club("Able", 5), Club("Able", 12, 27, "L")}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Combined(c.players).size(), c.made) << c.name;
}

TEST(CombinedFreeAgents, SumsTheSeasonAndAveragesByTheWeights) {
  // The two clubs' at bats are put in different batting lines, 1 and 4, so the test can tell a sum
  // kept line by line from one that mixes the lines.
  PlayerRecord a = Club("Able", 5), b = Club("Able", 12), gone = Club("Able", 0);
  a.Batting(1).Set(bl::AtBats, 100);
  b.Batting(4).Set(bl::AtBats, 50);
  b.Batting(4).Set(bl::HomeRuns, 4);
  gone.Batting(1).Set(bl::AtBats, 999);  // no club: not added
  a.BattingExtra(1).Set(bx::Games, 30);
  b.BattingExtra(1).Set(bx::Games, 30);
  a.Fielding(6, 1).Set(fl::Games, 30);
  b.Fielding(6, 1).Set(fl::Games, 30);
  a.Set(pr::RangeRating, 6, 8);
  b.Set(pr::RangeRating, 6, 3);
  a.Set(pr::RangeRating, 4, 7);  // no games there: kept
  a.Set(pr::BaseRunningRating, 6);
  b.Set(pr::BaseRunningRating, 3);
  // The limit is applied before the averaging: 90 counts as 100, and 100 x 2/3 + 108 x 1/3 =
  // 102.67 gives 103. Averaging the raw 90 would give 96.
  a.Set(pr::BuntSacRating, 90);  // held to 100 to 110
  b.Set(pr::BuntSacRating, 108);
  const auto made = Combined({a, b, gone});
  ASSERT_EQ(made.size(), 1u);
  const PlayerRecord& c = made[0];
  EXPECT_EQ(c.Get(pr::TeamNumber), 99);
  EXPECT_EQ(c.Batting(1).Get(bl::AtBats), 100);
  EXPECT_EQ(c.Batting(4).Get(bl::AtBats), 50);
  // No input record sets its real totals, so 150 is the sum of the combined lines, 100 + 50. The
  // 999 at bats of the record without a club would show here if they were added.
  EXPECT_EQ(c.RealBattingTotals().Get(bl::AtBats), 150);
  EXPECT_EQ(c.RealBattingTotals().Get(bl::HomeRuns), 4);
  EXPECT_EQ(c.BattingExtra(1).Get(bx::Games), 60);
  // w = 10 / (20 + 10): 8 x 2/3 + 3 x 1/3 = 6.33, its whole part; running 4 + 1 = 5 (halves up).
  EXPECT_EQ(c.Get(pr::RangeRating, 6), 6);
  EXPECT_EQ(c.Get(pr::RangeRating, 4), 7);
  EXPECT_EQ(c.Get(pr::BaseRunningRating), 5);
  EXPECT_EQ(c.Get(pr::BuntSacRating), 103);
}

// A count held in one byte ends at 255, so 200 + 100 home runs cannot be stored and would wrap to
// 44. The call returns false instead, and its text names the field, the player and the first
// record of his group, counted from 1.
TEST(CombinedFreeAgents, ASumBeyondItsFieldIsRefusedNamingPlayerAndField) {
  PlayerRecord a = Club("Able", 5), b = Club("Able", 12);
  a.Batting(1).Set(bl::HomeRuns, 200);
  b.Batting(1).Set(bl::HomeRuns, 100);
  std::vector<PlayerRecord> out, ab = {a, b};
  std::string problem;
  EXPECT_FALSE(CombinedFreeAgents(ab, &out, &problem));
  EXPECT_NE(problem.find("home runs of Ed Able (record 1)"), std::string::npos) << problem;
  // The passed balls are a byte as well: no wrapped sum is written.
  PlayerRecord c = Club("Baker", 5), d = Club("Baker", 12);
  c.Set(pr::PassedBalls, 1, 200);
  // 200 + 60 = 260, just past the byte's 255.
  d.Set(pr::PassedBalls, 1, 60);
  std::vector<PlayerRecord> cd = {c, d};
  EXPECT_FALSE(CombinedFreeAgents(cd, &out, &problem));
  EXPECT_NE(problem.find("passed balls of Ed Baker (record 1)"), std::string::npos) << problem;
}

class CombinedToolTest : public test::DevtoolsTest {
 protected:
  // Writes three records end to end, as the player file holds them: Able, Baker and Able again at
  // another club. The one pair makes one combined record, and the Baker between them shows that a
  // player's records need not be neighbours.
  void SetUp() override {
    DevtoolsTest::SetUp();
    league::League().folders.LeagueFolder = "C:\\League\\";
    std::string bytes;
    PlayerRecord later = Club("Able", 12);
    later.Set(pr::BuntHitRating, 120);
    for (const PlayerRecord& p : {Club("Able", 5), Club("Baker", 6), later})
      bytes.append(p.bytes.begin(), p.bytes.end());
    WriteFile(kFile, bytes);
  }
  std::string Players() { return *platform::ReadWholeFile(platform::HostPath(kFile)); }
  static constexpr const char* kFile = "C:\\League\\BBPLAYER";
};

TEST_F(CombinedToolTest, AppendsOnceAndAFailedWriteAppendsNothing) {
  // Answers No to any question, so a tool that asked before appending would stop and leave the
  // count wrong. The kept question shows the same thing directly.
  struct Output : DevtoolOutput {
    bool Ask(std::string_view q) override {
      asked = q;
      return false;
    }
    void Message(std::string_view text) override { last = text; }
    std::string last, asked;
  } out;
  const std::string before = Players();
  // The first disk write fails until FailDiskWrite(0) ends it. The run after that must start from
  // the unchanged file and still create its one record.
  platform::FailDiskWrite(1, true);
  EXPECT_EQ(CombinedFreeAgentsTool({}, out), 1);
  platform::FailDiskWrite(0);
  EXPECT_EQ(Players(), before);
  EXPECT_EQ(CombinedFreeAgentsTool({}, out), 0);
  EXPECT_EQ(out.last, "Created 1!");
  EXPECT_EQ(Players().size(), 4 * pr::kRecordLength);
  // The league-wide table ends holding the appended record as its next entry.
  const auto& table = league::League().rules;
  ASSERT_EQ(table.DatabasePlayerCount, 4);
  // Entry 0 is unused: records count from 1, so four players need five entries.
  ASSERT_EQ(table.DatabasePlayers.size(), 5u);
  EXPECT_EQ(table.DatabasePlayers[4].Get(pr::TeamNumber), 99);
  // The record added into it has its bunt ratings held to 100 to 110 in the
  // table alone; the first one and the file's records are as they were.
  EXPECT_EQ(table.DatabasePlayers[3].Get(pr::BuntSacRating), 100);
  // Entry 3 is the later Able: his unset sacrifice rating of 0 is raised to 100 and his 120 for
  // bunt hits is cut to 110.
  EXPECT_EQ(table.DatabasePlayers[3].Get(pr::BuntHitRating), 110);
  EXPECT_EQ(table.DatabasePlayers[1].Get(pr::BuntSacRating), 0);
  EXPECT_EQ(Players().substr(0, before.size()), before);
  // The appended record with club 99 now stands behind both Ables, which is the later free agent
  // that stops a group, so a second run finds nothing to make.
  EXPECT_EQ(CombinedFreeAgentsTool({}, out), 0);
  EXPECT_EQ(out.last, "Created 0!");
  EXPECT_EQ(out.asked, "") << "the tool asks nothing before it appends";
}

}  // namespace
}  // namespace halvar::devtools
