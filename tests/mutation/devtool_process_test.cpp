// The developer tools as a person runs them headless: each step its own run
// of halvar-sim on the bundled 1927 American League, and what the run said and
// left on the drive. The steps that read the public data are skipped without
// ../shared/data.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "mutation/sim_runs.h"
#include "support/temp_drive.h"

namespace halvar::testing {
namespace {
namespace fs = std::filesystem;

class DevtoolProcess : public InstalledLeagueTest {
 protected:
  DevtoolProcess() : InstalledLeagueTest("devtool-process") {}
  fs::path Seasons() const { return root_ / "C/vantrel-data/baseball/Seasons"; }
};

// The tools that ask nothing write when they run: a folder made or a season
// built is on the disk when the run has ended, not held back with its start.
TEST_F(DevtoolProcess, AToolThatAsksNothingLeavesWhatItMade) {
  const fs::path history = base_ / "history";
  fs::create_directories(history);
  const Outcome folders = Sim(root_, {"devtool", "mkdir-debut-folders", "--history", history.string()});
  EXPECT_EQ(folders.exit, 0) << folders.err;
  EXPECT_EQ(folders.out, "");
  int made = 0;
  for (const auto& entry : fs::directory_iterator(history)) made += entry.is_directory() ? 1 : 0;
  EXPECT_EQ(made, 16);
  EXPECT_TRUE(fs::is_directory(history / "BBHistory2020-Debut-2010s"));

  const fs::path shared = SharedData();
  if (shared.empty()) GTEST_SKIP() << "no ../shared/data folder: the season import is not run";
  const Outcome imported = Sim(root_, {"devtool", "import-season-tool", "1929", "AL", "--pubdb",
                                       (shared / "pubdb").string(), "--schedules", (shared / "schedules").string()});
  EXPECT_EQ(imported.exit, 0) << imported.err;
  EXPECT_TRUE(fs::is_regular_file(Seasons() / "BB1929AmericanLeague/BBPLAYER")) << imported.out << imported.err;
}

// The tools whose buttons ask nothing run headless without --yes, each with
// the closing line its button shows (most show none).
TEST_F(DevtoolProcess, TheToolsThatAskNothingRunWithoutYes) {
  struct Case {
    const char* tool;
    const char* said;
  };
  const Case cases[] = {{"clear-daily-lineups", ""},   {"new-year", ""},
                        {"projection-first-step", "DONE!\n"}, {"correct-new-parks-issue", ""},
                        {"correct-free-agent-base-team", ""},  {"reregister-player-ids", "DONE!\n"}};
  for (const Case& c : cases) {
    const Outcome run = Sim(root_, {"devtool", c.tool});
    EXPECT_EQ(run.exit, 0) << c.tool << ": " << run.err;
    EXPECT_EQ(run.out, c.said) << c.tool;
    EXPECT_EQ(run.err.find("answered No"), std::string::npos) << c.tool << ": " << run.err;
  }
  // The new year and the projection's first step each took the clubs on a year.
  const Outcome summary = Sim(root_, {"summary"});
  EXPECT_NE(summary.out.find("Red Sox         1929"), std::string::npos) << summary.out;
}

// A missing schedule text is named in the drive form the tools read, as
// every other tool names it, not by the host path behind it.
TEST_F(DevtoolProcess, TheDayGameListNamesAMissingTextInItsDriveForm) {
  const Outcome run = Sim(root_, {"devtool", "day-game-list"});
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(run.out, "There is no schedule file c:\\Baseball-Schedules\\1935SKED.txt. The day-game list was not written.\n");
  EXPECT_EQ(run.out.find(root_.string()), std::string::npos);
}

// The career slices on the public data, whose files now run past the
// collection's last season (2019): the catalog (from the shipped packages)
// adds its 2019 lines only where the data lack them, so no 2019 figure is
// counted twice and the build runs to its summary.
TEST_F(DevtoolProcess, TheCareerSlicesCountTheLastSeasonOnce) {
  const fs::path shared = SharedData();
  if (shared.empty()) GTEST_SKIP() << "no ../shared/data folder: the public data for the slices are not there";
  const fs::path history = base_ / "history";
  for (const char* f : {"TEMP-BBPLAYER", "BBPlayer-Catalog", "BBPlayer-Career", "BBPlayer-CareerSlice"})
    fs::create_directories(history / f);
  const std::vector<std::string> where = {"--history", history.string()};
  auto with = [&](std::vector<std::string> words) {
    words.insert(words.end(), where.begin(), where.end());
    return words;
  };
  ASSERT_EQ(Sim(root_, with({"devtool", "mkdir-debut-folders"})).exit, 0);
  const Outcome catalog =
      Sim(root_, with({"devtool", "history-catalog", "--packages", HALVAR_SOURCE_DATA "/seasons", "--yes"}));
  ASSERT_EQ(catalog.exit, 0) << catalog.out << catalog.err;
  const Outcome slices =
      Sim(root_, with({"devtool", "career-slices", "--pubdb", (shared / "pubdb").string(), "--yes"}));
  EXPECT_EQ(slices.exit, 0) << slices.out << slices.err;
  EXPECT_EQ(slices.out.find("would be"), std::string::npos) << slices.out;
  EXPECT_NE(slices.out.find("5000PA:"), std::string::npos) << slices.out;
  EXPECT_GT(fs::file_size(history / "BBHistory2020-Master/BBPlayer"), 0u);
}

// The catalog (from the shipped 1927 packages) codes each club by its city
// ("NYG", "Stl", "WSS"), and a 1920s classic decade is built on a 1929 league
// the program imports, whose Giants, Cardinals and Senators are NY1, SLN and WS1.
TEST_F(DevtoolProcess, AClassicDecadeIsBuiltOnAnImportedLeague) {
  const fs::path shared = SharedData();
  if (shared.empty()) GTEST_SKIP() << "no ../shared/data folder: the 1929 season cannot be imported";
  const fs::path history = base_ / "history";
  for (const char* f : {"TEMP-BBPLAYER", "BBPlayer-Catalog", "BBPlayer-Career"}) fs::create_directories(history / f);
  const Outcome catalog = Sim(root_, {"devtool", "history-catalog", "--packages", HALVAR_SOURCE_DATA "/seasons",
                                      "--history", history.string(), "--yes"});
  ASSERT_EQ(catalog.exit, 0) << catalog.out << catalog.err;
  const Outcome imported = Sim(root_, {"import-season", "--pubdb", (shared / "pubdb").string(), "--schedules",
                                       (shared / "schedules").string(), "1929", "AL", "1929", "NL", "1929", "BOTH"});
  ASSERT_EQ(imported.exit, 0) << imported.err;
  const fs::path league = Seasons() / "BB1929MajorLeagues";
  fs::copy(league, Seasons() / "BB1929MajorLeagues-Z", fs::copy_options::recursive);
  fs::remove(Seasons() / "BB1929MajorLeagues-Z/League.lock");
  const Outcome decade = Sim(root_, {"--league", "BB1929MajorLeagues", "devtool", "create-classic-decade", "1929",
                                     "--history", history.string(), "--yes"});
  EXPECT_EQ(decade.exit, 0) << decade.out << decade.err;
  EXPECT_EQ(decade.out.find("Missing Player Abbrev"), std::string::npos) << decade.out;
  EXPECT_GT(fs::file_size(league / "BBPLAYER"), 0u);
}

}  // namespace
}  // namespace halvar::testing
