/*
 * Checks three developer tools: the choice of a home park for a free agent, the rewrite of player
 * records, and the check that depends on the developer folder. The park test passes a player table
 * straight to the function, while the others write a fixture league to disk and run the whole
 * tool. The rewrite tests compare snapshots of the league files taken before and after, so a
 * record changed, added or lost shows up as a difference.
 */
#include "devtools/feeds/saved_lineup_tools.h"

#include <gtest/gtest.h>

#include "devtools/feeds/feeds_fixture.h"
#include "league/files/folders.h"
#include "records/team_record.h"

namespace halvar::devtools::feeds {
namespace {

namespace pr = records::player;

records::PlayerRecord Named(const char* last, const char* first, int team, int age, const char* bats, int games) {
  records::PlayerRecord p;
  p.Set(pr::LastName, last);
  p.Set(pr::FirstName, first);
  p.Set(pr::TeamNumber, team);
  p.Set(pr::Age, age);
  p.Set(pr::Bats, bats);
  p.Set(pr::Throws, "R");
  // The games count goes into place 1 of the batting extras. It is the figure that decides between
  // namesakes in the park test.
  p.BattingExtra(1).Set(records::batting_extras::Games, games);
  return p;
}

TEST(FreeAgentHomePark, TheNamesakeWithMostRealGamesGivesHisClubsPark) {
  halvar::testing::FixtureLeague fixture;
  auto& teams = league::League().teams.TeamTable;
  // The two parks differ from each other and from 0, so the number returned tells which club was
  // chosen, or that none was.
  teams[5].Set(records::team::ParkNumber, 105);
  teams[12].Set(records::team::ParkNumber, 112);
  const struct {
    const char* name;
    std::vector<records::PlayerRecord> others;
    int park;
  } cases[] = {
      {"more games wins", {Named("Doe", "Jon", 5, 30, "R", 40), Named("Doe", "Jon", 12, 30, "R", 60)}, 112},
      {"a tie keeps the earlier", {Named("Doe", "Jon", 5, 30, "R", 60), Named("Doe", "Jon", 12, 30, "R", 60)}, 105},
      {"names trimmed, any case", {Named(" doe ", "JON", 12, 30, "R", 1)}, 112},
      {"another age", {Named("Doe", "Jon", 12, 31, "R", 60)}, 0},
      {"another hand", {Named("Doe", "Jon", 12, 30, "L", 60)}, 0},
      {"no real games", {Named("Doe", "Jon", 12, 30, "R", 0)}, 0},
      {"a free agent namesake", {Named("Doe", "Jon", 99, 30, "R", 60)}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Index 0 is an empty record because players count from 1. The free agent is then player 1,
    // the last argument below, and the count passed is size - 1. With two namesakes the table has
    // 4 entries and the count is 3.
    std::vector<records::PlayerRecord> players(1);
    players.push_back(Named("Doe", "Jon", 99, 30, "R", 0));
    players.insert(players.end(), c.others.begin(), c.others.end());
    EXPECT_EQ(FreeAgentHomePark(players, static_cast<int>(players.size()) - 1, 1), c.park);
  }
}

TEST(RecordRewrite, NeverWritesPastThePlayerFilesEnd) {
  halvar::testing::FixtureLeague fixture;
  test::WriteLeague(fixture);
  // A table left by a larger league.
  auto& rules = league::League().rules;
  // One unused entry and 100 blank players, more than the file holds. Blank records written over
  // the file's own, or written after its last one, would both show in the comparison below.
  rules.DatabasePlayers.assign(101, records::PlayerRecord{});
  rules.DatabasePlayerCount = 100;
  const auto before = test::LeagueFiles();
  test::RecordingOutput out;
  ASSERT_EQ(CorrectNewlyCreatedParksTool({}, out), 0) << out.Last();
  // It asks nothing and says nothing; every record is written back as it was.
  EXPECT_TRUE(out.questions.empty());
  EXPECT_TRUE(out.messages.empty());
  const auto after = test::WithoutKeptCopies(test::LeagueFiles());
  EXPECT_EQ(test::Differing(after, before), std::vector<std::string>{});
}

TEST(RecordRewrite, RefusesAMissingOrShortFileAndWritesNothing) {
  struct Case {
    const char* file;
    bool shorten;  // cut to one record rather than removed
  } cases[] = {{"Teamdata", false}, {"Teamdata", true}, {"BBPLAYER", false}};
  // Each case builds its own league, since the one before it has removed or cut a file.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.shorten ? " short" : " missing"));
    halvar::testing::FixtureLeague fixture;
    test::WriteLeague(fixture);
    const auto path = platform::HostPath(league::League().folders.LeagueFolder) / c.file;
    if (c.shorten)
      std::filesystem::resize_file(path, records::TeamRecord::kRecordLength);
    else
      std::filesystem::remove(path);
    // Taken after the damage, so a tool that created the missing file again, or filled up the
    // short one, would fail the comparison.
    const auto before = test::LeagueFiles();
    test::RecordingOutput out;
    EXPECT_NE(CorrectNewlyCreatedParksTool({}, out), 0);
    // The message has to name the file at fault, and an exit code other than 0 alone is not
    // enough.
    EXPECT_NE(out.Last().find(c.file), std::string::npos) << out.Last();
    EXPECT_EQ(test::Differing(test::WithoutKeptCopies(test::LeagueFiles()), before), std::vector<std::string>{});
  }
}

TEST(AltZMiscCheck, EndsSilentlyWithoutTheDeveloperFolder) {
  halvar::testing::FixtureLeague fixture;
  test::WriteLeague(fixture);
  const auto folder = platform::HostPath(league::DeveloperFolder);
  // The folder may be absent already; remove_all then does nothing and does not throw.
  std::filesystem::remove_all(folder);
  test::RecordingOutput quiet;
  EXPECT_EQ(AltZMiscCheckTool({}, quiet), 0);
  EXPECT_TRUE(quiet.messages.empty()) << quiet.Last();
  // With the folder the scheduler is asked for; a headless run has no window and says so.
  std::filesystem::create_directories(folder);
  test::RecordingOutput headless;
  EXPECT_EQ(AltZMiscCheckTool({}, headless), 1);
  EXPECT_FALSE(headless.messages.empty());
  // Removed again so that the folder does not remain for whatever runs next.
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace halvar::devtools::feeds
