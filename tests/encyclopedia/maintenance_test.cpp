// The tools: what each marks or renames, what it refuses, and that the
// careers are marked to be built again.
#include <gtest/gtest.h>

#include "encyclopedia/maintenance.h"
#include "encyclopedia_fixture.h"
#include "platform/file_transaction.h"

namespace halvar::encyclopedia {
namespace {

namespace pl = records::player;
namespace tm = records::team;
using testing::AppendImage;
using testing::MakeSeason;
using testing::MakeTeam;

class MaintenanceTest : public testing::EncyclopediaTest {
 protected:
  MaintenanceTest() {
    std::string players, teams;
    AppendImage(players, MakeSeason({.last = "Ruth", .first = "Babe", .year = 1927, .atBats = 540}));
    AppendImage(players, MakeSeason({.last = "Ruth", .first = "Babe", .year = 1928, .atBats = 536}));
    AppendImage(players, MakeSeason({.last = "Cobb", .first = "Ty", .year = 1927, .atBats = 490, .abbreviation = "PHA"}));
    AppendImage(teams, MakeTeam("New York", "NYA", 1927, 110, 44));
    AppendImage(teams, MakeTeam("New York", "NYA", 1928, 101, 53));
    Write(paths.players, players);
    Write(paths.teams, teams);
    MarkCareers(1, true);
  }
  records::PlayerRecord Player(int n) { return RecordAt<records::PlayerRecord>(Read(paths.players), n); }
  records::TeamRecord Team(int n) { return RecordAt<records::TeamRecord>(Read(paths.teams), n); }
};

TEST_F(MaintenanceTest, DeletingAYearMarksItsSeasonsInPlace) {
  for (int year : {1870, 2051}) EXPECT_EQ(DeleteYear(1, paths, year).message, "Enter A Valid Year!");
  EXPECT_TRUE(CareersCurrent(1));
  const ToolResult r = DeleteYear(1, paths, 1927);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.message, "Year Deleted!");
  EXPECT_EQ(Read(paths.players).size(), 3 * kPlayerRecordLength);  // nothing removed
  EXPECT_EQ(Player(1).Get(pl::TeamNumber), 0);
  EXPECT_EQ(Player(2).Get(pl::TeamNumber), 1);
  EXPECT_EQ(Team(1).Get(tm::Year), 0);
  EXPECT_EQ(Team(1).Get(tm::Abbreviation), "   ");
  EXPECT_FALSE(CareersCurrent(1));
}

TEST_F(MaintenanceTest, AbbreviationsAndNamesChangeAndMarkTheCareersStale) {
  ToolResult r = ChangeAbbreviation(1, paths, "nya", "NYY", 1928, 0);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.message, "Changes Made:\r\rTeams: 1\rPlayers: 1");
  EXPECT_EQ(Player(1).Get(kSeasonTeam), "NYA");
  EXPECT_EQ(Player(2).Get(kSeasonTeam), "NYY");
  EXPECT_FALSE(CareersCurrent(1));
  EXPECT_EQ(ChangeAbbreviation(1, paths, "XXX", "YYY", 0, 0).message, "No matches found!");

  MarkCareers(1, true);
  EXPECT_EQ(ChangePlayerName(1, paths, "", "Ruth", "George", "Ruth").message, "You Must Specify A First Name!");
  r = ChangePlayerName(1, paths, "babe", "RUTH", "George", "Ruth");
  EXPECT_EQ(r.message, "Modification Complete!");
  EXPECT_EQ(r.players, 2);
  EXPECT_EQ(platform::Trim(Player(2).Get(pl::FirstName)), "George");
  EXPECT_FALSE(CareersCurrent(1));
}

TEST_F(MaintenanceTest, FoundRecordsAreDeletedOnlyAfterASeasonSearch) {
  SearchResult teams;
  teams.source = SearchSource::TeamSeasons;
  teams.found = {1};
  EXPECT_FALSE(DeleteFoundRecords(1, paths, teams).ok);
  SearchResult seasons;
  seasons.source = SearchSource::PlayerSeasons;
  seasons.found = {0, 3, 99};  // 0 and a number past the file name no season
  const ToolResult r = DeleteFoundRecords(1, paths, seasons);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.players, 1);
  EXPECT_EQ(Player(1).Get(pl::TeamNumber), 1);
  EXPECT_EQ(Player(3).Get(pl::TeamNumber), 0);
}

TEST_F(MaintenanceTest, AFailedWriteChangesNothing) {
  const std::string players = Read(paths.players), teams = Read(paths.teams);
  platform::ResetDiskWriteCount();
  platform::FailDiskWrite(1, true);
  const ToolResult r = DeleteYear(1, paths, 1927);
  platform::FailDiskWrite(0);
  platform::ReplayFileJournal(JournalPath());
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(Read(paths.players), players);
  EXPECT_EQ(Read(paths.teams), teams);
}

TEST_F(MaintenanceTest, ARenameTakesTheFilesAlongAndNeverWritesOverAnother) {
  std::array<std::string, kSlots> names{};
  names[0] = "Enc";
  names[1] = "enc";
  EXPECT_FALSE(SaveEncyclopediaNames(names).ok);  // the same name twice
  names[1] = "..\\Seasons";
  EXPECT_FALSE(SaveEncyclopediaNames(names).ok);
  names[1] = "";
  Write(PathsOf("Other")->players, "x");  // another encyclopedia's file
  names[0] = "Other";
  EXPECT_FALSE(SaveEncyclopediaNames(names).ok);
  EXPECT_EQ(SlotName(1), "Enc");
  names[0] = "Renamed";
  const ToolResult r = SaveEncyclopediaNames(names);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(SlotName(1), "Renamed");
  EXPECT_EQ(Read(PathsOf("Renamed")->players), Read(paths.players));
  EXPECT_FALSE(CareersCurrent(1));
}

}  // namespace
}  // namespace halvar::encyclopedia
