// The five steps of the history collection on the real public data for the
// seasons 1925 to 1929: the folders, the people file, the catalog from
// packages of those seasons imported from the same data, its corrections and
// the career slices, each run as its button runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "devtools/career_catalog.h"
#include "devtools/career_slices.h"
#include "devtools/catalog_corrections.h"
#include "devtools/devtool_tools.h"
#include "devtools/devtools_fixture.h"
#include "devtools/history_folders.h"
#include "devtools/history_people.h"
#include "devtools/season_import_commands.h"
#include "devtools/season_merge.h"
#include "league/files/folders.h"
#include "league/files/startup.h"
#include "platform/zip.h"
#include "records/player_record.h"
#include "support/zip_files.h"

namespace halvar::devtools {
namespace {

namespace pr = records::player;
namespace fs = std::filesystem;

class Answers : public DevtoolOutput {
 public:
  bool Ask(std::string_view) override { return true; }
  void Message(std::string_view text) override { messages.emplace_back(text); }
  std::vector<std::string> messages;
};

class HistoryChainTest : public test::DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    const fs::path shared = halvar::testing::SharedData();
    if (shared.empty() || !fs::is_directory(shared / "pubdb")) GTEST_SKIP() << "no shared public data";
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    platform::MapDrive("P:", shared / "pubdb");
    PublicDatabaseFolder = "P:\\";
    // Each season imported by the program's own import, its folder zipped as
    // the package the catalog reads.
    std::vector<std::string> args = {"import-season", "--pubdb", (shared / "pubdb").string(), "--schedules",
                                     (shared / "schedules").string()};
    for (int y = kFirst; y <= kLast; ++y)
      for (const char* l : {"AL", "NL", "BOTH"}) {
        args.push_back(std::to_string(y));
        args.push_back(l);
      }
    ASSERT_EQ(ImportSeasonCommand(args), 0);
    const fs::path packages = platform::HostPath("C:\\Packages");
    fs::create_directories(packages);
    for (int y = kFirst; y <= kLast; ++y) {
      std::vector<fs::path> files;
      for (const auto& e : fs::directory_iterator(platform::HostPath(league::SeasonsFolderPath() +
                                                                     WholeSeasonFolderName(y))))
        if (e.is_regular_file()) files.push_back(e.path());
      ASSERT_TRUE(halvar::testing::ZipFiles(packages / (WholeSeasonFolderName(y) + ".zip"), files)) << y;
    }
    SeasonPackagesFolder = "C:\\Packages";
    for (const char* f : {"", "TEMP-BBPLAYER", "BBPlayer-Catalog", "BBPlayer-Career", "BBPlayer-CareerSlice",
                          "BaseballHistory"})
      platform::MakeDirectory(platform::HostPath(HistorySeasonsFolder + f));
  }
  static constexpr int kFirst = 1925, kLast = 1929;
  static long long Records(const std::string& file) {
    return static_cast<long long>(platform::FileLength(platform::HostPath(file)) / pr::kRecordLength);
  }
};

TEST_F(HistoryChainTest, TheFiveStepsOnTheNineteenTwentiesFillEveryFileConsistently) {
  Answers out;
  ASSERT_EQ(tools::MakeHistoryFolders({}, out), 0);
  ASSERT_EQ(HistoryPeopleTool({}, out), 0) << out.messages.back();
  const long long people = Records(HistoryPlayerFile());
  EXPECT_GT(people, 20000);

  DevtoolSettings years;
  years.args = {std::to_string(kFirst), std::to_string(kLast)};
  ASSERT_EQ(CareerCatalogTool(years, out), 0) << out.messages.back();
  for (const auto& m : out.messages) EXPECT_EQ(m.find("were not found"), std::string::npos) << m;
  const long long catalog = Records(CareerCatalogFile());
  EXPECT_EQ(out.messages.back(), std::to_string(catalog) + " Player Records In The Catalog!");
  // One record for each stint (person and his nth club of the year, a club he
  // came back to counted again) of the year's major-league batting and pitching rows.
  std::map<int, std::set<std::string>> stints;
  for (const char* file : {"batting.csv", "pitching.csv"}) {
    std::ifstream in(halvar::testing::SharedData() / "pubdb" / file);
    std::string line;
    while (std::getline(in, line)) {
      std::vector<std::string> f;
      std::stringstream row(line);
      for (std::string cell; f.size() < 5 && std::getline(row, cell, ',');) f.push_back(cell);
      if (f.size() < 5 || (f[4] != "AL" && f[4] != "NL")) continue;
      const int y = std::atoi(f[1].c_str());
      if (y >= kFirst && y <= kLast) stints[y].insert(f[0] + "|" + f[2]);
    }
  }
  std::map<int, long long> perYear;
  {
    const auto bytes = platform::ReadWholeFile(platform::HostPath(CareerCatalogFile()));
    ASSERT_TRUE(bytes);
    for (long long r = 0; r < catalog; ++r) {
      records::PlayerRecord p;
      std::copy_n(bytes->begin() + r * static_cast<long long>(pr::kRecordLength), pr::kRecordLength, p.bytes.begin());
      ++perYear[p.Get(pr::Year)];
    }
  }
  long long rows = 0;
  for (int y = kFirst; y <= kLast; ++y) {
    EXPECT_GT(perYear[y], 500) << y;
    EXPECT_EQ(perYear[y], static_cast<long long>(stints[y].size())) << y;
    rows += static_cast<long long>(stints[y].size());
  }
  EXPECT_EQ(catalog, rows);
  EXPECT_LT(catalog, people);
  ASSERT_EQ(CatalogCorrectionsTool({}, out), 0) << out.messages.back();
  EXPECT_EQ(Records(CareerCatalogFile()), catalog);

  ASSERT_EQ(CareerSlicesTool({}, out), 0) << out.messages.back();
  const auto folders = SliceFileFolders();
  const long long master = Records(folders[0] + "\\BBPlayer");
  const long long by5000 = Records(folders[1] + "\\BBPlayer");
  const long long by500 = Records(folders[2] + "\\BBPlayer");
  EXPECT_TRUE(out.messages.back().starts_with(" All:" + std::to_string(master) + "-")) << out.messages.back();
  EXPECT_NE(out.messages.back().find("\r5000PA:" + std::to_string(by5000) + "\r500PA:" + std::to_string(by500)),
            std::string::npos);
  // Persons whose last season was 2019 or later, or who never played after 1879, get none.
  EXPECT_GT(master, 15000);
  EXPECT_LT(master, people);
  EXPECT_GT(by5000, 500);
  EXPECT_LT(by5000, by500);
  EXPECT_LT(by500, master);
  long long debut = 0;
  for (std::size_t d = 3; d < folders.size(); ++d) debut += Records(folders[d] + "\\BBPlayer");
  EXPECT_EQ(debut, master);

  // The master file is in year order, and the slices of the catalog's players carry their club.
  const auto bytes = platform::ReadWholeFile(platform::HostPath(folders[0] + "\\BBPlayer"));
  ASSERT_TRUE(bytes);
  int lastYear = 0;
  long long withTeam = 0;
  for (long long r = 0; r < master; ++r) {
    records::PlayerRecord p;
    std::copy_n(bytes->begin() + r * static_cast<long long>(pr::kRecordLength), pr::kRecordLength, p.bytes.begin());
    ASSERT_GE(p.Get(pr::Year), lastYear) << r;
    lastYear = p.Get(pr::Year);
    if (!platform::Trim(p.Get(pr::OriginalTeam)).empty()) ++withTeam;
  }
  EXPECT_GT(withTeam, 200);
}

}  // namespace
}  // namespace halvar::devtools
