// The career catalog: the team codes, the packages of a year, and the
// catalog of the bundled 1927 season through the team loader.
#include "devtools/career_catalog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/devtools_fixture.h"
#include "devtools/history_folders.h"
#include "devtools/tool_window.h"
#include "league/files/startup.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/player_record.h"

namespace halvar::devtools {
namespace {

namespace pr = records::player;

// Tests the catalog of player seasons in three stages: the team code and package name functions on
// their own, the build that packs season records into one byte string, and the tool that writes
// that string to a file. The build tests share a fixture that points the global package folder at
// the bundled seasons and makes the folders a run works in. A build returns its results in a
// CatalogBuild, while the tool leaves its record count in the shared ToolWindow.
TEST(CareerCatalog, TeamCodesByCityYearAndLeague) {
  struct Case {
    const char* abbreviation;
    const char* city;
    int year, team;
    const char* code;
  };
  // The year decides as much as the abbreviation: NY1 as team 5 is NYG in 1959 but NYN in 1962,
  // and ML1 stays ML1 in 1905 yet becomes Mbr in 1957. City names are padded with blanks to 15
  // characters, and a lower-case det still gives Det.
  const Case cases[] = {
      {"NY1", "New York       ", 1959, 5, "NYG"},  {"NY1", "New York       ", 1962, 5, "NYN"},
      {"NYY", "New York       ", 1927, 45, "NYA"}, {"ML1", "Milwaukee      ", 1905, 3, "ML1"},
      {"ML1", "Milwaukee      ", 1957, 3, "Mbr"},  {"MIL", "Milwaukee      ", 1998, 3, "Mil"},
      {"WS1", "Washington     ", 1965, 50, "WSS"}, {"WS1", "Washington     ", 1985, 50, "Was"},
      {"det", "Detroit        ", 1927, 44, "Det"}, {"SLN", "St. Louis      ", 1927, 10, "Stl"},
      {"SLA", "St Louis       ", 1927, 50, "SLB"}, {"BRO", "Brooklyn       ", 1927, 2, "Bro"},
      {"KCA", "Kansas City    ", 1960, 49, "KCA"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CatalogTeamCode(c.abbreviation, c.city, c.year, c.team), c.code) << c.city << c.year << " " << c.team;
}

TEST(CareerCatalog, EighteenEightyFourHasThreePackagesInOrder) {
  EXPECT_EQ(CatalogPackagesOfYear(1884),
            (std::vector<std::string>{"BB1884.zip", "BB1884AmericanAssociation.zip",
                                      "BB1884UnionAssociation.zip"}));
  EXPECT_EQ(CatalogPackagesOfYear(1927).size(), 1u);
}

class CareerCatalogTest : public test::DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    platform::MapDrive("K:", HALVAR_SOURCE_DATA "/seasons");
    SeasonPackagesFolder = "K:\\";
    // The empty name comes first and stands for HistorySeasonsFolder itself, so the three folders
    // below it have a parent.
    for (const char* f : {"", "TEMP-BBPLAYER", "BBPlayer-Catalog", "BBPlayer-Career"})
      platform::MakeDirectory(platform::HostPath(HistorySeasonsFolder + f));
  }
};

TEST_F(CareerCatalogTest, TheBundledSeasonIsCataloguedAndTheMissingOnesNamed) {
  CatalogBuild built;
  std::string error;
  // 1926 has no package, which does not fail the build: it returns true and reports the year in
  // missing.
  ASSERT_TRUE(BuildCareerCatalog(1926, 1927, &built, &error)) << error;
  // 1927 from the season import's own package, BB1927MajorLeagues.zip.
  EXPECT_EQ(built.missing, std::vector<std::string>{"BB1926.zip"});
  ASSERT_GT(built.records, 300);
  EXPECT_EQ(built.catalog.size(), static_cast<std::size_t>(built.records) * pr::kRecordLength);
  for (long long r = 0; r < built.records; ++r) {
    records::PlayerRecord p;
    // Records lie end to end with no separator, so record r starts at r x 1200; that figure has to
    // agree with pr::kRecordLength, used for the size above.
    std::copy_n(built.catalog.begin() + r * 1200, 1200, p.bytes.begin());
    ASSERT_EQ(p.Get(pr::Year), 1927) << r;
    ASSERT_GE(p.Get(pr::TeamNumber), 1);
    ASSERT_LE(p.Get(pr::TeamNumber), 80);
    ASSERT_EQ(p.Get(pr::OriginalTeamMark), 99);
    ASSERT_NE(platform::Trim(p.Get(pr::OriginalTeam)), "");
  }
  // One line per active club, by the city table: sixteen in 1927.
  std::vector<std::string> codes;
  // The walk needs a newline after the last line too: find would otherwise give npos, and npos + 1
  // wraps round to 0.
  for (std::size_t at = 0; at < built.abbreviations.size(); at = built.abbreviations.find('\n', at) + 1)
    codes.push_back(built.abbreviations.substr(at, 3));
  EXPECT_EQ(codes, (std::vector<std::string>{"Bro", "BSN", "CHN", "Cin", "NYG", "Phi", "Pit", "Stl", "Bos", "CHA",
                                              "Cle", "Det", "NYA", "PHA", "SLB", "WSS"}))
      << built.abbreviations;
}

TEST_F(CareerCatalogTest, OnlyTheStepsOwnFilesAreClearedFromTheScratchFolder) {
  // The scratch folder lies under a folder the user names: a file of his stays,
  // a league file an earlier run left there goes.
  WriteFile(CatalogScratchFolder() + "notes.txt", "mine");
  WriteFile(CatalogScratchFolder() + "BBSCORES", "left by an earlier run");
  CatalogBuild built;
  std::string error;
  ASSERT_TRUE(BuildCareerCatalog(1927, 1927, &built, &error)) << error;
  const auto scratch = platform::HostPath(CatalogScratchFolder());
  EXPECT_EQ(platform::ReadWholeFile(scratch / "notes.txt").value_or(""), "mine");
  // A file that is gone reads as an empty string here, so the check holds whether the run removed
  // BBSCORES or wrote its own.
  EXPECT_NE(platform::ReadWholeFile(scratch / "BBSCORES").value_or(""), "left by an earlier run");
}

TEST_F(CareerCatalogTest, TheToolWritesTheCatalogWhole) {
  struct Output : DevtoolOutput {
    bool Ask(std::string_view q) override {
      asked = q;
      return false;
    }
    void Message(std::string_view text) override { last = text; }
    std::string last, asked;
  } out;
  WriteFile(CareerCatalogFile(), "old");
  DevtoolSettings settings;
  settings.args = {"1927", "1927"};
  ASSERT_EQ(CareerCatalogTool(settings, out), 0) << out.last;
  EXPECT_EQ(out.asked, "") << "the step runs unasked";
  // The count comes from the shared tool window, which the run has just filled; the message and
  // the file length must both agree with it.
  EXPECT_EQ(out.last, std::to_string(ToolWindow().CatalogRecordCount) + " Player Records In The Catalog!");
  EXPECT_EQ(platform::FileLength(platform::HostPath(CareerCatalogFile())),
            static_cast<std::uint64_t>(ToolWindow().CatalogRecordCount) * pr::kRecordLength);
  // Written over: no copy of the catalog it replaced is left beside it.
  for (const auto& e : std::filesystem::directory_iterator(platform::HostPath(CareerCatalogFile()).parent_path()))
    EXPECT_EQ(e.path().filename().string().find(".replaced-"), std::string::npos) << e.path();
}

}  // namespace
}  // namespace halvar::devtools
