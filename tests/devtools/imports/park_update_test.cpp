// The park identifier table and the park factor and capacity update.
#include "devtools/imports/park_update.h"

#include <gtest/gtest.h>

#include "devtools/imports/imports_fixture.h"
#include "league/files/parks.h"
#include "records/park_record.h"

namespace halvar::devtools::imports {
namespace {

namespace pk = records::park;

// Checks how parks get their identifiers from a park list, and how a year's factors and the
// capacities then reach the park table. The fixture maps drive S: to a scratch folder, fills a few
// parks, saves them and writes the list; most tests add an update file and a configuration file
// and run the tool on them. The tool matches the identifiers itself, so the list has to be in
// place for it too. Results are read after LoadParks where the saved files matter, and straight
// from memory where ApplyParkUpdate is called directly.
class ParkUpdateTest : public test::ImportsTest {
 protected:
  // The base SetUp has to run first, since the park folder is made under the drive it prepares.
  // ParkFilesFolder outlives the fixture, which is why TearDown sets it back to the default.
  void SetUp() override {
    ImportsTest::SetUp();
    const auto dir = drive.Root() / "parkfiles";
    std::filesystem::create_directories(dir);
    platform::MapDrive("S:", dir);
    ParkFilesFolder = "S:\\";
    folder_ = dir;
    // The parks the cases look at; park 905 has no row anywhere.
    SetPark(900, "Elmhurst Field", "Tolbury", 1990, "");
    // The list below has this park under another name and with just the start of its city,
    // "Carrow", so the city and the year 1971 have to carry the match.
    SetPark(901, "New Name Park", "Carrow Springs", 1971, "");
    // This park and the next share a name, and the list has a row for the Chicago one alone.
    // Matching by name without the city would give both of them CHI11.
    SetPark(902, "Wrigley Field", "Los Angeles", 1925, "");
    SetPark(903, "Wrigley Field", "Chicago", 1914, "");
    SetPark(904, "Brandt Stadium", "Ashby", 1950, "");
    SetPark(905, "Lone Park", "Nowhere", 1901, "");
    // Park 906 has a park code and 907 has none, and the list has a row for neither. The PHI09
    // expected on 907 is therefore the code set here.
    SetPark(906, "Shibe Park", "Philadelphia", 1909, "PHI09");
    SetPark(907, "Shibe Park - A", "Philadelphia", 1909, "");
    // Same name, city and year as park 900, but at a number outside the matched range: an
    // identifier on it would mean the range was not kept.
    SetPark(300, "Elmhurst Field", "Tolbury", 1990, "");
    // SetPark changes the table in memory; saving puts the same values in the files, which the
    // tests later read back with LoadParks.
    ASSERT_TRUE(league::SaveParks());
    // A row has 13 fields, as the header does: six that describe the park and the fillers 1 to 7.
    // TOL09 shares city and year with park 900 but not the name, and it comes after TOL01, so it
    // shows that a weaker match does not displace the full one.
    WriteList(Header(13) + "\"TOL01\",\"Elmhurst Field\",\"Tolbury\",\"x\",\"1990-04-01\",\"2010\",1,2,3,4,5,6,7\n"
                           "\"CAR02\",\"Old Name Park\",\"Carrow\",\"x\",\"1971\",\"1999\",1,2,3,4,5,6,7\n"
                           "\"CHI11\",\"Wrigley Field\",\"Chicago\",\"x\",\"1914\",\"\",1,2,3,4,5,6,7\n"
                           "\"ASH01\",\"Brandt Stadium\",\"Ashby\",\"x\",\"1950\",\"\",1,2,3,4,5,6,7\n"
                           "\"TOL09\",\"Home Grounds\",\"Tolbury\",\"x\",\"1990\",\"\",1,2,3,4,5,6,7\n");
  }
  void TearDown() override {
    ImportsTest::TearDown();
    ParkFilesFolder = kDefaultParkFilesFolder;
  }
  // Gives a park the state that the update is measured against: last year 2019, capacity 1000 and
  // a left hits factor of 100 for 2016 to 2024. An expectation of one of these values later means
  // that the tool left the park alone.
  static void SetPark(int p, const char* name, const char* city, int first, const char* code) {
    auto& park = league::League().parks.ParkTable[static_cast<std::size_t>(p)];
    park.Set(pk::ParkName, name);
    park.Set(pk::City, city);
    park.Set(pk::FirstYear, static_cast<std::int16_t>(first));
    park.Set(pk::ParkCode, code);
    park.Set(pk::LastYear, static_cast<std::int16_t>(2019));
    park.Set(pk::Capacity, 1000);
    for (int y = 2016; y <= 2024; ++y) {
      park.Set(pk::HitsFactor(1, y), 100);
      // The value differs from year to year, 119 for 2019 and 120 for 2020, so a value copied from
      // the year before can be told from one that was not touched.
      park.Set(pk::InfieldErrorsFactor, static_cast<std::size_t>(y), static_cast<std::uint8_t>(y - 1900));
    }
  }
  // The names are fillers, but their number counts: Header(3) gives "h1,h2,h3", and the callers
  // pass the field count of the rows that follow.
  static std::string Header(int fields) {
    std::string h;
    for (int i = 1; i <= fields; ++i) h += (i > 1 ? ",h" : "h") + std::to_string(i);
    return h + "\n";
  }
  // Binary mode keeps "\n" as one byte on Windows too, so the text can be compared byte for byte
  // when it is read back.
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name, std::ios::binary) << text; }
  void WriteList(const std::string& text) { Write(kParkListFile, text); }
  // Twelve fields: year, identifier, a filler, games and eight factors. The first factor and the
  // last are parameters because the tests use them to reach both limits.
  static std::string UpdateRow(int year, const char* id, int games, int hitsLeft = 110, int homeRunsRight = 90) {
    return std::to_string(year) + ",\"" + id + "\",\"p\"," + std::to_string(games) + "," + std::to_string(hitsLeft) +
           ",101,102,103,104,105,106," + std::to_string(homeRunsRight) + "\n";
  }
  // The identifier, year and capacity are fields 1, 3 and 4; the loop adds fields 5 to 26 to reach
  // the width of Header(26).
  static std::string ConfigRow(const char* id, int year, int capacity) {
    std::string row = std::string("\"") + id + "\",x," + std::to_string(year) + "," + std::to_string(capacity);
    for (int i = 5; i <= 26; ++i) row += ",0";
    return row + "\n";
  }
  static const records::ParkRecord& Park(int p) { return league::League().parks.ParkTable[static_cast<std::size_t>(p)]; }

  std::filesystem::path folder_;
};

TEST_F(ParkUpdateTest, TheIdentifierTableMatchesByNameCityAndYearThenByTheRules) {
  // Planted before the load to show that the load does not clear the table: a park without a match
  // keeps what it had.
  ParkIdentifiers().SeamheadsParkIds[905] = "OLD01";  // an earlier call's
  std::string error;
  ASSERT_TRUE(LoadSeamHeadParkId(&error)) << error;
  struct Case { int park; const char* id; const char* why; };
  const Case cases[] = {
      {900, "TOL01", "name, city and a first year written as a date"},
      {901, "CAR02", "same city (a prefix) and year, another name"},
      {902, "LOS02", "the Wrigley Field of Los Angeles"},
      {903, "CHI11", "the Wrigley Field of Chicago"},
      {904, "ASH01", "name, city and year"},
      {905, "OLD01", "no row: the earlier identifier stays"},
      {907, "PHI09", "the shared park takes its park's code"},
      {300, "", "parks 201 to 700 are not matched"},
      {1, "", "park 1 is the neutral park"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParkIdentifiers().SeamheadsParkIds[static_cast<std::size_t>(c.park)], c.id) << c.why;
  // The rows read stay after the call, the first year taken from a date.
  ASSERT_EQ(ParkIdentifiers().SeamheadsParkList.size(), 5u);
  EXPECT_EQ(ParkIdentifiers().SeamheadsParkList[0].id, "TOL01");
  EXPECT_EQ(ParkIdentifiers().SeamheadsParkList[0].firstYear, 1990);
  EXPECT_EQ(ParkIdentifiers().SeamheadsParkList[0].lastYear, 2010);
}

TEST_F(ParkUpdateTest, TheUpdateSetsTheYearsFactorsAndTheLatestCapacity) {
  // Factors of 300 and 10 are held to 250 and 25.
  Write(ParkUpdateFileName(2020), Header(12) + UpdateRow(2020, "TOL01", 81, 300, 10) + UpdateRow(2019, "ASH01", 81) +
                                      UpdateRow(2020, "ASH01", 20) + UpdateRow(2020, "", 81));
  // The two parks list their years in opposite order, so neither "first row wins" nor "last row
  // wins" gives both 40000 and 15000; the latest year does. The row with an empty identifier would
  // set 7 on parks that have no identifier if empty were allowed to match empty.
  Write(kParkConfigFile, Header(26) + ConfigRow("TOL01", 2005, 40000) + ConfigRow("TOL01", 1990, 30000) +
                             ConfigRow("ASH01", 1990, 12000) + ConfigRow("ASH01", 2005, 15000) +
                             ConfigRow("", 2000, 7));
  // Set by hand because the matching passes this park over. The entry survives the matching done
  // inside the tool, as OLD01 does in the test above.
  ParkIdentifiers().SeamheadsParkIds[300] = "TOL01";  // parks 201 to 700: a capacity, no factors
  ASSERT_EQ(SeamheadsParkTool({}, out), 0) << out.Last();
  EXPECT_EQ(out.Last(), "Done! Need to manually enter ERROR rate!");
  // Reloading replaces the table in memory, so the checks below fail if the tool changed the table
  // without saving it.
  league::LoadParks();  // what the files hold
  const auto& elm = Park(900);
  EXPECT_EQ(elm.Get(pk::LastYear), 2020);
  EXPECT_EQ(elm.Get(pk::HitsFactor(1, 2020)), 250);
  EXPECT_EQ(elm.Get(pk::HitsFactor(2, 2020)), 101);
  EXPECT_EQ(elm.Get(pk::HomeRunsFactor(2, 2020)), 25);
  EXPECT_EQ(elm.Get(pk::InfieldErrorsFactor, 2020), 2019 - 1900);  // the year before's
  EXPECT_EQ(elm.Get(pk::HitsFactor(1, 2019)), 100);                // other years stay
  EXPECT_EQ(elm.Get(pk::Capacity), 40000);                         // the 2005 row, read first
  // ASH01 has a row of 81 games for 2019 and one of 20 games for 2020. Neither counts, so the
  // factors stay, yet the capacity comes from the other file and is still set.
  const auto& brandt = Park(904);  // its rows are of another year or of 20 games
  EXPECT_EQ(brandt.Get(pk::LastYear), 2019);
  EXPECT_EQ(brandt.Get(pk::HitsFactor(1, 2020)), 100);
  EXPECT_EQ(brandt.Get(pk::Capacity), 15000);  // the 2005 row, read last
  EXPECT_EQ(Park(300).Get(pk::LastYear), 2019);
  EXPECT_EQ(Park(300).Get(pk::Capacity), 40000);
  EXPECT_EQ(Park(905).Get(pk::Capacity), 1000);  // no identifier: nothing, not even from the empty row
  EXPECT_EQ(Park(905).Get(pk::LastYear), 2019);
}

// Calls ApplyParkUpdate directly, without files, because the list gives park 1 no identifier; one
// is planted so that both the update row and the capacity row would fit.
TEST_F(ParkUpdateTest, ParkOneTakesFactorsButNeverACapacity) {
  auto& first = league::League().parks.ParkTable[1];
  first.Set(pk::Capacity, 1000);
  first.Set(pk::LastYear, static_cast<std::int16_t>(2019));
  ParkIdentifiers().SeamheadsParkIds[1] = "ONE01";
  std::vector<ParkUpdateRow> update(1);
  update[0].year = 2020;
  update[0].id = "ONE01";
  // One game more than the 20 that are too few in the test above, so the two tests together fix
  // the limit between 20 and 21.
  update[0].games = 21;
  // The factors go in pairs, left then right: the first two are hits, the fifth and sixth triples,
  // the last two home runs. The 125 checked below is the sixth.
  update[0].factors = {120, 121, 122, 123, 124, 125, 126, 127};
  ApplyParkUpdate(update, {{"ONE01", 2000, 45000}}, 2020);
  EXPECT_EQ(first.Get(pk::LastYear), 2020);
  EXPECT_EQ(first.Get(pk::TriplesFactor(2, 2020)), 125);
  EXPECT_EQ(first.Get(pk::Capacity), 1000);
}

TEST_F(ParkUpdateTest, AMalformedFileChangesNoPark) {
  const std::string config = Header(26) + ConfigRow("TOL01", 2005, 40000);
  const std::string good = Header(12) + UpdateRow(2020, "TOL01", 81);
  struct Case { const char* what; std::string list, update, config; const char* named; };
  const std::string list = platform::ReadWholeFile(folder_ / kParkListFile).value();
  const Case cases[] = {
      {"short row", list, good + "2020,\"ASH01\",\"p\",81,100\n", config, "Line 3"},
      {"extra field", list, good + "2020,\"ASH01\",\"p\",81,100,100,100,100,100,100,100,100,9\n", config, "Line 3"},
      {"a list row short", list + "\"X\",\"Y\"\n", good, config, "Line 7"},
  };
  const auto before = Files(ProgramHost());
  for (const Case& c : cases) {
    WriteList(c.list);
    Write(ParkUpdateFileName(2020), c.update);
    Write(kParkConfigFile, c.config);
    EXPECT_EQ(SeamheadsParkTool({}, out), 1) << c.what;
    EXPECT_NE(out.Last().find(c.named), std::string::npos) << c.what << ": " << out.Last();
    // Compared after each case, so a run that saved some parks before it met the bad line would
    // show up here.
    EXPECT_EQ(Files(ProgramHost()), before) << c.what;
  }
  // With a good list and a good update back in place, the removed configuration file is the one
  // reason left for the tool to fail.
  WriteList(list);
  Write(ParkUpdateFileName(2020), good);
  platform::RemoveFile(folder_ / kParkConfigFile);
  EXPECT_EQ(SeamheadsParkTool({}, out), 1);
  EXPECT_NE(out.Last().find(kParkConfigFile), std::string::npos) << out.Last();
}

// A field that is not a number counts as its leading number, 0 when it has
// none, and the update goes on: a row whose year or games fall short changes
// nothing, a later row still counts.
TEST_F(ParkUpdateTest, AFieldThatIsNotANumberCountsAsItsLeadingNumber) {
  // Replacing the first four characters turns the year 2020 into "20x4", which reads as 20 and so
  // is not the update's year. The second row has "95x" as its first factor and nothing as its
  // fifth.
  Write(ParkUpdateFileName(2020), Header(12) + UpdateRow(2020, "ASH01", 81).replace(0, 4, "20x4") +
                                      "2020,\"TOL01\",\"p\",81,95x,101,102,103,,105,106,90\n");
  // The 2010 row has three commas and 22 more, which makes 26 fields with the fourth and later
  // ones empty. It is well formed, and being later than 2005 its capacity of 0 replaces the 15000.
  Write(kParkConfigFile, Header(26) + ConfigRow("ASH01", 2005, 15000) +
                             "\"ASH01\",x,2010," + std::string(22, ',') + "\n" + ConfigRow("TOL01", 2005, 40000));
  ASSERT_EQ(SeamheadsParkTool({}, out), 0) << out.Last();
  league::LoadParks();
  EXPECT_EQ(Park(904).Get(pk::LastYear), 2019);  // its year read as 20
  EXPECT_EQ(Park(904).Get(pk::Capacity), 0);     // the 2010 row's empty capacity
  EXPECT_EQ(Park(900).Get(pk::HitsFactor(1, 2020)), 95);     // "95x"
  EXPECT_EQ(Park(900).Get(pk::TriplesFactor(1, 2020)), 25);  // empty: 0, held to 25
  EXPECT_EQ(Park(900).Get(pk::Capacity), 40000);
}

TEST_F(ParkUpdateTest, EachFailedWriteLeavesTheParkFilesAsTheyWere) {
  Write(ParkUpdateFileName(2020), Header(12) + UpdateRow(2020, "TOL01", 81));
  Write(kParkConfigFile, Header(26) + ConfigRow("TOL01", 2005, 40000));
  // The callback is the whole tool run. The capacity of 40000 read afterwards also shows that the
  // last of these runs went through.
  FailEachWrite(ProgramHost(), [&] { return SeamheadsParkTool({}, out); });
  league::LoadParks();
  EXPECT_EQ(Park(900).Get(pk::Capacity), 40000);
  // Run again: the same files.
  EXPECT_EQ(SeamheadsParkTool({}, out), 0) << out.Last();
}

TEST_F(ParkUpdateTest, TheUpdateFileComesWholeFromAUrlOrNothingChanges) {
  using halvar::testing::LoopbackServer;
  // 250 and 25 are the limits themselves, so they pass unchanged.
  const std::string update = Header(12) + UpdateRow(2020, "TOL01", 81, 250, 25);
  Write(kParkConfigFile, Header(26) + ConfigRow("TOL01", 2005, 40000));
  const auto path = "/files/" + ParkUpdateFileName(2020);
  // Both folders are watched: the program's, which holds the park files, and the one where a
  // fetched update file is kept.
  FailedFetchesChangeNothing(update, {ProgramHost(), folder_}, path,
                             [&](const std::string& url) { return SeamheadsParkTool(From(url), out); });
  LoopbackServer server(LoopbackServer::Ok(update));
  ASSERT_EQ(SeamheadsParkTool(From(server.Url(path)), out), 0) << out.Last();
  league::LoadParks();
  EXPECT_EQ(Park(900).Get(pk::HitsFactor(1, 2020)), 250);
  EXPECT_EQ(Park(900).Get(pk::LastYear), 2020);
  EXPECT_EQ(platform::ReadWholeFile(folder_ / ParkUpdateFileName(2020)).value_or(""), update);
  // A URL of another name stands for the same file: the update year stays the tool's.
  LoopbackServer other(LoopbackServer::Ok(Header(12) + UpdateRow(2020, "TOL01", 81, 120, 25)));
  // The first fetch left 250 in the same factor, so the 120 below shows that the second body was
  // used and not the file kept from the first.
  ASSERT_EQ(SeamheadsParkTool(From(other.Url("/update")), out), 0) << out.Last();
  league::LoadParks();
  EXPECT_EQ(Park(900).Get(pk::HitsFactor(1, 2020)), 120);
}

}  // namespace
}  // namespace halvar::devtools::imports
