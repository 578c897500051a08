// Blank leagues and league folder deletion in the seasons folder of a fresh
// drive with the 1927 American League installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "maintenance/league_folders.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "support/game_fixture.h"

namespace halvar::maintenance {
namespace {

namespace fs = std::filesystem;

// Folder name of the league that the fixture installs and opens. One test expects it to be refused
// as a name for a new league, the other expects its deletion to be refused while it is the open
// one.
constexpr const char* kLeague = "BB1927AmericanLeague";

fs::path Seasons() { return platform::HostPath(league::SeasonsFolderPath()); }

TEST(LeagueFoldersTest, ABlankLeagueIsOneFolderNameAndOpensEmpty) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  for (const char* bad : {"..", "a\\b", "a/b", "", "   ", kLeague, "*"}) EXPECT_NE(BlankLeagueRefusal(bad), "") << bad;
  // The tool reads the name tables afresh: the seventh crowd sound is drawn again.
  std::string& organ = const_cast<league::NameTableState&>(league::NameTables()).CrowdSoundNames[7];
  // Emptied so that the check below proves CreateBlankLeague filled it. The draw may give either
  // of two names, so both are accepted.
  organ.clear();
  std::string message;
  ASSERT_TRUE(CreateBlankLeague("  My League  ", &message)) << message;
  EXPECT_TRUE(organ == "QVT Crowd Organ 1" || organ == "QVT Crowd Organ 2") << organ;
  // Trailing blanks are dropped, but the two leading ones stay part of the folder name, on the
  // drive and in the open league's path alike.
  EXPECT_TRUE(fs::is_directory(Seasons() / "  My League"));
  EXPECT_TRUE(platform::EqualsIgnoreCase(league::League().folders.LeagueFolder, league::SeasonsFolderPath() + "  My League\\"));
  EXPECT_TRUE(fs::exists(Seasons() / "  My League" / "BBRULES"));
}

TEST(LeagueFoldersTest, OnlyAPlainLeagueFolderThatIsNotOpenIsDeletedAndLeavesTheRecentList) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  EXPECT_EQ(DeleteLeagueRefusal(kLeague), "You Can't Delete The Active League Folder!");
  std::string message;
  // Creating a league also opens it. From here "Other" is the folder that may not be deleted, and
  // the installed league can be.
  ASSERT_TRUE(CreateBlankLeague("Other", &message)) << message;
  fs::create_directories(Seasons() / "WithSub" / "Inner");
  fs::create_directories(Seasons() / "Target");
  fs::create_directory_symlink(Seasons() / "Target", Seasons() / "Linked");
  for (const char* bad : {"..", "../..", "Linked", "Missing", "", "Other"})
    EXPECT_NE(DeleteLeagueRefusal(bad), "") << bad;
  // A folder holding a folder loses its files and stays.
  std::ofstream(Seasons() / "WithSub" / "BBRULES") << "x";
  // The result counts as done although the folder stays, so callers can't read done as "the folder
  // is gone".
  const FolderDeletion emptied = DeleteLeagueFolder("WithSub", 0);
  ASSERT_TRUE(emptied.done) << emptied.message;
  EXPECT_FALSE(fs::exists(Seasons() / "WithSub" / "BBRULES"));
  EXPECT_TRUE(fs::is_directory(Seasons() / "WithSub" / "Inner"));
  // A file without an extension has to go too, or the folder could not be removed.
  std::ofstream(Seasons() / kLeague / "NOEXTENSION") << "x";
  const FolderDeletion done = DeleteLeagueFolder(kLeague, 0);
  ASSERT_TRUE(done.done) << done.message;
  EXPECT_FALSE(fs::exists(Seasons() / kLeague));
  EXPECT_TRUE(fs::exists(done.backup.archive));
  EXPECT_TRUE(fs::exists(Seasons() / "Target")) << "a link's folder is not touched";
  // Both sides are put in upper case and the name is sought anywhere in the entry, so a full path
  // in other letter case would be caught.
  for (const std::string& recent : league::League().folders.RecentLeagues)
    EXPECT_EQ(platform::UCase(recent).find(platform::UCase(kLeague)), std::string::npos) << recent;
}

}  // namespace
}  // namespace halvar::maintenance
