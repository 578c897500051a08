// Where an encyclopedia's files lie, what a name may be, and what counts.
#include <gtest/gtest.h>

#include "encyclopedia/files.h"
#include "encyclopedia_fixture.h"

namespace halvar::encyclopedia {
namespace {

using testing::AppendImage;
using testing::EncyclopediaTest;
using testing::MakeSeason;
using testing::MakeTeam;

// Counts round to the nearest whole record, so a tail shorter than half a record is ignored and a
// tail of half or more counts as one. With records of 1200 bytes, 1799 leaves a tail of 599 and
// gives 1, while 1800 leaves 600 and gives 2.
TEST(EncyclopediaRecordCount, TrailingHalfRecordCounts) {
  struct Case { std::uint64_t length; std::size_t recordLength; std::int64_t count; };
  const Case cases[] = {{0, 1200, 0}, {599, 1200, 0}, {1799, 1200, 1}, {1800, 1200, 2}, {1499, 1000, 1}, {1500, 1000, 2}};
  for (const auto& c : cases) EXPECT_EQ(RecordCount(c.length, c.recordLength), c.count) << c.length;
}

TEST_F(EncyclopediaTest, FilesLieInTheDataRootOfTheDataDrive) {
  league::League().folders.DataDrive = "D:";
  std::filesystem::create_directories(drive.Drive('D'));
  // The blanks around the name must be gone before the paths are built, since the file names
  // expected below have none.
  const auto p = PathsOf(" History ");
  ASSERT_TRUE(p);
  const auto root = drive.Drive('D') / "vantrel-data" / "baseball";
  EXPECT_EQ(p->players.filename(), "History");
  EXPECT_EQ(p->teams.filename(), "History-Team");
  EXPECT_EQ(p->careers.filename(), "Career-History");
  // Only the drive's folder was created above, so both sides go through weakly_canonical, which
  // also normalises paths whose last parts do not exist.
  EXPECT_EQ(std::filesystem::weakly_canonical(p->players.parent_path()), std::filesystem::weakly_canonical(root));
}

TEST(EncyclopediaNames, OnlyPlainNamesMakeFiles) {
  struct Case { const char* name; bool ok; };
  // NameProblem answers with an empty text for a usable name. Besides blanks and path parts, some
  // plain words such as "Seasons" are refused.
  const Case cases[] = {{"History", true}, {"My Seasons 2", true}, {"", false}, {"   ", false},
                        {"..\\Seasons", false}, {"a/b", false}, {"..", false}, {"Seasons", false},
                        {"baseballsetup.dat", false}, {"PlayerPhotos", false}, {"Baseball-Recent", false}};
  for (const auto& c : cases) EXPECT_EQ(NameProblem(c.name).empty(), c.ok) << c.name;
}

TEST(EncyclopediaSeasonCounts, OnlyCountedSeasonsAndTheYearsList) {
  std::string players, teams;
  // 1 + i % 16 spreads the 612 players over teams 1 to 16. Teams 0 and 99, added next, must not
  // raise that figure.
  for (int i = 0; i < 612; ++i) AppendImage(players, MakeSeason({.last = "P", .team = 1 + i % 16, .year = 1927}));
  AppendImage(players, MakeSeason({.last = "Gone", .team = 0, .year = 1927}));
  AppendImage(players, MakeSeason({.last = "Free", .team = 99, .year = 1927}));
  for (int t = 0; t < 16; ++t) AppendImage(teams, MakeTeam("City", "ABC", 1927, 80, 74));
  AppendImage(teams, MakeTeam("Deleted", "", 0, 80, 74));
  const SeasonCounts counts = CountSeasons(players, teams);
  EXPECT_EQ(counts.Players(1927), 612);
  EXPECT_EQ(counts.Teams(1927), 16);
  EXPECT_EQ(SeasonsIncludedList(counts), (std::vector<std::string>{"1927 (Players-612, Teams-16)", "Seasons: All 1"}));

  // The counts run from 1876, the team seasons' from 1880: the earlier ones are in no year.
  std::string early;
  for (int year : {1871, 1875, 1876, 1878}) AppendImage(early, MakeSeason({.last = "Wright", .year = year}));
  std::string earlyTeams;
  // Only 1880 survives here, so 1879 gets no line and 1876 shows players alone. The closing line
  // counts listed years: 1876, 1878 and 1880 make 3.
  for (int year : {1872, 1876, 1878, 1879, 1880}) AppendImage(earlyTeams, MakeTeam("Boston", "BS1", year, 39, 19));
  EXPECT_EQ(SeasonsIncludedList(CountSeasons(early, earlyTeams)),
            (std::vector<std::string>{"1876 (Players-1)", "1878 (Players-1)", "1880 (Team-1)", "Seasons: All 3"}));
  EXPECT_EQ(SeasonsIncludedList(CountSeasons("", "")), std::vector<std::string>{"None"});
}

}  // namespace
}  // namespace halvar::encyclopedia
