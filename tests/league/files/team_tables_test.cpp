// The colour, logo, time-zone and historic-code tables applied to a club.
#include "league/files/team_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "league/files/league_file_fixture.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"

namespace halvar::league {
namespace {
namespace team = records::team;
namespace manager = records::manager;

// Applies the club tables to one club in the shared league state and reads the results back. The
// functions under test take a club number or the records themselves, look up a row by city,
// league, season or abbreviation, and write colours, code, logo and time zone into the team and
// manager records; the historic code goes to the team loader instead. Each case first plants known
// values through SetClub, because what an earlier case wrote is still there. The historic codes
// are also tested as plain text parsing, without a club.
constexpr int kClub = 7;

class TeamTablesTest : public testing::LeagueFileTest {
 protected:
  void SetUp() override {
    LeagueFileTest::SetUp();
  }
  static records::TeamRecord& Club() { return League().teams.TeamTable[kClub]; }
  // The third colour and the time zone live in the manager record of the same club number, so a
  // club is complete only with both records.
  static records::ManagerRecord& Manager() { return League().teams.ManagerTable[kClub]; }
  // A club with recognisable start values, so a kept colour shows.
  static void SetClub(std::string_view city, int year, std::string_view abbreviation = "XYZ") {
    auto& t = Club();
    t.Set(team::City, city);
    t.Set(team::Year, year);
    t.Set(team::Abbreviation, abbreviation);
    t.Set(team::BackgroundColor, 11);
    t.Set(team::ForegroundColor, 22);
    t.Set(team::RoadBackgroundColor, 33);
    t.Set(team::RoadForegroundColor, 44);
    // No case expects 55 back: a row supplies its own third colour, and without one the
    // foreground's 22 is taken. Finding 55 would mean the field was not written.
    Manager().Set(manager::ThirdColor, 55);
  }
};

TEST_F(TeamTablesTest, ColoursAndAbbreviationByCityAndSeason) {
  struct Case {
    const char* city;
    int year;
    const char* abbreviation;
    // Background, foreground, road background, road foreground, third; nullopt: the colours are kept.
    std::optional<std::array<std::int32_t, 5>> colours;
  };
  const std::int32_t grey = Rgb(192, 192, 192);
  // Abbreviation and colours are separate results. Arizona in 1997 gets its code Ari but keeps 11,
  // 22, 33 and 44, and only 1998 brings colours. Neighbouring seasons such as Seattle 1969 and
  // 1970 pin the year where a row changes, and the league mark is accepted with or without a blank
  // before it.
  const Case cases[] = {
      {"Chicago", 1990, "XYZ", std::nullopt},  // a bare two-league city is no key
      {"", 1990, "XYZ", std::nullopt},
      {"boston", 1990, "XYZ", std::nullopt},  // names compare with case
      {"Arizona", 1997, "Ari", std::nullopt},
      {"Arizona", 1998, "Ari",
       std::array{Rgb(64, 128, 128), Rgb(128, 0, 128), grey, Rgb(128, 0, 128), Rgb(250, 176, 5)}},
      {"Arizona", 2016, "Ari", std::nullopt},
      {"Milwaukee", 1900, "Mil", std::array{Rgb(0, 0, 138), Rgb(128, 128, 0), grey, Rgb(0, 0, 132), Rgb(255, 255, 255)}},
      {"Milwaukee", 1901, "Mil", std::array{Rgb(0, 0, 160), Rgb(255, 255, 255), grey, Rgb(0, 0, 160), Rgb(255, 255, 255)}},
      {"Milwaukee", 1953, "MBr", std::array{Rgb(170, 0, 0), Rgb(255, 255, 255), grey, Rgb(170, 0, 0), Rgb(0, 64, 128)}},
      {"Seattle", 1969, "SeP", std::array{Rgb(0, 79, 157), Rgb(255, 255, 0), grey, Rgb(16, 220, 15), Rgb(255, 255, 0)}},
      {"Seattle", 1970, "Sea", std::array{Rgb(0, 79, 157), Rgb(255, 255, 0), grey, Rgb(16, 220, 15), Rgb(255, 255, 0)}},
      {"New York(N)", 1957, "NYG", std::array{Rgb(255, 128, 0), Rgb(0, 0, 0), grey, Rgb(255, 128, 0), Rgb(0, 0, 0)}},
      {"New York (N)", 1958, "NYM", std::array{Rgb(0, 0, 160), Rgb(255, 128, 0), grey, Rgb(0, 0, 160), Rgb(255, 128, 0)}},
      {"Philadelphia", 1980, "Phi",
       std::array{Rgb(151, 32, 55), Rgb(255, 255, 255), grey, Rgb(151, 32, 55), Rgb(255, 255, 255)}},
      {"Philadelphia(A)", 1930, "PhA", std::array{Rgb(0, 0, 168), Rgb(255, 255, 255), grey, Rgb(0, 0, 168), Rgb(255, 255, 255)}},
      {"St. Louis", 1975, "StL", std::array{Rgb(234, 0, 0), Rgb(255, 255, 255), Rgb(191, 223, 255), Rgb(234, 0, 0), Rgb(255, 255, 0)}},
      {"St. Louis (A)", 1940, "StB", std::array{Rgb(111, 55, 0), Rgb(255, 128, 0), grey, Rgb(111, 55, 0), Rgb(255, 128, 0)}},
      {"St.Louis (A)", 1940, "StB", std::array{Rgb(111, 55, 0), Rgb(255, 128, 0), grey, Rgb(111, 55, 0), Rgb(255, 128, 0)}},
      {"Boston", 1960, "Bos", std::array{Rgb(187, 0, 0), Rgb(255, 255, 255), grey, Rgb(187, 0, 0), Rgb(0, 45, 89)}},
      {"Boston (A)", 1961, "Bos", std::array{Rgb(0, 45, 89), Rgb(255, 0, 0), grey, Rgb(187, 0, 0), Rgb(255, 255, 255)}},
      {"Los Angeles (N)", 1970, "LAD", std::array{Rgb(0, 83, 166), Rgb(255, 255, 255), grey, Rgb(0, 83, 166), Rgb(255, 255, 255)}},
      {"San Diego", 2004, "SD", std::array{Rgb(0, 35, 70), Rgb(150, 150, 75), Rgb(219, 219, 183), Rgb(0, 31, 62), Rgb(255, 255, 255)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.city) + " " + std::to_string(c.year));
    SetClub(c.city, c.year);
    SetTeamColorsAndAbbreviation(kClub);
    const auto& t = Club();
    // The field is three characters wide, so a short code such as SD is compared with its padding.
    EXPECT_EQ(t.Get(team::Abbreviation), platform::FixedText(c.abbreviation, 3));
    const auto kept = std::array<std::int32_t, 5>{11, 22, 33, 44, 22};  // third = foreground
    // Without colours in the case, the planted values are expected back.
    const auto want = c.colours.value_or(kept);
    EXPECT_EQ(t.Get(team::BackgroundColor), want[0]);
    EXPECT_EQ(t.Get(team::ForegroundColor), want[1]);
    EXPECT_EQ(t.Get(team::RoadBackgroundColor), want[2]);
    EXPECT_EQ(t.Get(team::RoadForegroundColor), want[3]);
    EXPECT_EQ(Manager().Get(manager::ThirdColor), want[4]);
  }
}

TEST_F(TeamTablesTest, CityIsTrimmedBeforeTheLookup) {
  // City names are matched exactly apart from the blanks around them, so without trimming the
  // leading blanks would hide the row and the abbreviation would stay XYZ.
  SetClub("  Montreal", 1990);
  SetTeamColorsAndAbbreviation(kClub);
  EXPECT_EQ(Club().Get(team::Abbreviation), "Mon");
  EXPECT_EQ(Club().Get(team::RoadBackgroundColor), Rgb(217, 236, 255));
}

// An imported club keeps its code; a city two clubs shared takes the row of
// the club's own league, and a bare key meant for the other league none.
TEST_F(TeamTablesTest, AnImportedClubTakesTheColoursOfItsLeagueAndKeepsItsCode) {
  struct Case {
    std::string_view city;
    char league;
    int year;
    std::string_view key;  // the row whose colours it takes, if the table has it
  };
  // The league letter decides between shared keys: Philadelphia in league A takes the marked key,
  // in league N the bare one. Boston in league N gets no key at all, and neither does Philadelphia
  // with no league letter. Detroit and Springfield keep their bare names.
  const Case cases[] = {
      {"Philadelphia", 'A', 1927, "Philadelphia(A)"}, {"Philadelphia", 'N', 1927, "Philadelphia"},
      {"St. Louis", 'A', 1927, "St. Louis(A)"},       {"St. Louis", 'N', 1968, "St. Louis(N)"},
      {"Chicago", 'A', 1927, "Chicago(A)"},           {"New York", 'N', 1927, "New York(N)"},
      {"Boston", 'A', 1968, "Boston(A)"},             {"Boston", 'N', 1927, ""},
      {"Los Angeles", 'A', 2019, "Los Angeles(A)"},   {"Los Angeles", 'N', 2019, "Los Angeles(N)"},
      {"Philadelphia", '\0', 1884, ""},               {"Detroit", 'N', 1884, "Detroit"},
      {"Springfield", 'N', 1900, "Springfield"},
  };
  for (const auto& c : cases) {
    // A zero league letter is written as a word here, since a NUL character would spoil the trace
    // text.
    SCOPED_TRACE(std::string(c.city) + " " + (c.league ? std::string(1, c.league) : "other") + " " +
                 std::to_string(c.year));
    EXPECT_EQ(ColourKeyOfClub(c.city, c.league, c.year), c.key);
    // The same code is planted for every city, so a table abbreviation that slipped in would show.
    SetClub(c.city, c.year, "PHA");
    ApplyTeamColoursOfLeague(Club(), Manager(), c.league);
    EXPECT_EQ(platform::Trim(Club().Get(team::Abbreviation)), "PHA");
    // The expected colours come from the table itself, so this checks which row is chosen and not
    // the colour values. No row, or a row without colours, leaves the background at 11 and gives
    // the third colour the foreground's 22.
    const auto row = FindTeamColorRow(c.key, c.year);
    EXPECT_EQ(Club().Get(team::BackgroundColor), row && row->hasColours ? row->background : 11);
    EXPECT_EQ(Manager().Get(manager::ThirdColor), row && row->hasColours ? row->third : 22);
  }
}

TEST_F(TeamTablesTest, LogoNameByAbbreviationAndSeason) {
  struct Case {
    const char* abbreviation;
    int year;
    const char* logo;
  };
  // A bare .jpg is the answer when nothing matches: an unknown code, a code in the wrong case such
  // as nyy, or a season outside the row, as with Tor in 1976 against 1977. Several codes may share
  // a logo, as CWS, ChA and CWA do.
  const Case cases[] = {
      {"StB", 1940, ".jpg"},          {"SeP", 1969, ".jpg"},           {"Tor", 1976, ".jpg"},
      {"Tor", 1977, "Toronto2.jpg"},  {"Tor", 2004, "Toronto1.jpg"},   {"CWS", 1976, "ChicagoW2.jpg"},
      {"ChA", 1991, "ChicagoW.jpg"},  {"CWA", 1950, "ChicagoW.jpg"},   {"Hou", 1964, ".jpg"},
      {"Hou", 1965, "Houston3.jpg"},  {"KC", 1954, ".jpg"},            {"KCR", 1968, "KansasCity1.jpg"},
      {"Mil", 1952, ".jpg"},          {"MBr", 1953, "Milwaukee4.jpg"}, {"Mil", 1968, ".jpg"},
      {"Phi", 1984, "Philadelphia2.jpg"}, {"Phi", 1992, "Philadelphia1.jpg"},
      {"LAA", 1964, "LosAngelesA.jpg"}, {"Ana", 1965, "Anaheim.jpg"}, {"TB", 1997, ".jpg"},
      {"SF", 1990, "SanFrancisco.jpg"}, {"NY", 1927, "NewYorkY.jpg"}, {"nyy", 1927, ".jpg"},
      {"", 1990, ".jpg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.abbreviation) + " " + std::to_string(c.year));
    // The city matches nothing on purpose, as the logo depends on abbreviation and season alone.
    SetClub("Anywhere", c.year, c.abbreviation);
    // The old name must be replaced even when no logo is found, so it may not survive in any case.
    Club().Set(team::LogoName, "old.bmp");
    SetTeamLogoName(kClub);
    EXPECT_EQ(Club().Get(team::LogoName), platform::FixedText(c.logo, 20));
  }
}

TEST_F(TeamTablesTest, TimeZoneByCityCollegeAndWords) {
  struct Case {
    const char* city;
    int zone;
  };
  // Zones run from 0 for Boston to 3 for Seattle, and a name no rule knows gives 0, as the empty
  // one does. Exact names, colleges and single words all count: UCLA is known as a whole, UC
  // Riverside by its first word, yet UC alone gives 0.
  const Case cases[] = {
      {"Boston", 0},          {"Chicago", 1},        {"Denver", 2},          {"Seattle", 3},
      {"Calgary", 3},         // the exact list gives 2, the "Cal" rule 3
      {"Cal State", 3},       {"UC Riverside", 3},   {"UC", 0},              {"Los Angeles (A)", 3},
      {"New York (N)", 0},    {"Kansas State", 1},   {"Florida State", 0},   {"East Carolina", 2},
      {"Oregon State", 3},    {"Dakota Falls", 2},   {"Northern Dakota", 2}, {"North Dakota St", 2},
      {"Wisconsin", 1},       {"Idaho", 2},          {"UCLA", 3},            {"Arizona", 2},
      {"Texas", 1},           {"West Texas", 1},     {"  Houston  ", 1},     {"", 0},
      {"Tulane", 1},          {"Rice", 1},           {"BYU", 2},             {"Purdue", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.city);
    SetClub(c.city, 1990);
    // 9 is not a zone any case expects, so a lookup that wrote nothing would show even where the
    // answer is 0.
    Manager().Set(manager::TimeZone, 9);
    Manager().Set(manager::TimeZoneMarker, 12);
    GetTimeZone(kClub);
    EXPECT_EQ(Manager().Get(manager::TimeZone), c.zone);
    EXPECT_EQ(Manager().Get(manager::TimeZoneMarker), 12);  // the caller owns the marker
  }
}

TEST_F(TeamTablesTest, ClubsOutsideTheLeagueAreLeftAlone) {
  // These are the places just outside the clubs 1 to 80. The table has room for both, so a missing
  // range check would write there without crashing and only the comparison below would tell.
  for (int n : {0, 81}) {
    SetTeamColorsAndAbbreviation(n);
    SetTeamLogoName(n);
    GetTimeZone(n);
    GetHistoricTeamCode(n);
  }
  EXPECT_EQ(League().teams.TeamTable[0], records::TeamRecord{});
  EXPECT_EQ(League().teams.TeamTable[81], records::TeamRecord{});
}

// The sample has a gap for New York between 1957 and 1962, two leagues with overlapping years for
// St. Louis and Boston, and three lines that yield no row: the comment, the line without fields
// and the one with league X.
constexpr const char* kCodes =
    "# comment\r\n"
    "New York,N,1883,1957,NY1\r\n"
    "New York,N,1962,2024,NYN\r\n"
    "St. Louis,A,1902,1953,SLA\r\n"
    "St. Louis,N,1892,2024,SLN\r\n"
    "Boston,A,1901,2024,BOS\r\n"
    "Boston,N,1876,1952,BSN\r\n"
    "broken line\r\n"
    "Chicago,X,1901,2024,CHX\r\n";

TEST_F(TeamTablesTest, HistoricCodeByCityLeagueAndSeason) {
  const auto rows = ParseHistoricCodes(kCodes);
  // Nine lines go in and six rows come out; the bad lines are skipped without spoiling the rows
  // around them.
  ASSERT_EQ(rows.size(), 6u);
  struct Case {
    const char* city;
    int year;
    const char* code;
  };
  // In the New York gap the nearer span wins: 1959 is two years after 1957 and three before 1962,
  // so NY1; 1961 is one year before 1962, so NYN. A shared city without a league mark has a
  // default of its own: St. Louis goes to league N and Boston to league A, although both leagues'
  // spans cover the year.
  const Case cases[] = {
      {"New York(N)", 1920, "NY1"},  {"New York (N)", 1990, "NYN"}, {"New York(N)", 1959, "NY1"},  // nearest span
      {"New York(N)", 1961, "NYN"},  {"St.Louis (A)", 1940, "SLA"}, {"St. Louis", 1940, "SLN"},
      {"Boston", 1930, "BOS"},       {"Boston (N)", 1930, "BSN"},   {"Chicago(A)", 1930, "Abc"},  // no row: abbreviation
      {"Chicago", 1930, "Abc"},      {"Oakland", 1990, "Abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.city) + " " + std::to_string(c.year));
    EXPECT_EQ(HistoricCodeFor(rows, c.city, c.year, "Abc"), c.code);
  }
}

TEST_F(TeamTablesTest, HistoricCodeIsRecordedFromTheProgramFolderFile) {
  WriteFile(ProgramFile(kHistoricCodesFileName), kCodes);
  // Both Boston rows cover 1948, so the league mark decides, and the trailing blanks must not keep
  // it from being read.
  SetClub("Boston (N)  ", 1948, "Bos");
  // Taken as a copy, so that the comparison below shows the lookup left the club's own record
  // untouched, abbreviation included.
  const records::TeamRecord before = Club();
  GetHistoricTeamCode(kClub);
  EXPECT_EQ(TeamLoader().HistoricTeamCodes[kClub], "BSN");
  EXPECT_EQ(Club(), before);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TeamTablesTest, HistoricCodeFallsBackToTheAbbreviationWithoutItsFile) {
  SetClub("Boston", 1948, "Bos");
  GetHistoricTeamCode(kClub);
  EXPECT_EQ(TeamLoader().HistoricTeamCodes[kClub], "Bos");
  // A missing file is an ordinary case and is not reported; the abbreviation simply stands in.
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_FALSE(std::filesystem::exists(ProgramFile(kHistoricCodesFileName)));  // a lookup creates no file

  // The tables are reset so that the second lookup goes to the disk again and does not rest on the
  // outcome of the first.
  ResetTeamTables();
  std::filesystem::create_directories(ProgramFile(kHistoricCodesFileName));  // a folder in its place
  GetHistoricTeamCode(kClub);
  EXPECT_EQ(TeamLoader().HistoricTeamCodes[kClub], "Bos");
  // Something that is there but cannot be read is reported, unlike a missing file, though the
  // fallback code is the same.
  EXPECT_TRUE(MessageMentions(kHistoricCodesFileName));
}

TEST_F(TeamTablesTest, ShippedHistoricCodesCoverTheTwoLeagueCities) {
  // Reads the data file from the source tree, not a sample, so an edit to that file can fail this
  // test.
  auto text = platform::ReadWholeFile(std::filesystem::path(HALVAR_SOURCE_DATA) / "program" / kHistoricCodesFileName);
  ASSERT_TRUE(text);
  const auto rows = ParseHistoricCodes(*text);
  // Each abbreviation passed in differs from the expected code, if only in case as with PhA and
  // PHA, so falling back to it cannot pass for a found row.
  EXPECT_EQ(HistoricCodeFor(rows, "Chicago(N)", 1990, "ChC"), "CHN");
  EXPECT_EQ(HistoricCodeFor(rows, "Chicago (A)", 1990, "CWS"), "CHA");
  EXPECT_EQ(HistoricCodeFor(rows, "New York(A)", 1927, "NYY"), "NYA");
  EXPECT_EQ(HistoricCodeFor(rows, "Philadelphia(A)", 1930, "PhA"), "PHA");
  EXPECT_EQ(HistoricCodeFor(rows, "St. Louis(A)", 1944, "StB"), "SLA");
}

}  // namespace
}  // namespace halvar::league
