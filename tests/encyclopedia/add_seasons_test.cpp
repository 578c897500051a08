// Adding league season folders: what each season carries, the places, the
// duplicate question, and that a failed write leaves every file as it was.
#include <gtest/gtest.h>

#include "encyclopedia/add_seasons.h"
#include "encyclopedia_fixture.h"
#include "platform/file_transaction.h"

namespace halvar::encyclopedia {
namespace {

namespace pl = records::player;
namespace tm = records::team;
using testing::AppendImage;
using testing::MakeSeason;
using testing::MakeTeam;

class AddSeasonsTest : public testing::EncyclopediaTest {
 protected:
  // A season folder of two clubs of division 1 and one of division 2.
  std::filesystem::path MakeFolder(const std::string& name, int year) {
    const auto folder = drive.Drive('C') / "vantrel-data" / "baseball" / "Seasons" / name;
    std::string teams;
    AppendImage(teams, MakeTeam("New York", "NYA", year, 90, 64));
    AppendImage(teams, MakeTeam("Boston", "BOS", year, 90, 64));  // the same percentage: the same place
    for (int t = 3; t <= 10; ++t) AppendImage(teams, records::TeamRecord{});
    AppendImage(teams, MakeTeam("Detroit", "DET", year, 0, 0));  // club 11, division 2, no games
    Write(folder / "Teamdata", teams);
    std::string players;
    AppendImage(players, MakeSeason({.last = "Ruth", .team = 1, .year = 1900, .abbreviation = ""}));
    AppendImage(players, MakeSeason({.last = "Ruffing", .team = 102, .year = 1900, .abbreviation = ""}));
    AppendImage(players, MakeSeason({.last = "Loose", .team = 99, .year = year, .abbreviation = "XXX"}));
    Write(folder / "BBPLAYER", players);
    return folder;
  }
};

TEST_F(AddSeasonsTest, SeasonsTakeTheirClubsAbbreviationYearAndPlace) {
  const auto folder = MakeFolder("BB1927AmericanLeague", 1927);
  const std::string playersBefore = Read(folder / "BBPLAYER"), teamsBefore = Read(folder / "Teamdata");
  MarkCareers(1, true);
  league::League().teams.TeamTable[99].Set(tm::Abbreviation, "FA");  // as the start-up names it
  AddOptions o;
  o.folders = {folder};
  const AddResult r = AddSeasons(1, paths, o);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.message, "Encyclopedia Update Complete!");
  EXPECT_EQ(r.players, 3);
  EXPECT_EQ(r.teams, 3);
  EXPECT_FALSE(CareersCurrent(1));

  const std::string players = Read(paths.players);
  ASSERT_EQ(players.size(), 3 * kPlayerRecordLength);
  const auto ruth = RecordAt<records::PlayerRecord>(players, 1), ruffing = RecordAt<records::PlayerRecord>(players, 2),
             loose = RecordAt<records::PlayerRecord>(players, 3);
  EXPECT_EQ(ruth.Get(kSeasonTeam), "NYA");
  EXPECT_EQ(ruth.Get(pl::Year), 1927);
  EXPECT_EQ(ruffing.Get(kSeasonTeam), "BOS");  // 102 is club 2
  EXPECT_EQ(ruffing.Get(pl::Year), 1927);
  EXPECT_EQ(loose.Get(kSeasonTeam), "FA ");  // the free agents' entry of the team table
  EXPECT_EQ(loose.Get(pl::TeamNumber), 99);

  const std::string teams = Read(paths.teams);
  ASSERT_EQ(teams.size(), 3 * kTeamRecordLength);
  EXPECT_EQ(RecordAt<records::TeamRecord>(teams, 1).Get(tm::RealWins), 1);
  EXPECT_EQ(RecordAt<records::TeamRecord>(teams, 2).Get(tm::RealWins), 1);
  EXPECT_EQ(RecordAt<records::TeamRecord>(teams, 3).Get(tm::RealWins), 1);

  // The season folder is only read.
  EXPECT_EQ(Read(folder / "BBPLAYER"), playersBefore);
  EXPECT_EQ(Read(folder / "Teamdata"), teamsBefore);
}

TEST_F(AddSeasonsTest, AYearAlreadyThereIsAddedOnlyWhenConfirmed) {
  const auto a = MakeFolder("A", 1927), b = MakeFolder("B", 1927);
  AddOptions o;
  o.folders = {a, b};  // both new: the counts are those from before the command
  ASSERT_TRUE(AddSeasons(1, paths, o).ok);
  EXPECT_EQ(Read(paths.players).size(), 6 * kPlayerRecordLength);

  int asked = 0;
  o.folders = {a};
  o.confirmDuplicate = [&](SeasonKind, int year) {
    ++asked;
    EXPECT_EQ(year, 1927);
    return false;
  };
  MarkCareers(1, true);
  const AddResult refused = AddSeasons(1, paths, o);
  EXPECT_TRUE(refused.ok);
  EXPECT_EQ(asked, 2);  // once for the players, once for the teams
  EXPECT_EQ(refused.players + refused.teams, 0);
  EXPECT_FALSE(CareersCurrent(1)) << "player data was asked for";
  EXPECT_EQ(Read(paths.players).size(), 6 * kPlayerRecordLength);

  o.emptyFirst = true;  // asks nothing and leaves only the new seasons
  asked = 0;
  ASSERT_TRUE(AddSeasons(1, paths, o).ok);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(Read(paths.players).size(), 3 * kPlayerRecordLength);
  EXPECT_EQ(Read(paths.teams).size(), 3 * kTeamRecordLength);
}

TEST_F(AddSeasonsTest, AFailedWriteLeavesEveryFileAsItWas) {
  const auto a = MakeFolder("A", 1927), b = MakeFolder("B", 1928);
  AddOptions o;
  o.folders = {a};
  ASSERT_TRUE(AddSeasons(1, paths, o).ok);
  const std::string players = Read(paths.players), teams = Read(paths.teams);
  o.folders = {b};
  // Each write of the add fails in turn; none leaves a file half changed.
  bool succeeded = false;
  for (std::uint64_t n = 1; n <= 40 && !succeeded; ++n) {
    platform::ResetDiskWriteCount();
    platform::FailDiskWrite(n, true);
    const AddResult r = AddSeasons(1, paths, o);
    platform::FailDiskWrite(0);
    platform::ReplayFileJournal(JournalPath());
    const std::string nowPlayers = Read(paths.players), nowTeams = Read(paths.teams);
    if (r.ok) {
      succeeded = true;
      break;
    }
    const bool before = nowPlayers == players && nowTeams == teams;
    const bool after = nowPlayers.size() == players.size() + 3 * kPlayerRecordLength &&
                       nowTeams.size() == teams.size() + 3 * kTeamRecordLength;
    EXPECT_TRUE(before || after) << "write " << n << ": " << r.message;
    if (after) {  // finished by the replay: put the first state back for the next cut
      Write(paths.players, players);
      Write(paths.teams, teams);
    }
  }
  EXPECT_TRUE(succeeded);
}

}  // namespace
}  // namespace halvar::encyclopedia
