// The historical colours import over the bundled 1927 American League with a
// small colours file of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "league/files/teams.h"
#include "maintenance/historical_colors.h"
#include "platform/basic.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "support/game_fixture.h"

namespace halvar::maintenance {
namespace {

namespace tm = records::team;

// 18 fields: key, first season, last season, then five colours of red, green, blue.
std::string Record(const std::string& key, const std::string& first, const std::string& last, int shade) {
  std::string line = key + "," + first + "," + last;
  for (int k = 0; k < 15; ++k) line += "," + std::to_string((shade + k) % 256);
  return line + "\n";
}

int Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

class HistoricalColorsTest : public ::testing::Test {
 protected:
  void Write(const std::string& text) { std::ofstream(file_) << text; }
  int TeamOf(const std::string& city) {
    auto& teams = league::League().teams.TeamTable;
    for (int t = 1; t <= tm::kLeagueTeams; ++t)
      if (teams[static_cast<std::size_t>(t)].Get(tm::Active) == 1 && platform::Trim(teams[static_cast<std::size_t>(t)].Get(tm::City)) == city)
        return t;
    return 0;
  }
  halvar::testing::SeasonGame season_{"1927", "AL"};
  // A name of this process's own: test cases run side by side in processes of their own.
  std::filesystem::path file_ =
      std::filesystem::temp_directory_path() / ("halvar-colors-test-" + std::to_string(::getpid()) + ".txt");
  ~HistoricalColorsTest() override { std::filesystem::remove(file_); }
};

TEST_F(HistoricalColorsTest, MatchedClubsTakeTheLastFittingRecordAndKeepItOnTheirFiles) {
  ASSERT_TRUE(season_.Installed());
  const int boston = TeamOf("Boston");
  ASSERT_GT(boston, 0);
  const auto before = league::League().teams.TeamTable;
  Write(Record("boston", "1901", "", 10) + Record("BOSTON", "1920", "1930", 40) + Record("Detroit", "1940", "1950", 5));
  const ColorImportResult r = ImportHistoricalColors(file_, "colors.txt");
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(r.message, "1 teams found and updated!");
  league::LoadLeagueTeams();
  const auto& team = league::League().teams.TeamTable[static_cast<std::size_t>(boston)];
  EXPECT_EQ(team.Get(tm::BackgroundColor), Rgb(40, 41, 42));
  EXPECT_EQ(team.Get(tm::RoadForegroundColor), Rgb(49, 50, 51));
  EXPECT_EQ(league::League().teams.ManagerTable[static_cast<std::size_t>(boston)].Get(records::manager::ThirdColor),
            Rgb(52, 53, 54));
  const int detroit = TeamOf("Detroit");
  EXPECT_EQ(league::League().teams.TeamTable[static_cast<std::size_t>(detroit)].Get(tm::BackgroundColor),
            before[static_cast<std::size_t>(detroit)].Get(tm::BackgroundColor));
}

struct RefusedCase {
  const char* name;
  std::string text;
  bool write;
  const char* message;
};

class RefusedColorsTest : public HistoricalColorsTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedColorsTest, AFaultyFileIsNamedAndNoClubChanges) {
  ASSERT_TRUE(season_.Installed());
  const RefusedCase& c = GetParam();
  if (c.write) Write(c.text);
  const auto before = league::League().teams.TeamTable;
  const ColorImportResult r = ImportHistoricalColors(file_, "colors.txt");
  EXPECT_FALSE(r.changed);
  // A missing file is named with the folder it was looked for in.
  EXPECT_EQ(r.message, c.write ? std::string(c.message) : c.message + std::string(" in ") + file_.parent_path().string());
  EXPECT_TRUE(league::League().teams.TeamTable == before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedColorsTest,
    ::testing::Values(
        RefusedCase{"Missing", "", false, "Unable to locate colors.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// The file is read on past an odd record: a field that is not a number counts
// as its leading number or 0, a short last record keeps its missing fields
// empty, and every record is applied.
TEST_F(HistoricalColorsTest, OddRecordsAreReadOnAndEveryRecordApplies) {
  ASSERT_TRUE(season_.Installed());
  const int boston = TeamOf("Boston"), detroit = TeamOf("Detroit"), chicago = TeamOf("Chicago");
  ASSERT_GT(boston * detroit * chicago, 0);
  Write("Boston,19x,,300,7b,x,0,0,0,0,0,0,0,0,0,0,0,0\n" + Record("Chicago", "1901", "", 1) + "Detroit,1901\n");
  const ColorImportResult r = ImportHistoricalColors(file_, "colors.txt");
  EXPECT_EQ(r.message, "3 teams found and updated!");
  league::LoadLeagueTeams();
  const auto& teams = league::League().teams.TeamTable;
  EXPECT_EQ(teams[static_cast<std::size_t>(boston)].Get(tm::BackgroundColor), Rgb(255, 7, 0));
  EXPECT_EQ(teams[static_cast<std::size_t>(chicago)].Get(tm::BackgroundColor), Rgb(1, 2, 3));
  EXPECT_EQ(teams[static_cast<std::size_t>(detroit)].Get(tm::BackgroundColor), 0);
}

// Every club in use is loaded and saved, matched or not: a file of no record
// finds none and says so.
TEST_F(HistoricalColorsTest, AFileOfNoRecordFindsNoClub) {
  ASSERT_TRUE(season_.Installed());
  const int boston = TeamOf("Boston");
  const auto before = league::League().teams.TeamTable[static_cast<std::size_t>(boston)].Get(tm::BackgroundColor);
  Write("\n");
  const ColorImportResult r = ImportHistoricalColors(file_, "colors.txt");
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(r.message, "0 teams found and updated!");
  league::LoadLeagueTeams();
  EXPECT_EQ(league::League().teams.TeamTable[static_cast<std::size_t>(boston)].Get(tm::BackgroundColor), before);
}

TEST_F(HistoricalColorsTest, NoImportWhileAGameIsPlayed) {
  ASSERT_TRUE(season_.Installed());
  Write(Record("Boston", "1901", "", 1));
  league::Game().GameInProgress = true;
  EXPECT_EQ(ImportHistoricalColors(file_, "colors.txt").message,
            "Team colors cannot be imported while a game is being played.");
}

// The menu's import reads the program folder's file: none there (an empty
// one is left to fill) or one too short to hold a record is not found.
TEST_F(HistoricalColorsTest, TheMenuReadsTheProgramFoldersFile) {
  ASSERT_TRUE(season_.Installed());
  const auto file = league::ProgramFilePath(kHistoricalColorsFileName).host;
  std::filesystem::remove(file);
  const std::string missing = "Unable to locate BBHistoricalColors.txt in " + league::League().folders.ProgramFolder;
  EXPECT_EQ(ImportProgramFolderColors().message, missing);
  EXPECT_TRUE(std::filesystem::exists(file));
  std::ofstream(file) << Record("Boston", "1901", "", 10);
  EXPECT_EQ(ImportProgramFolderColors().message, missing) << "a record of fewer than 500 bytes";
  std::string many;
  for (int k = 0; k < 12; ++k) many += Record(k == 11 ? "Boston" : "Nowhere" + std::to_string(k), "1901", "", k);
  std::ofstream(file) << many;
  const ColorImportResult r = ImportProgramFolderColors();
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(r.message, "1 teams found and updated!");
}

TEST(ColorKeysTest, AlternateKeysAndSeasonBounds) {
  const ColorFile f = ParseColorFile(Record("new york(a)", "1900", "1960", 1) + Record("", "1900", "0", 2));
  ASSERT_EQ(f.records.size(), 2u);
  EXPECT_EQ(f.records[1].lastYear, 9999);
  EXPECT_EQ(FindColorRecord(f.records, "New York (Y)", 1927), &f.records[0]);
  EXPECT_EQ(FindColorRecord(f.records, "New York (Y)", 1961), nullptr);
  EXPECT_EQ(FindColorRecord(f.records, "Nowhere", 1990), &f.records[1]);  // the empty key
}

// The program's own file: within the import's hundred records, and each club
// in its era; a city two clubs share is no key in their shared years.
TEST(ColorKeysTest, TheShippedFileGivesTheClubsTheirEras) {
  std::ifstream in(std::filesystem::path(HALVAR_SOURCE_DATA) / "program" / "BBHistoricalColors.txt");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const ColorFile f = ParseColorFile(text);
  EXPECT_LE(f.records.size(), 100u);
  const auto home = [&](std::string_view city, int year) {
    const ColorRecord* r = FindColorRecord(f.records, city, year);
    return r ? r->colors[0] : -1;
  };
  EXPECT_EQ(home("Cleveland", 1927), 12 + 256 * 35 + 65536 * 64);  // navy
  EXPECT_EQ(home("Chicago (A)", 1927), home("Cleveland", 1927));
  EXPECT_EQ(home("Chicago", 1927), -1);
  EXPECT_EQ(home("Boston", 1927), -1);
  EXPECT_EQ(home("Boston", 2019), home("Cleveland", 1927));
  EXPECT_EQ(home("Pittsburgh", 1968), 39 + 256 * 37 + 65536 * 31);  // black
  EXPECT_EQ(home("Seattle", 1975), -1);  // no club there
}

// More than a hundred records are all read.
TEST(ColorKeysTest, ALongFileIsReadWhole) {
  std::string text;
  for (int k = 0; k < 150; ++k) text += Record("City" + std::to_string(k), "1900", "", k);
  EXPECT_EQ(ParseColorFile(text).records.size(), 150u);
}

}  // namespace
}  // namespace halvar::maintenance
