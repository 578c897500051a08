/*
 * Runs the season folder list against real folders on a temporary drive and checks both what it
 * returns and what it leaves in the global league state. The fixture sets the drive and creates
 * the seasons folder; a test then changes the disk or the state before it calls OpeningSeasonList,
 * because the result depends on both at that moment.
 */
#include "opening/season_list.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "platform/paths.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"

namespace halvar::opening {
namespace {

class SeasonListTest : public testing::FreshStateTest {
 protected:
  // DataDrive is set before SeasonsFolderPath is asked for. `seasons` holds the host's form of
  // that path for std::filesystem, while LeagueFolder is given the backslash form.
  void SetUp() override {
    league::League().folders.DataDrive = "C:";
    seasons = platform::HostPath(league::SeasonsFolderPath());
    std::filesystem::create_directories(seasons);
  }
  testing::TempDrive drive;
  std::filesystem::path seasons;
};

TEST_F(SeasonListTest, FoldersByNameAndTheCurrentLeaguesText) {
  for (const char* name : {"BB2019MajorLeagues", "bb1927AmericanLeague", "Alpha League"})
    std::filesystem::create_directories(seasons / name);
  std::ofstream(seasons / "notes.txt") << "a plain file";
  league::League().folders.LeagueFolder = league::SeasonsFolderPath() + "Alpha League\\";
  const SeasonList list = OpeningSeasonList();
  // The order ignores case: by character code 'B' comes before 'b', and BB2019 would stand ahead
  // of bb1927. The plain file is not listed.
  EXPECT_EQ(list.items, (std::vector<std::string>{"Alpha League", "bb1927AmericanLeague", "BB2019MajorLeagues"}));
  EXPECT_EQ(list.kept, list.items);
  EXPECT_EQ(league::League().folders.SeasonFolderNames, list.items);
  // Another window's list of the same folders leaves the kept names alone.
  std::filesystem::create_directories(seasons / "Zed League");
  EXPECT_EQ(SeasonFolderList().back(), "Zed League");
  EXPECT_EQ(league::League().folders.SeasonFolderNames, list.items);
  std::filesystem::remove(seasons / "Zed League");
  EXPECT_EQ(list.text, "Alpha League\\");
  // A text already there stays.
  EXPECT_EQ(OpeningSeasonList("BB2019MajorLeagues").text, "BB2019MajorLeagues");
}

TEST_F(SeasonListTest, OnlyFilesOrNoLeagueChosen) {
  std::ofstream(seasons / "notes.txt") << "a plain file";
  // LeagueFolder is the seasons folder itself, so no league name follows it and the text is empty.
  league::League().folders.LeagueFolder = league::SeasonsFolderPath();
  const SeasonList list = OpeningSeasonList();
  EXPECT_TRUE(list.items.empty());
  EXPECT_TRUE(list.kept.empty());
  EXPECT_EQ(list.text, "");
}

TEST_F(SeasonListTest, FoldersPastThe998thAreListedButNotKept) {
  for (int n = 1; n <= 1000; ++n) {
    char name[16];
    // Four padded digits make name order equal number order, so the 998th name kept must be
    // League0998.
    std::snprintf(name, sizeof name, "League%04d", n);
    std::filesystem::create_directories(seasons / name);
  }
  const SeasonList list = OpeningSeasonList();
  ASSERT_EQ(list.items.size(), 1000u);
  const auto& kept = league::League().folders.SeasonFolderNames;
  ASSERT_EQ(kept.size(), 998u);
  EXPECT_EQ(kept.back(), "League0998");
}

TEST_F(SeasonListTest, AMissingSeasonsFolderLeavesTheTextAsItWas) {
  // A name left from earlier shows that a missing folder also empties the kept list.
  league::League().folders.SeasonFolderNames = {"Old League"};
  std::filesystem::remove_all(seasons);
  league::League().folders.LeagueFolder = league::SeasonsFolderPath() + "Alpha League\\";
  const SeasonList list = OpeningSeasonList();
  EXPECT_TRUE(list.items.empty());
  EXPECT_TRUE(league::League().folders.SeasonFolderNames.empty());
  EXPECT_EQ(list.text, "");
}

}  // namespace
}  // namespace halvar::opening
