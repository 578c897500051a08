// The era table import: season lengths, rates per 1000 at bats, the fills of
// seasons without data, shared era leagues, and what a bad input leaves alone.
#include "devtools/era_import.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "devtools_fixture.h"
#include "league/files/era.h"
#include "records/era_record.h"

namespace halvar::devtools {
namespace {
namespace era = records::era;

// Checks the era table import from the season length arithmetic up to the finished file. The
// helpers build CSV lines with chosen values, the fixture collects them by league prefix in three
// maps, and WriteInputs turns the maps into input files on a temporary drive. ImportEraData then
// reads those, and the tests look at the table in memory, the bytes of Baseball-Era.dat and the
// notes about unused lines. Lines have to be added before WriteInputs, and WriteInputs has to run
// before the import.
TEST(EraSeasonGamesTest, RoundsAndSnapsToScheduledLengths) {
  struct Case {
    double teamGames, teams;
    int year, games;
  };
  // The quotient teamGames / teams is rounded and then moved to a nearby scheduled length: 161
  // becomes 162 and 150 becomes 154. In 1972, 1981, 1994 and 1995 the year decides instead: 2000 /
  // 16 is 125, yet 156 is expected.
  const Case cases[] = {
      {2468, 16, 1960, 154},  // 154.25
      {2592, 16, 1962, 162},  // 162
      {2528, 16, 1970, 158},  // 158 stays
      {2576, 16, 1970, 162},  // 161
      {2392, 16, 1970, 154},  // 149.5 rounds up to 150
      {2384, 16, 1970, 149},  // 149 stays
      {2496, 16, 1970, 156},  // 156 stays
      {2592, 16, 1981, 112},  // the split season
      {2592, 16, 1994, 114},
      {2592, 16, 1995, 144},
      {2000, 16, 1972, 156},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EraSeasonGames(c.teamGames, c.teams, c.year), c.games) << c.teamGames << " / " << c.teams << " " << c.year;
  }
}

// The defaults give easy rates: with 40000 at bats, a count divided by 40 is its rate per 1000, so
// 10400 hits give 260. 1232 team games over 8 teams make a season of 154.
struct BattingValues {
  int year;
  double teams = 8, runsPerGame = 4.5, teamGames = 1232, atBats = 40000, hits = 10400, doubles = 1600, triples = 200,
         homeRuns = 800, stolenBases = 400, walks = 3600, strikeouts = 4800, doublePlays = 800, hitByPitch = 200,
         sacrificeHits = 1200, sacrificeFlies = 400;
};

std::string Join(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
  return line + "\r\n";
}

std::string Num(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// Starts from a full-width line and overwrites the columns the import reads, so reading a wrong
// column picks up a 9 or another count and misses the expected rate.
std::string BattingLine(const BattingValues& v) {
  std::vector<std::string> f(kEraBattingFields, "9");  // fields the import does not use hold noise
  namespace b = era_batting;
  auto set = [&](int column, double value) { f[static_cast<std::size_t>(column - 1)] = Num(value); };
  set(b::kYear, v.year);
  set(b::kTeams, v.teams);
  set(b::kRunsPerGame, v.runsPerGame);
  set(b::kTeamGames, v.teamGames);
  set(b::kAtBats, v.atBats);
  set(b::kHits, v.hits);
  set(b::kDoubles, v.doubles);
  set(b::kTriples, v.triples);
  set(b::kHomeRuns, v.homeRuns);
  set(b::kStolenBases, v.stolenBases);
  set(b::kWalks, v.walks);
  set(b::kStrikeouts, v.strikeouts);
  set(b::kGroundedIntoDoublePlays, v.doublePlays);
  set(b::kHitByPitch, v.hitByPitch);
  set(b::kSacrificeHits, v.sacrificeHits);
  set(b::kSacrificeFlies, v.sacrificeFlies);
  return Join(f);
}

std::string ShortLine(int fields, int year, int column, double value) {
  std::vector<std::string> f(static_cast<std::size_t>(fields), "");
  f[0] = Num(year);
  f[static_cast<std::size_t>(column - 1)] = Num(value);
  return Join(f);
}

class EraImportTest : public test::DevtoolsTest {
 protected:
  // Lines of each league's files; every file of the six passes is written.
  std::map<std::string, std::string> batting, pitching, fielding;

  void AddBatting(const std::string& prefix, const BattingValues& v) { batting[prefix] += BattingLine(v); }
  void AddPitching(const std::string& prefix, int year, double era) {
    pitching[prefix] += ShortLine(kEraPitchingFields, year, era_pitching::kEarnedRunAverage, era);
  }
  void AddFielding(const std::string& prefix, int year, double errors) {
    fielding[prefix] += ShortLine(kEraFieldingFields, year, era_fielding::kErrors, errors);
  }

  void WriteInputs(const std::string& leaveOut = "") {
    for (const auto& pass : kEraImportPasses) {
      std::string prefix(pass.prefix);
      const std::pair<std::string, std::string> files[] = {
          {EraBattingFileName(prefix), "Year,Teams\r\n" + batting[prefix]},
          {EraPitchingFileName(prefix), "Year,ERA\r\n" + pitching[prefix]},
          {EraFieldingFileName(prefix), "Year,E\r\n" + fielding[prefix]}};
      for (const auto& [name, contents] : files) {
        if (name != leaveOut) WriteFile(platform::JoinWindows(EraDataFolder, name), contents);
      }
    }
  }

  static const records::EraRecord& Row(int year, int league) { return league::League().era.At(year, league); }

  std::string EraFile() const {
    return platform::ReadWholeFile(platform::HostPath("C:\\Halvar\\Baseball-Era.dat")).value_or("");
  }
};

// The limit of 50 per 1000 is probed from both sides on the sacrifice, hit-by-pitch and
// double-play fields. Hits at 260 and walks at 90 show that it does not cover those counts.
TEST_F(EraImportTest, ALineGivesTheSeasonsRatesPer1000AtBats) {
  BattingValues v{.year = 1950};
  v.sacrificeHits = 2400;    // 60 per 1000: not believable, stored as 0
  v.sacrificeFlies = 2000;   // exactly 50 stays
  v.hitByPitch = 2040;       // 51: 0
  v.doublePlays = 1999;      // 49.975 stays
  AddBatting("NL", v);
  AddPitching("NL", 1950, 4.14);
  AddFielding("NL", 1950, 1400);
  WriteInputs();

  std::vector<std::string> notes;
  ASSERT_TRUE(ImportEraData(&notes));
  EXPECT_TRUE(notes.empty());
  const auto& r = Row(1950, 1);
  EXPECT_EQ(platform::RTrim(r.Get(era::LeagueName)), "National");
  EXPECT_EQ(r.Get(era::Games), 154);
  EXPECT_DOUBLE_EQ(r.Get(era::RunsPerGame), 4.5);
  EXPECT_DOUBLE_EQ(r.Get(era::Hits), 260);
  EXPECT_DOUBLE_EQ(r.Get(era::Doubles), 40);
  EXPECT_DOUBLE_EQ(r.Get(era::Triples), 5);
  EXPECT_DOUBLE_EQ(r.Get(era::HomeRuns), 20);
  EXPECT_DOUBLE_EQ(r.Get(era::StolenBases), 10);
  EXPECT_DOUBLE_EQ(r.Get(era::Walks), 90);
  EXPECT_DOUBLE_EQ(r.Get(era::Strikeouts), 120);
  EXPECT_DOUBLE_EQ(r.Get(era::SacrificeHits), 0);
  EXPECT_DOUBLE_EQ(r.Get(era::SacrificeFlies), 50);
  EXPECT_DOUBLE_EQ(r.Get(era::HitByPitch), 0);
  EXPECT_DOUBLE_EQ(r.Get(era::GroundedIntoDoublePlays), 49.975);
  EXPECT_DOUBLE_EQ(r.Get(era::EarnedRunAverage), 4.14);
  // The errors come from the fielding file but are divided by the at bats of the batting line:
  // 1400 / 40000 * 1000 = 35.
  EXPECT_DOUBLE_EQ(r.Get(era::Errors), 35);

  // The whole file anew: 4500 records of 300 bytes, record (year - 1876) * 20 + league.
  std::string file = EraFile();
  ASSERT_EQ(file.size(), 4500u * 300u);
  // Record numbers start at 1: season 1950, league 1 is 74 * 20 + 1 = 1481, so its bytes start at
  // 1480 * 300 = 444000.
  std::size_t at = static_cast<std::size_t>(era::RecordNumber(1950, 1) - 1) * 300;
  EXPECT_EQ(file.substr(at, 8), "National");
  EXPECT_EQ(file.substr(at + 184, 116), std::string(116, '\0'));
}

// The five hit counts give five different rates, 275, 270, 280, 260 and 240, so an expected value
// tells which line a filled row was copied from.
TEST_F(EraImportTest, SeasonsWithoutDataAreFilled) {
  AddBatting("NL", {.year = 1900, .hits = 11000});
  AddBatting("NL", {.year = 1901, .hits = 10800});
  AddBatting("AL", {.year = 1901, .hits = 11200});
  AddBatting("NL", {.year = 1950, .hits = 10400});
  AddBatting("NL", {.year = 2020, .teamGames = 900, .hits = 9600});
  WriteInputs();
  // Fields the import does not write keep what the table held.
  league::League().era.At(2021, 1).Set(era::BattingAverage, 0.321);
  // 2020's own rate is 400 / 40000 * 1000 = 10, so finding 7.5 afterwards shows that the fill
  // passed this field over.
  league::League().era.At(2021, 1).Set(era::StolenBases, 7.5);

  ASSERT_TRUE(ImportEraData());
  // The American League before its first season: the National League's values, no name.
  EXPECT_EQ(platform::RTrim(Row(1900, 2).Get(era::LeagueName)), "NoName");
  EXPECT_DOUBLE_EQ(Row(1900, 2).Get(era::Hits), 275);
  EXPECT_EQ(platform::RTrim(Row(1901, 2).Get(era::LeagueName)), "American");
  EXPECT_DOUBLE_EQ(Row(1901, 2).Get(era::Hits), 280);
  // Era league 5 is named through 1950 and takes the National League's values.
  EXPECT_EQ(platform::RTrim(Row(1950, 5).Get(era::LeagueName)), "Negro League");
  EXPECT_DOUBLE_EQ(Row(1950, 5).Get(era::Hits), 260);
  EXPECT_EQ(platform::RTrim(Row(1951, 5).Get(era::LeagueName)), "NoName");
  // Seasons to come repeat 2020, all but the stolen-base rate and the name.
  for (int year : {2021, 2050, 2100}) {
    EXPECT_DOUBLE_EQ(Row(year, 1).Get(era::Hits), 240) << year;
    EXPECT_EQ(Row(year, 1).Get(era::Games), 113) << year;  // 900 / 8 = 112.5
    EXPECT_EQ(platform::RTrim(Row(year, 1).Get(era::LeagueName)), "NoName") << year;
    EXPECT_DOUBLE_EQ(Row(year, 2).Get(era::Hits), 240) << year;
  }
  EXPECT_DOUBLE_EQ(Row(2021, 1).Get(era::StolenBases), 7.5);
  EXPECT_DOUBLE_EQ(Row(2021, 1).Get(era::BattingAverage), 0.321);
}

TEST_F(EraImportTest, AShortLastLineKeepsTheLineBeforesValuesInItsMissingFields) {
  AddBatting("NL", {.year = 1950, .doubles = 2000});
  // 1951 stops after the hits: its doubles and later fields are 1950's.
  std::string last = BattingLine({.year = 1951, .hits = 12000, .doubles = 400});
  // Cutting at the comma after the hits also removes the line ending, so this has to be the last
  // line of the file.
  last = last.substr(0, last.find(',' , last.find("12000")));
  batting["NL"] += last;
  WriteInputs();

  ASSERT_TRUE(ImportEraData());
  EXPECT_DOUBLE_EQ(Row(1951, 1).Get(era::Hits), 300);
  // 50 is 1950's 2000 / 40000 * 1000; the 400 doubles cut off from 1951 would have given 10.
  EXPECT_DOUBLE_EQ(Row(1951, 1).Get(era::Doubles), 50);
}

// AA and Federal both write era league 3, Union and Players both write 4. For 1890 Federal's 12000
// hits (300) replace AA's 10000 (250). Union's 1884 row survives because the Players file has no
// line for that season.
TEST_F(EraImportTest, LeaguesSharingAnEraLeagueKeepTheLaterPass) {
  AddBatting("AA", {.year = 1890, .hits = 10000});
  AddBatting("Federal", {.year = 1890, .hits = 12000});
  AddBatting("Union", {.year = 1884, .hits = 9000});
  AddBatting("Players", {.year = 1890, .hits = 11000});
  WriteInputs();
  ASSERT_TRUE(ImportEraData());
  EXPECT_EQ(platform::RTrim(Row(1890, 3).Get(era::LeagueName)), "Federal League");
  EXPECT_DOUBLE_EQ(Row(1890, 3).Get(era::Hits), 300);
  EXPECT_EQ(platform::RTrim(Row(1884, 4).Get(era::LeagueName)), "Union Association");
  EXPECT_EQ(platform::RTrim(Row(1890, 4).Get(era::LeagueName)), "Player's League");
  EXPECT_DOUBLE_EQ(Row(1890, 4).Get(era::Hits), 275);
}

// The NL line is usable and would set the hits to 260, so the 123 and the old text show that one
// missing input leaves both table and file as they were.
TEST_F(EraImportTest, AMissingInputFileChangesNeitherTheFileNorTheTable) {
  AddBatting("NL", {.year = 1950});
  WriteInputs("Players Fielding.csv");
  WriteFile("C:\\Halvar\\Baseball-Era.dat", "old table");
  league::League().era.At(1950, 1).Set(era::Hits, 123.0);

  EXPECT_FALSE(ImportEraData());
  EXPECT_EQ(EraFile(), "old table");
  EXPECT_DOUBLE_EQ(Row(1950, 1).Get(era::Hits), 123);
  EXPECT_TRUE(dialogs.Mentions("Players Fielding.csv"));
}

// Zero at bats or zero teams leave nothing to divide by, 2150 lies beyond the last season, 2100,
// and the 1960 errors have no batting line to supply at bats. Such lines cost a note, not the
// import, which still returns true. Five bad lines give four notes, since 1870 is skipped
// silently.
TEST_F(EraImportTest, LinesWithoutADefinedRateAreNotUsedAndAreListed) {
  AddBatting("NL", {.year = 1950, .atBats = 0});
  AddBatting("NL", {.year = 1951, .teams = 0});
  AddBatting("NL", {.year = 2150});
  AddBatting("NL", {.year = 1870});  // before the table: passed over by the import's own rule
  AddFielding("NL", 1960, 1400);
  WriteInputs();
  std::vector<std::string> notes;
  ASSERT_TRUE(ImportEraData(&notes));
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_NE(notes[0].find("NL Batting.csv line 2"), std::string::npos);
  EXPECT_NE(notes[1].find("NL Batting.csv line 3"), std::string::npos);
  EXPECT_NE(notes[2].find("line 4"), std::string::npos);
  EXPECT_NE(notes[3].find("NL Fielding.csv line 2"), std::string::npos);
  EXPECT_DOUBLE_EQ(Row(1950, 1).Get(era::Hits), 0);
  EXPECT_DOUBLE_EQ(Row(1960, 1).Get(era::Errors), 0);
}

// The notice about unused lines has to come before the closing message; the fixture's bound
// dialogs record both in order.
TEST_F(EraImportTest, TheButtonClosesWithDone) {
  AddBatting("NL", {.year = 1950, .atBats = 0});
  WriteInputs();
  BaseballEraDataFrameCommand_Click();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_NE(dialogs.messages[0].find("1 lines of the era input files were not used"), std::string::npos);
  EXPECT_EQ(dialogs.messages[1], "DONE!");
}

TEST_F(EraImportTest, TheImportedFileLoadsIntoTheProgramsTable) {
  AddBatting("NL", {.year = 1950});
  WriteInputs();
  ASSERT_TRUE(ImportEraData());
  // Empties the table the import filled, so the values checked below have to come from the file.
  // The folders belong to the same state, so the program folder is set again before loading.
  league::ResetLeagueState();
  league::League().folders.ProgramFolder = "C:\\Halvar";
  league::LoadEraTable();
  EXPECT_DOUBLE_EQ(Row(1950, 1).Get(era::Hits), 260);
  // The same rate as a plain average: 10400 / 40000 = 0.26.
  EXPECT_DOUBLE_EQ(Row(1950, 1).Get(era::BattingAverage), 0.26);
}

}  // namespace
}  // namespace halvar::devtools
