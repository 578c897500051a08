// Step 5 of the history collection on a small people, batting, pitching and
// fielding fixture: the filing and its order, the summary, the skips, a value
// past its field, and the tool's stops that leave every file as it was.
#include "devtools/career_slices.h"

#include <gtest/gtest.h>

#include <cmath>

#include "devtools/career_slices_internal.h"
#include "devtools/devtools_fixture.h"
#include "devtools/history_folders.h"
#include "devtools/tool_window.h"
#include "league/files/league_state.h"
#include "platform/file_transaction.h"
#include "records/era_record.h"
#include "records/park_record.h"

namespace halvar::devtools {
namespace {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;

// Follows career slices from CSV text and catalog records to the packed player records that are
// filed by playing time and debut. The first fixture keeps the inputs as strings, writes them to
// disk and sets one neutral park and equal league rates, so that expected totals can be worked out
// by hand. Whole builds and the tool read those files, so a test that alters a string has to write
// the inputs again first. The other tests fill a Work by hand and call a single step on it:
// selecting seasons, averaging them, choosing the team, splitting or rating. League rates and the
// retirement year are global state that the steps read when called.
class KeptOutput : public DevtoolOutput {
 public:
  bool Ask(std::string_view q) override {
    questions.emplace_back(q);
    return answer;
  }
  void Message(std::string_view text) override { messages.emplace_back(text); }
  std::vector<std::string> messages, questions;
  bool answer = true;
};

// Cells are given by column number counted from 1, and a column not named stays empty, so the line
// has the full number of fields. Row(3, {{2, "x"}}) gives ",x," and a newline. A column must lie
// between 1 and fields, because it is used as an index without a check.
std::string Row(int fields, const std::vector<std::pair<int, std::string>>& cells) {
  std::vector<std::string> f(static_cast<std::size_t>(fields));
  for (const auto& [c, v] : cells) f[static_cast<std::size_t>(c - 1)] = v;
  std::string line;
  for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
  return line + "\n";
}

// Header(3) gives "playerID,c2,c3". The made-up names do no harm because the rows are laid out by
// column number.
std::string Header(int fields) {
  std::string line = "playerID";
  for (int i = 2; i <= fields; ++i) line += ",c" + std::to_string(i);
  return line + "\n";
}

std::string Person(const std::string& key, const std::string& born, const std::string& first, const std::string& last,
                   const std::string& bats, const std::string& throws, const std::string& debut) {
  return Row(kPeopleFields, {{1, key}, {2, born}, {14, first}, {15, last}, {19, bats}, {20, throws}, {21, debut}});
}

// Columns not listed, such as triples and home runs, are left empty rather than zero, so the
// reader also has to cope with blank cells.
std::string Batting(const std::string& key, int year, int games, int ab, int h, int doubles, int bb) {
  namespace b = batting;
  return Row(kBattingFields, {{b::kKey, key}, {b::kYear, std::to_string(year)}, {b::kLeague, "AL"},
                              {b::kGames, std::to_string(games)}, {b::kAtBats, std::to_string(ab)},
                              {b::kHits, std::to_string(h)}, {b::kDoubles, std::to_string(doubles)},
                              {b::kWalks, std::to_string(bb)}, {b::kStrikeouts, "50"}});
}

// Each game counts as a start, and batters faced is outs plus hits plus the fixed 30 walks: 300
// outs and 90 hits make 420.
std::string Pitching(const std::string& key, int year, int games, int outs, int hits, int earned) {
  namespace p = pitching;
  return Row(kPitchingFields, {{p::kKey, key}, {p::kYear, std::to_string(year)}, {p::kLeague, "AL"},
                               {p::kGames, std::to_string(games)}, {p::kGamesStarted, std::to_string(games)},
                               {p::kOuts, std::to_string(outs)}, {p::kHits, std::to_string(hits)},
                               {p::kEarnedRuns, std::to_string(earned)}, {p::kWalks, "30"},
                               {p::kBattersFaced, std::to_string(outs + hits + 30)}});
}

// Home park 1 is the park that SetUp makes neutral; another number here would bring in factors the
// tests do not set.
records::PlayerRecord CatalogEntry(const std::string& first, const std::string& last, int year, const std::string& team) {
  records::PlayerRecord p;
  p.Set(pr::FirstName, first);
  p.Set(pr::LastName, last);
  p.Set(pr::Year, year);
  p.Set(pr::HomePark, 1);
  p.Set(pr::OriginalTeam, team);
  return p;
}

class CareerSlicesTest : public test::DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    // A neutral park and one league norm for every season: no park or era change.
    auto& park = league::League().parks.ParkTable[1];
    for (int hand = 1; hand <= 2; ++hand)
      for (int y = records::park::kFirstFactorYear; y <= records::park::kLastFactorYear; ++y)
        for (const auto t : {records::park::HitsFactor, records::park::DoublesFactor, records::park::TriplesFactor,
                             records::park::HomeRunsFactor})
          park.Set(t(hand, y), 100);
    // The same rates for each year and league make the ratio between two seasons 1, so moving a
    // slice to another year leaves its hitting totals alone.
    for (int y = 1876; y <= 2050; ++y)
      for (int l = 1; l <= 4; ++l) {
        auto& e = league::League().era.At(y, l);
        e.Set(records::era::Hits, 260.0);
        e.Set(records::era::Doubles, 45.0);
        e.Set(records::era::Triples, 8.0);
        e.Set(records::era::HomeRuns, 20.0);
        e.Set(records::era::Walks, 90.0);
        e.Set(records::era::Strikeouts, 80.0);
      }
    // Debuts come both as a full date and as a bare year. Gamma's debut of 2021 does not fit his
    // 1950 season on purpose: it shows that the debut alone picks the decade folder.
    people = Header(kPeopleFields) + Person("alpha01", "1925", "Al", "Alpha", "B", "R", "4/18/1909") +
             Person("beta01", "1895", "Bo", "Beta", "L", "L", "1899") +
             Person("gamma01", "1925", "Cy", "Gamma", "R", "R", "4/1/2021") +
             Person("delta01", "1990", "Di", "Delta", "R", "R", "4/1/2015");
    // Beta's 4900 at bats and 100 walks come to exactly 5000, the edge of that file; Alpha has
    // 660. Delta's 2019 line falls in the last year of the collection, which keeps him out of the
    // master.
    batting = Header(kBattingFields) + Batting("alpha01", 1950, 150, 600, 170, 30, 60) +
              Batting("beta01", 1920, 150, 4900, 1200, 200, 100) + Batting("delta01", 2018, 100, 300, 80, 10, 20) +
              Batting("delta01", 2019, 100, 300, 80, 10, 20);
    pitching = Header(kPitchingFields) + Pitching("gamma01", 1950, 20, 300, 90, 40);
    fielding = Header(kFieldingFields) + Row(kFieldingFields, {{1, "alpha01"}, {2, "1950"}, {5, "AL"}, {6, "SS"},
                                                               {7, "150"}, {10, "250"}, {11, "400"}});
    // Gamma gets no catalog entry, so the build has one person to report as unmatched.
    for (const auto& e : {CatalogEntry("Al", "Alpha", 1950, "PHI"), CatalogEntry("Bo", "Beta", 1920, "NYA")})
      catalog.append(e.bytes.begin(), e.bytes.end());
    // The 2020s folder is passed over here, and the tool run that files Gamma there still has to
    // succeed.
    for (const auto& folder : SliceFileFolders())
      if (!folder.ends_with("2020s")) platform::MakeDirectory(platform::HostPath(folder));
    platform::MakeDirectory(platform::HostPath(HistorySeasonsFolder + "BBPlayer-Catalog"));
    platform::MakeDirectory(platform::HostPath(HistorySeasonsFolder + "BBPlayer-CareerSlice"));
    WriteInputs();
  }
  // Rewrites the whole set of inputs from the strings, so it also brings back a file that a test
  // has removed.
  void WriteInputs() {
    WriteFile("c:\\dorvane\\people.csv", people);
    WriteFile("c:\\dorvane\\batting.csv", batting);
    WriteFile("c:\\dorvane\\pitching.csv", pitching);
    WriteFile("c:\\dorvane\\fielding.csv", fielding);
    WriteFile("c:\\dorvane\\FieldingOfSplit.csv", Header(kFieldingFields));
    WriteFile("c:\\dorvane\\fieldingOF.csv", Header(kFieldingOfFields));
    WriteFile(CareerCatalogFile(), catalog);
  }
  static std::vector<records::PlayerRecord> Records(const std::string& bytes) {
    // Integer division gives the count of whole records; bytes left over at the end would not show
    // up in the result.
    std::vector<records::PlayerRecord> out(bytes.size() / pr::kRecordLength);
    for (std::size_t i = 0; i < out.size(); ++i)
      std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * pr::kRecordLength), pr::kRecordLength,
                  out[i].bytes.begin());
    return out;
  }
  std::string people, batting, pitching, fielding, catalog;
};

TEST_F(CareerSlicesTest, SlicesAreFiledByPlayingTimeAndDebutAndPutInYearOrder) {
  SliceBuild built;
  std::string error;
  ASSERT_TRUE(BuildCareerSlices(ShippedSliceNameTables(), &built, &error)) << error;
  // The person with a valued 2019 season is left out.
  EXPECT_EQ(SliceSummary(built), " All:3-1\r5000PA:1\r500PA:2");
  const auto master = Records(built.master);
  ASSERT_EQ(master.size(), 3u);
  // Filed 1950, 1920, 1950; ordered by year, each year's in filing order.
  EXPECT_EQ(master[0].Get(pr::Year), 1920);
  EXPECT_EQ(master[1].Get(pr::Year), 1950);
  EXPECT_EQ(master[2].Get(pr::Year), 1950);
  // The record number is the place in filing order, given before the sort by year. Alpha was filed
  // first, Beta second and Gamma third, so the sorted master reads 2, 1, 3.
  EXPECT_EQ(master[0].Get(pr::RecordNumber), 2);
  EXPECT_EQ(master[1].Get(pr::RecordNumber), 1);
  EXPECT_EQ(master[2].Get(pr::RecordNumber), 3);
  EXPECT_EQ(platform::Trim(master[1].Get(pr::LastName)), "Alpha");
  EXPECT_EQ(master[1].Get(pr::Bats), "S");  // bats "B" is a switch hitter
  // The catalog entry says PHI and the slice says Phi, so the team code is not copied as it
  // stands, while NYA comes through unchanged.
  EXPECT_EQ(master[1].Get(pr::OriginalTeam), "Phi");
  EXPECT_EQ(master[0].Get(pr::OriginalTeam), "NYA");
  EXPECT_EQ(platform::Trim(master[1].Get(pr::PhotoFile)), "Al_Alpha.jpg");
  // The slice year less the birth year: 1950 - 1925.
  EXPECT_EQ(master[1].Get(pr::Age), 25);
  // One whole season in a neutral park and an unchanged league: its own totals.
  EXPECT_EQ(master[1].RealBattingTotals().Get(bl::AtBats), 600);
  EXPECT_EQ(master[1].RealBattingTotals().Get(bl::Hits), 170);
  EXPECT_EQ(master[1].Batting(1).Get(bl::AtBats) + master[1].Batting(4).Get(bl::AtBats), 600);
  EXPECT_EQ(Records(built.by5000).size(), 1u);
  EXPECT_EQ(Records(built.by500).size(), 2u);
  // Debut 1909 in the 1900s, 1899 before 1900, 2021 in the 2020s.
  const auto folders = SliceDebutFolders();
  // built.debut runs parallel to SliceDebutFolders, so a folder's place in that list is the index
  // of its bytes. The name passed must be in the list, or the index falls past the end.
  const auto debut = [&](const std::string& d) {
    return Records(built.debut[static_cast<std::size_t>(std::find(folders.begin(), folders.end(), d) - folders.begin())]);
  };
  ASSERT_EQ(debut("1900s").size(), 1u);
  EXPECT_EQ(debut("Pre-1900").size(), 1u);
  ASSERT_EQ(debut("2020s").size(), 1u);
  // Numbering starts afresh in each debut file: Gamma is record 3 of the master but record 1 of
  // the 2020s.
  EXPECT_EQ(debut("2020s")[0].Get(pr::RecordNumber), 1);
  // The pitcher's season had no catalog entry: his name is noted.
  EXPECT_EQ(built.unmatched, std::vector<std::string>{"Cy Gamma"});
}

TEST_F(CareerSlicesTest, TheRetirementYearIsASetting) {
  // With the collection run on to 2024, the man whose last season was 2019 gets his slice.
  RetirementYear = 2024;
  SliceBuild built;
  std::string error;
  ASSERT_TRUE(BuildCareerSlices(ShippedSliceNameTables(), &built, &error)) << error;
  // Delta joins the three others, because 2019 is no longer the last year of the collection.
  EXPECT_EQ(built.masterCount, 4);
  // With 2024 set, the master folder carries the year after it, 2025, while the debut folder
  // carries 2020.
  EXPECT_TRUE(SliceFileFolders()[0].ends_with("BBHistory2025-Master"));
  EXPECT_TRUE(SliceFileFolders()[3].ends_with("BBHistory2020-Debut-Pre-1900"));
}

// The public database now runs past the last season: where it holds that
// season of the person, the catalog's line of it is not added on top. Summed
// twice, Delta's 150 pitching games and 150 double plays at shortstop would
// be 300, past their fields.
TEST_F(CareerSlicesTest, TheCatalogsLastSeasonIsNotAddedOverTheDatabasesOwn) {
  fielding += Row(kFieldingFields, {{1, "delta01"}, {2, "2019"}, {5, "AL"}, {6, "SS"}, {7, "100"}, {10, "150"},
                                    {11, "300"}, {13, "150"}});
  pitching += Pitching("delta01", 2019, 150, 30, 10, 5);
  auto last = CatalogEntry("Di", "Delta", 2019, "PHI");
  last.Set(pr::Bats, "R");
  last.Set(pr::Throws, "R");
  last.Set(pr::Age, 29);
  last.RealBattingTotals().Set(bl::AtBats, 300);
  last.BattingExtra(1).Set(bx::Games, 100);
  last.Pitching(1).Set(pl::Games, 150);
  last.Fielding(6, 1).Set(records::fielding_line::Games, 100);
  last.Fielding(6, 1).Set(records::fielding_line::DoublePlays, 150);
  catalog.append(last.bytes.begin(), last.bytes.end());
  // The strings changed only in memory up to here; without this call the build would read the
  // files SetUp wrote.
  WriteInputs();
  SliceBuild built;
  std::string error;
  // The return value is the main check: a season counted twice would give 300 double plays, and a
  // value past its field makes the build fail.
  ASSERT_TRUE(BuildCareerSlices(ShippedSliceNameTables(), &built, &error)) << error;
  EXPECT_EQ(built.masterCount, 3) << "Delta, with a valued 2019 season, is left out as before";
}

// A shortstop the shipped table names gets its range there, whatever his lines give.
TEST_F(CareerSlicesTest, AShortstopOfTheShippedTableGetsItsRange) {
  const auto pos = people.find("Al,Alpha");
  ASSERT_NE(pos, std::string::npos);
  // Only the name changes. The key alpha01 stays, so the batting and fielding rows still belong to
  // this person, and 8 is the length of "Al,Alpha".
  people.replace(pos, 8, "Derek,Jeter");
  WriteInputs();
  const auto rangeAtShort = [](const SliceNameTables& tables) {
    SliceBuild built;
    std::string error;
    // An ASSERT macro returns with no value and so cannot be used in a lambda that returns int;
    // EXPECT records the failure and goes on.
    EXPECT_TRUE(BuildCareerSlices(tables, &built, &error)) << error;
    for (const auto& p : Records(built.master))
      if (platform::Trim(p.Get(pr::LastName)) == "Jeter") return static_cast<int>(p.Get(pr::RangeRating, 6));
    // Stands for a person who is not in the master, a value that cannot be taken for the rating of
    // 6.
    return -1;
  };
  EXPECT_EQ(rangeAtShort(ShippedSliceNameTables()), 6);
  EXPECT_NE(rangeAtShort(SliceNameTables{}), 6) << "his lines alone give another range";
}

TEST_F(CareerSlicesTest, AValuePastItsFieldStopsTheBuildNamingPlayerAndField) {
  // The new row shares its key and year with the one from SetUp, so the two are added: 30 + 240 =
  // 270. The limit therefore has to be applied to the sum and not just to each row as it is read.
  batting += Batting("alpha01", 1950, 10, 50, 20, 240, 5);  // 270 doubles in one season
  WriteInputs();
  SliceBuild built;
  std::string error;
  EXPECT_FALSE(BuildCareerSlices(ShippedSliceNameTables(), &built, &error));
  EXPECT_NE(error.find("doubles of Al Alpha"), std::string::npos) << error;
  EXPECT_NE(error.find("1950"), std::string::npos) << error;
}

TEST(CareerSliceSteps, SplitSharesByHandYearAndAtBatsPerGame) {
  // The share a is worked out from hand, year and at bats per game, and the product is cut rather
  // than rounded: 500 x 0.415 = 207.5 gives 207, and 120 x 0.17 = 20.4 gives 20.
  const struct {
    const char* bats;
    int year, atBats, games, vsLeft;
  } cases[] = {
      {"R", 2003, 500, 140, 207},  // a = 0.415
      {"L", 1903, 120, 60, 20},    // a = 0.17
      {"S", 1900, 500, 140, 100},  // a raised to 0.2
      {"S", 2003, 500, 140, 236},  // a = 0.472
  };
  SliceNameTables tables;
  slices::Run run;
  // Run and Work hold plain pointers to the tables and the person, so both must outlive the calls
  // that use them.
  run.tables = &tables;
  for (const auto& c : cases) {
    slices::Person person{"k", "", "A", "B", c.bats, "R", ""};
    slices::Work w;
    w.person = &person;
    w.slice.Set(pr::Bats, c.bats);
    w.slice.Set(pr::Year, c.year);
    w.slice.RealBattingTotals().Set(bl::AtBats, c.atBats);
    w.slice.BattingExtra(1).Set(bx::Games, c.games);
    slices::AdjustAndSplitSlice(run, w);
    EXPECT_EQ(w.slice.Batting(1).Get(bl::AtBats), c.vsLeft) << c.bats << " " << c.year;
    // The second part is the remainder after the first, so the two add up to the total whatever
    // was cut off.
    EXPECT_EQ(w.slice.Batting(4).Get(bl::AtBats), c.atBats - c.vsLeft) << c.bats << " " << c.year;
  }
  // Batters faced estimated where the data have none, and the at bats against from them.
  slices::Person person{"k", "", "A", "B", "R", "R", ""};
  slices::Work w;
  w.person = &person;
  w.slice.Pitching(1).Set(pl::OutsPitched, 600);
  w.slice.RealPitchingTotals().Set(bl::Hits, 180);
  w.slice.RealPitchingTotals().Set(bl::Walks, 60);
  slices::AdjustAndSplitSlice(run, w);
  // The expected 780 is what 600 outs and 180 hits add up to, and the 720 at bats below are that
  // less the 60 walks.
  EXPECT_EQ(w.slice.Pitching(1).Get(pl::BattersFaced), 780);
  EXPECT_EQ(w.slice.RealPitchingTotals().Get(bl::AtBats), 720);
}

TEST(CareerSliceSteps, SeasonsAreTakenBestFirstUntilThePlayingTimeTarget) {
  SliceNameTables tables;
  slices::Run run;
  run.tables = &tables;
  slices::Person person{"k", "", "A", "B", "R", "R", ""};
  slices::Work w;
  w.person = &person;
  // A career of 3000 at bats plus walks: the target is 2637.1, taken from the
  // best season down; only a season larger than the whole target is taken in part.
  const struct {
    int year, atBats, hits;
  } seasons[] = {{1951, 560, 200}, {1952, 2650, 300}, {1953, 560, 150}, {1954, 560, 100}};
  for (const auto& c : seasons) {
    // t is a view into the season's record, so setting values on it fills w.seasons directly.
    // slices::Y turns a year into the index shared by seasons, share, taken, value and league.
    auto t = w.seasons[slices::Y(c.year)].RealBattingTotals();
    t.Set(bl::AtBats, c.atBats);
    t.Set(bl::Walks, c.atBats == 2650 ? 50 : 40);
    t.Set(bl::Hits, c.hits);
  }
  // Set by hand and not summed from the seasons above, which hold 4500 between them; the target
  // follows from this figure alone.
  w.careerAtBatsWalks = 3000;
  const double target = 3000 * (0.75 + 0.25 * 3200 / 6200);
  ASSERT_TRUE(slices::SelectSliceSeasons(run, w));
  EXPECT_EQ(w.share[slices::Y(1951)], 1);
  EXPECT_EQ(w.share[slices::Y(1953)], 1);
  // 1951 and 1953 bring 600 each, leaving 1437.1 of the 2637.1. The 2700 of 1952 is more than the
  // whole target, so the rest is measured against the target: 1437.1 / 2637.1 is a share of about
  // 0.545.
  EXPECT_NEAR(w.share[slices::Y(1952)], (target - 1200) / target, 1e-9);
  EXPECT_EQ(w.share[slices::Y(1954)], 0);  // the target was met before it
  EXPECT_FALSE(w.taken[slices::Y(1954)]);
  // A season of the last year of the collection leaves the person out.
  w.seasons[slices::Y(RetirementYear)].RealBattingTotals().Set(bl::AtBats, 1);
  EXPECT_FALSE(slices::SelectSliceSeasons(run, w));
}

TEST_F(CareerSlicesTest, TheToolAsksNamesAMissingFileAndLeavesEveryFileOnAFailedWrite) {
  const std::string master = SliceFileFolders()[0] + "\\BBPlayer";
  WriteFile(master, "old");
  KeptOutput out;
  out.answer = false;
  // Answering no is not an error: the status is 0, and the master keeps its old content.
  EXPECT_EQ(CareerSlicesTool({}, out), 0);
  EXPECT_EQ(out.questions, std::vector<std::string>{"Create Career Slices?"});
  EXPECT_EQ(platform::ReadWholeFile(platform::HostPath(master)), "old");
  out.answer = true;

  platform::RemoveFile(platform::HostPath("c:\\dorvane\\fieldingOF.csv"));
  EXPECT_EQ(CareerSlicesTool({}, out), 1);
  EXPECT_NE(out.messages.back().find("fieldingOF.csv"), std::string::npos) << out.messages.back();
  EXPECT_EQ(platform::ReadWholeFile(platform::HostPath(master)), "old");
  // Puts back the file removed above; without it the runs below would stop at the missing input
  // before writing their results.
  WriteInputs();

  // A write that fails anywhere leaves every file as it was.
  for (std::uint64_t n = 1; n <= 40; ++n) {
    platform::FailDiskWrite(n, true);
    const int status = CareerSlicesTool({}, out);
    // Turns the failure off before anything is checked, so that it cannot carry over into the next
    // run.
    platform::FailDiskWrite(0);
    if (status == 0) break;
    EXPECT_EQ(platform::ReadWholeFile(platform::HostPath(master)), "old") << n;
    // The file in the last folder did not exist before the run, so after a failure it must still
    // be absent and not merely keep old content.
    EXPECT_FALSE(platform::FileExists(platform::HostPath(SliceFileFolders().back() + "\\BBPlayer"))) << n;
  }
  ASSERT_EQ(CareerSlicesTool({}, out), 0);
  EXPECT_EQ(out.messages.back(), " All:3-1\r5000PA:1\r500PA:2");
  EXPECT_EQ(platform::FileLength(platform::HostPath(master)), 3 * pr::kRecordLength);
  EXPECT_NE(ToolWindow().CaptionNotes.find("Cy Gamma -- "), std::string::npos);
}

}  // namespace
}  // namespace halvar::devtools

namespace halvar::devtools {
namespace {

class SliceStepTest : public test::DevtoolsTest {
 protected:
  SliceStepTest() { run.tables = &tables; }
  // The Work points at the fixture's single person, so a second call changes the person behind a
  // Work made earlier. Tests that hold two at once have to give them the same person.
  slices::Work Person(const char* bats = "R", const char* born = "") {
    slices::Work w;
    person = slices::Person{"k01", born, "Al", "Alpha", bats, "R", ""};
    w.person = &person;
    return w;
  }
  SliceNameTables tables;
  slices::Run run;
  slices::Person person;
};

TEST_F(SliceStepTest, PitcherRolesFromGamesStartsAndSaves) {
  // One start in 20 games gives no starter rating, 5 in 50 give 1, and 20 in 40 give 2 with relief
  // rated 2 as well. Three or five saves make a closer of 1, thirty a closer of 2, and a record
  // with no games gets no role.
  const struct {
    int g, gs, sv, starter, relief, closer;
  } cases[] = {
      {10, 10, 0, 2, 0, 0}, {100, 0, 30, 0, 2, 2}, {40, 20, 0, 2, 2, 0}, {20, 1, 0, 0, 2, 0},
      {50, 5, 3, 1, 2, 1},  {60, 0, 5, 0, 2, 1},   {0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    auto w = Person();
    auto p = w.slice.Pitching(1);
    p.Set(pl::Games, c.g);
    p.Set(pl::GamesStarted, c.gs);
    p.Set(pl::Saves, c.sv);
    slices::RateSliceRecord(run, w);
    EXPECT_EQ(w.slice.Get(pr::StarterRating), c.starter) << c.g << " " << c.gs << " " << c.sv;
    EXPECT_EQ(w.slice.Get(pr::ReliefRating), c.relief) << c.g << " " << c.gs << " " << c.sv;
    EXPECT_EQ(w.slice.Get(pr::CloserRating), c.closer) << c.g << " " << c.gs << " " << c.sv;
  }
  // A batter with no double plays grounded into gets the estimate: 370 x 8 / 8 x 0.03.
  auto w = Person();
  w.slice.RealBattingTotals().Set(bl::AtBats, 500);
  w.slice.RealBattingTotals().Set(bl::Hits, 130);
  w.speedFloor = 5;
  slices::RateSliceRecord(run, w);
  // The rating is read back because the estimate depends on it and may lie above the floor. At a
  // rating of 5 the formula gives 370 x 8 / 8 x 0.03 = 11.1, so 11; 370 is 500 at bats less 130
  // hits.
  const int runner = w.slice.Get(pr::BaseRunningRating);
  EXPECT_GE(runner, 5);  // never below the speed floor
  EXPECT_EQ(w.slice.BattingExtra(1).Get(bx::GroundedIntoDoublePlays),
            static_cast<int>(std::nearbyint(370.0 * 8 / (runner + 3) * 0.03)));
}

TEST_F(SliceStepTest, CaughtStealingAgeAndTheYearOfTheSlice) {
  // 1950 is the last year in which caught stealing is estimated from the steals; without steals
  // the estimate is 0.
  const struct {
    int steals, year, caught;
  } cases[] = {{41, 1930, 12}, {4, 1930, 3}, {0, 1930, 0}, {30, 1950, 12}};
  for (const auto& c : cases) {
    auto w = Person("R", "1900");
    w.meanYear = c.year;
    w.slice.Set(pr::Year, c.year);
    w.slice.BattingExtra(1).Set(bx::StolenBases, c.steals);
    ASSERT_TRUE(slices::ChooseSliceTeam(run, w));
    EXPECT_EQ(w.slice.BattingExtra(1).Get(bx::CaughtStealing), c.caught) << c.steals;
    EXPECT_EQ(w.slice.Get(pr::Age), c.year - 1900);
  }
  // From 1951 the accumulated caught stealing stands; a slice before 1880 is dropped.
  auto w = Person("R", "1830");
  w.meanYear = 1960;
  w.slice.Set(pr::Year, 1960);
  w.caughtStealing = 4.5;
  ASSERT_TRUE(slices::ChooseSliceTeam(run, w));
  // An accumulated 4.5 becomes 5, where rounding halves to even would have given 4.
  EXPECT_EQ(w.slice.BattingExtra(1).Get(bx::CaughtStealing), 5);
  EXPECT_EQ(w.slice.Get(pr::Age), 0);  // born 130 years before
  // The slice itself still says 1960, so the cut is made on the mean year, and before any
  // rounding: 1879.6 would round to 1880 and pass.
  w.meanYear = 1879.6;
  EXPECT_FALSE(slices::ChooseSliceTeam(run, w));
}

TEST_F(SliceStepTest, TheAverageSeasonWeighsSharesAndEarlyYears) {
  auto w = Person();
  // One whole season of 1889: hits at 0.94, the pitching factor 0.616 x 0.7 of 1889.
  auto t = w.seasons[slices::Y(1889)].RealBattingTotals();
  t.Set(bl::AtBats, 500);
  t.Set(bl::Hits, 150);
  t.Set(bl::HomeRuns, 45);
  t.Set(bl::SacrificeHits, 9);
  t.Set(bl::Triples, 12);  // a speed floor of 7
  w.seasons[slices::Y(1889)].Fielding(8, 1).Set(records::fielding_line::Games, 3);
  w.value[slices::Y(1889)] = 10;
  w.share[slices::Y(1889)] = 1;
  // The shares are divided by this total, so a test that sets a share by hand has to set the total
  // to match.
  w.shareTotal = 1;
  slices::AverageSliceSeasons(run, w);
  EXPECT_EQ(w.slice.Get(pr::Year), 1889);  // never shifted before 1890
  EXPECT_EQ(w.slice.RealBattingTotals().Get(bl::AtBats), 500);
  EXPECT_EQ(w.slice.RealBattingTotals().Get(bl::Hits), 141);  // 150 x 0.94
  EXPECT_EQ(w.slice.RealBattingTotals().Get(bl::HomeRuns), 42);  // 45 x 0.94 = 42.3
  EXPECT_EQ(w.slice.RealBattingTotals().Get(bl::SacrificeHits), 0);  // 40 or more home runs
  EXPECT_EQ(w.slice.Fielding(8, 1).Get(records::fielding_line::Games), 3);
  EXPECT_EQ(w.speedFloor, 7);

  // A share below the 0.01 floor: half the season, 3 games making Int(1.5 + 0.9) = 2.
  auto h = Person();
  auto ht = h.seasons[slices::Y(1950)].RealBattingTotals();
  ht.Set(bl::AtBats, 500);
  ht.Set(bl::HomeRuns, 32);
  ht.Set(bl::SacrificeHits, 8);
  h.seasons[slices::Y(1950)].Fielding(8, 1).Set(records::fielding_line::Games, 3);
  h.value[slices::Y(1950)] = 10;
  // 0.005 over a total of 0.01 weighs the season at one half: 500 at bats become 250, 32 home runs
  // 16 and 8 sacrifice hits 4.
  h.share[slices::Y(1950)] = 0.005;
  h.shareTotal = 0.01;
  slices::AverageSliceSeasons(run, h);
  EXPECT_EQ(h.slice.RealBattingTotals().Get(bl::AtBats), 250);
  EXPECT_EQ(h.slice.RealBattingTotals().Get(bl::HomeRuns), 16);
  EXPECT_EQ(h.slice.RealBattingTotals().Get(bl::SacrificeHits), 4);  // 16 home runs: no cut
  EXPECT_EQ(h.slice.Fielding(8, 1).Get(records::fielding_line::Games), 2);
}


TEST_F(SliceStepTest, TheYearMovesOffAnOddSeasonAndHittingIsPutInItsLeague) {
  // Writes into the global era table for league 1, so a season reads these rates only if its entry
  // in w.league is 1.
  const auto rates = [](int year, double hits, double walks) {
    auto& e = league::League().era.At(year, 1);
    e.Set(records::era::Hits, hits);
    e.Set(records::era::Walks, walks);
    e.Set(records::era::HomeRuns, 20.0);
    e.Set(records::era::Doubles, 45.0);
    e.Set(records::era::Triples, 8.0);
  };
  // The sum for 1950 is 410. With 100 walks 1951 comes to 420, exactly ten more, and the year
  // stays; with 100.01 it is just past that and the slice moves.
  const struct {
    double nextWalks;  // the offence of 1951 against 1950's 280 + 90 + 40
    int year;
  } cases[] = {{100, 1950}, {100.01, 1951}};
  for (const auto& c : cases) {
    rates(1949, 280, 90);
    rates(1950, 280, 90);
    rates(1951, 280, c.nextWalks);
    auto w = Person();
    for (const int y : {1949, 1950, 1951}) {
      w.seasons[slices::Y(y)].RealBattingTotals().Set(bl::AtBats, 500);
      w.seasons[slices::Y(y)].RealBattingTotals().Set(bl::Hits, 140);
      w.league[slices::Y(y)] = 1;
    }
    w.value[slices::Y(1949)] = 5;
    w.value[slices::Y(1950)] = 10;
    w.value[slices::Y(1951)] = 6;  // the better neighbour
    // Only 1950 has a share, so the averages come from that season alone; its neighbours matter
    // just as places the year could move to.
    w.share[slices::Y(1950)] = 1;
    w.shareTotal = 1;
    slices::AverageSliceSeasons(run, w);
    EXPECT_EQ(w.slice.Get(pr::Year), c.year) << c.nextWalks;
  }
  // Seasons of a 280-hit league placed in a 250-hit one: hits times 250 / 280.
  rates(1960, 250, 90);
  // The years on both sides get the same rates as 1960, so the slice has no reason to move off it
  // and the ratio below is fixed.
  rates(1959, 250, 90);
  rates(1961, 250, 90);
  rates(1930, 280, 90);
  auto w = Person();
  w.seasons[slices::Y(1930)].RealBattingTotals().Set(bl::AtBats, 500);
  w.seasons[slices::Y(1930)].RealBattingTotals().Set(bl::Hits, 150);
  w.league[slices::Y(1930)] = 1;
  w.value[slices::Y(1930)] = 10;
  w.share[slices::Y(1930)] = 1;
  w.value[slices::Y(1990)] = 10;  // a season of no hits that moves the mean year
  w.share[slices::Y(1990)] = 1;
  w.league[slices::Y(1990)] = 1;
  // Two whole seasons: the mean of 1930 and 1990 is 1960, and the 150 hits are halved to 75 before
  // the league ratio is applied.
  w.shareTotal = 2;
  rates(1990, 280, 90);
  slices::AverageSliceSeasons(run, w);
  ASSERT_EQ(w.slice.Get(pr::Year), 1960);
  EXPECT_EQ(w.slice.RealBattingTotals().Get(bl::Hits), 67);  // 75 x 250 / 280 = 66.96

  // Seasons whose era rows hold no home-run rate: the home runs stay as
  // averaged (no ratio of 0, which would make them endless).
  for (const int y : {1930, 1990}) league::League().era.At(y, 1).Set(records::era::HomeRuns, 0.0);
  auto z = w;
  // The copy already holds the results of the first averaging, so its slice is emptied before the
  // step runs again.
  z.slice = {};
  z.seasons[slices::Y(1930)].RealBattingTotals().Set(bl::HomeRuns, 20);
  slices::AverageSliceSeasons(run, z);
  ASSERT_EQ(z.slice.Get(pr::Year), 1960);
  EXPECT_EQ(z.slice.RealBattingTotals().Get(bl::HomeRuns), 10);
  // The missing home-run rate switches off that one ratio; hits are still converted to the new
  // league.
  EXPECT_EQ(z.slice.RealBattingTotals().Get(bl::Hits), 67);
}

}  // namespace
}  // namespace halvar::devtools
