// The import-season command: what it says when its data folders, a season's
// schedule or a whole season's league folders are missing, and that it then
// writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "devtools/csv_reader.h"
#include "devtools/season_import.h"
#include "devtools/season_import_commands.h"
#include "devtools_fixture.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "platform/paths.h"

namespace halvar::devtools::test {
namespace {

namespace fs = std::filesystem;

// Each test gets its own drive holding an empty Seasons folder, a one-club database and an empty
// schedules folder. Tests drive the command through Run, then judge it by the exit status, the
// text on stderr and which season folders exist. The folder settings are globals, so TearDown puts
// their defaults back for the next test.
class ImportSeasonCommandTest : public DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    seasons = platform::HostPath("C:\\vantrel-data\\baseball\\Seasons");
    fs::create_directories(seasons);
    fs::create_directories(platform::HostPath("C:\\Halvar"));
    league::League().folders.DataDrive = "C:";
    league::LoadEraTable();
    // A public database of one Union Association club of 1884.
    pubdb = drive.Root() / "pubdb";
    fs::create_directories(pubdb);
    // With no rows the table is a header line alone, which stands for an empty but present file. A
    // failed ASSERT in here leaves only the lambda, so SetUp carries on with the failure recorded.
    auto write = [&](const char* name, int fields, const std::vector<std::string>& rows) {
      // One comma fewer than the fields gives the header the full column count: 3 fields make
      // "header,,".
      std::string text(static_cast<std::size_t>(fields - 1), ',');
      text = "header" + text + "\n";
      for (const auto& r : rows) text += r + "\n";
      ASSERT_TRUE(platform::WriteFileAtomically(pubdb / name, text));
    };
    std::vector<std::string> team(kTeamsFields);
    // The indexes count from 0, so team[47] is the table's column 48.
    team[0] = "1884", team[1] = "UA", team[2] = "ALT", team[8] = "1", team[9] = "1", team[40] = "Altona Larks";
    team[47] = "ALT";
    std::string row;
    // Values are joined without quoting, so none of them may hold a comma.
    for (std::size_t i = 0; i < team.size(); ++i) row += (i ? "," : "") + team[i];
    write(kTeamsFile, kTeamsFields, {row});
    write(kPeopleFile, kPeopleFields, {});
    write(kBattingFile, kBattingFields, {});
    write(kPitchingFile, kPitchingFields, {});
    write(kFieldingFile, kFieldingFields, {});
    schedules = drive.Root() / "schedules";
    fs::create_directories(schedules);
  }
  void TearDown() override {
    ScheduleFolder = kDefaultScheduleFolder;
    PublicDatabaseFolder = kDefaultPublicDatabaseFolder;
    DevtoolsTest::TearDown();
  }

  // Returns the command's exit status and replaces err with what it wrote to stderr. The arguments
  // are taken by value, so putting the command name in front leaves the caller's list alone.
  int Run(std::vector<std::string> args, std::string& err) {
    args.insert(args.begin(), "import-season");
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    const int status = ImportSeasonCommand(args);
    ::testing::internal::GetCapturedStdout();
    // Both captures have to be ended on every run, even though stdout is thrown away, because
    // gtest allows one capturer per stream at a time.
    err = ::testing::internal::GetCapturedStderr();
    return status;
  }

  // Looks only for the folder, not at what is in it.
  bool Built(const char* folder) const { return fs::exists(seasons / folder); }

  fs::path seasons, pubdb, schedules;
};

TEST_F(ImportSeasonCommandTest, AMissingFolderOrScheduleNamesTheOptionAndWritesNothing) {
  struct Case {
    const char* what;
    bool pubdb, schedules, withoutSchedule;
    std::vector<std::string> seasons;
    std::vector<std::string> said;  // every one in the message
  };
  // The third case passes a schedules folder that exists but is empty. The last gives no --pubdb
  // and still expects the message about the missing league folder, so that message must not depend
  // on the database being given.
  const Case cases[] = {
      {"no data folders", false, false, false, {"1884", "UA"}, {"--pubdb"}},
      {"no schedules folder", true, false, false, {"1884", "UA"}, {"--schedules", "--no-schedule", "1884SKED.TXT"}},
      {"no schedule of the year", true, true, false, {"1884", "UA"}, {"--schedules folder", "1884SKED.TXT", "--no-schedule"}},
      {"whole season first", false, false, true, {"1884", "BOTH"},
       {"BB1884NationalLeague", "import-season --pubdb FOLDER --schedules FOLDER 1884 NL 1884 AL 1884 BOTH"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args;
    if (c.pubdb) args.insert(args.end(), {"--pubdb", pubdb.string()});
    if (c.schedules) args.insert(args.end(), {"--schedules", schedules.string()});
    if (c.withoutSchedule) args.push_back("--no-schedule");
    args.insert(args.end(), c.seasons.begin(), c.seasons.end());
    std::string err;
    // Status 2 goes with missing folders or schedules; a refusal to import over a played league
    // gives 1.
    EXPECT_EQ(Run(args, err), 2);
    for (const auto& s : c.said) EXPECT_NE(err.find(s), std::string::npos) << err;
    EXPECT_FALSE(Built("BB1884UnionAssociation"));
    EXPECT_FALSE(Built("BB1884MajorLeagues"));
  }
}

TEST_F(ImportSeasonCommandTest, ASeasonWithoutAScheduleIsBuiltOnlyWhenAskedFor) {
  std::string err;
  EXPECT_EQ(Run({"--pubdb", pubdb.string(), "--no-schedule", "1884", "UA"}, err), 0) << err;
  EXPECT_TRUE(Built("BB1884UnionAssociation"));

  // With its schedule there, no option is needed.
  fs::remove_all(seasons / "BB1884UnionAssociation");
  // The first run's folder has been removed, so the next Built can be true only through the second
  // run. The club plays itself in this line because the database has no other.
  ASSERT_TRUE(platform::WriteFileAtomically(schedules / "1884SKED.TXT",
                                            "\"18840501\",\"0\",\"Thu\",\"ALT\",\"UA\",1,\"ALT\",\"UA\",1,\"D\",\"\",\"\"\r\n"));
  EXPECT_EQ(Run({"--pubdb", pubdb.string(), "--schedules", schedules.string(), "1884", "UA"}, err), 0) << err;
  EXPECT_TRUE(Built("BB1884UnionAssociation"));
}

// A league that has played games is never imported over: the import is
// refused and the league left as it is; with --replace the played league is
// moved aside whole (<folder>.old-1) and the season built afresh.
TEST_F(ImportSeasonCommandTest, ALeagueWithPlayedGamesIsKeptWhenImportedAgain) {
  std::string err;
  ASSERT_EQ(Run({"--pubdb", pubdb.string(), "--no-schedule", "1884", "UA"}, err), 0) << err;
  const fs::path league = seasons / "BB1884UnionAssociation";
  // The letters are arbitrary: the checks below compare only the size, 100 bytes.
  const std::string scores(100, 'S');  // a posted game's record
  ASSERT_TRUE(platform::WriteFileAtomically(league / "BBSCORES", scores));

  EXPECT_EQ(Run({"--pubdb", pubdb.string(), "--no-schedule", "1884", "UA"}, err), 1);
  EXPECT_NE(err.find("has played games and is left as it is; give --replace"), std::string::npos) << err;
  EXPECT_EQ(fs::file_size(league / "BBSCORES"), scores.size());
  // The refused run must not have moved the league aside either.
  EXPECT_FALSE(fs::exists(seasons / "BB1884UnionAssociation.old-1"));

  EXPECT_EQ(Run({"--pubdb", pubdb.string(), "--no-schedule", "--replace", "1884", "UA"}, err), 0) << err;
  EXPECT_EQ(fs::file_size(seasons / "BB1884UnionAssociation.old-1" / "BBSCORES"), scores.size());
  EXPECT_TRUE(Built("BB1884UnionAssociation"));
  // Accepts a new league with no BBSCORES or an empty one. The exists test comes first because
  // file_size throws on a missing file.
  EXPECT_FALSE(fs::exists(league / "BBSCORES") && fs::file_size(league / "BBSCORES") > 0);
}

}  // namespace
}  // namespace halvar::devtools::test
