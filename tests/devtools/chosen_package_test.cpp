// install-season --package: a chosen package of a league folder's files
// alone, installed only with --yes, under a name that is one folder name.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "devtools/season_import_commands.h"
#include "league/files/folders.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/zip.h"
#include "support/game_fixture.h"

namespace halvar::devtools {
namespace {

namespace fs = std::filesystem;

// Runs the command on three packages that hold the same members under different file names, so any
// difference in the result comes from the name or from --yes. The statuses keep the cases apart: 1
// when the install waits for --yes, 0 when it is done, 2 for a name that gives no folder or a
// package that is not there.
TEST(ChosenPackageTest, OnlyAYesInstallsAndTheNameMustBeOneFolder) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  const fs::path seasons = platform::HostPath(league::SeasonsFolderPath());
  std::vector<platform::ZipMember> members;
  // The package is made of the installed season's own files, without its lock file.
  for (const auto& e : fs::directory_iterator(seasons / "BB1927AmericanLeague"))
    if (e.is_regular_file() && e.path().filename() != "League.lock")
      members.push_back({e.path().filename().string(), *platform::ReadWholeFile(e.path())});
  const fs::path dir = seasons.parent_path() / "chosen";
  fs::create_directories(dir);
  // The folder name comes from the file name: "--BBChosen.zip" gives BBChosen, its leading dashes
  // dropped, while "...zip" without its extension would leave "..", the parent folder.
  for (const char* name : {"--BBChosen.zip", "...zip", "..\\x.zip"})
    ASSERT_TRUE(platform::ZipMembers(dir / name, members, 0));
  std::fflush(stdout);
  EXPECT_EQ(InstallSeasonCommand({"install-season", "--package", (dir / "--BBChosen.zip").string()}, {}), 1);
  EXPECT_FALSE(fs::exists(seasons / "BBChosen"));
  EXPECT_EQ(InstallSeasonCommand({"install-season", "--package", (dir / "--BBChosen.zip").string(), "--yes"}, {}), 0);
  EXPECT_TRUE(fs::exists(seasons / "BBChosen" / "Teamdata"));
  for (const char* name : {"...zip", "..\\x.zip"})
    EXPECT_EQ(InstallSeasonCommand({"install-season", "--package", (dir / name).string(), "--yes"}, {}), 2) << name;
  EXPECT_EQ(InstallSeasonCommand({"install-season", "--package", (dir / "missing.zip").string(), "--yes"}, {}), 2);
}

}  // namespace
}  // namespace halvar::devtools
