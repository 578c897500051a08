// Catalog corrections on a small catalog and people file: the suffixes cut,
// a correction row, who is listed by birth year and sample, and the list line.
#include "devtools/catalog_corrections.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "devtools/devtools_fixture.h"
#include "devtools/history_folders.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/player_record.h"

namespace halvar::devtools {
namespace {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
using records::PlayerRecord;

// Checks the correction of catalog names from one record up to the whole tool. CorrectCatalogName
// changes a record in place by cutting a suffix or applying a row of the global correction table;
// CorrectCatalog runs over the packed records, compares them with people.csv and collects list
// lines for those that fit nobody. The tool reads the catalog from disk, writes it back and
// appends the lines to the corrections list. Records are built by Season, and the people file has
// to exist before a run.
PlayerRecord Season(const char* last, int year, int atBats = 100, int outs = 0) {
  PlayerRecord p;
  p.Set(pr::FirstName, "Al");
  p.Set(pr::LastName, last);
  p.Set(pr::Year, year);
  p.RealBattingTotals().Set(bl::AtBats, atBats);
  p.Pitching(1).Set(pl::OutsPitched, outs);
  return p;
}

TEST(CatalogCorrections, SuffixesAndTheFirstFittingRow) {
  // The function returns a reference to the table itself, so this assignment replaces its rows.
  // The order counts: the first row whose name matches is final, even when its condition fails.
  CatalogNameCorrections() = {
      {"Smyth", CatalogNameCorrection::Condition::YearFrom, "", 1930, "Smith", false},
      {"Smyth", CatalogNameCorrection::Condition::None, "", 0, "Never", false},
      {"Joe", CatalogNameCorrection::Condition::FirstName, "Al", 0, "", true},
  };
  struct Case {
    const char* last;
    int year;
    const char* first;
    const char* expected;
    bool changed;
  };
  const Case cases[] = {
      {"Griffey Jr.", 1990, "Al", "Griffey", true},
      {"Ripken SR.", 1990, "Al", "Ripken", true},
      {"Ojr.", 1990, "Al", "", true},  // no blank before it: four characters go all the same
      {"Smyth", 1935, "Al", "Smith", true},
      {"Smyth", 1925, "Al", "Smyth", false},  // the key matched, its year did not: no later row
      {"Joe", 1925, "Al", "Al", true},        // first and last exchanged
      {"Plain", 1925, "Al", "Plain", false},
  };
  for (const Case& c : cases) {
    // The correction works in place, so each case needs a record of its own.
    PlayerRecord p = Season(c.last, c.year);
    EXPECT_EQ(CorrectCatalogName(p), c.changed) << c.last;
    EXPECT_EQ(platform::Trim(p.Get(pr::LastName)), c.expected) << c.last;
  }
  // The table outlives the test, and rows left in it would also apply to the tests that follow.
  CatalogNameCorrections().clear();
}

TEST(CatalogCorrections, TheListLine) {
  // The record number is set right in six places, and outs are shown as innings with one decimal:
  // 557 / 3 = 185.67 gives 185.7. Zero outs leave a bare point with no digits.
  EXPECT_EQ(CorrectionsListLine(Season("Ruth", 1927, 540, 557), 12),
            "    12  1927 Ruth,Al     AB: 540  IP:185.7\r\n");
  EXPECT_EQ(CorrectionsListLine(Season("Ruth", 1927, 0, 0), 123456), "123456  1927 Ruth,Al     AB: 0  IP:.\r\n");
}

class CatalogCorrectionsRunTest : public test::DevtoolsTest {};

TEST_F(CatalogCorrectionsRunTest, WhoIsListedByBirthYearAndSample) {
  // Twelve commas after the birth year in column 2 put the first name in column 14, where the
  // header has nameFirst.
  const std::string commas(12, ',');
  WriteFile("c:\\dorvane\\people.csv",
            "playerID,birthYear,c3,c4,c5,c6,c7,c8,c9,c10,c11,c12,c13,nameFirst,nameLast,c16,c17,c18,bats,throws,c21,c22,c23,c24\n"
            "a01,1911" + commas + "Al,Young,,,,R,R,,,,\n"
            "b01,1910" + commas + "Al,Fifteen,,,,R,R,,,,\n"
            "c01,1876" + commas + "Al,Old,,,,R,R,,,,\n"
            "d01,1875" + commas + "Al,Older,,,,R,R,,,,\n"
            "e01," + commas + "Al,Unborn,,,,R,R,,,,\n");
  struct Case {
    PlayerRecord season;
    bool listed;
  };
  // A person fits a season from age 15 to 49. A season that fits nobody is listed, unless at bats
  // and outs are few in 1950 or before. The rows for 2018 and 1890 have the default 100 at bats,
  // so it is their year that keeps them off the list.
  const Case cases[] = {
      {Season("Young", 1925), true},        // 14 years after his birth
      {Season("Fifteen", 1925), false},     // 15
      {Season("Old", 1925), false},         // 49
      {Season("Older", 1925), true},        // 50
      {Season("Unborn", 1925), true},       // no birth year fits nobody
      {Season("Nobody", 1940, 10, 12), false},  // 22 together, 1950 or before
      {Season("Nobody", 1951, 10, 12), true},
      {Season("Nobody", 2018), false},
      {Season("Nobody", 1890), false},
  };
  std::string catalog;
  for (const Case& c : cases) catalog.append(c.season.bytes.begin(), c.season.bytes.end());
  CatalogCorrectionRun run;
  std::string error;
  ASSERT_TRUE(CorrectCatalog(catalog, &run, &error)) << error;
  EXPECT_EQ(run.records, 9);
  EXPECT_EQ(run.changed, 0);
  EXPECT_EQ(run.catalog, catalog);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Records are numbered from 1 in catalog order. The number is part of the line, which keeps
    // the several Nobody seasons apart in the search.
    const std::string line = CorrectionsListLine(cases[i].season, static_cast<long long>(i + 1));
    EXPECT_EQ(run.listed.find(line) != std::string::npos, cases[i].listed) << i + 1;
  }
}

TEST_F(CatalogCorrectionsRunTest, AMissingPeopleFileStopsBeforeTheCatalog) {
  platform::MakeDirectory(platform::HostPath(HistorySeasonsFolder + "BBPlayer-Catalog"));
  // This name would lose its suffix if the run got as far as the catalog, so unchanged bytes show
  // that it stopped earlier.
  const PlayerRecord p = Season("Griffey Jr.", 1990);
  WriteFile(CareerCatalogFile(), std::string(p.bytes.begin(), p.bytes.end()));
  struct Output : DevtoolOutput {
    bool Ask(std::string_view) override { return true; }
    void Message(std::string_view text) override { last = text; }
    std::string last;
  } out;
  EXPECT_EQ(CatalogCorrectionsTool({}, out), 1);
  EXPECT_NE(out.last.find("people.csv"), std::string::npos);
  EXPECT_EQ(platform::ReadWholeFile(platform::HostPath(CareerCatalogFile())),
            std::string(p.bytes.begin(), p.bytes.end()));
}

TEST_F(CatalogCorrectionsRunTest, AMissingCatalogIsMadeEmptyAndNothingChanges) {
  platform::MakeDirectory(platform::HostPath(HistorySeasonsFolder + "BBPlayer-Catalog"));
  WriteFile("c:\\dorvane\\people.csv", "playerID,birthYear\n");
  struct Output : DevtoolOutput {
    bool Ask(std::string_view) override { return true; }
    void Message(std::string_view text) override { last = text; }
    std::string last;
  } out;
  EXPECT_EQ(CatalogCorrectionsTool({}, out), 0);
  EXPECT_EQ(out.last, "done????");
  // ReadWholeFile gives an optional, and an absent file would not equal an empty string: the
  // catalog must exist with no bytes in it.
  EXPECT_EQ(platform::ReadWholeFile(platform::HostPath(CareerCatalogFile())), std::string());
  EXPECT_FALSE(platform::FileExists(platform::HostPath(CatalogCorrectionsFile()))) << "nothing listed, no list made";
}

// A record with no fitting person is appended to the list that is there.
TEST_F(CatalogCorrectionsRunTest, AListedRecordIsAppendedToTheList) {
  platform::MakeDirectory(platform::HostPath(HistorySeasonsFolder + "BBPlayer-Catalog"));
  WriteFile("c:\\dorvane\\people.csv", "playerID,birthYear\n");
  // 1951 is the first year in which a sample as small as 22 is listed.
  const PlayerRecord p = Season("Nobody", 1951, 10, 12);
  WriteFile(CareerCatalogFile(), std::string(p.bytes.begin(), p.bytes.end()));
  WriteFile(CatalogCorrectionsFile(), "kept\r\n");
  struct Output : DevtoolOutput {
    bool Ask(std::string_view) override { return true; }
    void Message(std::string_view) override {}
  } out;
  EXPECT_EQ(CatalogCorrectionsTool({}, out), 0);
  // The new line follows the old text directly, with nothing between them, and the earlier content
  // stays in front.
  EXPECT_EQ(platform::ReadWholeFile(platform::HostPath(CatalogCorrectionsFile())), "kept\r\n" + CorrectionsListLine(p, 1));
}

// A corrected catalog is changed in place: no copy of the former one stays beside it.
TEST_F(CatalogCorrectionsRunTest, ACorrectedCatalogLeavesNoCopyBesideIt) {
  platform::MakeDirectory(platform::HostPath(HistorySeasonsFolder + "BBPlayer-Catalog"));
  WriteFile("c:\\dorvane\\people.csv", "playerID,birthYear\n");
  // The record is both corrected and listed, since no person fits it; that is why Corrections.txt
  // appears in the folder below.
  const PlayerRecord p = Season("Nobody Jr.", 1951);
  WriteFile(CareerCatalogFile(), std::string(p.bytes.begin(), p.bytes.end()));
  struct Output : DevtoolOutput {
    bool Ask(std::string_view) override { return true; }
    void Message(std::string_view) override {}
  } out;
  EXPECT_EQ(CatalogCorrectionsTool({}, out), 0);
  const auto catalog = platform::ReadWholeFile(platform::HostPath(CareerCatalogFile())).value_or("");
  // The size is asserted before the copy, because std::copy would write past the record's bytes if
  // the file were longer.
  ASSERT_EQ(catalog.size(), pr::kRecordLength);
  PlayerRecord after;
  std::copy(catalog.begin(), catalog.end(), after.bytes.begin());
  EXPECT_EQ(platform::Trim(after.Get(pr::LastName)), "Nobody");
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(platform::HostPath(CareerCatalogFile()).parent_path()))
    names.insert(e.path().filename().string());
  // Comparing the whole set of names means that a stray copy or temporary file under any name
  // fails the test.
  EXPECT_EQ(names, (std::set<std::string>{"BBPlayer-Catalog", "Corrections.txt"}));
}

}  // namespace
}  // namespace halvar::devtools
