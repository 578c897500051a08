// The five steps of the history collection on the real public data for the
// seasons 1925 to 1929: the folders, the people file, the catalog from the
// bundled packages (the years without one named), its corrections and the
// career slices, each run as its button runs it.
#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/career_catalog.h"
#include "devtools/career_slices.h"
#include "devtools/catalog_corrections.h"
#include "devtools/devtool_tools.h"
#include "devtools/devtools_fixture.h"
#include "devtools/history_folders.h"
#include "devtools/history_people.h"
#include "league/files/startup.h"
#include "records/player_record.h"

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
    platform::MapDrive("K:", HALVAR_SOURCE_DATA "/seasons");
    SeasonPackagesFolder = "K:\\";
    for (const char* f : {"", "TEMP-BBPLAYER", "BBPlayer-Catalog", "BBPlayer-Career", "BBPlayer-CareerSlice",
                          "BaseballHistory"})
      platform::MakeDirectory(platform::HostPath(HistorySeasonsFolder + f));
  }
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
  years.args = {"1925", "1929"};
  ASSERT_EQ(CareerCatalogTool(years, out), 0) << out.messages.back();
  // Only 1927 ships a package; the other four years are named.
  bool named = false;
  for (const auto& m : out.messages)
    if (m.starts_with("4 season packages were not found")) named = m.find("BB1925MajorLeagues.zip") != std::string::npos;
  EXPECT_TRUE(named);
  const long long catalog = Records(CareerCatalogFile());
  EXPECT_GT(catalog, 300);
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

  // The master file is in year order, and the slices of 1927 players carry their catalog club.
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
