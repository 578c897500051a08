/*
 * Runs the salary, height and weight import on a small fixture league and checks the extra player
 * records it leaves. Salary and Roster build the rows of the two lists, Run writes both lists
 * where the tool looks for them and returns its exit code, and Extra reads a record back from
 * BBPLAYER2, so the checks see what was saved. Questions and messages are collected in the
 * recording output. Refused input has to give exit code 1 and leave the league files as they were.
 */
#include "devtools/feeds/salary_import.h"

#include <gtest/gtest.h>

#include "devtools/feeds/feeds_fixture.h"
#include "league/ratings/season_usage.h"
#include "records/extra_player_record.h"

namespace halvar::devtools::feeds {
namespace {

namespace px = records::player_extra;
using halvar::testing::FixtureLeague;

// Field numbers in set count from 1, hence the c - 1 below. Fields not set hold "x", and the comma
// after the last field becomes the line end, so 35 fields give 34 commas. There must be at least
// one field, and no number in set may lie outside 1 to fields, as neither is checked.
std::string Line(int fields, std::vector<std::pair<int, std::string>> set) {
  std::vector<std::string> f(static_cast<std::size_t>(fields), "x");
  for (const auto& [c, v] : set) f[static_cast<std::size_t>(c - 1)] = v;
  std::string line;
  for (const auto& v : f) line += v + ",";
  line.back() = '\n';
  return line;
}
std::string Salary(const std::string& first, const std::string& last, const std::string& club, const std::string& pay) {
  return Line(kSalaryFields, {{19, first}, {20, last}, {27, club}, {35, pay}});
}
std::string Roster(const std::string& first, const std::string& last, const std::string& club, const std::string& height,
                   const std::string& weight) {
  return Line(kProviderRosterFields, {{29, first}, {30, last}, {27, club}, {55, height}, {57, weight}});
}

class SalaryImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before WriteLeague: the tool's result is read from the files, so the old 999
    // must be there for its clearing to show.
    fixture.Extra(7).Set(px::Salary, 999);  // named in neither list: cleared
    test::WriteLeague(fixture);
  }
  int Run(const std::string& salaries, const std::string& roster) { return Run(salaries, roster, out); }
  int Run(const std::string& salaries, const std::string& roster, test::RecordingOutput& to) {
    test::WriteAt("c:\\STATS-XML\\MLB-Salary-2020.csv", salaries);
    test::WriteAt("c:\\STATS-XML\\MLB-Rosters-2020.csv", roster);
    return SalaryHeightWeightTool(settings, to);
  }
  records::PlayerExtraRecord Extra(int n) { return FixtureLeague::ReadRecord<records::PlayerExtraRecord>("BBPLAYER2", n); }
  FixtureLeague fixture;
  DevtoolSettings settings;
  test::RecordingOutput out;
};

TEST_F(SalaryImportTest, ExactNamesThenThreeLettersAndTheCity) {
  // Orrin matches despite spaces and case, and although the club is "xxx", so a full name match
  // needs no club. "Delm" is not the whole first name, so there the city decides: the Harrowgate
  // row gives 400000, and the later Pell River row with 7 must not replace it.
  ASSERT_EQ(Run(Salary(" orrin ", "PELLOW", "xxx", "100000") + Salary("Orrin", "Pellow", "xxx", "250000") +
                    Salary("Delm", "Varsh Jr.", "Harrowgate", "400000") + Salary("Delm", "Varsh Jr.", "Pell River", "7"),
                Roster("Orrin", "Pellow", "x", "74", "201") + Roster("Orrin", "Pellow", "x", "72", "190.4")),
            0)
      << out.Last();
  EXPECT_EQ(out.Last(), "Done!");
  EXPECT_EQ(Extra(3).Get(px::Salary), 250000);  // the later row
  EXPECT_EQ(Extra(4).Get(px::Salary), 400000);  // by three letters and the club's city
  // Bytes 4510 and 4511 hold feet and inches. The later roster row wins here too: 72 inches give 6
  // and 0, where the earlier 74 would give 6 and 2.
  EXPECT_EQ(Extra(3).span()[4510], 6);
  EXPECT_EQ(Extra(3).span()[4511], 0);
  EXPECT_EQ(Extra(7).Get(px::Salary), 0);
  // The extra records stay loaded as written, for the windows that show salaries.
  const auto& loaded = league::SeasonUsage().DatabasePlayers2;
  ASSERT_GT(loaded.size(), 4u);
  EXPECT_EQ(loaded[4].Get(px::Salary), 400000);
}

// The question comes first: No shows nothing more and changes nothing; Yes
// shows the roster list's first four last names (field 30), then "Done!".
TEST_F(SalaryImportTest, TheQuestionComesBeforeTheFourRosterBoxes) {
  std::string roster;
  // Five rows for four boxes: a fifth name shown would break the exact list of messages expected
  // at the end.
  for (const char* last : {"Pellow", "Varsh", "ickerby", "Moskby", "Tremmel"}) roster += Roster("A", last, "x", "70", "180");
  const std::string salaries = Salary("Orrin", "Pellow", "x", "1");
  const auto before = test::LeagueFiles();
  test::RecordingOutput no(false);
  // Declining is not an error, so the exit code is 0, the same as after a finished import.
  EXPECT_EQ(Run(salaries, roster, no), 0);
  EXPECT_EQ(no.questions, std::vector<std::string>{"Import Salary, Height, Weight?"});
  EXPECT_EQ(no.messages, std::vector<std::string>{});
  EXPECT_EQ(test::Differing(test::LeagueFiles(), before), std::vector<std::string>{});
  ASSERT_EQ(Run(salaries, roster), 0) << out.Last();
  EXPECT_EQ(out.messages, (std::vector<std::string>{"PELLOW", "VARSH", "ICKERBY", "MOSKBY", "Done!"}));
}

// A salary, height or weight is its field's leading number, 0 when it has none.
TEST_F(SalaryImportTest, AFigureIsItsFieldsLeadingNumber) {
  ASSERT_EQ(Run(Salary("Orrin", "Pellow", "x", "lots") + Salary("Delm", "Varsh Jr.", "Harrowgate", "400000 USD"),
                Roster("Orrin", "Pellow", "x", "74in", "201lb")),
            0)
      << out.Last();
  EXPECT_EQ(Extra(3).Get(px::Salary), 0);
  EXPECT_EQ(Extra(4).Get(px::Salary), 400000);
  EXPECT_EQ(Extra(3).span()[4510], 6);  // 74 inches: 6 feet 2
  EXPECT_EQ(Extra(3).span()[4511], 2);
}

TEST_F(SalaryImportTest, AMalformedListIsRefusedWholeAndNothingChanges) {
  const std::string good = Salary("Orrin", "Pellow", "x", "1");
  const std::string roster = Roster("Orrin", "Pellow", "x", "74", "201");
  std::string many;
  // The <= makes one row more than the limit, 2501 rows for a limit of 2500.
  for (int i = 0; i <= kProviderListRows; ++i) many += good;
  const struct {
    const char* name;
    std::string salaries, roster;
    const char* said;
  } cases[] = {
      {"short line", good + Line(34, {}), roster, "line 2: 34 fields where 35 belong"},
      {"extra field", Line(36, {}), roster, "line 1: 36 fields where 35 belong"},
      {"256 in a byte after its leading number", good, Roster("Orrin", "Pellow", "x", "256in", "201"),
       "field 55 (height): 256in is beyond a byte"},
      {"256 in a byte", good, Roster("Orrin", "Pellow", "x", "256", "201"), "field 55 (height): 256 is beyond a byte"},
      {"too many rows", many, roster, "more than 2500 rows"},
  };
  // One snapshot serves every case, because none may change a file. In the short line case a valid
  // row comes first, so a tool that saved row by row would be caught.
  const auto before = test::LeagueFiles();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.salaries, c.roster), 1);
    EXPECT_NE(out.Last().find(c.said), std::string::npos) << out.Last();
    EXPECT_EQ(test::Differing(test::LeagueFiles(), before), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace halvar::devtools::feeds
