// The park table built from the teams file: factors, table names, which club
// seasons share a park, the file image, and that the program's loader keeps it.
#include "data_builders/park_table.h"

#include <gtest/gtest.h>

#include "devtools_fixture.h"
#include "league/files/parks.h"
#include "platform/basic.h"

namespace halvar::devtools {
namespace {
namespace p = records::park;

// The expected values follow from the mean of the two team factors: a club plays half its games at
// home, so its distance from 100 is doubled, and the root of that is taken. 104 and 102 give 103,
// then 1.06, whose root 1.03 reads as 103. 60 and 60 would come to 45 and are held at 51; 400 and
// 400 would come to 265 and are held at 250.
TEST(ParkFactorTest, TeamFactorsBecomeInParkHitFactors) {
  struct Case {
    double batting, pitching;
    int factor;
  };
  const Case cases[] = {
      {100, 100, 100}, {98, 94, 96},   // 0.92 in the park; its root 0.959
      {104, 102, 103}, {129, 127, 125},  // 1.56 -> 1.249
      {75, 76, 71},    {60, 60, 51},   // below 51 would read as a season never filled
      {250, 250, 200}, {400, 400, 250},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HitFactorFromTeamFactors(c.batting, c.pitching), c.factor) << c.batting << "/" << c.pitching;
  }
}

// Shortening starts only past 30 characters and goes no further than it must: "County" to "Co."
// brings 31 characters down to 28. "Sportsman's Pk. IV" would still make 32 in all, so the numeral
// goes too. In the last case " Other" would make 32, so the name ends after "Some".
TEST(ParkTableNameTest, LongNamesAreShortenedByWholeWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"Yankee Stadium I", "Yankee Stadium I"},
      {"Exhibition Stadium /Skydome", "Exhibition Stadium /Skydome"},  // fits: as written
      {"Lake Front Park I/Lake Front Park II", "Lake Front Park I/II"},
      {"Polo Grounds III/Polo Grounds IV", "Polo Grounds III/IV"},
      {"Oakland-Alameda County Coliseum", "Oakland-Alameda Co. Coliseum"},
      {"Crosley Field/Riverfront Stadium", "Crosley Field/Riverfront Stad."},
      {"Robison Field/Sportsman's Park IV", "Robison Field/Sportsman's Pk."},
      {"Kingdome / Safeco Field / Some Other Field", "Kingdome/Safeco Field/Some"},
  };
  for (const auto& [name, tableName] : cases) {
    EXPECT_EQ(ParkTableName(name), tableName) << name;
    // 30 is the width of the name field in the park record, so a longer name would not fit the
    // file.
    EXPECT_LE(ParkTableName(name).size(), 30u);
  }
}

// A row of the teams file with just the columns these tests need. Indexes count from 0 here while
// the table reader counts from 1, so f[43] and f[44] are its fields 44 and 45. Nothing is quoted,
// so a park name given here must hold no comma.
std::string TeamsLine(int year, const std::string& team, const std::string& park, int batting, int pitching) {
  std::vector<std::string> f(kTeamsFields, "");
  f[0] = std::to_string(year);
  f[1] = "NL";
  f[2] = team;
  f[6] = "154";
  f[40] = team + " club";
  f[41] = park;
  f[43] = std::to_string(batting);
  f[44] = std::to_string(pitching);
  std::string line;
  // Empty fields still get their comma; without it every later column would shift to the left.
  for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
  return line + "\n";
}

std::string HomeLine(int year, const std::string& team, const std::string& key, int games) {
  return std::to_string(year) + ",NL," + team + "," + key + ",,," + std::to_string(games) + ",,\n";
}

class ParkTableBuildTest : public test::DevtoolsTest {
 protected:
  // A failed ASSERT here keeps the test's body from running, so no test looks into a table that
  // was not built.
  void SetUp() override {
    DevtoolsTest::SetUp();
    std::string teams = "header\n";
    teams += TeamsLine(1875, "OLD", "Old Grounds", 100, 100);  // before any season of the table
    teams += TeamsLine(1876, "AA1", "Alpha Park", 104, 102);
    teams += TeamsLine(1877, "AA1", "Alpha Park", 110, 106);
    // Clubs share a park by its name in the teams file: BB1 in 1877 and AA1 in 1879 have no home
    // games row and still belong to Alpha Park.
    teams += TeamsLine(1877, "BB1", "Alpha Park", 100, 100);
    teams += TeamsLine(1879, "AA1", "Alpha Park", 96, 96);
    teams += TeamsLine(1884, "UA1", "", 100, 104);   // named by its home games
    teams += TeamsLine(1884, "SPU", "", 60, 60);     // no park known at all
    teams += TeamsLine(1933, "FEN", "Fenway Park I", 102, 102);
    // Both Fenway configurations carry the code BOS07 in the home games, so the code alone must
    // not join them: 1933 and 1934 are to stay two parks.
    teams += TeamsLine(1934, "FEN", "Fenway Park II", 104, 104);  // a new configuration
    teams += TeamsLine(1938, "DET", "Briggs Stadium", 98, 98);
    teams += TeamsLine(1961, "DET", "Tiger Stadium", 106, 106);
    teams += TeamsLine(2022, "FEN", "Fenway Park II", 108, 108);
    teams += TeamsLine(2023, "FEN", "Fenway Park", 110, 110);  // the same park spelled anew
    WriteFile("c:\\dorvane\\teams.csv", teams);
    // Two clubs have a second park with few games, to show that the one with the most home games
    // counts: ALP01 with 30 over LON01 with 2, UNI01 with 40 over ALP01 with 3.
    WriteFile("c:\\dorvane\\HomeGames.csv",
              "header\n" + HomeLine(1876, "AA1", "ALP01", 30) + HomeLine(1876, "AA1", "LON01", 2) +
                  HomeLine(1877, "AA1", "ALP01", 30) + HomeLine(1884, "UA1", "UNI01", 40) +
                  HomeLine(1884, "UA1", "ALP01", 3) + HomeLine(2022, "FEN", "BOS07", 81) +
                  HomeLine(2023, "FEN", "BOS07", 81) + HomeLine(1933, "FEN", "BOS07", 77) +
                  HomeLine(1934, "FEN", "BOS07", 77));
    WriteFile("c:\\dorvane\\Parks.csv",
              "header\nALP01,Alpha Park,,Alphaville,,US\nLON01,Big Stadium,,London,,UK\n"
              "UNI01,Union Grounds,,Unionton,,US\nBOS07,Fenway Park,,Boston,MA,US\n");
    std::string error;
    auto table = BuildParkTable(&error);
    ASSERT_TRUE(table) << error;
    built = std::move(*table);
  }

  int Factor(int park, int year, int hand = 1) const {
    return built.parks[static_cast<std::size_t>(park)].Get(p::HomeRunsFactor(hand, year));
  }
  // The record pads a name with blanks to its full width; they are cut off so that it compares
  // with plain text.
  std::string Name(int park) const { return platform::RTrim(built.parks[static_cast<std::size_t>(park)].Get(p::ParkName)); }

  BuiltParkTable built;
};

TEST_F(ParkTableBuildTest, EveryClubSeasonGetsItsHomePark) {
  // The five are the neutral park and four numbered by first season: Alpha 1876, Union 1884,
  // Fenway I 1933, Fenway II 1934. Detroit's park sits at its own number, 10, outside this count.
  EXPECT_EQ(built.parkCount, 5);
  const std::tuple<int, const char*, int, const char*> cases[] = {
      {1876, "AA1", 2, "Alpha Park"},     {1877, "BB1", 2, "Alpha Park"},
      {1884, "UA1", 3, "Union Grounds"},  {1884, "SPU", 1, "Neutral Park"},
      {1933, "FEN", 4, "Fenway Park I"},  {1934, "FEN", 5, "Fenway Park II"},
      {2023, "FEN", 5, "Fenway Park II"}, {1938, "DET", 10, "Briggs/Tiger Stadium"},
      {1961, "DET", 10, "Briggs/Tiger Stadium"}, {1875, "OLD", 1, "Neutral Park"},
  };
  for (const auto& [year, team, park, name] : cases) {
    EXPECT_EQ(HomeParkNumber(built, year, team), park) << year << " " << team;
    EXPECT_EQ(Name(park), name) << year << " " << team;
  }
  // OLD also lands in the neutral park but leaves no note, since 1875 lies before the table; only
  // a season inside it with no known park is noted.
  ASSERT_EQ(built.notes.size(), 1u);
  EXPECT_NE(built.notes[0].find("1884 SPU"), std::string::npos);
}

TEST_F(ParkTableBuildTest, AParkHoldsItsYearsCityCodeAndFactors) {
  const auto& alpha = built.parks[2];
  EXPECT_EQ(platform::RTrim(alpha.Get(p::City)), "Alphaville");  // the park of most home games
  EXPECT_EQ(alpha.Get(p::ParkCode), "ALP01");
  EXPECT_EQ(alpha.Get(p::FirstYear), 1876);
  EXPECT_EQ(alpha.Get(p::LastYear), 1879);
  // Both hands and all four kinds of hit alike.
  for (int hand = 1; hand <= 2; ++hand) {
    EXPECT_EQ(alpha.Get(p::HitsFactor(hand, 1876)), 103);
    EXPECT_EQ(alpha.Get(p::DoublesFactor(hand, 1876)), 103);
    EXPECT_EQ(alpha.Get(p::TriplesFactor(hand, 1876)), 103);
    EXPECT_EQ(alpha.Get(p::HomeRunsFactor(hand, 1876)), 103);
  }
  // AA1's 110 and 106 give 108 and BB1's 100 and 100 give 100, hence 104.
  EXPECT_EQ(Factor(2, 1877), 104);  // two clubs: their mean, 104
  EXPECT_EQ(Factor(2, 1878), 100);  // not used that season: neutral
  EXPECT_EQ(Factor(2, 1879), 96);
  EXPECT_EQ(Factor(2, 1880), 100);
  // The teams file's factors go into the kinds of hit only; errors stay neutral even where hits
  // stand at 103.
  EXPECT_EQ(alpha.Get(p::InfieldErrorsFactor, 1876), 100);
  EXPECT_EQ(platform::RTrim(built.parks[3].Get(p::City)), "Unionton");
}

TEST_F(ParkTableBuildTest, AParkInUseInTheLastSeasonKeepsItsFactorToTheTablesEnd) {
  EXPECT_EQ(Factor(5, 2022), 108);
  EXPECT_EQ(Factor(5, 2023), 110);
  // 2023 is the newest season in the teams file, so its factor is carried on to 2050, while
  // LastYear stays at the last season really played.
  EXPECT_EQ(Factor(5, 2024), 110);
  EXPECT_EQ(Factor(5, 2050, 2), 110);
  EXPECT_EQ(built.parks[5].Get(p::LastYear), 2023);
  EXPECT_EQ(Factor(4, 1934), 100);  // a park out of use is neutral after its last season
}

TEST_F(ParkTableBuildTest, TheNeutralParkAndTheFreeSlots) {
  const auto& neutral = built.parks[1];
  EXPECT_EQ(Name(1), "Neutral Park");
  EXPECT_EQ(platform::RTrim(neutral.Get(p::City)), "Anycity");
  EXPECT_EQ(neutral.Get(p::FirstYear), 1876);
  EXPECT_EQ(neutral.Get(p::LastYear), 2050);
  EXPECT_EQ(neutral.Get(p::Capacity), 50000);
  EXPECT_EQ(neutral.Get(p::HitsFactor(2, 1990)), 100);
  // One slot right after the numbered parks and the ends of both ranges that the file stores, 1 to
  // 200 and 701 to 1000.
  for (int slot : {6, 200, 701, 1000}) {
    EXPECT_EQ(Name(slot), "No Name") << slot;
    EXPECT_EQ(platform::RTrim(built.parks[static_cast<std::size_t>(slot)].Get(p::City)), "Anycity") << slot;
    EXPECT_EQ(built.parks[static_cast<std::size_t>(slot)].Get(p::FirstYear), 2020) << slot;
  }
}

TEST_F(ParkTableBuildTest, TheFileHoldsParks1To200ThenParks701To1000) {
  // Both slots would otherwise read "No Name", and the jump from park 200 to park 701 could not be
  // seen in the image.
  built.parks[200].Set(p::ParkName, "Park Two Hundred");
  built.parks[701].Set(p::ParkName, "Park Seven-O-One");
  std::string image = ParksFileImage(built);
  ASSERT_EQ(image.size(), 500u * 2500u);
  // Reads the raw bytes by record number, not park number, so the layout itself is checked. Record
  // 201 starts at byte 500000 and its name at 501864.
  auto nameAt = [&](int record) { return platform::RTrim(image.substr(static_cast<std::size_t>(record - 1) * 2500 + 1864, 30)); };
  EXPECT_EQ(nameAt(1), "Neutral Park");
  EXPECT_EQ(nameAt(2), "Alpha Park");
  EXPECT_EQ(nameAt(200), "Park Two Hundred");
  EXPECT_EQ(nameAt(201), "Park Seven-O-One");
  EXPECT_EQ(image.substr(2331, 169), std::string(169, '\0'));  // past the record's fields
}

TEST_F(ParkTableBuildTest, TheProgramsLoaderKeepsTheParksAsBuilt) {
  // The image is kept for the comparison after loading and must be on the disk before LoadParks
  // runs.
  const std::string image = ParksFileImage(built);
  WriteFile("C:\\Halvar\\PARKS", image);
  league::LoadParks();
  const auto& table = league::League().parks.ParkTable;
  for (int park : {1, 2, 3, 4, 5, 10}) {
    EXPECT_EQ(platform::RTrim(table[static_cast<std::size_t>(park)].Get(p::ParkName)), Name(park)) << park;
    EXPECT_EQ(table[static_cast<std::size_t>(park)].Get(p::HitsFactor(1, 1877)),
              built.parks[static_cast<std::size_t>(park)].Get(p::HitsFactor(1, 1877)));
  }
  EXPECT_EQ(table[5].Get(p::HitsFactor(2, 2023)), 110);
  // Nothing was left for the loader's one-time upgrades, so it did not rewrite the file.
  EXPECT_EQ(platform::ReadWholeFile(platform::HostPath("C:\\Halvar\\PARKS")), image);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ParkTableBuildTest, AMissingFileIsAnErrorNamingIt) {
  // SetUp has already built the table once with this file present, so its absence alone makes the
  // second build fail.
  std::filesystem::remove(platform::HostPath("c:\\dorvane\\HomeGames.csv"));
  std::string error;
  EXPECT_FALSE(BuildParkTable(&error));
  EXPECT_NE(error.find("HomeGames.csv"), std::string::npos);
}

}  // namespace
}  // namespace halvar::devtools
